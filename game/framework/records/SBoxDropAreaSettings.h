#pragma once
// A box drop area: what a filled box truck wants and pays. NeedsInterval is a half-open range
// of box counts, x inclusive to y exclusive.

#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"

class SBoxDropAreaSettings final : public SettingsAsset {
public:
    const Template* MoneyTemplate() const { return moneyTemplate.Get(); }
    Vec2Int NeedsInterval() const { return needsInterval; }
    int MoneyFactor() const { return moneyFactor; }

    void Fields(FieldVisitor& v) override;

private:
    AssetRef<Template> moneyTemplate{};
    Vec2Int needsInterval{};
    int moneyFactor = 0;
};
