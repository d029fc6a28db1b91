#pragma once
// A watch-list row for a flag.

#include "library/debug/GenericGUI.h"

class BoolGUI final : public GenericGUI<bool> {
public:
    using GenericGUI::GenericGUI;
};
