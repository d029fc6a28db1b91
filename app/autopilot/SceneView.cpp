#include "app/autopilot/SceneView.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "game/level/LevelChangeButton.h"
#include "game/machines/trucks/BoxTruck.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/Joystick.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"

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
    _notesNow.Clear();
    _truckNeeds.clear();

    // The character first: the objects of its tower are counted on the way through the scene.
    const bool playerSeen = LookAtPlayer(sight);
    Scene::ForEachActive<Component>([this, &sight, playerSeen](Component& c) { See(sight, c, playerSeen); });
    std::swap(_notesBefore, _notesNow);
    ReadZonePrices(sight);
    ReadTruckNeeds(sight);
}

void SceneView::See(Sight& sight, Component& c, bool playerSeen) {
    const ComponentClass& seen = _classes.Of(c);
    if ((seen.item || seen.box) && playerSeen) SeeInTower(sight, c);
    switch (seen.role) {
        case Role::ItemCollectArea:
            sight.itemCollectAreas.push_back(Place(c));
            break;
        case Role::BoxCollectArea:
            sight.boxCollectAreas.push_back(Place(c));
            break;
        case Role::ItemDropArea:
            sight.itemDropAreas.push_back(Place(c));
            break;
        case Role::BoxDropArea:
            sight.boxDropAreas.push_back(Place(c));
            break;
        case Role::Zone:
            sight.zones.push_back(
                {Ref<SceneNode>(&c.Node()), c.Node().Position(), seen.zoneKind, std::nullopt});
            break;
        case Role::Note:
            SeeNote(sight, c.Node());
            break;
        case Role::Stick:
            if (std::optional<Vec2> at = ScreenPointOf(c)) {
                sight.stickPressPoint = at;
                const UIRect& rect = *c.Node().GetComponent<UIRect>();
                const float referenceWidth = rect.ReferenceRect().width;
                sight.stickRangePixels =
                    static_cast<const Joystick&>(c).handleRange *
                    (referenceWidth > 0 ? rect.ScreenRect().width / referenceWidth : 1.0f);
            }
            break;
        case Role::LevelButton:
            if (static_cast<const LevelChangeButton&>(c).change == LevelChange::Next)
                sight.nextLevelButton = ScreenPointOf(c);
            break;
        case Role::BoxTruck: {
            const auto& truck = static_cast<const BoxTruck&>(c);
            const SceneNode* shown = truck.needsTextObject.Get();
            const TextLabel* label = truck.needsText.Get();
            if (shown && label && shown->ActiveInHierarchy())
                if (std::optional<int> boxes = ReadNumber(label->Text()))
                    _truckNeeds.push_back({shown->Position(), *boxes});
            break;
        }
        case Role::MoneyCounter:
            if (const TextLabel* label = c.Node().GetComponent<TextLabel>())
                sight.wallet = ReadNumber(label->Text());
            break;
        case Role::Other:
            break;
    }
}

void SceneView::SeeNote(Sight& sight, const SceneNode& node) {
    const Vec3 at = node.Position();
    _notesNow.Insert(node.Id(), at);
    if (!(at.y < kFloorNoteHeight && node.LossyScale().x > 0.5f)) return;
    const Vec3* before = _notesBefore.Find(node.Id());
    if (before && Distance(*before, at) < kStillDistance) sight.notes.push_back(at);
}

// Each object of the tower is one node at the scene root, counted once as an item or a box
// however many components it has: here, for the first of its components that makes it one.
void SceneView::SeeInTower(Sight& sight, const Component& c) {
    const SceneNode& node = c.Node();
    if (node.Parent() || FloorDistance(node.Position(), sight.playerPosition) > kTowerReach) return;
    const auto isFirst = [&](bool ComponentClass::*kind) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i)
            if (_classes.Of(node.ComponentAt(i)).*kind) return &node.ComponentAt(i) == &c;
        return false;
    };
    if (isFirst(&ComponentClass::item)) ++sight.carriedItems;
    if (isFirst(&ComponentClass::box)) ++sight.carriedBoxes;
}

int SceneView::CountObjectsOn(const SceneNode& node) {
    int count = 0;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (_classes.Of(node.ComponentAt(i)).stackable) {
            count = 1;
            break;
        }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const SceneNode& child = node.Child(i);
        if (child.ActiveInHierarchy()) count += CountObjectsOn(child);
    }
    return count;
}

PlaceSight SceneView::Place(const Component& area) {
    SceneNode& node = area.Node();
    return {Ref<SceneNode>(&node), node.Position(), CountObjectsOn(node), std::nullopt};
}

bool SceneView::LookAtPlayer(Sight& sight) {
    sight.carriedItems = sight.carriedBoxes = 0;
    sight.towerFull = false;
    SceneNode* player = Scene::FindNodeWithTag("Player");
    sight.player = Ref<SceneNode>(player);
    if (!player) return false;
    sight.playerPosition = player->Position();
    if (const auto* tower = player->GetComponent<PlayerStackOrderer>())
        if (const SceneNode* indicator = tower->maxStackObject.Get())
            sight.towerFull = indicator->ActiveInHierarchy();
    return true;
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

// A truck showing its need stands in a bay: the one nearest to it.
void SceneView::ReadTruckNeeds(Sight& sight) {
    for (const ShownNeed& need : _truckNeeds) {
        PlaceSight* bay = nullptr;
        for (PlaceSight& area : sight.boxDropAreas)
            if (!bay ||
                FloorDistance(area.position, need.position) < FloorDistance(bay->position, need.position))
                bay = &area;
        if (bay) bay->truckWants = need.boxes;
    }
}
