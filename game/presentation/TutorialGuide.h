#pragma once
// Says what the tutorial wants and shows where: the current step's line of text on a plate
// under the HUD, the step's pad outlined with a pulse, and, while the pad is off the screen (or
// under the HUD band), an arrow lying on the ground at the screen's edge pointing at it.
//
// It reads the level's tutorial manager and never makes one: on levels without a tutorial, once
// it is finished and on the win screen, it shows nothing. The step's target is where its icon stands (the pad
// the icon is a child of), so a money step still points at its cash once its note is picked up.

#include <string>

#include "game/presentation/ScreenBox.h"
#include "game/presentation/TutorialManager.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"
#include "platform/TextLabel.h"

class TutorialGuide final : public Component {
public:
    Ref<TextLabel> line;
    Ref<SceneNode> linePlate;  // shown with the line
    Ref<SceneNode> arrow;      // in the scene; its forward is where it points
    Ref<SceneNode> highlight;  // in the scene, 1 x 1 on the ground; scaled to the pad
    // The arrow's part of the screen, as fractions: kept this far from the sides, and between
    // these rows (the HUD band above, the joystick's thumb below).
    float edgeMargin = 0.1f;
    float bottomRow = 0.12f;
    float topRow = 0.8f;
    float padSize = 2.4f;       // a target without a box trigger is outlined this wide
    float padMargin = 0.35f;    // the outline stands this far outside the pad
    float pulseSeconds = 0.9f;  // a pulse of the outline (its ScalePunch) this often

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;
    void LateFrame() override;

private:
    void OnLevelReset();
    void OnLevelWin();
    void ShowStep(int index);
    void HideAll();
    void PointAt(Vec3 target);

    Ref<TutorialManager> _manager;
    Ref<Camera> _camera;
    SignalConnections<2> _connections;
    bool _lookedForManager = false;
    int _shownIndex = -1;
    Ref<SceneNode> _target;
    float _pulseIn = 0;
    float _bob = 0;
};
