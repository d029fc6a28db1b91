#pragma once
// A watch-list row for a float.

#include "library/debug/GenericGUI.h"

class FloatGUI final : public GenericGUI<float> {
public:
    using GenericGUI::GenericGUI;
};
