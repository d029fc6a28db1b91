#pragma once
// The player's carried stack. A progress record: stack upgrades raise the limit of the runtime
// copy saved under "PlayerStack". StackRowLimit and the collect tween values are authored
// but not read by the player's stack, which pulls objects in each physics step instead.

#include "platform/EaseCurve.h"
#include "platform/Math.h"
#include "platform/SettingsAsset.h"

class SPlayerStackSettings final : public SettingsAsset {
public:
    float StackMaxTextShowDuration() const { return stackMaxTextShowDuration; }
    int StackRowLimit() const { return stackRowLimit; }
    Vec3 StackBaseOffset() const { return stackBaseOffset; }
    int StackLimit() const { return stackLimit; }
    float StackCollectInterval() const { return stackCollectInterval; }
    float StackCollectDuration() const { return stackCollectDuration; }
    float StackCollectHeight() const { return stackCollectHeight; }
    EaseCurve StackCollectEase() const { return stackCollectEase; }
    float StackDropInterval() const { return stackDropInterval; }
    float StackDropDuration() const { return stackDropDuration; }
    float StackDropHeight() const { return stackDropHeight; }
    EaseCurve StackDropEase() const { return stackDropEase; }

    void IncreaseStackLimit(int increaseAmount);

    void Fields(FieldVisitor& v) override;

private:
    float stackMaxTextShowDuration = 0;
    int stackRowLimit = 0;
    Vec3 stackBaseOffset{};
    int stackLimit = 0;
    float stackCollectInterval = 0;
    float stackCollectDuration = 0;
    float stackCollectHeight = 0;
    EaseCurve stackCollectEase = EaseCurve::Unset;
    float stackDropInterval = 0;
    float stackDropDuration = 0;
    float stackDropHeight = 0;
    EaseCurve stackDropEase = EaseCurve::Unset;
};
