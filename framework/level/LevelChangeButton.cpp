#include "framework/level/LevelChangeButton.h"

#include "framework/level/LevelManager.h"
#include "platform/Button.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/SceneNode.h"

void LevelChangeButton::Fields(FieldVisitor& visitor) {
    visitor.Field("change", change);
}

void LevelChangeButton::Enabled() {
    if (Button* button = Node().GetComponent<Button>())
        button->onClick.Add(this, &LevelChangeButton::OnClick);
    else
        Log::Error("LevelChangeButton on " + Node().Name() +
                   ": the node has no Button, so nothing can be tapped");
}

void LevelChangeButton::Disabled() {
    if (Button* button = Node().GetComponent<Button>())
        button->onClick.Remove(this, &LevelChangeButton::OnClick);
}

void LevelChangeButton::OnClick() {
    LevelManager& manager = LevelManager::Instance();
    if (change == LevelChange::Replay)
        manager.ReplayLevel();
    else
        manager.NextLevel();
}
