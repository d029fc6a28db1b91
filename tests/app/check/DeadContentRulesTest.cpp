// The rules that find content which would silently do nothing, on one small sound level: a
// station with its trucks, machine and bay, a three-step tutorial, upgrade and movement
// records. Each broken piece gives its finding with the file, the JSON pointer of what is
// wrong and the object.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/app/check/RuleTable.h"

namespace {
using nlohmann::json;
using Files = RuleFiles;

using fixture::Component;
using fixture::Node;
// Makes one childless node without components for each id, in the order given. Component fields
// refer to these nodes by id, so a name such as "itemTarget" in a field needs a node of exactly
// that id for the reference to have a target.
json Points(std::initializer_list<const char*> ids) {
    // Starting from an explicit array keeps the result an array for an empty list too; a default
    // json would stay null.
    json nodes = json::array();
    for (const char* id : ids) nodes.push_back(Node(id));
    return nodes;
}
// The nodes that use this put it first, before their other components. That is why their zones and
// markers sit at component index 1 or 2 in the expected pointers, and why
// TriggerMarkerWithoutTrigger can take the collider away by erasing component 0.
json Trigger() {
    return Component("BoxCollider", {{"isTrigger", true}});
}
// A note of the first tutorial step. TutorialObject is its fourth component, so findings on a note
// point to components/3. Each note gets type 0 (Money) and index 0, so note0 and note1 belong to
// the same step although the tutorial lists only note0.
json Note(const std::string& id) {
    // The id doubles as the saveId, so notes with different ids also have different save keys.
    return Node(id, {Component("SphereCollider", {{"isTrigger", true}}), Component("Money"),
                     Component("CollectMoney", {{"saveId", id}}),
                     Component("TutorialObject", {{"tutorialType", 0}, {"tutorialIndex", 0}})});
}

// The children of level A, by index: the pointers in the findings count them.
enum Part {
    // The order must match the children array in SoundLevel, because LevelPart uses the value as
    // the array index. A part put in the middle would shift the ones after it, and with them the
    // numbers written out in the expected pointers. Even one added at the end moves the "stray"
    // node that a case below expects at index 12.
    Items,
    // Its three points are children of its own node. One case takes away itemPoint and another
    // truckTargetPoint, and each expects a single finding, so the fields are judged one by one and
    // not as a group.
    ItemTruck,
    // It names the machine by node id, and the machine in turn names "boxes". Dropped items
    // therefore go from here into the machine, and the finished boxes on to the box area.
    Drop,
    Machine,
    Boxes,
    Bay,
    // Its label needs two different references: needsText is the id of the TextLabel component
    // ("label"), needsTextObject the id of the node that carries it ("labelNode"). Mixing them up
    // would point a field at the wrong kind of object.
    BoxTruck,
    // One node with two components: the BoxTruckHandler at index 0 and the ItemTruckHandler at
    // index 1. Both read the same settings/Truck record, so a case that wants only one of them
    // reported has to clear that handler's own reference and leave the record alone.
    Handlers,
    // Holds Pallet, Arrow, note0 and note1, in this order, so note0 is children/2. A Money step
    // ends when taking a note leaves exactly 2 children: here 4 goes to 3 and then to 2. With the
    // extra Crate of MoneyStepThatNeverEnds, 5 goes to 4 and then to 3, and the step cannot end.
    // The finding then names only note0, the note that the tutorial lists.
    StartCash,
    // Its components are the trigger (0), the UnlockZone (1) and the TutorialObject (2), so cases
    // about its marker pass component index 2. Since it carries a zone, only the marker type
    // Unlock (1) is accepted on it.
    Gate,
    // Its components are the trigger (0) and the TutorialObject (1). It hangs directly under A,
    // which has 12 children. Turned into a Money marker, it would leave 11 of them when taken and
    // not the 2 that end such a step, which is what PlainMarkerTurnedMoney expects to be reported.
    Marker,
    // The position of an id in tutorialObjects is its step number, and the marker's own
    // tutorialIndex has to agree with it: note0 is 0, gate is 1, marker is 2.
    Tutorial
};

// Builds the whole content anew on each call and returns it by value, so a case can break its copy
// without touching another test. The keys are paths below the content folder, while findings put
// "content/" in front. Fields refer to a record without its extension: "settings/Items" means the
// entry "settings/Items.json".
Files SoundLevel() {
    // Nodes that others refer to are spelled as the reference has them, such as "itemTruck",
    // "machine", "boxes" and "gate". The same spelling comes back in the path of a finding, as in
    // A/boxes, so renaming a node means changing both its references and the expected texts.
    const json children = {
        Node("Items",
             {Component("ItemCollectArea", {{"itemTruck", "itemTruck"},
                                            {"itemListSettings", "settings/Items"},
                                            {"itemCollectAreaSettings", "settings/ItemArea"},
                                            {"collectObjectPositions", {"slot"}}})},
             Points({"slot"})),
        Node("itemTruck",
             {Component("ItemTruck", {{"truckTargetPoint", "itemTarget"},
                                      {"truckLeavePoint", "itemLeave"},
                                      {"itemPoint", "itemPoint"}})},
             Points({"itemTarget", "itemLeave", "itemPoint"})),
        Node("Drop",
             {Component("ItemDropArea", {{"packageMachine", "machine"},
                                         {"itemPositions", {"dropSlot"}},
                                         {"itemDropAreaSettings", "settings/ItemDrop"}})},
             Points({"dropSlot"})),
        Node("machine",
             {Component("PackageMachine", {{"packageMachineSettings", "settings/Machine"},
                                           {"itemPosition", "in"},
                                           {"machinePosition", "inside"},
                                           {"boxPosition", "out"},
                                           {"boxCollectArea", "boxes"},
                                           {"saveId", "machine"}})},
             Points({"in", "inside", "out"})),
        Node("boxes",
             {Component("BoxCollectArea", {{"boxCollectAreaSettings", "settings/BoxArea"},
                                           {"collectObjectPositions", {"boxSlot"}}})},
             Points({"boxSlot"})),
        Node("Bay",
             {Component("BoxDropArea", {{"boxTruck", "boxTruck"},
                                        {"boxDropAreaSettings", "settings/BoxDrop"},
                                        {"moneyPositions", {"pay"}}})},
             Points({"pay"})),
        Node("boxTruck",
             {Component("BoxTruck", {{"truckTargetPoint", "boxTarget"},
                                     {"truckLeavePoint", "boxLeave"},
                                     {"boxPositions", {"place"}},
                                     {"needsText", "label"},
                                     {"needsTextObject", "labelNode"}})},
             {Node("boxTarget"), Node("boxLeave"), Node("place"),
              Node("labelNode", {{{"type", "TextLabel"}, {"id", "label"}}})}),
        Node("Handlers", {Component("BoxTruckHandler", {{"boxTruckSettings", "settings/Truck"}}),
                          Component("ItemTruckHandler", {{"itemTruckSettings", "settings/Truck"}})}),
        // Taking both notes leaves the pallet and the arrow: the two children that end the step.
        Node("StartCash", json::array(), {Node("Pallet"), Node("Arrow"), Note("note0"), Note("note1")}),
        Node("gate", {Trigger(), Component("UnlockZone", {{"saveId", "gate"}, {"unlockMoney", 10}}),
                      Component("TutorialObject", {{"tutorialType", 1}, {"tutorialIndex", 1}})}),
        Node("marker", {Trigger(), Component("TutorialObject", {{"tutorialType", 2}, {"tutorialIndex", 2}})}),
        Node("Tutorial", {Component("TutorialManager", {{"tutorialObjects", {"note0", "gate", "marker"}}})}),
    };
    // Wraps the fields in the type-and-fields form of a settings file. Findings on records point
    // into this form, which is why their pointers begin with /fields/.
    auto record = [](const char* type, json fields = json::object()) {
        return json{{"type", type}, {"fields", std::move(fields)}};
    };
    // The level has a single root node, A, so each pointer into it starts with /nodes/0. The null
    // templates in the records are accepted by the rules run here. The increments have to be above
    // zero, except that moveSpeedIncrease has to stay at 1 or more because it divides a duration:
    // 0.8 / 1.25 gives 0.64, a faster machine, while 0.8 / 0.5 gives 1.6, a slower one.
    return {
        {"levels/A.json", {{"nodes", {{{"name", "A"}, {"children", children}}}}}},
        {"settings/Items.json", record("SItemListSettings", {{"Items", json::array()}})},
        {"settings/ItemArea.json",
         record("SItemCollectAreaSettings", {{"ItemAddInterval", 0.2}, {"ItemTruckWaitDuration", 1}})},
        {"settings/ItemDrop.json", record("SItemDropAreaSettings", {{"ToMachineInterval", 0.5},
                                                                    {"ToMachineDuration", 0.4},
                                                                    {"ToMachineJumpPower", 1},
                                                                    {"ToMachineEase", "OutQuad"}})},
        {"settings/Machine.json", record("SPackageMachineSettings", {{"RollSpeed", 0.5},
                                                                     {"MoveDuration", 0.8},
                                                                     {"MoveEase", "Linear"},
                                                                     {"MaxBoxCount", 16},
                                                                     {"BoxTemplate", nullptr},
                                                                     {"BoxingHeight", 1.5},
                                                                     {"BoxingDuration", 0.3},
                                                                     {"BoxingEase", "OutBounce"}})},
        {"settings/BoxArea.json", record("SBoxCollectAreaSettings", {{"BoxTemplate", nullptr}})},
        {"settings/BoxDrop.json",
         record("SBoxDropAreaSettings",
                {{"MoneyTemplate", nullptr}, {"NeedsInterval", {1, 2}}, {"MoneyFactor", 1}})},
        {"settings/Truck.json", record("STruckSettings", {{"ItemCount", 8},
                                                          {"MoveDuration", 2},
                                                          {"WaitDuration", 1.5},
                                                          {"ComingEase", "OutQuad"},
                                                          {"LeavingEase", "InQuad"},
                                                          {"TruckColors", {{1, 0, 0, 1}}}})},
        {"settings/PlayerMovement.json",
         record("SPlayerMovementSettings", {{"MoveSpeed", 1}, {"RotationSpeed", 10}})},
        {"settings/DroneMovement.json", record("SAIMovementSettings", {{"MoveSpeed", 2}})},
        {"settings/PlayerSpeed.json",
         record("SPlayerSpeedUpgrade", {{"unlockMoney", 10}, {"playerSpeedIncrease", 0.1}})},
        {"settings/PlayerStack.json",
         record("SPlayerStackUpgrade", {{"unlockMoney", 10}, {"playerStackIncrease", 1}})},
        {"settings/DroneSpeed.json", record("SAISpeedUpgrade", {{"unlockMoney", 10},
                                                                {"upgradeBoxDrone", true},
                                                                {"upgradeItemDrone", true},
                                                                {"aiSpeedIncrease", 0.5}})},
        {"settings/DroneStack.json", record("SAIStackUpgrade", {{"unlockMoney", 10},
                                                                {"upgradeBoxDrone", true},
                                                                {"upgradeItemDrone", true},
                                                                {"aiStackIncrease", 1}})},
        {"settings/TruckLoad.json", record("STruckUpgrade", {{"unlockMoney", 10}, {"itemCountIncrease", 2}})},
        {"settings/MachineSpeed.json",
         record("SPackageMachineUpgrade",
                {{"unlockMoney", 10}, {"moveSpeedIncrease", 1.25}, {"rollSpeedIncrease", 0.1}})},
    };
}

// Returns a reference into the caller's files, so what a case assigns or erases through it changes
// the level that is checked afterwards. The reference holds only until the children array itself
// grows or shrinks.
json& LevelPart(Files& files, Part part) {
    // The indices follow the expected pointers: root node 0, then the part's number as the child
    // index.
    return files["levels/A.json"]["nodes"][0]["children"][static_cast<std::size_t>(part)];
}
// The component index defaults to 0, which fits the parts whose first component is the interesting
// one. Gate and Marker start with their trigger collider, so their markers need 2 and 1. A wrong
// index does not fail by itself: nlohmann's non-const operator[] fills the array up with nulls and
// goes on, and the case then shows other findings than expected.
json& Fields(Files& files, Part part, std::size_t component = 0) {
    // A misspelt field name in a case is not an error either, since operator[] adds a missing key.
    // Such a case would leave the real field as it was and fail because its finding is absent.
    return LevelPart(files, part)["components"][component]["fields"];
}
// Takes the bare record name and adds folder and extension: "PlayerSpeed" reaches
// settings/PlayerSpeed.json.
json& RecordFields(Files& files, const std::string& name) {
    return files["settings/" + name + ".json"]["fields"];
}

// Runs the seven rules together, not just the one a case is aimed at. A case therefore also proves
// that its fault does not set off any of the other rules a second time.
std::vector<std::string> Findings(const Files& files) {
    // A new rule for content that does nothing has to be added to this list, or its cases would
    // find nothing. The sound level must then satisfy it as well.
    return RuleFindings(files,
                        {CheckAreaWiring, CheckBoxDropAreas, CheckTruckWiring, CheckPackageMachineWiring,
                         CheckTutorialSteps, CheckUpgradeIncrements, CheckMovementSpeeds});
}

// The file part that begins each finding on the level. Findings on settings records write their
// own file name out in full.
const std::string kLevel = "content/levels/A.json: ";

// Each row has a name, a function that breaks one thing in a sound level, and the complete
// findings expected from that. The expected texts are compared word for word, so changing a rule's
// message means changing its rows here too.
const std::vector<RuleCase>& RuleCases() {
    // A field that is present but null or empty is reported at the field itself. A field that is
    // absent has no pointer of its own, so ItemAreaWithoutItemList, which erases it, expects the
    // pointer to stop at /fields, although the message still calls it null. The table is built
    // once, on the first call.
    static const std::vector<RuleCase> cases = {
        {"ItemAreaWithoutTruck",
         [](Files& f) { Fields(f, Items)["itemTruck"] = nullptr; },
         {kLevel +
          "/nodes/0/children/0/components/0/fields/itemTruck: A/Items (ItemCollectArea): itemTruck is null; the area's items come only with that truck"}},
        {"ItemAreaWithoutItemList",
         [](Files& f) { Fields(f, Items).erase("itemListSettings"); },
         {kLevel +
          "/nodes/0/children/0/components/0/fields: A/Items (ItemCollectArea): itemListSettings is null; its truck unloads items drawn from that list"}},
        {"ItemAreaWithoutSettings",
         [](Files& f) { Fields(f, Items)["itemCollectAreaSettings"] = nullptr; },
         {kLevel +
          "/nodes/0/children/0/components/0/fields/itemCollectAreaSettings: A/Items (ItemCollectArea): itemCollectAreaSettings is null; the area times its truck's visits and unloading by it"}},
        {"ItemAreaWithoutSlots",
         [](Files& f) { Fields(f, Items)["collectObjectPositions"] = json::array(); },
         {kLevel +
          "/nodes/0/children/0/components/0/fields/collectObjectPositions: A/Items (ItemCollectArea): collectObjectPositions is empty; they are the area's slots, one object each, so it could hold nothing"}},
        {"DropAreaWithoutMachine",
         [](Files& f) { Fields(f, Drop)["packageMachine"] = nullptr; },
         {kLevel +
          "/nodes/0/children/2/components/0/fields/packageMachine: A/Drop (ItemDropArea): packageMachine is null; the dropped items go into that machine, and without it nothing is packed"}},
        {"DropAreaWithoutPlaces",
         [](Files& f) { Fields(f, Drop)["itemPositions"] = json::array(); },
         {kLevel +
          "/nodes/0/children/2/components/0/fields/itemPositions: A/Drop (ItemDropArea): itemPositions is empty; they are where dropped items wait for the machine, one each"}},
        {"DropAreaWithoutSettings",
         [](Files& f) { Fields(f, Drop)["itemDropAreaSettings"] = nullptr; },
         {kLevel +
          "/nodes/0/children/2/components/0/fields/itemDropAreaSettings: A/Drop (ItemDropArea): itemDropAreaSettings is null; the area feeds its machine at the pace it sets"}},
        {"BoxAreaWithoutSettings",
         [](Files& f) { Fields(f, Boxes)["boxCollectAreaSettings"] = nullptr; },
         {kLevel +
          "/nodes/0/children/4/components/0/fields/boxCollectAreaSettings: A/boxes (BoxCollectArea): boxCollectAreaSettings is null; the boxes a machine left waiting are made again from its BoxTemplate when the level starts"}},
        {"BayWithoutTruck",
         [](Files& f) { Fields(f, Bay)["boxTruck"] = nullptr; },
         {kLevel +
          "/nodes/0/children/5/components/0/fields/boxTruck: A/Bay (BoxDropArea): boxTruck is null; the bay loads that truck and pays out when it is full"}},
        {"MachineWithoutSettings",
         [](Files& f) { Fields(f, Machine)["packageMachineSettings"] = nullptr; },
         {kLevel +
          "/nodes/0/children/3/components/0/fields/packageMachineSettings: A/machine (PackageMachine): packageMachineSettings is null; the machine's speed, boxes and box count come from it"}},
        {"MachineWithoutItemPosition",
         [](Files& f) { Fields(f, Machine)["itemPosition"] = nullptr; },
         {kLevel +
          "/nodes/0/children/3/components/0/fields/itemPosition: A/machine (PackageMachine): itemPosition is null; an item and its box move through the machine's three points"}},
        {"ItemTruckWithoutItemPoint",
         [](Files& f) { Fields(f, ItemTruck)["itemPoint"] = nullptr; },
         {kLevel +
          "/nodes/0/children/1/components/0/fields/itemPoint: A/itemTruck (ItemTruck): itemPoint is null; the items it unloads start there"}},
        {"TruckWithoutTargetPoint",
         [](Files& f) { Fields(f, ItemTruck)["truckTargetPoint"] = nullptr; },
         {kLevel +
          "/nodes/0/children/1/components/0/fields/truckTargetPoint: A/itemTruck (ItemTruck): truckTargetPoint is null; it is where the truck stands at its area, so it never arrives"}},
        {"TruckWithoutLeavePoint",
         [](Files& f) { Fields(f, BoxTruck)["truckLeavePoint"] = nullptr; },
         {kLevel +
          "/nodes/0/children/6/components/0/fields/truckLeavePoint: A/boxTruck (BoxTruck): truckLeavePoint is null; it is where the truck starts and waits away from its area"}},
        {"BoxTruckWithoutNeedText",
         [](Files& f) { Fields(f, BoxTruck)["needsText"] = nullptr; },
         {kLevel +
          "/nodes/0/children/6/components/0/fields/needsText: A/boxTruck (BoxTruck): needsText is null; it shows how many boxes the truck still wants"}},
        {"BoxTruckWithoutNeedLabelNode", [](Files& f) { Fields(f, BoxTruck)["needsTextObject"] = nullptr; }, {kLevel + "/nodes/0/children/6/components/0/fields/needsTextObject: A/boxTruck (BoxTruck): needsTextObject is null; it is the node of the need label, hidden while the truck is away"}},
        {"TruckHandlerWithoutSettings",
         [](Files& f) { Fields(f, Handlers, 1)["itemTruckSettings"] = nullptr; },
         {kLevel +
          "/nodes/0/children/7/components/1/fields/itemTruckSettings: A/Handlers (ItemTruckHandler): itemTruckSettings is null; every truck of its kind reads its load, times and colours from it"}},
        {"MarkerIndexOffItsPlace",
         [](Files& f) { Fields(f, Marker, 1)["tutorialIndex"] = 5; },
         {kLevel +
          "/nodes/0/children/10/components/1/fields/tutorialIndex: A/marker (TutorialObject): tutorialIndex is 5, but it is step 2 of the tutorial (A/Tutorial (TutorialManager), tutorialObjects/2); a marker answers only while the tutorial is at its own index, so step 2 could never be completed"}},
        {"ReorderedList",
         [](Files& f) {
             // Swaps the first two steps, so both markers are now off their place while "marker"
             // stays right at 2. The findings follow the order of the tutorial's list, not of the
             // nodes: gate (child 9) at step 0 comes before note0 (under child 8) at step 1.
             Fields(f, Tutorial)["tutorialObjects"] = {"gate", "note0", "marker"};
         },
         {kLevel +
              "/nodes/0/children/9/components/2/fields/tutorialIndex: A/gate (TutorialObject): tutorialIndex is 1, but it is step 0 of the tutorial (A/Tutorial (TutorialManager), tutorialObjects/0); a marker answers only while the tutorial is at its own index, so step 0 could never be completed",
          kLevel +
              "/nodes/0/children/8/children/2/components/3/fields/tutorialIndex: A/StartCash/note0 (TutorialObject): tutorialIndex is 0, but it is step 1 of the tutorial (A/Tutorial (TutorialManager), tutorialObjects/1); a marker answers only while the tutorial is at its own index, so step 1 could never be completed"}},
        {"UnlockMarkerOffAZone",
         [](Files& f) { Fields(f, Marker, 1)["tutorialType"] = 1; },
         {kLevel +
          "/nodes/0/children/10/components/1/fields/tutorialType: A/marker (TutorialObject): tutorialType is Unlock (1), but its node carries no UnlockZone: only paying the unlock zone it sits on completes an Unlock step; step 2 could never be completed"}},
        {"TriggerMarkerOnAZone",
         [](Files& f) { Fields(f, Gate, 2)["tutorialType"] = 2; },
         {kLevel +
          "/nodes/0/children/9/components/2/fields/tutorialType: A/gate (TutorialObject): tutorialType is Trigger (2) on the node of an UnlockZone, whose step paying the zone completes: it must be Unlock (1); a Trigger there completes the step on a touch, before anything is paid"}},
        {"MoneyMarkerOnAZone",
         [](Files& f) { Fields(f, Gate, 2)["tutorialType"] = 0; },
         {kLevel + "/nodes/0/children/9/components/2/fields/tutorialType: A/gate (TutorialObject): tutorialType is Money (0) on the node of an UnlockZone, whose step paying the zone completes: it must be Unlock (1); a Money marker is taken out of its place when touched, zone and all"}},
        {"TriggerMarkerWithoutTrigger",
         [](Files& f) { LevelPart(f, Marker)["components"].erase(0); },
         {kLevel +
          "/nodes/0/children/10/components/0/fields/tutorialType: A/marker (TutorialObject): tutorialType is Trigger (2), completed by touching the marker, but its node has no trigger collider; step 2 could never be completed"}},
        {"MoneyStepThatNeverEnds",
         [](Files& f) { LevelPart(f, StartCash)["children"].push_back(Node("Crate")); },
         {kLevel +
          "/nodes/0/children/8/children/2/components/3/fields/tutorialType: A/StartCash/note0 (TutorialObject): tutorialType is Money (0): its step is done when taking a note leaves the notes' parent \"StartCash\" with exactly 2 children, which taking this step's notes never does; step 0 could never be completed"}},
        {"PlainMarkerTurnedMoney",
         [](Files& f) { Fields(f, Marker, 1)["tutorialType"] = 0; },
         {kLevel +
          "/nodes/0/children/10/components/1/fields/tutorialType: A/marker (TutorialObject): tutorialType is Money (0): its step is done when taking a note leaves the notes' parent \"A\" with exactly 2 children, which taking this step's notes never does; step 2 could never be completed"}},
        {"NoMarkerKind",
         [](Files& f) { Fields(f, Marker, 1)["tutorialType"] = 7; },
         {kLevel +
          "/nodes/0/children/10/components/1/fields/tutorialType: A/marker (TutorialObject): tutorialType 7 is no marker kind (0 Money, 1 Unlock, 2 Trigger); step 2 could never be completed"}},
        {"UnlistedMarkerOfNoStep",
         [](Files& f) {
             // The level has children 0 to 11, so the new node becomes 12. Index 9 lies outside
             // the steps 0 to 2, which is what makes an unlisted marker a fault. note1 is unlisted
             // as well but passes, because its index 0 is a step of the tutorial.
             f["levels/A.json"]["nodes"][0]["children"].push_back(
                 Node("stray",
                      {Trigger(), Component("TutorialObject", {{"tutorialType", 2}, {"tutorialIndex", 9}})}));
         },
         {kLevel +
          "/nodes/0/children/12/components/1/fields/tutorialIndex: A/stray (TutorialObject): a marker no tutorial lists, whose tutorialIndex 9 is none of the 3 steps of this level's tutorial; it never does anything"}},
        {"SlowerPlayer",
         [](Files& f) { RecordFields(f, "PlayerSpeed")["playerSpeedIncrease"] = -0.1; },
         {"content/settings/PlayerSpeed.json: /fields/playerSpeedIncrease: SPlayerSpeedUpgrade: playerSpeedIncrease is -0.1; the upgrade is bought to raise the player's speed, and this one lowers it"}},
        {"SmallerStack",
         [](Files& f) { RecordFields(f, "PlayerStack")["playerStackIncrease"] = -1; },
         {"content/settings/PlayerStack.json: /fields/playerStackIncrease: SPlayerStackUpgrade: playerStackIncrease is -1; the upgrade is bought to raise the player's stack limit, and this one lowers it"}},
        {"SlowerDrones",
         [](Files& f) { RecordFields(f, "DroneSpeed")["aiSpeedIncrease"] = -0.5; },
         {"content/settings/DroneSpeed.json: /fields/aiSpeedIncrease: SAISpeedUpgrade: aiSpeedIncrease is -0.5; the upgrade is bought to raise the drones' speed, and this one lowers it"}},
        {"SmallerDroneStack", [](Files& f) { RecordFields(f, "DroneStack")["aiStackIncrease"] = -2; }, {"content/settings/DroneStack.json: /fields/aiStackIncrease: SAIStackUpgrade: aiStackIncrease is -2; the upgrade is bought to raise the drones' stack limit, and this one lowers it"}},
        {"LighterTrucks",
         [](Files& f) { RecordFields(f, "TruckLoad")["itemCountIncrease"] = -2; },
         {"content/settings/TruckLoad.json: /fields/itemCountIncrease: STruckUpgrade: itemCountIncrease is -2; the upgrade is bought to raise the item trucks' load, and this one lowers it"}},
        {"SlowerRoll",
         [](Files& f) { RecordFields(f, "MachineSpeed")["rollSpeedIncrease"] = -0.25; },
         {"content/settings/MachineSpeed.json: /fields/rollSpeedIncrease: SPackageMachineUpgrade: rollSpeedIncrease is -0.25; the upgrade is bought to raise the machine's roll speed, and this one lowers it"}},
        {"SlowerMachine",
         [](Files& f) { RecordFields(f, "MachineSpeed")["moveSpeedIncrease"] = 0.5; },
         {"content/settings/MachineSpeed.json: /fields/moveSpeedIncrease: SPackageMachineUpgrade: moveSpeedIncrease is 0.5; it divides the machine's move duration, so below 1 the upgrade slows the machine down"}},
        {"PlayerStandingStill",
         [](Files& f) { RecordFields(f, "PlayerMovement")["MoveSpeed"] = 0; },
         {"content/settings/PlayerMovement.json: /fields/MoveSpeed: SPlayerMovementSettings: MoveSpeed is 0; the player could never move, it must be above 0"}},
        {"PlayerWalkingBackwards",
         [](Files& f) { RecordFields(f, "PlayerMovement")["MoveSpeed"] = -1; },
         {"content/settings/PlayerMovement.json: /fields/MoveSpeed: SPlayerMovementSettings: MoveSpeed is -1; the player could never move, it must be above 0"}},
        {"PlayerTurningAway",
         [](Files& f) { RecordFields(f, "PlayerMovement")["RotationSpeed"] = -10; },
         {"content/settings/PlayerMovement.json: /fields/RotationSpeed: SPlayerMovementSettings: RotationSpeed is -10; the player turns toward the stick at this rate, so it must not be negative"}},
        {"DronesStandingStill",
         [](Files& f) { RecordFields(f, "DroneMovement")["MoveSpeed"] = 0; },
         {"content/settings/DroneMovement.json: /fields/MoveSpeed: SAIMovementSettings: MoveSpeed is 0; drones walk at it, so they could never move"}},
    };
    return cases;
}

// The ground for all the cases below: since the unbroken level gives no finding, whatever a case
// reports comes from its own change. When this test fails, look here first, as the table will
// mostly fail along with it.
TEST(DeadContentRules, ASoundLevelPasses) {
    EXPECT_EQ(Findings(SoundLevel()), std::vector<std::string>{});
}

// Carries no state of its own; the row to test comes in as the parameter.
class DeadContent : public testing::TestWithParam<RuleCase> {};

// Runs once for each row of the table. The comparison covers the whole list, so a missing finding,
// an extra one or a different order fails the test.
TEST_P(DeadContent, IsReportedWithItsFileAndJsonPointer) {
    Files files = SoundLevel();
    // Changes the local copy in place, so it has to come before the rules are run.
    GetParam().breakIt(files);
    EXPECT_EQ(Findings(files), GetParam().findings);
}

// The last argument makes the test names, which gtest requires to be unique and made of letters,
// digits and underscores only. The names in the table keep to that.
INSTANTIATE_TEST_SUITE_P(Table, DeadContent, testing::ValuesIn(RuleCases()), RuleCaseName);

}  // namespace
