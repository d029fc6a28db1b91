#pragma once
// One panel of the UI manager: a root node shown and hidden as a whole, and its kind.
// Several panels may share a kind.

#include "platform/Ref.h"
#include "platform/SceneNode.h"

enum class PanelType { None = 0, All = 1, Gameplay = 2, Win = 3, Tutorial = 4, Joystick = 5 };

struct Panel {
    Ref<SceneNode> panelObject;
    PanelType panelType = PanelType::None;

    // A panel whose node is missing (destroyed, or never authored) is left alone.
    void Show() const;
    void Hide() const;
};
