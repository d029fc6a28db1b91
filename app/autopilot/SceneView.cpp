#include "app/autopilot/SceneView.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "areas/BoxCollectArea.h"
#include "areas/ItemCollectArea.h"
#include "areas/drop/BoxDropArea.h"
#include "areas/drop/ItemDropArea.h"
#include "economy/money/Money.h"
#include "economy/upgrades/UpgradeZone.h"
#include "economy/zones/LevelZone.h"
#include "economy/zones/UnlockZone.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "framework/level/LevelChangeButton.h"
#include "platform/Joystick.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"
#include "player/Box.h"
#include "player/Item.h"
#include "player/MoneyPresenter.h"
#include "player/PlayerStackOrderer.h"

namespace {

// Objects at the scene root this close to the character (on the floor plane) are its tower.
constexpr float kTowerReach = 1.5f;
// A zone's price label stands on the zone or just above it.
constexpr float kPriceLabelReach = 4.0f;
// A note that moved less than this between two looks is lying still.
constexpr float kStillDistance = 0.001f;
// Notes higher than this are in the air (thrown out, or flying to the counter).
constexpr float kFloorNoteHeight = 1.5f;

float FloorDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int CountObjectsOn(const SceneNode& node) {
    int count = node.GetComponent<Stackable>() ? 1 : 0;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const SceneNode& child = node.Child(i);
        if (child.ActiveInHierarchy()) count += CountObjectsOn(child);
    }
    return count;
}

PlaceSight Place(const Component& area) {
    SceneNode& node = area.Node();
    return {Ref<SceneNode>(&node), node.Position(), CountObjectsOn(node)};
}

// The centre of a shown UI control in screen pixels, or nothing when it is not on screen.
std::optional<Vec2> ScreenPointOf(const Component& control) {
    if (!control.IsActiveAndEnabled()) return std::nullopt;
    const UIRect* rect = control.Node().GetComponent<UIRect>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

}  // namespace

void SceneView::Look(Sight& sight) {
    sight.itemCollectAreas.clear();
    sight.itemDropAreas.clear();
    sight.boxCollectAreas.clear();
    sight.boxDropAreas.clear();
    sight.zones.clear();
    sight.notes.clear();
    sight.stickPressPoint.reset();
    sight.nextLevelButton.reset();
    sight.wallet.reset();
    _notesNow.clear();

    for (Component* c : Scene::AllActiveComponents()) {
        if (dynamic_cast<ItemCollectArea*>(c)) {
            sight.itemCollectAreas.push_back(Place(*c));
        } else if (dynamic_cast<BoxCollectArea*>(c)) {
            sight.boxCollectAreas.push_back(Place(*c));
        } else if (dynamic_cast<ItemDropArea*>(c)) {
            sight.itemDropAreas.push_back(Place(*c));
        } else if (dynamic_cast<BoxDropArea*>(c)) {
            sight.boxDropAreas.push_back(Place(*c));
        } else if (auto* zone = dynamic_cast<Zone*>(c)) {
            const ZoneKind kind = dynamic_cast<LevelZone*>(zone)     ? ZoneKind::Level
                                  : dynamic_cast<UpgradeZone*>(zone) ? ZoneKind::Upgrade
                                                                     : ZoneKind::Unlock;
            sight.zones.push_back(
                {Ref<SceneNode>(&zone->Node()), zone->Node().Position(), kind, std::nullopt});
        } else if (auto* note = dynamic_cast<Money*>(c)) {
            const SceneNode& node = note->Node();
            const Vec3 at = node.Position();
            _notesNow.push_back({node.Id(), at});
            if (at.y < kFloorNoteHeight && node.LossyScale().x > 0.5f && IsLyingStill(node.Id(), at))
                sight.notes.push_back(at);
        } else if (auto* stick = dynamic_cast<Joystick*>(c)) {
            if (std::optional<Vec2> at = ScreenPointOf(*stick)) {
                sight.stickPressPoint = at;
                const UIRect& rect = *stick->Node().GetComponent<UIRect>();
                const float referenceWidth = rect.ReferenceRect().width;
                sight.stickRangePixels =
                    stick->handleRange *
                    (referenceWidth > 0 ? rect.ScreenRect().width / referenceWidth : 1.0f);
            }
        } else if (auto* control = dynamic_cast<LevelChangeButton*>(c)) {
            if (control->change == LevelChange::Next) sight.nextLevelButton = ScreenPointOf(*control);
        } else if (auto* counter = dynamic_cast<MoneyPresenter*>(c)) {
            if (const TextLabel* label = counter->Node().GetComponent<TextLabel>())
                sight.wallet = ReadNumber(label->Text());
        }
    }
    std::swap(_notesBefore, _notesNow);
    LookAtPlayer(sight);
    ReadZonePrices(sight);
}

void SceneView::LookAtPlayer(Sight& sight) {
    sight.carriedItems = sight.carriedBoxes = 0;
    sight.towerFull = false;
    SceneNode* player = Scene::FindNodeWithTag("Player");
    sight.player = Ref<SceneNode>(player);
    if (!player) return;
    sight.playerPosition = player->Position();
    for (const SceneNode* root : Scene::RootNodes()) {
        if (!root->ActiveInHierarchy() || FloorDistance(root->Position(), sight.playerPosition) > kTowerReach)
            continue;
        if (root->GetComponent<Item>()) ++sight.carriedItems;
        if (root->GetComponent<Box>()) ++sight.carriedBoxes;
    }
    if (const auto* tower = player->GetComponent<PlayerStackOrderer>())
        if (const SceneNode* indicator = tower->maxStackObject.Get())
            sight.towerFull = indicator->ActiveInHierarchy();
}

// Each zone's price is the "$N" or "FULL" label nearest to it.
void SceneView::ReadZonePrices(Sight& sight) {
    if (sight.zones.empty()) return;
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->CollectSceneLabels(_sceneLabels);
    for (ZoneSight& zone : sight.zones) {
        float nearest = kPriceLabelReach;
        for (const TextLabel* label : _sceneLabels) {
            const std::string& text = label->Text();
            const bool isPrice = (!text.empty() && text[0] == '$') || text == "FULL";
            const float distance = FloorDistance(label->Node().Position(), zone.position);
            if (!isPrice || distance >= nearest) continue;
            nearest = distance;
            zone.price = text == "FULL" ? std::nullopt : ReadNumber(std::string_view(text).substr(1));
        }
    }
}

bool SceneView::IsLyingStill(ObjectId id, Vec3 position) const {
    for (const SeenNote& seen : _notesBefore)
        if (seen.id == id) return Distance(seen.position, position) < kStillDistance;
    return false;
}
