#pragma once
// A data object authored in the editor and loaded with the content: the tuning records
// and the upgrade records. Its fields are declared once in Fields().

#include "platform/Object.h"

class FieldVisitor;

class SettingsAsset : public Object {
public:
    SettingsAsset() = default;
    SettingsAsset(const SettingsAsset&) = default;
    SettingsAsset& operator=(const SettingsAsset&) = default;
    virtual void Fields(FieldVisitor& visitor) = 0;
};
