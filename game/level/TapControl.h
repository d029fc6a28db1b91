#pragma once
// An on-screen control: it sits on a Button's node and acts when the button is tapped, while it
// is enabled. The win panel's level controls and the runtime editor's development controls are
// these; a person or the autopilot presses them by pointer like any other button.

#include "platform/Component.h"
#include "platform/Signal.h"

class TapControl : public Component {
public:
    void Enabled() override;
    void Disabled() override;

    // What a tap does.
    virtual void OnClick() = 0;

protected:
    TapControl() = default;
    TapControl(const TapControl&) = default;

private:
    // To the button of Enabled.
    SignalConnections<1> _clickConnection;
};
