#pragma once
// An upgrade an upgrade zone sells: an authored record with its price that knows what to
// change when bought. Records hold no state of their own and may be listed by several zones.
// Upgrades change the live records that their owners keep, and have the owner save the change
// at once: the zone that sold the upgrade stores it in one commit with the purchase.

#include "platform/Fields.h"
#include "platform/SettingsAsset.h"

class PackageMachine;

class SUpgradeObject : public SettingsAsset {
public:
    // The price: a whole multiple of SMoneySettings::MoneyValue.
    int unlockMoney = 0;

    // Applies the upgrade to the live records it is about. Const: a record holds no state of
    // its own, it changes the records of others.
    virtual void ApplyUpgrade() const = 0;
    // Applies the upgrade to one package machine; only machine upgrades do anything here.
    virtual void ApplyUpgrade(PackageMachine& packageMachine) const;

    void Fields(FieldVisitor& visitor) override;
};
