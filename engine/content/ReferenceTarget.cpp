/*
 * Resolves a found object to what a field's type accepts, trying the object itself before its
 * components or node.
 */
#include "engine/content/ReferenceTarget.h"

#include "platform/SceneNode.h"

namespace engine {

Object* MatchReference(Object& found, FieldType type) {
    if (type.accepts(found)) return &found;
    if (auto* node = dynamic_cast<SceneNode*>(&found)) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i)
            if (type.accepts(node->ComponentAt(i))) return &node->ComponentAt(i);
        return nullptr;
    }
    // A sibling component is not searched for; only the owning node is tried.
    if (auto* component = dynamic_cast<Component*>(&found); component && type.accepts(component->Node()))
        return &component->Node();
    return nullptr;
}

}  // namespace engine
