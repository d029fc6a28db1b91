#pragma once
// A box collect area: the box created for the boxes it starts with.

#include "platform/Fields.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"

class SBoxCollectAreaSettings final : public SettingsAsset {
public:
    const Template* BoxTemplate() const { return boxTemplate.Get(); }

    void Fields(FieldVisitor& v) override;

private:
    AssetRef<Template> boxTemplate{};
};
