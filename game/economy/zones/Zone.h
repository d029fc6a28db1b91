#pragma once
// A zone is a marked patch of floor with a price. While the character stands in it the zone
// takes one note's worth from the wallet at a time, faster and faster, and flies a money model
// from the character to itself for each; every landing lowers the remaining price, advances
// the progress bar and updates the price label. Paid in full, it plays confetti and does its
// job (MoneyIsFulfilled): open part of the level, sell an upgrade, or win the level.
//
// Money is never created or lost: a zone has at most one entry or transfer at a time, it
// never asks for more than the remaining price less the money already flying to it, a landing
// never takes the price below zero, and a save stores the price with the flying money
// already taken off (the wallet has paid it).
//
// Save key: saveId holds the remaining price.

#include <string>

#include "game/economy/money/MoneyCommit.h"
#include "game/framework/SaveObject.h"
#include "game/framework/records/SMoneySettings.h"
#include "platform/Fields.h"
#include "platform/FreshOnCopy.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"
#include "platform/Template.h"

class Zone : public SaveObject, public MoneyHolder {
public:
    // Where the flying money models land.
    Ref<SceneNode> moneyTargetPosition;
    // Played when the zone is paid; it is moved under the level so it outlives the zone.
    Ref<ParticleEffect> confetti;
    // Seconds between the character's entry and the first note taken.
    float waitBeforeInteraction = 0;
    // The model flown for each note; it carries a MoneyModel.
    AssetRef<Template> moneyModel;
    // Filled by the paid fraction of the full price.
    Ref<Image> processBar;
    // Unique per zone among all save keys.
    std::string saveId;

    // Raised with the remaining price whenever it is announced. A copy (an instantiated
    // template) starts with no listeners.
    Signal<int> OnUnlockMoneyUpdate;

    int UnlockMoney() const { return unlockMoney; }
    int GetStartingMoney() const { return StartingMoney; }
    // The worth of the models flying to the zone that have not landed yet.
    int MoneyInFlight() const { return _moneyInFlight; }

    void Fields(FieldVisitor& visitor) override;
    // Subclasses extend these and call the zone's first.
    void Created() override;
    void Started() override;
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    // The remaining price goes into every money commit: the wallet there has paid for it.
    void SaveHeldMoney() override { SaveGame(); }

protected:
    // Stores the remaining price, with the money flying to the zone already taken off. A zone
    // that has not come into play (behind a closed unlock zone) holds only what was authored
    // and stores nothing.
    void SaveGame() override;
    // Created: what it holds is loaded from the store.
    bool IsInPlay() const { return static_cast<bool>(_moneySettings); }
    // What the zone does when the remaining price reaches zero.
    virtual void MoneyIsFulfilled() = 0;
    // Whether the zone refuses money now, by kind and by the progress of the level.
    virtual bool IsTransferGated() const = 0;
    // Whether paying the zone in full chimes; a win has its own fanfare.
    virtual bool AnnouncesOpening() const { return true; }

    // Announces the remaining price, then sets the progress bar.
    void UpdateUnlockMoney();
    const std::string& GetSaveId() const { return saveId; }
    const SMoneySettings& MoneySettings() const { return *_moneySettings; }
    // The remaining price stored under saveId, or `price` when none is.
    int LoadUnlockMoney(int price) const;

    // The remaining price; authored as the full price of unlock and level zones.
    int unlockMoney = 10;
    // The full price, the denominator of the progress bar; unlock and level zones set it as they start.
    FreshOnCopy<int> StartingMoney;

private:
    Routine EntryRoutine(Ref<SceneNode> player);
    Routine MoneyTransferRoutine(Ref<SceneNode> player);
    Routine SendMoneyToZone(Vec3 initPos);
    void OnMoneyTransferComplete();
    void DestroyMoneyRoutine(SceneNode& moneyModelTransform);
    void SetProgressBar();
    // Ends the pending entry and the transfer, if any.
    void StopInteraction();

    // A copy (an instantiated template) has no transfer and nothing in flight.
    FreshOnCopy<Ref<SMoneySettings>> _moneySettings;
    FreshOnCopy<RoutineHandle> _entryHandle;
    FreshOnCopy<RoutineHandle> _moneyTransferHandle;
    FreshOnCopy<bool> _willInteract;
    FreshOnCopy<int> _moneyInFlight;
};
