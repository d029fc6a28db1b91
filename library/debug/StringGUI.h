#pragma once
// A watch-list row for a text.

#include <string>

#include "library/debug/GenericGUI.h"

class StringGUI final : public GenericGUI<std::string> {
public:
    using GenericGUI::GenericGUI;
};
