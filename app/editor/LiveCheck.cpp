#include "app/editor/LiveCheck.h"

#include "app/check/CheckContext.h"
#include "app/check/rules/ContentRules.h"
#include "app/editor/FieldSchema.h"
#include "platform/TypeRegistry.h"

namespace {
// The check's messages start with the field they are about ("unlockMoney 15 is not ..."); the
// first word is the field when the class declares one of that name.
std::string FieldNamedBy(const std::string& message, const FieldSchema* schema) {
    if (!schema) return {};
    const std::string first = message.substr(0, message.find_first_of(" ;,:"));
    return schema->Find(first) ? first : std::string();
}

// The one child of `node` with `name`, or null when none or several have it.
const SceneNode* OnlyChildNamed(const SceneNode& node, std::string_view name) {
    const SceneNode* found = nullptr;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).Name() != name) continue;
        if (found) return nullptr;
        found = &node.Child(i);
    }
    return found;
}

// The check names a placed component by the names of its nodes from the root and its class:
// "Level1/Zones/Zone2 (UnlockZone)". Names need not be unique; a path through siblings of one
// name names no node for sure, and is left unplaced.
void Place(LiveFinding& finding, const ContentDocument& doc, const BuiltContent& built,
           const DocumentLayout& layout) {
    std::string path = finding.object;
    std::string type;
    if (path.ends_with(")")) {
        if (std::size_t open = path.rfind(" ("); open != std::string::npos) {
            type = path.substr(open + 2, path.size() - open - 3);
            path.erase(open);
        }
    }
    const Template* blueprint = built.store.FindTemplate(doc.AssetPath());
    if (!blueprint) return;
    const SceneNode* node = nullptr;
    std::size_t start = 0;
    // The scene's holder is no node of the file: paths start at its children.
    const bool scene = doc.Kind() == engine::ContentKind::Scene;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name(path.data() + start, end - start);
        if (!node && !scene) {
            if (blueprint->Root().Name() != name) return;
            node = &blueprint->Root();
        } else {
            node = OnlyChildNamed(node ? *node : blueprint->Root(), name);
            if (!node) return;
        }
        start = end + 1;
    }
    if (!node) return;
    finding.node = layout.PlaceOf(*node);
    if (type.empty()) return;
    finding.component = type;
    finding.field = FieldNamedBy(finding.message, FieldSchema::OfComponent(type));
}
}  // namespace

std::vector<LiveFinding> RunLiveCheck(const ContentDocument& doc, const BuiltContent& built,
                                      const DocumentLayout* layout, const std::string& label) {
    CheckContext check(built.store, label);
    for (CheckRule rule : ContentRules()) rule(check);
    const std::string file = label + "/" + doc.Path();
    std::vector<LiveFinding> out;
    for (const CheckFinding& f : check.Findings()) {
        LiveFinding finding{f.file, f.object, f.message, f.file == file, std::nullopt, "", ""};
        if (finding.inDocument) {
            if (doc.IsRecord()) {
                finding.field = FieldNamedBy(f.message, FieldSchema::OfRecord(f.object));
            } else if (layout) {
                Place(finding, doc, built, *layout);
            }
        }
        out.push_back(std::move(finding));
    }
    return out;
}
