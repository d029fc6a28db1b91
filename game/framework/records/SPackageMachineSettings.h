#pragma once
// The package machine. A progress record saved under the machine's saveId; machine upgrades
// speed up its conveyor and shorten its moves. MaxBoxCount is authored but not read.

#include "platform/EaseCurve.h"
#include "platform/Fields.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"

class SPackageMachineSettings final : public SettingsAsset {
public:
    float RollSpeed() const { return rollSpeed; }
    float MoveDuration() const { return moveDuration; }
    EaseCurve MoveEase() const { return moveEase; }
    int MaxBoxCount() const { return maxBoxCount; }
    const Template* BoxTemplate() const { return boxTemplate.Get(); }
    float BoxingHeight() const { return boxingHeight; }
    float BoxingDuration() const { return boxingDuration; }
    EaseCurve BoxingEase() const { return boxingEase; }

    // The duration is divided by `moveDurationDecreaseAmount`: 2 halves it, below 1 lengthens it.
    // A divisor that is not positive is an authoring fault: it is logged and the duration kept.
    void IncreaseMoveSpeed(float moveDurationDecreaseAmount, float rollSpeedIncrease);

    void Fields(FieldVisitor& v) override;

private:
    float rollSpeed = 0;
    float moveDuration = 0;
    EaseCurve moveEase = EaseCurve::Unset;
    int maxBoxCount = 0;
    AssetRef<Template> boxTemplate{};
    float boxingHeight = 0;
    float boxingDuration = 0;
    EaseCurve boxingEase = EaseCurve::Unset;
};
