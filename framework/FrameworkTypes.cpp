/*
 * Enters the framework's one component and its settings records in the type registry, each under a
 * string equal to its class name. The strings are what content uses, so they must stay the same
 * when a class is renamed. Components and records go through different registry calls.
 */
#include "framework/FrameworkTypes.h"

#include "framework/SelectGizmos.h"
#include "framework/records/SAIMovementSettings.h"
#include "framework/records/SAIStackSettings.h"
#include "framework/records/SBoxCollectAreaSettings.h"
#include "framework/records/SBoxDropAreaSettings.h"
#include "framework/records/SCameraSettings.h"
#include "framework/records/SCollectObjectSnapSettings.h"
#include "framework/records/SItemCollectAreaSettings.h"
#include "framework/records/SItemDropAreaSettings.h"
#include "framework/records/SItemListSettings.h"
#include "framework/records/SMoneySettings.h"
#include "framework/records/SPackageMachineSettings.h"
#include "framework/records/SPlayerMovementSettings.h"
#include "framework/records/SPlayerStackSettings.h"
#include "framework/records/STruckSettings.h"
#include "platform/TypeRegistry.h"

void RegisterFrameworkTypes() {
    // Registered as a component because it is placed on a node; the types below are records of
    // tuning values.
    TypeRegistry::Component<SelectGizmos>("SelectGizmos");

    // A new record type needs its include above and a line in this list, or content that names it
    // finds no type.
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
