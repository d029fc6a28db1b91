#pragma once
// A carryable object: a box or an item. Its template authors its kind and how tall it stands
// in a carried column. Only its two kinds, Box and Item, are ever placed.

#include "game/player/StackType.h"
#include "platform/Component.h"
#include "platform/Signal.h"

class Stackable : public Component {
public:
    StackType stackType = StackType::Box;
    // Authored spacing; the carried column does not use it.
    float horizontalOffset = 0;
    // [world units] The height step of this object in a carried column, and how far the
    // objects above it sink when it is taken out.
    float verticalOffset = 0;

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

    // A won level freezes the object where it is: its tweens stop without completing.
    void OnLevelWin();

protected:
    Stackable() = default;
    Stackable(const Stackable&) = default;

private:
    SignalConnections<1> _winConnection;
};
