#pragma once
// Box or item trucks. A progress record ("BoxTruckSave", "ItemTruckSave"); truck upgrades
// raise how many items an item truck fills its area up to. TruckColors must not be empty.

#include <vector>

#include "platform/EaseCurve.h"
#include "platform/Math.h"
#include "platform/SettingsAsset.h"

class STruckSettings final : public SettingsAsset {
public:
    int ItemCount() const { return itemCount; }
    float MoveDuration() const { return moveDuration; }
    float WaitDuration() const { return waitDuration; }
    EaseCurve ComingEase() const { return comingEase; }
    EaseCurve LeavingEase() const { return leavingEase; }
    const std::vector<ColorRGBA>& TruckColors() const { return truckColors; }

    void IncreaseItemCount(int itemIncrease);

    void Fields(FieldVisitor& v) override;

private:
    int itemCount = 0;
    float moveDuration = 0;
    float waitDuration = 0;
    EaseCurve comingEase = EaseCurve::Unset;
    EaseCurve leavingEase = EaseCurve::Unset;
    std::vector<ColorRGBA> truckColors{};
};
