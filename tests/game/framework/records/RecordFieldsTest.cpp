// Every record declares each of its fields once, under the name content uses, with its type,
// bound to a member of its own. A field left out of Fields() is silently neither loaded from
// content, saved, nor cloned, so the lists below are the authored tables, in order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/framework/records/SAIMovementSettings.h"
#include "game/framework/records/SAIStackSettings.h"
#include "game/framework/records/SBoxCollectAreaSettings.h"
#include "game/framework/records/SBoxDropAreaSettings.h"
#include "game/framework/records/SCameraSettings.h"
#include "game/framework/records/SCollectObjectSnapSettings.h"
#include "game/framework/records/SItemCollectAreaSettings.h"
#include "game/framework/records/SItemDropAreaSettings.h"
#include "game/framework/records/SItemListSettings.h"
#include "game/framework/records/SMoneySettings.h"
#include "game/framework/records/SPackageMachineSettings.h"
#include "game/framework/records/SPlayerMovementSettings.h"
#include "game/framework/records/SPlayerStackSettings.h"
#include "game/framework/records/STruckSettings.h"
#include "tests/support/FieldLister.h"

namespace {

// Compares the fields each listed record declares with a table written by hand. Records() holds
// one case per record, and the instantiation at the end runs both parameterized tests on each of
// them. A test makes a fresh record through the case's factory and has FieldLister list its
// fields: one test compares names, kinds and order with the table, the other compares the
// addresses the fields are bound to. When a record gains, loses, renames or moves a field, its
// entry in the table has to change with it.
struct RecordCase {
    // Also the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    std::string record;
    // A factory rather than a record: each test gets an instance of its own, and the case stays
    // copyable, which a unique_ptr member would prevent and ValuesIn needs.
    std::function<std::unique_ptr<SettingsAsset>()> make;
    // Each entry is the field's name, a colon and its kind, such as "MoveSpeed:float", in the
    // order of declaration.
    std::vector<std::string> fields;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RecordCase. Without it, a failure would print the case as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.record;
}

// R is given explicitly at each use. It has to derive from SettingsAsset and be
// default-constructible, since the unique_ptr<R> from the lambda is converted to the base pointer
// on return.
template <class R>
std::function<std::unique_ptr<SettingsAsset>()> Maker() {
    return [] { return std::make_unique<R>(); };
}

const std::vector<RecordCase>& Records() {
    // Built on the first call, when the suite is instantiated, so the table does not depend on the
    // order in which static objects are initialized. A record is covered by these tests once it
    // has an entry here.
    static const std::vector<RecordCase> records = {
        {"SPlayerMovementSettings",
         Maker<SPlayerMovementSettings>(),
         {"MoveSpeed:float", "RotationSpeed:float"}},
        {"SPlayerStackSettings",
         Maker<SPlayerStackSettings>(),
         {"StackMaxTextShowDuration:float", "StackRowLimit:int", "StackBaseOffset:Vec3", "MaxStackLimit:int",
          "StackLimit:int", "StackCollectInterval:float", "StackCollectDuration:float",
          "StackCollectHeight:float", "StackCollectEase:EaseCurve", "StackDropInterval:float",
          "StackDropDuration:float", "StackDropHeight:float", "StackDropEase:EaseCurve"}},
        {"SAIMovementSettings", Maker<SAIMovementSettings>(), {"MoveSpeed:float"}},
        {"SAIStackSettings",
         Maker<SAIStackSettings>(),
         {"StackLimit:int", "StackCollectInterval:float", "StackCollectDuration:float",
          "StackCollectHeight:float", "StackCollectEase:EaseCurve", "StackDropInterval:float",
          "StackDropDuration:float", "StackDropHeight:float", "StackDropEase:EaseCurve"}},
        {"STruckSettings",
         Maker<STruckSettings>(),
         {"ItemCount:int", "MoveDuration:float", "WaitDuration:float", "ComingEase:EaseCurve",
          "LeavingEase:EaseCurve", "TruckColors:list<ColorRGBA>"}},
        {"SPackageMachineSettings",
         Maker<SPackageMachineSettings>(),
         {"RollSpeed:float", "MoveDuration:float", "MoveEase:EaseCurve", "MaxBoxCount:int",
          "BoxTemplate:asset<Template>", "BoxingHeight:float", "BoxingDuration:float",
          "BoxingEase:EaseCurve"}},
        {"SMoneySettings",
         Maker<SMoneySettings>(),
         {"UIMoveDuration:float", "UISpeedIncreaseFactor:float", "UIMoveEase:EaseCurve",
          "UIMoveDistanceTolerance:float", "MoneyTransferInterval:float", "MoneyTransferSpeedFactor:float",
          "MoneyInstantiateOffset:Vec3", "MoneyTransferDuration:float", "MoneyTransferJumpPower:float",
          "MoneyTransferEase:EaseCurve", "MoneyCollectJumpPower:float", "MoneyCollectDuration:float",
          "MoneyCollectCircleRadius:float", "MoneyCollectEase:EaseCurve", "MoneyDestroyDuration:float",
          "MoneyDestroyEase:EaseCurve", "MoneyValue:int"}},
        {"SBoxCollectAreaSettings", Maker<SBoxCollectAreaSettings>(), {"BoxTemplate:asset<Template>"}},
        {"SBoxDropAreaSettings",
         Maker<SBoxDropAreaSettings>(),
         {"MoneyTemplate:asset<Template>", "NeedsInterval:Vec2Int", "MoneyFactor:int"}},
        {"SCameraSettings",
         Maker<SCameraSettings>(),
         {"CameraOffset:Vec3", "CameraRotation:Vec3", "OffsetFactorIncrease:float", "FloorMargin:float",
          "BottomRow:float", "TopRow:float", "FollowRow:float", "MaxHeight:float"}},
        {"SCollectObjectSnapSettings",
         Maker<SCollectObjectSnapSettings>(),
         {"ObjectSnapDuration:float", "ObjectSnapJumpPower:float", "ObjectSnapEase:EaseCurve"}},
        {"SItemCollectAreaSettings",
         Maker<SItemCollectAreaSettings>(),
         {"ItemAddInterval:float", "ItemTruckWaitDuration:float"}},
        {"SItemDropAreaSettings",
         Maker<SItemDropAreaSettings>(),
         {"ToMachineInterval:float", "ToMachineDuration:float", "ToMachineJumpPower:float",
          "ToMachineEase:EaseCurve"}},
        {"SItemListSettings", Maker<SItemListSettings>(), {"Items:assets<Template>"}},
    };
    return records;
}

// Adds nothing to the base but the parameter type; TEST_P and the instantiation below refer to it
// by name.
class RecordFieldsTest : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordFieldsTest, DeclaresEveryFieldOnceInAuthoredOrder) {
    std::unique_ptr<SettingsAsset> record = GetParam().make();
    std::vector<std::string> declared;
    for (const ListedField& field : FieldLister::Of(*record))
        declared.push_back(field.name + ":" + field.kind);
    // Comparing whole vectors checks count, order, names and kinds at once. A field declared twice
    // gives an extra entry, and two swapped fields differ at both places, so either one fails.
    EXPECT_EQ(declared, GetParam().fields);
}

TEST_P(RecordFieldsTest, BindsEveryFieldToItsOwnMember) {
    std::unique_ptr<SettingsAsset> record = GetParam().make();
    // Addresses are kept as void* because the fields have different types; they are compared,
    // never read through. The record stays alive for the whole loop, so two equal addresses mean
    // one shared member.
    std::set<void*> slots;
    // The table test cannot see this mistake: StackCollectHeight and StackDropHeight are both
    // floats, so binding the two to one member would still list the right names and kinds. Here
    // the second insert finds the address present and returns false. EXPECT lets the loop go on
    // and report further clashes.
    for (const ListedField& field : FieldLister::Of(*record))
        EXPECT_TRUE(slots.insert(field.slot).second) << field.name << " shares its member with another field";
}

// The generator replaces the numeric index with the record's name, as in
// Records/RecordFieldsTest.BindsEveryFieldToItsOwnMember/STruckSettings.
INSTANTIATE_TEST_SUITE_P(Records, RecordFieldsTest, testing::ValuesIn(Records()),
                         [](const testing::TestParamInfo<RecordCase>& param) { return param.param.record; });

}  // namespace
