/*
 * Takes a truck through its rounds: drive in, load until the need is zero, leave, empty, return. A
 * box counts twice: DecreaseTempNeed lowers _tempNeedCount when its place is reserved, and
 * DecreaseTruckNeed lowers _truckNeeds when it lands, so the gap between the two is the boxes on
 * their way. Reserving also advances _boxPositionIndex, which TruckBoxTargetTransform turns into a
 * node, so the reservation comes before the question where to go.
 */
#include "game/machines/trucks/BoxTruck.h"

#include <string>

#include "game/framework/Helpers.h"
#include "game/machines/trucks/BoxTruckHandler.h"
#include "platform/Camera.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Scene.h"

STruckSettings& BoxTruck::TruckSettingsInstance() {
    // Fetched on first use and kept as a pointer to the handler's record, so changes made to that
    // record show here too.
    if (!_truckSettingsInstance)
        _truckSettingsInstance = &BoxTruckHandler::Instance().BoxTruckSettingsInstance();
    return *_truckSettingsInstance;
}

SceneNode* BoxTruck::TruckBoxTargetTransform() const {
    // The index is -1 until the first place is reserved.
    if (_boxPositionIndex < 0) return nullptr;
    if (boxPositions.empty()) return &Node();
    // Wraps round when the need exceeds the places: with 4 places, index 5 is place 1 again.
    SceneNode* place = boxPositions[static_cast<std::size_t>(_boxPositionIndex) % boxPositions.size()].Get();
    return place ? place : &Node();
}

void BoxTruck::DecreaseTempNeed() {
    if (_tempNeedCount <= 0) {
        Log::Error("BoxTruck \"" + Node().Name() +
                   "\": a box place was asked for with none left to reserve; refused");
        return;
    }
    _tempNeedCount -= 1;
    _boxPositionIndex += 1;
    if (static_cast<std::size_t>(_boxPositionIndex) >= boxPositions.size())
        Log::Error("BoxTruck \"" + Node().Name() + "\": box " + std::to_string(_boxPositionIndex + 1) +
                   " finds only " + std::to_string(boxPositions.size()) +
                   " boxPositions; a place is used again");
}

void BoxTruck::ReturnBoxPlace() {
    // Equal counts mean nothing is reserved. From a need of 5, two reservations leave 3; one
    // landing makes the need 4, and giving the other back makes both 4.
    if (_tempNeedCount >= _truckNeeds) {
        Log::Error("BoxTruck \"" + Node().Name() +
                   "\": a box place was given back with none reserved; ignored");
        return;
    }
    _tempNeedCount += 1;
    _boxPositionIndex -= 1;
}

void BoxTruck::SetTruckNeed(int truckNeed) {
    if (truckNeed < 1) {
        Log::Error("BoxTruck \"" + Node().Name() + "\": a need of " + std::to_string(truckNeed) +
                   " is taken as 1; a truck that wants no box would never leave");
        truckNeed = 1;
    }
    // Both counts start equal, so no reservation carries over; the place index is reset
    // separately, in ResetTruck.
    _tempNeedCount = truckNeed;
    _truckNeeds = truckNeed;
    UpdateTruckUI();
}

void BoxTruck::DecreaseTruckNeed() {
    if (_truckNeeds <= 0) {
        Log::Error("BoxTruck \"" + Node().Name() + "\": a box landed on a truck that wants none; ignored");
        return;
    }
    _truckNeeds -= 1;
    UpdateTruckUI();
    Log::Info("truck need " + std::to_string(_truckNeeds));
    // The guard above refuses landings at zero, so a need starts this routine once.
    if (_truckNeeds == 0) StartRoutine(BoxDropCompleteRoutine());
}

void BoxTruck::UpdateTruckUI() {
    if (TextLabel* label = needsText.Get()) label->SetText(std::to_string(_truckNeeds));
}

// Deferred destruction leaves a destroyed box in its place until the end of the frame, so
// each place is visited once: asking again whether it still holds a box would never end.
void BoxTruck::ResetTruck() {
    Truck::ResetTruck();
    _boxPositionIndex = -1;
    for (const Ref<SceneNode>& position : boxPositions) {
        SceneNode* place = position.Get();
        // Places are handed out from index 0 upwards, so the sweep ends at the first one that is
        // unset or empty.
        if (!place || place->ChildCount() == 0) break;
        for (std::size_t i = 0; i < place->ChildCount(); ++i) Scene::Destroy(place->Child(i));
    }
}

void BoxTruck::Fields(FieldVisitor& visitor) {
    Truck::Fields(visitor);
    visitor.Field("boxPositions", boxPositions);
    visitor.Field("needsText", needsText);
    visitor.Field("needsTextObject", needsTextObject);
}

void BoxTruck::Started() {
    StartRoutine(ArriveAtStartRoutine());
}

Routine BoxTruck::ArriveAtStartRoutine() {
    // Once: the label keeps this orientation while the truck moves.
    SceneNode* label = needsTextObject.Get();
    if (Camera* camera = Helpers::Camera(); label && camera) label->SetRotation(camera->Node().Rotation());
    ResetTruck();
    co_await GoToAreaRoutine();
    _isBoxTruckReadyForBoxDrop = true;
}

Routine BoxTruck::BoxDropCompleteRoutine() {
    // The area pays out and draws the next need while the full truck is still in the bay.
    OnTruckActionComplete.Raise();
    // Stays false until the truck is back in the bay.
    _isBoxTruckReadyForBoxDrop = false;
    ShowNeedsText(false);
    co_await LeaveAreaRoutine();  // the boxes ride along in their places
    // After the drive out, so the boxes do not vanish in the bay, and before the return, so the
    // truck comes back empty.
    ResetTruck();
    co_await GoToAreaRoutine();
    ShowNeedsText(true);
    _isBoxTruckReadyForBoxDrop = true;
}

void BoxTruck::ShowNeedsText(bool shown) {
    if (SceneNode* label = needsTextObject.Get()) label->SetActive(shown);
}
