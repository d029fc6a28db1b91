/*
 * Holds two timing values that callers can only read; with no setters, they stay zero until a
 * visitor fills them through Fields.
 */
#pragma once
// An item collect area's unloading rhythm.

#include "platform/SettingsAsset.h"

class SItemCollectAreaSettings final : public SettingsAsset {
public:
    float ItemAddInterval() const { return itemAddInterval; }
    float ItemTruckWaitDuration() const { return itemTruckWaitDuration; }

    void Fields(FieldVisitor& v) override;

private:
    float itemAddInterval = 0;
    float itemTruckWaitDuration = 0;
};
