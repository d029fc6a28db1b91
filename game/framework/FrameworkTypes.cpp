/*
 * Tells the type registry which framework classes content may name. Components, which sit on scene
 * nodes, and settings records, which hold tuning values for code to read, go through separate
 * registry calls. Each string repeats its class name, but content knows only the string: renaming
 * a class here is harmless as long as its string stays the same.
 */
#include "game/framework/FrameworkTypes.h"

#include "game/framework/SelectGizmos.h"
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
#include "platform/TypeRegistry.h"

void RegisterFrameworkTypes() {
    TypeRegistry::Component<SelectGizmos>("SelectGizmos");

    // Game code reaches a record by its type. Zone, for one, takes SMoneySettings through
    // Instance() when it is created, then reads the note value, the transfer interval and the
    // tween durations from it, so tuning those needs no change to the zone code.
    TypeRegistry::Settings<SPlayerMovementSettings>("SPlayerMovementSettings");
    TypeRegistry::Settings<SPlayerStackSettings>("SPlayerStackSettings");
    TypeRegistry::Settings<SAIMovementSettings>("SAIMovementSettings");
    TypeRegistry::Settings<SAIStackSettings>("SAIStackSettings");
    TypeRegistry::Settings<STruckSettings>("STruckSettings");
    TypeRegistry::Settings<SPackageMachineSettings>("SPackageMachineSettings");
    TypeRegistry::Settings<SMoneySettings>("SMoneySettings");
    TypeRegistry::Settings<SBoxCollectAreaSettings>("SBoxCollectAreaSettings");
    TypeRegistry::Settings<SBoxDropAreaSettings>("SBoxDropAreaSettings");
    TypeRegistry::Settings<SCameraSettings>("SCameraSettings");
    TypeRegistry::Settings<SCollectObjectSnapSettings>("SCollectObjectSnapSettings");
    TypeRegistry::Settings<SItemCollectAreaSettings>("SItemCollectAreaSettings");
    TypeRegistry::Settings<SItemDropAreaSettings>("SItemDropAreaSettings");
    TypeRegistry::Settings<SItemListSettings>("SItemListSettings");
}
