#pragma once
// What the player's stack record and the drones' share: the stack's limit and how objects fly
// onto it (collect) and off it (drop). Each record keeps its own type and content name; these
// fields are declared once, here, under the same authored names in both.

#include "platform/EaseCurve.h"
#include "platform/SettingsAsset.h"

class StackSettings : public SettingsAsset {
public:
    int StackLimit() const { return stackLimit; }
    float StackCollectInterval() const { return stackCollectInterval; }
    float StackCollectDuration() const { return stackCollectDuration; }
    float StackCollectHeight() const { return stackCollectHeight; }
    EaseCurve StackCollectEase() const { return stackCollectEase; }
    float StackDropInterval() const { return stackDropInterval; }
    float StackDropDuration() const { return stackDropDuration; }
    float StackDropHeight() const { return stackDropHeight; }
    EaseCurve StackDropEase() const { return stackDropEase; }

protected:
    // The shared fields, for the records' Fields().
    void StackFields(FieldVisitor& v);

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
