#pragma once
// The rules of the content check, one small function each. ContentRules() runs them in
// order: the rules that collect save keys and prices come before the rules that judge them.
// A rule for a new component or record type is one more function here and one more line in
// the list.

#include <vector>

#include "app/check/CheckContext.h"

using CheckRule = void (*)(CheckContext& check);
const std::vector<CheckRule>& ContentRules();

// --- the main scene (SceneRules.cpp)
// One LevelManager, in the scene and not in a level, listing at least two levels.
void CheckLevelManager(CheckContext& check);

// --- records (RecordRules.cpp)
// Exactly one SMoneySettings; a note is worth at least 1; the speed-up factors are positive.
void CheckMoneyRecords(CheckContext& check);
// NeedsInterval from x >= 1 up to y (x == y always draws x); MoneyFactor >= 1.
void CheckBoxDropNeeds(CheckContext& check);
void CheckTruckColours(CheckContext& check);
void CheckItemLists(CheckContext& check);
// The box and money templates the game instantiates are set.
void CheckInstantiatedTemplates(CheckContext& check);
// The player moves (MoveSpeed above 0) and turns toward the stick (RotationSpeed not below 0);
// drones move.
void CheckMovementSpeeds(CheckContext& check);

// --- the player (PlayerRules.cpp)
// One PlayerMover and one PlayerStackOrderer, in the main scene; positive follow factors.
void CheckPlayer(CheckContext& check);
// The player's stack can take at least one object.
void CheckPlayerStackLimits(CheckContext& check);
// Item and box templates carry their Item or Box, with a positive height in the tower; an item
// still draws something with its first child (shown only while carried) hidden.
void CheckCarriedTemplates(CheckContext& check);

// --- drones (DroneRules.cpp)
// One AIManager per level and none in the main scene, with its templates, spawn points and
// four records set (each kind its own records), and a PathfinderManager with a PathGrid.
void CheckDroneManagers(CheckContext& check);
// Drone templates carry agent, destination setter, mover and stack of their kind on their
// root, with a slot for each object up to the highest stack limit upgrades can reach.
void CheckDroneTemplates(CheckContext& check);
// The drones' record names, under which their live records are saved.
void CollectDroneSaveKeys(CheckContext& check);

// --- money, zones and upgrades (EconomyRules.cpp)
// Zones' saveIds (and upgrade zones' "UpgradeCount" keys) as save keys; the prices of unlock
// and level zones and of every upgrade record.
void CollectZoneSaveKeysAndPrices(CheckContext& check);
// Placed notes' saveIds as save keys; a CollectMoney sits beside its Money.
void CollectPlacedNoteSaveKeys(CheckContext& check);
// A price of 0 or less is paid without money moving: at least one note.
void CheckPricesArePositive(CheckContext& check);
// An upgrade zone sells at least one upgrade, one icon each, of the kind its
// isPackageMachineUpgrade says, with its machine set when it sells machine upgrades.
void CheckUpgradeZones(CheckContext& check);
// The machine upgrade's moveSpeedIncrease divides a duration: positive.
void CheckUpgradeDivisors(CheckContext& check);
// An upgrade raises what it sells: no negative increment, no machine speed-up below 1.
void CheckUpgradeIncrements(CheckContext& check);
// No package machine (nor, in a level without one, the level zone) behind an unlock zone
// that the package-machine gate keeps shut: the level could not be won.
void CheckPackageMachineGate(CheckContext& check);
// No way to spend what a level starts with (its placed notes) so that no income can ever open
// and the level cannot be won: a search over its zones, prices and what each opens
// (LevelEconomy.h). Levels with a level zone only.
void CheckLevelsCannotDeadEnd(CheckContext& check);

// --- areas (AreaRules.cpp)
// Collect areas have their slots, settings and (item areas) truck and item list; item drop
// areas their machine, places and settings.
void CheckAreaWiring(CheckContext& check);
// A box drop area has its truck and settings, a money position for every note of the largest
// pay-out (MoneyFactor x the largest need) and, on its truck, a box place for every box of the
// largest need.
void CheckBoxDropAreas(CheckContext& check);

// --- trucks (TruckRules.cpp)
// Trucks have their target and leave points, item trucks their item point, box trucks their
// need label; the truck handlers their shared settings.
void CheckTruckWiring(CheckContext& check);

// --- the package machine (MachineRules.cpp)
// Its settings and the three points an item and its box move through.
void CheckPackageMachineWiring(CheckContext& check);
// Its saveId and saveId + "BoxCount", and its box collect area.
void CollectMachineSaveKeys(CheckContext& check);

// --- presentation (PresentationRules.cpp)
// Every UI panel has its node and a kind: panels and panelTypes are authored as long.
void CheckUIManagerPanels(CheckContext& check);
// Every step of a tutorial can be completed: the marker at place i of the list says
// tutorialIndex i, and its kind fits what it sits on (Unlock on an unlock zone and only there;
// Money and Trigger with a trigger collider, a Money step's notes leaving their parent with the
// two children that end it). A marker no list holds names one of its level's steps.
void CheckTutorialSteps(CheckContext& check);

// --- save keys (SaveKeyRules.cpp)
// The keys the game writes under names of its own.
void CollectGameSaveKeys(CheckContext& check);
// Every key is used once: all keys share the one namespace of the save store.
void CheckSaveKeysUnique(CheckContext& check);

// --- prices (PriceRules.cpp)
// Every price is a whole multiple of MoneyValue, 0 or more: money moves one note at a time.
void CheckPricesAreWholeNotes(CheckContext& check);
