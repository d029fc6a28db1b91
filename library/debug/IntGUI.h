#pragma once
// A watch-list row for a whole number.

#include "library/debug/GenericGUI.h"

class IntGUI final : public GenericGUI<int> {
public:
    using GenericGUI::GenericGUI;
};
