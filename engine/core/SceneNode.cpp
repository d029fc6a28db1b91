/*
 * Keeps a node's links, components and pose in step. Ownership runs downward through unique_ptr
 * lists, so attaching, reparenting and switching active state edit those lists or flags first and
 * then tell the current world's scene graph, which runs the lifecycle work; nodes of a template
 * skip that notice. Pose setters store local values and mark the node dirty, and the two Update
 * methods rebuild the cached world values from the parent's.
 */
#include "platform/SceneNode.h"

#include <algorithm>
#include <set>

#include "engine/core/Assert.h"
#include "engine/core/World.h"

// The pose fields share one cache line only while a node fills its block of whole lines.
static_assert(sizeof(SceneNode) > 304 && sizeof(SceneNode) <= 320, "a scene node takes a 320-byte block");

namespace {
engine::SceneGraph& Graph() {
    return engine::World::Current().GetScene();
}

// Never destroyed: nodes held by statics may still be asked their tag while the program ends.
std::set<std::string, std::less<>>& Tags() {
    static auto& tags = *new std::set<std::string, std::less<>>;
    return tags;
}
}  // namespace

// Equal tags share one string. A std::set never moves its elements and no tag is erased, so the
// returned reference stays valid.
const std::string& SceneNode::InternedTag(std::string_view tag) {
    auto& tags = Tags();
    auto known = tags.find(tag);
    return known != tags.end() ? *known : *tags.emplace(tag).first;
}

const std::string& SceneNode::Untagged() {
    static const std::string& untagged = InternedTag("Untagged");
    return untagged;
}

SceneNode::SceneNode(std::string name) {
    SetName(std::move(name));
}

SceneNode::~SceneNode() {
    // Components go before children, the reverse of how they were built.
    while (!_components.empty()) _components.pop_back();
    while (!_children.empty()) _children.pop_back();
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    PY_ASSERT(parent ? parent->_template == _template : !_template,
              "a node cannot move between a template and the scene");
    PY_ASSERT(!parent || (parent != this && !parent->IsDescendantOf(*this)),
              "a node cannot become its own descendant");
    // The world pose and active state must be read before the links change, since afterwards they
    // would be judged against the new parent.
    Vec3 position = Position();
    Quat rotation = Rotation();
    bool wasActive = _activeInHierarchy;

    // Holds the only ownership of this node between leaving the old list and joining the new one.
    std::unique_ptr<SceneNode> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = Graph().ReleaseFromOwner(*this);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        Graph().AdoptRoot(std::move(self));
    }
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
    } else {
        MarkPoseDirty();
    }
    // Blueprint nodes have no lifecycle, so the graph hears only of scene nodes, and only once
    // links and pose are final.
    if (_template) return;
    Graph().Reparented(*this);
    Graph().ActiveChanged(*this, wasActive);
}

// A child made under a blueprint inherits its template and is linked here directly, without the
// graph.
SceneNode& SceneNode::CreateChild(std::string name) {
    if (!_template) return Graph().CreateNode(std::move(name), this);
    auto child = std::unique_ptr<SceneNode>(new SceneNode(std::move(name)));
    child->_template = _template;
    child->_parent = this;
    _children.push_back(std::move(child));
    return *_children.back();
}

SceneNode* SceneNode::FindChild(std::string_view name) const {
    for (const auto& c : _children)
        if (c->Name() == name) return c.get();
    return nullptr;
}

// A node does not count as its own descendant, which is why SetParent tests for itself separately.
bool SceneNode::IsDescendantOf(const SceneNode& ancestor) const {
    for (const SceneNode* n = _parent; n; n = n->_parent)
        if (n == &ancestor) return true;
    return false;
}

void SceneNode::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool wasActive = _activeInHierarchy;
    _activeSelf = active;
    if (!_template) Graph().ActiveChanged(*this, wasActive);
}

// The back link is set before the graph is told, so the component can already reach its node from
// there.
void SceneNode::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    if (!_template) Graph().ComponentAttached(c);
}

// Unlike Attach, this does not notify the graph, leaving that to the caller. The clone function is
// handed on so that the copy can be copied in turn.
Component& SceneNode::AttachCopyOf(const Component& source) {
    std::unique_ptr<Component> copy = source._clone(source);
    copy->_clone = source._clone;
    copy->_node = this;
    _components.push_back(std::move(copy));
    return *_components.back();
}

// --- pose

void SceneNode::MarkChildrenDirty() {
    for (const auto& c : _children) c->MarkPoseDirty();
}

void SceneNode::UpdateWorldCache() const {
    Mat4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        // WorldMatrix() comes first because the next two lines read the parent's cached rotation
        // and scale directly, without a refresh of their own.
        _world = _parent->WorldMatrix() * local;
        _worldRotation = (_parent->_worldRotation * _localRotation).Normalized();
        _lossyScale = Scale(_parent->_lossyScale, _localScale);
    } else {
        _world = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _poseDirty = false;
    // The inverse is only marked stale here; UpdateWorldToLocal does that work separately.
    _worldToLocalStale = true;
}

void SceneNode::UpdateWorldToLocal() const {
    // A scale of 2 gives 0.5, while one within 1e-9 of zero gives 0, so a flattened axis maps to 0
    // instead of infinity.
    auto inverse = [](float s) { return std::fabs(s) > 1e-9f ? 1 / s : 0.0f; };
    // Row i of the inverse rotation is the world rotation's axis i.
    const Vec3 rows[3] = {(_worldRotation * Vec3::Right()) * inverse(_lossyScale.x),
                          (_worldRotation * Vec3::Up()) * inverse(_lossyScale.y),
                          (_worldRotation * Vec3::Forward()) * inverse(_lossyScale.z)};
    // Stored column by column: row 1 fills indices 1, 4 and 7.
    for (int row = 0; row < 3; ++row) {
        _worldToLocal[row] = rows[row].x;
        _worldToLocal[3 + row] = rows[row].y;
        _worldToLocal[6 + row] = rows[row].z;
    }
    _worldToLocal[9] = 0;
    _worldToLocalStale = false;
}

void SceneNode::SetLocalRotation(Quat r) {
    _localRotation = r.Normalized();
    MarkPoseDirty();
}

void SceneNode::SetRotation(Quat worldRotation) {
    // Takes the parent's turn out of the world rotation: under a parent turned 90 degrees about
    // up, a world turn of 120 about up is stored as 30.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * worldRotation : worldRotation);
}

void SceneNode::SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

void SceneNode::LookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left as it
    // was.
    if (dir.SqrMagnitude() > 1e-12f) SetRotation(Quat::LookRotation(dir, up));
}
