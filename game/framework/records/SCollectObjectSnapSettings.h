#pragma once
// The jump of a carried object into a slot of a collect area.

#include "platform/EaseCurve.h"
#include "platform/SettingsAsset.h"

class SCollectObjectSnapSettings final : public SettingsAsset {
public:
    float ObjectSnapDuration() const { return objectSnapDuration; }
    float ObjectSnapJumpPower() const { return objectSnapJumpPower; }
    EaseCurve ObjectSnapEase() const { return objectSnapEase; }

    void Fields(FieldVisitor& v) override;

private:
    float objectSnapDuration = 0;
    float objectSnapJumpPower = 0;
    EaseCurve objectSnapEase = EaseCurve::Unset;
};
