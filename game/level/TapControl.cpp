/*
 * Ties the click of the Button on the same node to the derived class's OnClick between Enabled and
 * Disabled; without a Button it logs an error and stays idle.
 */
#include "game/level/TapControl.h"

#include <typeinfo>

#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/SceneNode.h"
#include "platform/TypeName.h"

void TapControl::Enabled() {
    if (Button* button = Node().GetComponent<Button>())
        _clickConnection = {button->onClick.Connect(this, &TapControl::OnClick)};
    else
        Log::Error(DemangledName(typeid(*this)) + " on " + Node().Name() +
                   ": the node has no Button, so nothing can be tapped");
}

void TapControl::Disabled() {
    _clickConnection.Reset();
}
