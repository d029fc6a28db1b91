#pragma once
// An item drop area's feeding of the package machine: one item per interval, by a jump.

#include "platform/EaseCurve.h"
#include "platform/SettingsAsset.h"

class SItemDropAreaSettings final : public SettingsAsset {
public:
    float ToMachineInterval() const { return toMachineInterval; }
    float ToMachineDuration() const { return toMachineDuration; }
    float ToMachineJumpPower() const { return toMachineJumpPower; }
    EaseCurve ToMachineEase() const { return toMachineEase; }

    void Fields(FieldVisitor& v) override;

private:
    float toMachineInterval = 0;
    float toMachineDuration = 0;
    float toMachineJumpPower = 0;
    EaseCurve toMachineEase = EaseCurve::Unset;
};
