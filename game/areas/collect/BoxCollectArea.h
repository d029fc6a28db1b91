#pragma once
// The collect area beside the package machine where finished boxes wait. Only its machine
// fills it: with the boxes saved from the last run at start, then box by box.

#include "game/areas/collect/CollectArea.h"

class SBoxCollectAreaSettings;

class BoxCollectArea final : public CollectArea {
public:
    AssetRef<SBoxCollectAreaSettings> boxCollectAreaSettings;

    // `boxCount` new boxes straight into the first slots; 0 or less makes none.
    void AddInitBoxes(int boxCount);

    void Fields(FieldVisitor& visitor) override;
    void Started() override;

protected:
    Routine OnCollectAreaUpdate() override;
};
