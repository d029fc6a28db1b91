/*
 * Gives the game one shared set of money values. The first Instance() call searches the resource
 * store, throws when it finds no record or more than one, and otherwise keeps the record loaded
 * and caches it for later calls. Readers then take single values through the getters.
 */
#pragma once
// Money notes: pickup flights, payments into zones and the worth of one note. The one shared
// record of the content, read through Instance() and never copied, changed or saved.

#include "game/framework/SettingsAssetSingleton.h"
#include "platform/EaseCurve.h"
#include "platform/Math.h"

// Passing the class itself to the base gives it a cache of its own and makes the lookup ask for
// exactly this type.
class SMoneySettings final : public SettingsAssetSingleton<SMoneySettings> {
public:
    // The getters return by value, so a caller cannot alter the shared record through them.
    float UIMoveDuration() const { return uiMoveDuration; }
    float UISpeedIncreaseFactor() const { return uiSpeedIncreaseFactor; }
    EaseCurve UIMoveEase() const { return uiMoveEase; }
    float UIMoveDistanceTolerance() const { return uiMoveDistanceTolerance; }
    float MoneyTransferInterval() const { return moneyTransferInterval; }
    float MoneyTransferSpeedFactor() const { return moneyTransferSpeedFactor; }
    Vec3 MoneyInstantiateOffset() const { return moneyInstantiateOffset; }
    float MoneyTransferDuration() const { return moneyTransferDuration; }
    float MoneyTransferJumpPower() const { return moneyTransferJumpPower; }
    EaseCurve MoneyTransferEase() const { return moneyTransferEase; }
    float MoneyCollectJumpPower() const { return moneyCollectJumpPower; }
    float MoneyCollectDuration() const { return moneyCollectDuration; }
    float MoneyCollectCircleRadius() const { return moneyCollectCircleRadius; }
    EaseCurve MoneyCollectEase() const { return moneyCollectEase; }
    float MoneyDestroyDuration() const { return moneyDestroyDuration; }
    EaseCurve MoneyDestroyEase() const { return moneyDestroyEase; }
    int MoneyValue() const { return moneyValue; }

    // Instance() returns a mutable reference, so a visitor that writes here changes the values for
    // every reader.
    void Fields(FieldVisitor& v) override;

private:
    // Until a visitor supplies values, numbers read as zero and eases as Unset.
    float uiMoveDuration = 0;
    float uiSpeedIncreaseFactor = 0;
    EaseCurve uiMoveEase = EaseCurve::Unset;
    float uiMoveDistanceTolerance = 0;
    float moneyTransferInterval = 0;
    float moneyTransferSpeedFactor = 0;
    Vec3 moneyInstantiateOffset{};
    float moneyTransferDuration = 0;
    float moneyTransferJumpPower = 0;
    EaseCurve moneyTransferEase = EaseCurve::Unset;
    float moneyCollectJumpPower = 0;
    float moneyCollectDuration = 0;
    float moneyCollectCircleRadius = 0;
    EaseCurve moneyCollectEase = EaseCurve::Unset;
    float moneyDestroyDuration = 0;
    EaseCurve moneyDestroyEase = EaseCurve::Unset;
    int moneyValue = 0;
};
