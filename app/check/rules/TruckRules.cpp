/*
 * Lists the reference fields that trucks and their handlers cannot work without, each with the
 * reason its finding gives. CheckWiresOf does the testing: it reads each field by name through the
 * component's Fields(). A field renamed in its class must be renamed here too, because CheckWires
 * asserts that the name is declared.
 */
#include "app/check/rules/ContentRules.h"
#include "app/check/rules/Wiring.h"
#include "game/machines/trucks/BoxTruck.h"
#include "game/machines/trucks/BoxTruckHandler.h"
#include "game/machines/trucks/ItemTruck.h"
#include "game/machines/trucks/ItemTruckHandler.h"

void CheckTruckWiring(CheckContext& check) {
    CheckWiresOf<Truck>(
        check, {{"truckTargetPoint", "it is where the truck stands at its area, so it never arrives"},
                {"truckLeavePoint", "it is where the truck starts and waits away from its area"}});
    CheckWiresOf<ItemTruck>(check, {{"itemPoint", "the items it unloads start there"}});
    CheckWiresOf<BoxTruck>(
        check, {{"needsText", "it shows how many boxes the truck still wants"},
                {"needsTextObject", "it is the node of the need label, hidden while the truck is away"}});
    constexpr const char* kShared = "every truck of its kind reads its load, times and colours from it";
    CheckWiresOf<BoxTruckHandler>(check, {{"boxTruckSettings", kShared}});
    CheckWiresOf<ItemTruckHandler>(check, {{"itemTruckSettings", kShared}});
}
