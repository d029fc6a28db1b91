#pragma once
// A watch-list row for a 3D vector.

#include "library/debug/GenericGUI.h"

class Vector3GUI final : public GenericGUI<Vec3> {
public:
    using GenericGUI::GenericGUI;
};
