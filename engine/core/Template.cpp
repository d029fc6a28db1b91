/*
 * Builds a template around its root node and swaps whole trees between templates.
 */
#include "platform/Template.h"

#include "engine/core/SceneNodeAccess.h"
#include "engine/core/TemplateAccess.h"

Template::Template(std::string name) : _root(detail::SceneNodeAccess::CreateTemplateRoot(name, *this)) {
    SetName(std::move(name));
}

Template::~Template() = default;

void detail::TemplateAccess::SwapTrees(Template& a, Template& b) {
    a._root.swap(b._root);
    // Each node points at its template, so both trees need relabelling after the swap.
    SceneNodeAccess::SetTemplateOfTree(*a._root, a);
    SceneNodeAccess::SetTemplateOfTree(*b._root, b);
}
