/*
 * Checks the settings records of the content, one record type after another, and reports the
 * values a run could not work with. Each check walks the records of its types with ForEachRecord,
 * tests the fields independently of each other, so that one record can bring several findings, and
 * hands each finding to Report with the Placement it was given. The checks share nothing but the
 * context and need no order among themselves. Apart from the money check, a type without records
 * brings no finding, because the body of the walk never runs.
 */
#include <charconv>
#include <string>

#include "app/check/rules/ContentRules.h"
#include "game/framework/records/SAIMovementSettings.h"
#include "game/framework/records/SBoxCollectAreaSettings.h"
#include "game/framework/records/SBoxDropAreaSettings.h"
#include "game/framework/records/SItemListSettings.h"
#include "game/framework/records/SMoneySettings.h"
#include "game/framework/records/SPackageMachineSettings.h"
#include "game/framework/records/SPlayerMovementSettings.h"
#include "game/framework/records/STruckSettings.h"

namespace {
// Gives the shortest text that reads back as the same float, so 0.1f shows as 0.1 where
// std::to_string would give 0.100000. to_chars writes no terminator, so the string is built from
// the range between the buffer's start and the returned end; 32 characters hold any float in this
// form.
std::string Number(float value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

void PositiveDivisor(CheckContext& check, const Placement& at, const char* field, float value,
                     const char* divides) {
    // Negated instead of written as value <= 0, so that NaN, which fails every comparison, is
    // reported as well.
    if (!(value > 0))
        check.Report(at, std::string(field) + " is " + Number(value) + "; it divides " + divides +
                             ", so it must be positive");
}
}  // namespace

// Counts the records while it walks them, so that a missing record, a surplus record and bad
// fields all come out of one pass.
void CheckMoneyRecords(CheckContext& check) {
    int count = 0;
    std::string first;
    check.ForEachRecord<SMoneySettings>([&](const SMoneySettings& money, const Placement& at) {
        // The first record met is only remembered by name. With three records, the second and the
        // third each get a finding that names the first.
        if (++count == 1) {
            first = money.Name();
        } else {
            check.Report(at, "a second SMoneySettings record besides \"" + first +
                                 "\"; the game reads exactly one (\"There is more than one assets\")");
        }
        // The field tests are outside the branch above, so a surplus record has its values checked
        // too.
        if (money.MoneyValue() < 1)
            check.Report(at, "MoneyValue is " + std::to_string(money.MoneyValue()) +
                                 "; a note must be worth at least 1, and every price is a multiple of it");
        PositiveDivisor(check, at, "UISpeedIncreaseFactor", money.UISpeedIncreaseFactor(),
                        "the flight time of a re-aimed note");
        PositiveDivisor(check, at, "MoneyTransferSpeedFactor", money.MoneyTransferSpeedFactor(),
                        "the wait between two notes paid into a zone");
    });
    // No record means no Placement to report at, so one is made up from the settings folder and
    // the type's name.
    if (count == 0)
        check.Report({check.FolderOf("settings"), "SMoneySettings"},
                     "no SMoneySettings record; the game reads exactly one (\"No singleton found\")");
}

void CheckBoxDropNeeds(CheckContext& check) {
    check.ForEachRecord<SBoxDropAreaSettings>([&](const SBoxDropAreaSettings& area, const Placement& at) {
        // The interval is half open: (1, 4) stands for needs of 1 to 3. Both bounds are tested on
        // their own, so (0, -1) brings two findings, while (0, 0) brings only the one about x.
        const Vec2Int needs = area.NeedsInterval();
        const std::string shown = "(" + std::to_string(needs.x) + ", " + std::to_string(needs.y) + ")";
        if (needs.x < 1)
            check.Report(
                at,
                "NeedsInterval is " + shown +
                    "; x, the smallest need, must be at least 1, or a truck that wants no box never leaves");
        // Equal bounds pass: (2, 2) would be empty as a half-open interval, but counts as a fixed
        // need of 2.
        if (needs.y < needs.x)
            check.Report(
                at, "NeedsInterval is " + shown +
                        "; y, one more than the largest need, must not be below x (x = y always wants x)");
        if (area.MoneyFactor() < 1)
            check.Report(at, "MoneyFactor is " + std::to_string(area.MoneyFactor()) +
                                 "; a filled truck must pay at least one note per box");
    });
}

void CheckTruckColours(CheckContext& check) {
    check.ForEachRecord<STruckSettings>([&](const STruckSettings& truck, const Placement& at) {
        if (truck.TruckColors().empty())
            check.Report(at, "TruckColors is empty; a truck is painted with one of them on every visit");
    });
}

void CheckItemLists(CheckContext& check) {
    check.ForEachRecord<SItemListSettings>([&](const SItemListSettings& list, const Placement& at) {
        // One entry is enough here; the entries themselves are not looked at.
        if (list.Items().empty())
            check.Report(at, "Items is empty; an item truck unloads one of them per item");
    });
}

void CheckInstantiatedTemplates(CheckContext& check) {
    // Tests only that the reference is set, not what the template contains. The three walks below
    // share it, each passing its own field name and the use that explains the finding.
    auto isSet = [&](const Template* blueprint, const Placement& at, const char* field, const char* use) {
        if (!blueprint) check.Report(at, std::string(field) + " is null; " + use);
    };
    check.ForEachRecord<SPackageMachineSettings>(
        [&](const SPackageMachineSettings& machine, const Placement& at) {
            isSet(machine.BoxTemplate(), at, "BoxTemplate", "the package machine makes its boxes from it");
        });
    check.ForEachRecord<SBoxCollectAreaSettings>(
        [&](const SBoxCollectAreaSettings& area, const Placement& at) {
            isSet(area.BoxTemplate(), at, "BoxTemplate", "a box collect area makes its first boxes from it");
        });
    // CheckBoxDropNeeds walks the same record type for its numbers, so one record can be reported
    // by both checks.
    check.ForEachRecord<SBoxDropAreaSettings>([&](const SBoxDropAreaSettings& area, const Placement& at) {
        isSet(area.MoneyTemplate(), at, "MoneyTemplate", "a filled box truck pays out notes made from it");
    });
}

void CheckMovementSpeeds(CheckContext& check) {
    check.ForEachRecord<SPlayerMovementSettings>([&](const SPlayerMovementSettings& movement,
                                                     const Placement& at) {
        // The negated comparison refuses 0, negative values and NaN alike. Where adds the place of
        // the field itself to the finding, next to the record's Placement.
        if (!(movement.MoveSpeed() > 0))
            check.Report(at, check.Where(movement, "MoveSpeed"),
                         "MoveSpeed is " + Number(movement.MoveSpeed()) +
                             "; the player could never move, it must be above 0");
        // Unlike the move speed, a rotation speed of 0 is accepted; only negative values are
        // reported.
        if (movement.RotationSpeed() < 0)
            check.Report(at, check.Where(movement, "RotationSpeed"),
                         "RotationSpeed is " + Number(movement.RotationSpeed()) +
                             "; the player turns toward the stick at this rate, so it must not be negative");
    });
    check.ForEachRecord<SAIMovementSettings>([&](const SAIMovementSettings& movement, const Placement& at) {
        if (!(movement.MoveSpeed() > 0))
            check.Report(at, check.Where(movement, "MoveSpeed"),
                         "MoveSpeed is " + Number(movement.MoveSpeed()) +
                             "; drones walk at it, so they could never move");
    });
}
