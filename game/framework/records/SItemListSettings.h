#pragma once
// The items an item truck may bring, one drawn at random per item. Must not be empty.

#include <vector>

#include "platform/Fields.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"

class SItemListSettings final : public SettingsAsset {
public:
    const std::vector<AssetRef<Template>>& Items() const { return items; }

    void Fields(FieldVisitor& v) override;

private:
    std::vector<AssetRef<Template>> items{};
};
