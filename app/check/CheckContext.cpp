/*
 * Serves the content checks in two ways: it names the place of a record or component as file and
 * object path, and it gathers what they hand in. Lookups go through the store's templates, where
 * only the main scene and those named "levels/..." count as placed. PlacementOf and
 * ForEachPlacedComponent build paths separately, so their format and their choice of templates
 * have to stay in step, or one component would be reported under two names.
 */
#include "app/check/CheckContext.h"

#include "engine/content/ContentPaths.h"
#include "platform/SceneNode.h"
#include "platform/TypeRegistry.h"

namespace {
// Visits a node's own components before its children, extending the path on the way down: a
// component of type T on node B under A is shown as "A/B (T)".
void Walk(const SceneNode& node, const std::string& path, const std::string& file,
          const std::function<void(const Component&, const Placement&)>& visit) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& c = node.ComponentAt(i);
        visit(c, {file, path + " (" + TypeRegistry::NameOf(c) + ")"});
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Walk(node.Child(i), path + "/" + node.Child(i).Name(), file, visit);
}
}  // namespace

// `files` may be null; there is then no locator, and both Where methods return an empty string.
CheckContext::CheckContext(const engine::ResourceStore& store, std::string label,
                           const std::vector<engine::ContentFile>* files)
    : _store(store),
      _label(std::move(label)),
      _locator(files ? std::make_unique<JsonLocator>(*files) : nullptr) {}

CheckContext::~CheckContext() = default;

std::string CheckContext::FileOf(std::string_view assetPath) const {
    return _label + "/" + engine::FileOfAssetPath(assetPath);
}

std::string CheckContext::FolderOf(std::string_view folder) const {
    return _label + "/" + std::string(folder);
}

Placement CheckContext::PlacementOf(const SettingsAsset& record) const {
    return {FileOf(record.Name()), TypeRegistry::NameOf(record)};
}

// The parent links lead from the component's node up to the root, so the chain is read backwards
// to get the path. A component outside the placed templates gets an empty Placement.
Placement CheckContext::PlacementOf(const Component& component) const {
    std::vector<const SceneNode*> chain;
    for (const SceneNode* node = &component.Node(); node; node = node->Parent()) chain.push_back(node);
    const Template* blueprint = PlacedBlueprintOf(*chain.back());
    if (!blueprint) return {};
    // The scene's root only holds the scene's root nodes; paths start at those.
    if (blueprint->Name() == engine::kMainScenePath) chain.pop_back();
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path += (path.empty() ? "" : "/") + (*it)->Name();
    return {FileOf(blueprint->Name()), path + " (" + TypeRegistry::NameOf(component) + ")"};
}

// Matches the root by address, not by name, so a node belongs to a template only if it hangs in
// that template's own tree; a copy of the tree finds nothing.
const Template* CheckContext::PlacedBlueprintOf(const SceneNode& top) const {
    for (const auto& blueprint : _store.Templates())
        if (&blueprint->Root() == &top &&
            (blueprint->Name() == engine::kMainScenePath || blueprint->Name().starts_with("levels/")))
            return blueprint.get();
    return nullptr;
}

// The template is known by its root, hence the climb to the top first. The result is empty when
// the component is not in a placed template.
std::string CheckContext::Where(const Component& component, std::string_view field) const {
    const SceneNode* top = &component.Node();
    while (top->Parent()) top = top->Parent();
    const Template* blueprint = PlacedBlueprintOf(*top);
    return _locator && blueprint ? _locator->Where(*blueprint, component, field) : std::string();
}

std::string CheckContext::Where(const SettingsAsset& record, std::string_view field) const {
    return _locator ? _locator->Where(record, field) : std::string();
}

void CheckContext::Report(const Placement& at, std::string message) {
    _findings.push_back({at.file, at.object, std::move(message), {}});
}

// The position comes before the message here but after it in the finding; both are strings, so a
// swap would still compile.
void CheckContext::Report(const Placement& at, std::string where, std::string message) {
    _findings.push_back({at.file, at.object, std::move(message), std::move(where)});
}

// Keys are kept as they come, duplicates included, each with its own owner.
void CheckContext::AddSaveKey(std::string key, Placement owner) {
    _saveKeys.push_back({std::move(key), std::move(owner)});
}

void CheckContext::AddPrice(int amount, std::string field, Placement owner) {
    _prices.push_back({amount, std::move(field), std::move(owner)});
}

void CheckContext::ForEachPlacedComponent(
    const std::function<void(const Component&, const Placement&)>& visit) const {
    // The scene's root only holds the scene's root nodes; paths start at those.
    if (const Template* scene = _store.FindTemplate(engine::kMainScenePath)) {
        // Components on the holder itself are not visited, only those on the nodes below it.
        const SceneNode& holder = scene->Root();
        for (std::size_t i = 0; i < holder.ChildCount(); ++i)
            Walk(holder.Child(i), holder.Child(i).Name(), FileOf(scene->Name()), visit);
    }
    for (const auto& blueprint : _store.Templates())
        if (blueprint->Name().starts_with("levels/"))
            Walk(blueprint->Root(), blueprint->Root().Name(), FileOf(blueprint->Name()), visit);
}
