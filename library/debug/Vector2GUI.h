#pragma once
// A watch-list row for a 2D vector.

#include "library/debug/GenericGUI.h"

class Vector2GUI final : public GenericGUI<Vec2> {
public:
    using GenericGUI::GenericGUI;
};
