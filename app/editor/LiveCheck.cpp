#include "app/editor/LiveCheck.h"

#include "app/check/CheckContext.h"
#include "app/check/rules/ContentRules.h"
#include "app/editor/FieldSchema.h"
#include "engine/json/JsonValueProblem.h"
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

// A pointer into the document's text names its node, component and field as the document holds
// them: "/nodes/0/children/4/overrides/0/fields/unlockMoney", "/nodes/0/components/1/fields/size".
bool PlaceByPointer(LiveFinding& finding, const ContentDocument& doc, const DocumentLayout& layout) {
    const engine::JsonPointer pointer(finding.where);
    std::vector<std::string> parts;
    for (engine::JsonPointer p = pointer; !p.empty(); p = p.parent_pointer())
        parts.insert(parts.begin(), p.back());
    const AuthoredNode* node = &doc.Top();
    std::size_t i = 0;
    const auto index = [&](std::size_t at) -> std::optional<std::size_t> {
        if (at >= parts.size() || parts[at].empty() ||
            parts[at].find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoul(parts[at]);
    };
    while (i + 1 < parts.size() && (parts[i] == "nodes" || parts[i] == "children")) {
        const std::optional<std::size_t> child = index(i + 1);
        if (!child || *child >= node->ChildCount()) return false;
        node = &node->Child(*child);
        i += 2;
    }
    if (node == &doc.Top()) return false;
    finding.node = NodePlace{node->Key(), false, ""};
    const nlohmann::ordered_json* holder = nullptr;
    if (i + 1 < parts.size() && (parts[i] == "components" || parts[i] == "overrides")) {
        const nlohmann::ordered_json* list = node->Find(parts[i]);
        const std::optional<std::size_t> at = index(i + 1);
        if (!list || !list->is_array() || !at || *at >= list->size()) return true;
        holder = &(*list)[*at];
        if (parts[i] == "components") {
            finding.component = holder->value("type", "");
        } else {
            const Object* hit =
                layout.OverrideHit(node->Key(), holder->value("target", ""), holder->value("component", ""));
            if (const auto* component = dynamic_cast<const Component*>(hit)) {
                finding.component = TypeRegistry::NameOf(*component);
                if (std::optional<ComponentPlace> place = layout.PlaceOf(*component))
                    finding.node = place->node;
            } else if (const auto* inner = dynamic_cast<const SceneNode*>(hit)) {
                if (std::optional<NodePlace> place = layout.PlaceOf(*inner)) finding.node = place;
            }
        }
        i += 2;
    }
    if (holder && i + 1 < parts.size() && parts[i] == "fields") finding.field = parts[i + 1];
    return true;
}

// The check names a placed component by the names of its nodes from the root and its class:
// "Level1/Zones/Zone2 (UnlockZone)". Names need not be unique; a path through siblings of one
// name names no node for sure, and is left unplaced.
void PlaceByName(LiveFinding& finding, const ContentDocument& doc, const BuiltContent& built,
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
    CheckContext check(built.store, label, &built.files);
    for (CheckRule rule : ContentRules()) rule(check);
    const std::string file = label + "/" + doc.Path();
    std::vector<LiveFinding> out;
    for (const CheckFinding& f : check.Findings()) {
        LiveFinding finding{f.file, f.object, f.message, f.where, f.file == file, std::nullopt, "", ""};
        if (finding.inDocument) {
            if (doc.IsRecord()) {
                const std::string prefix = "/fields/";
                finding.field = f.where.starts_with(prefix)
                                    ? f.where.substr(prefix.size())
                                    : FieldNamedBy(f.message, FieldSchema::OfRecord(f.object));
            } else if (layout && !(!f.where.empty() && PlaceByPointer(finding, doc, *layout))) {
                PlaceByName(finding, doc, built, *layout);
            }
        }
        out.push_back(std::move(finding));
    }
    return out;
}
