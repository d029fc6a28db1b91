#pragma once
// Which part of the document each object of its blueprint comes from. The loader expands
// instances in place (a template's nodes and components first, then the instance's own), so a
// built tree is walked beside the document and the files of its templates. The same walk serves
// any copy of the blueprint (an instantiated level has its shape), so the window can map what
// a click hits back to the document.
//
//   DocumentLayout layout(doc, blueprint.Root(), templates);
//   NodePlace place = layout.PlaceOf(hitNode);            // select place.node in the tree
//   const SceneNode* built = layout.Built(selectedKey);    // where to draw the gizmo

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/editor/ContentDocument.h"
#include "app/editor/NodePlace.h"
#include "platform/SceneNode.h"

// How an override of the instance a component is inside names it, if anything does.
struct OverrideTarget {
    std::string target;     // an id inside the template; empty: the instance's root
    std::string component;  // the class, when `target` names the node and not the component
};

struct ComponentPlace {
    NodePlace node;
    // The document's own component: its index in the node's "components". Otherwise it comes
    // from a template, and `reach` says how an override of `node.node` names it.
    std::optional<std::size_t> own;
    std::optional<OverrideTarget> reach;

    bool Editable() const { return own || reach; }
};

class DocumentLayout {
public:
    // The parsed template files by asset path, for looking inside instances; null when unknown.
    using Templates = std::function<const ContentDocument*(std::string_view assetPath)>;

    // `built` is the blueprint's root built from `doc`: its holder for the scene (whose children
    // are the scene's nodes), else the template's root.
    DocumentLayout(const ContentDocument& doc, const SceneNode& built, const Templates& templates);

    // Where a node of the built tree comes from; nothing for a node not in it.
    std::optional<NodePlace> PlaceOf(const SceneNode& node) const;
    std::optional<ComponentPlace> PlaceOf(const Component& component) const;
    // The built node of a document node.
    const SceneNode* Built(NodeKey key) const;

    // Every id of the file with the object it names, as references spell them: the file's own
    // ids and those reached inside its instances ("itemArea2/slot3").
    const std::vector<std::pair<std::string, const Object*>>& Ids() const { return _ids; }
    // What an override of the instance `instance` changes: the object its `target` names (empty:
    // the instance's root), or with `component` that node's first component of the class; null
    // when it names nothing.
    const Object* OverrideHit(NodeKey instance, std::string_view target, std::string_view component) const;

private:
    // What an instance brings in, and how the ids inside it are spelled.
    struct Inside {
        NodeKey owner;       // the document's instance node
        bool reachable;      // false below a nested instance without an id: nothing there is named
        std::string prefix;  // of ids inside, as the owner's overrides spell them ("sign/")
        std::optional<std::string> outer;  // of the same ids as the file's references spell them
    };
    // How many of a built node's components and children a walk accounted for.
    struct Used {
        std::size_t components = 0;
        std::size_t children = 0;
    };

    void WalkOwn(const AuthoredNode& authored, const SceneNode& built);
    // The part of `built` that the template at `path` makes: its first components and children.
    Used WalkTemplate(const std::string& path, const SceneNode& built, const Inside& inside);
    // `built` is the template node `authored`; `root` when it is the template's root, which is
    // placed already (as the instance, or as a node inside an outer one).
    Used WalkInside(const AuthoredNode& authored, const SceneNode& built, const Inside& inside, bool root);
    void AddId(const std::string& id, const Object& object) { _ids.emplace_back(id, &object); }

    Templates _templates;
    std::unordered_map<const SceneNode*, NodePlace> _nodes;
    std::unordered_map<const Component*, ComponentPlace> _components;
    std::map<NodeKey, const SceneNode*> _built;
    std::vector<std::pair<std::string, const Object*>> _ids;
    // Per instance: the ids inside it as its overrides spell them.
    std::map<NodeKey, std::map<std::string, const Object*, std::less<>>> _inner;
};
