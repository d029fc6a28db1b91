#pragma once
// A money note. It appears with a small jump onto its resting spot; touched by the character
// it hops aside, flies to the money counter and only on arrival credits one note's worth to
// the wallet. Every note is worth SMoneySettings::MoneyValue.
//
// The node carries the pickup trigger (a TriggerVolume) and may carry a CollectMoney, which
// remembers that a note placed in a level was taken.
//
// A note on its way to the counter is money the player has earned: a save made during the
// flight stores the wallet as if every flying note had arrived (see SaveGame).

#include "game/framework/SaveObject.h"
#include "game/framework/records/SMoneySettings.h"
#include "platform/Math.h"
#include "platform/Physics.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

class Money : public SaveObject {
public:
    // The note is parented to its resting node and scaled to zero beforehand. `value` is the
    // note's index in its batch: it only staggers the appearance (value / 50 seconds).
    void Appear(int value);

    // The worth of the notes picked up and not yet arrived at the counter.
    static int MoneyInFlight() { return _moneyInFlight; }

    void Created() override;
    void TriggerEntered(Collider& other) override;
    void Destroyed() override;

protected:
    // While this note flies, stores the wallet with every flying note counted in. The wallet
    // lives on the player, made before any level, so its own save comes first in a dispatch
    // and this one completes it. A note that is not flying writes nothing.
    void SaveGame() override;

private:
    Routine MoneySpillRoutine();
    Routine GoToUIRoutine();
    // The flight's end: the wallet is credited and the note goes.
    void OnArrivedAtCounter();
    void SetTriggerEnabled(bool enabled);
    // Where the money counter is on its canvas plane now.
    static Vec3 CounterPosition();

    Ref<SMoneySettings> _moneySettings;
    bool _isMoneyTransferred = false;
    // Set at the first touch by the character: later touches, even in the same physics step,
    // change nothing.
    bool _isPickedUp = false;

    static inline int _moneyInFlight = 0;
};
