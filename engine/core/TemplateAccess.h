#pragma once
// The engine's one way into a template: giving two templates each other's node trees, so new
// content goes into a running world's templates in place and everything that holds a template
// (a level list, a component's prefab) sees the new tree. Engine code only.

#include "platform/Template.h"

namespace detail {

struct TemplateAccess {
    static void SwapTrees(Template& a, Template& b);
};

}  // namespace detail
