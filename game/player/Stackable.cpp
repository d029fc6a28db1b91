/*
 * Listens for the level win only while enabled. When it comes, the tweens on its own node are
 * killed, so the object stays wherever the motion had brought it.
 */
#include "game/player/Stackable.h"

#include "game/framework/EventBus.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/Tween.h"

void Stackable::Fields(FieldVisitor& visitor) {
    visitor.Field("stackType", stackType);
    visitor.Field("horizontalOffset", horizontalOffset);
    visitor.Field("verticalOffset", verticalOffset);
}

void Stackable::Enabled() {
    _winConnection = {EventBus::OnLevelWin.Connect(this, &Stackable::OnLevelWin)};
}

void Stackable::Disabled() {
    _winConnection.Reset();
}

void Stackable::OnLevelWin() {
    Tweens::Kill(Node());
}
