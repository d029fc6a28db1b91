/*
 * Lists the money record's values for a field visitor, in the order the class declares them. The
 * class has no setters, so authored values reach the private members by this route.
 */
#include "game/framework/records/SMoneySettings.h"

#include "platform/Fields.h"

void SMoneySettings::Fields(FieldVisitor& v) {
    // The quoted key is separate from the member's name, so renaming the member leaves the key as
    // it is, while changing the key changes what the visitor looks for.
    v.Field("UIMoveDuration", uiMoveDuration);
    v.Field("UISpeedIncreaseFactor", uiSpeedIncreaseFactor);
    v.Field("UIMoveEase", uiMoveEase);
    v.Field("UIMoveDistanceTolerance", uiMoveDistanceTolerance);
    v.Field("MoneyTransferInterval", moneyTransferInterval);
    v.Field("MoneyTransferSpeedFactor", moneyTransferSpeedFactor);
    v.Field("MoneyInstantiateOffset", moneyInstantiateOffset);
    v.Field("MoneyTransferDuration", moneyTransferDuration);
    v.Field("MoneyTransferJumpPower", moneyTransferJumpPower);
    v.Field("MoneyTransferEase", moneyTransferEase);
    v.Field("MoneyCollectJumpPower", moneyCollectJumpPower);
    v.Field("MoneyCollectDuration", moneyCollectDuration);
    v.Field("MoneyCollectCircleRadius", moneyCollectCircleRadius);
    v.Field("MoneyCollectEase", moneyCollectEase);
    v.Field("MoneyDestroyDuration", moneyDestroyDuration);
    v.Field("MoneyDestroyEase", moneyDestroyEase);
    v.Field("MoneyValue", moneyValue);
}
