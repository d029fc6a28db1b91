#pragma once
// A box truck stands in the bay of its box drop area showing how many boxes it still wants.
// Two counters keep overlapping drops exact: TempNeedCount counts box places not yet reserved
// by a drop, the shown need counts boxes not yet landed. When the last wanted box lands the
// truck tells its area (which pays out and draws the next need), drives off with the boxes,
// is emptied and repainted away from the bay, and comes back.

#include <vector>

#include "game/machines/trucks/Truck.h"
#include "platform/TextLabel.h"

class BoxTruck final : public Truck {
public:
    // The places for boxes on the truck, filled from index 0.
    std::vector<Ref<SceneNode>> boxPositions;
    // Shows the need; its node is hidden while the truck is away.
    Ref<TextLabel> needsText;
    Ref<SceneNode> needsTextObject;

    STruckSettings& TruckSettingsInstance() override;

    // True while the truck stands in the bay ready for boxes.
    bool IsBoxTruckReadyForBoxDrop() const { return _isBoxTruckReadyForBoxDrop; }
    // Box places not yet reserved by a drop; a drop is accepted only while it is above 0.
    int TempNeedCount() const { return _tempNeedCount; }
    // The place reserved by the latest DecreaseTempNeed. With fewer places than the need the
    // places are used again in turn, so a box always has somewhere to go.
    SceneNode* TruckBoxTargetTransform() const;

    // Reserves the next box place. Refused (and logged) when no place is left to reserve.
    void DecreaseTempNeed();
    // Gives back the latest reserved place: its box will never land (its drop was stopped).
    void ReturnBoxPlace();
    // Both counters and the label. A need below 1 is taken as 1, since a truck that wants
    // nothing would stand in the bay for ever; TempNeedCount right after this call is the
    // need the truck took.
    void SetTruckNeed(int truckNeed);
    // A box has landed; at 0 the truck completes and leaves.
    void DecreaseTruckNeed();

    void ResetTruck() override;

    void Fields(FieldVisitor& visitor) override;
    void Started() override;

private:
    void UpdateTruckUI();
    Routine ArriveAtStartRoutine();
    Routine BoxDropCompleteRoutine();
    void ShowNeedsText(bool shown);

    bool _isBoxTruckReadyForBoxDrop = false;
    int _tempNeedCount = 0;
    int _truckNeeds = 0;
    int _boxPositionIndex = -1;
};
