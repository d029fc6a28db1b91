/*
 * Each late frame compares the tutorial manager's current step with the one last shown, and
 * redraws the plate, outline and target only when they differ. The pulse and the arrow then run
 * every frame from the stored target. A level reset clears this state so that the next frame looks
 * for the manager again, while a win clears it and blocks that search until the reset.
 */
#include "game/presentation/TutorialGuide.h"

#include <cmath>
#include <numbers>

#include "game/feedback/ScalePunch.h"
#include "game/framework/EventBus.h"
#include "platform/Physics.h"
#include "platform/Ray.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace {
// The arrow nods towards its target: this far, this many times a second.
constexpr float kBobDistance = 0.35f;
constexpr float kBobPerSecond = 2.2f;

void SetActive(const Ref<SceneNode>& node, bool active) {
    // Called every frame for the arrow, so a node already in the wanted state is left untouched.
    if (SceneNode* n = node.Get(); n && n->ActiveSelf() != active) n->SetActive(active);
}
}  // namespace

void TutorialGuide::Fields(FieldVisitor& visitor) {
    visitor.Field("line", line);
    visitor.Field("linePlate", linePlate);
    visitor.Field("arrow", arrow);
    visitor.Field("highlight", highlight);
    visitor.Field("edgeMargin", edgeMargin);
    visitor.Field("bottomRow", bottomRow);
    visitor.Field("topRow", topRow);
    visitor.Field("padSize", padSize);
    visitor.Field("padMargin", padMargin);
    visitor.Field("pulseSeconds", pulseSeconds);
}

void TutorialGuide::Enabled() {
    _connections = {EventBus::OnLevelReset.Connect(this, &TutorialGuide::OnLevelReset),
                    EventBus::OnLevelWin.Connect(this, &TutorialGuide::OnLevelWin)};
}

void TutorialGuide::Disabled() {
    _connections.Reset();
}

void TutorialGuide::Started() {
    HideAll();
}

void TutorialGuide::OnLevelReset() {
    _manager = nullptr;
    _lookedForManager = false;
    _shownIndex = -1;
    HideAll();
}

void TutorialGuide::OnLevelWin() {
    // The win screen is the level's end: nothing more to guide to until the next level.
    _manager = nullptr;
    // With no manager held, marking the search as done keeps the next late frame from finding the
    // manager again and bringing the guide back over the win screen.
    _lookedForManager = true;
    _shownIndex = -1;
    HideAll();
}

void TutorialGuide::HideAll() {
    SetActive(linePlate, false);
    SetActive(arrow, false);
    SetActive(highlight, false);
    _target = nullptr;
}

void TutorialGuide::LateFrame() {
    if (!_lookedForManager) {
        // Once a level: the manager is a part of the first level only.
        _lookedForManager = true;
        _manager = Scene::FindFirst<TutorialManager>();
    }
    const TutorialManager* manager = _manager.Get();
    if (!manager || manager->IsFinished()) {
        // An index of -1 means nothing is shown, so the hiding runs once on finishing rather than
        // every frame.
        if (_shownIndex != -1) HideAll();
        _shownIndex = -1;
        return;
    }
    if (manager->GetTutorialIndex() != _shownIndex) ShowStep(manager->GetTutorialIndex());
    const SceneNode* target = _target.Get();
    // The target can be destroyed in the middle of a step. The arrow and outline go with it, but
    // the line of text stays.
    if (!target) {
        SetActive(arrow, false);
        SetActive(highlight, false);
        return;
    }
    _pulseIn -= Time::DeltaTime();
    if (_pulseIn <= 0) {
        _pulseIn = pulseSeconds;
        if (const SceneNode* outline = highlight.Get()) ScalePunch::PlayOn(*outline);
    }
    PointAt(target->Position());
}

void TutorialGuide::ShowStep(int index) {
    _shownIndex = index;
    const TutorialObject* step = _manager ? _manager->CurrentStep() : nullptr;
    if (!step) return;  // its object is gone: the last step's line and target stay
    const bool hasText = !step->tutorialText.empty();
    if (TextLabel* text = line.Get()) text->SetText(step->tutorialText);
    SetActive(linePlate, hasText);
    const SceneNode* icon = step->tutorialIcon.Get();
    // Falls back to the step's own node when there is no icon or the icon has no parent.
    SceneNode* target = icon && icon->Parent() ? icon->Parent() : &step->Node();
    _target = target;
    SceneNode* outline = highlight.Get();
    if (!outline) return;
    Vec2 size{padSize, padSize};
    if (const BoxCollider* pad = target->GetComponent<BoxCollider>()) {
        const Bounds bounds = pad->WorldBounds();
        // The footprint is the collider's world extent along x and z, so size.y holds a depth and
        // goes into the z scale below.
        size = {bounds.Size().x, bounds.Size().z};
    }
    outline->SetPosition(target->Position());
    // The outline is 1 x 1 unscaled, so its scale is its size in world units: a default pad of 2.4
    // with a margin of 0.35 on both sides gives 3.1.
    outline->SetLocalScale({size.x + 2 * padMargin, 1, size.y + 2 * padMargin});
    outline->SetActive(true);
    // Zero makes the first pulse fire in this same frame, as LateFrame counts down right after
    // this call.
    _pulseIn = 0;
}

void TutorialGuide::PointAt(Vec3 target) {
    SceneNode* pointer = arrow.Get();
    if (!_camera) _camera = Camera::Main();  // a search of the scene: once, not every frame
    const Camera* camera = _camera.Get();
    if (!pointer || !camera) return;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // With the default fractions, a 1080 x 1920 screen gives x from 108 to 972 and y from 230.4 to
    // 1536.
    const ScreenBox box{edgeMargin * w, (1 - edgeMargin) * w, bottomRow * h, topRow * h};
    const Vec3 onScreen = camera->WorldToScreenPoint(target);
    if (box.Shows(onScreen)) {
        SetActive(arrow, false);
        return;
    }
    const Vec2 edge = box.EdgeTowards(onScreen);
    const Ray ray = camera->ScreenPointToRay(edge);
    float along = 0;
    // The arrow lies on the horizontal plane at the target's height, where the ray through the
    // edge point meets it. A ray that misses the plane leaves no place for the arrow, so it is
    // hidden.
    if (!Plane(Vec3::Up(), target).Raycast(ray, along)) {
        SetActive(arrow, false);
        return;
    }
    const Vec3 ground = ray.GetPoint(along);
    Vec3 way = target - ground;
    way.y = 0;
    way = way.Normalized();
    // The phase wraps within 0 to 1. The nod is 0 at phase 0, 0.175 at a quarter and the full 0.35
    // at a half, then eases back, so the wrap causes no jump.
    _bob = std::fmod(_bob + Time::DeltaTime() * kBobPerSecond, 1.0f);
    const float nod = kBobDistance * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * _bob));
    pointer->SetPositionAndRotation(ground + way * nod, Quat::LookRotation(way));
    SetActive(arrow, true);
}
