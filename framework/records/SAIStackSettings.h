/*
 * Holds a stack's limit and its collect and drop values behind getters that cannot change them.
 * Fields hands the members to a visitor by name, and UpdateAIStack raises the limit in place.
 */
#pragma once
// The stack of one kind of drone. A progress record saved under the authored record's name;
// drone stack upgrades raise its limit.

#include "platform/EaseCurve.h"
#include "platform/SettingsAsset.h"

class SAIStackSettings final : public SettingsAsset {
public:
    // Returned by value: a caller that keeps the number does not see a later UpdateAIStack and has
    // to ask again.
    int StackLimit() const { return stackLimit; }
    float StackCollectInterval() const { return stackCollectInterval; }
    float StackCollectDuration() const { return stackCollectDuration; }
    float StackCollectHeight() const { return stackCollectHeight; }
    EaseCurve StackCollectEase() const { return stackCollectEase; }
    float StackDropInterval() const { return stackDropInterval; }
    float StackDropDuration() const { return stackDropDuration; }
    float StackDropHeight() const { return stackDropHeight; }
    EaseCurve StackDropEase() const { return stackDropEase; }

    void UpdateAIStack(int stackIncrease);

    void Fields(FieldVisitor& v) override;

private:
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
