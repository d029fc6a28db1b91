#pragma once
// The fields of a sound money record, for fixtures that author one as JSON; only the note's
// worth differs between them.

#include <nlohmann/json.hpp>

inline nlohmann::json MoneySettingsFields(int moneyValue) {
    return {{"UIMoveDuration", 0.6},
            {"UISpeedIncreaseFactor", 1.5},
            {"UIMoveEase", "InQuad"},
            {"UIMoveDistanceTolerance", 0.5},
            {"MoneyTransferInterval", 0.2},
            {"MoneyTransferSpeedFactor", 1.2},
            {"MoneyInstantiateOffset", {0, 1.5, 0}},
            {"MoneyTransferDuration", 0.4},
            {"MoneyTransferJumpPower", 1.5},
            {"MoneyTransferEase", "OutQuad"},
            {"MoneyCollectJumpPower", 1},
            {"MoneyCollectDuration", 0.25},
            {"MoneyCollectCircleRadius", 1},
            {"MoneyCollectEase", "OutQuad"},
            {"MoneyDestroyDuration", 0.2},
            {"MoneyDestroyEase", "InBack"},
            {"MoneyValue", moneyValue}};
}
