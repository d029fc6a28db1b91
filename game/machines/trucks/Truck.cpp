/*
 * Moves a truck between its two points with tweens and repaints it for each visit. The three area
 * routines read their eases and wait from the shared settings, and both drives go through
 * DriveRoutine. Whoever runs the visit awaits them in turn.
 */
#include "game/machines/trucks/Truck.h"

#include <string>

#include "game/framework/Helpers.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Tween.h"

void Truck::Fields(FieldVisitor& visitor) {
    visitor.Field("truckRenderer", truckRenderer);
    visitor.Field("truckRendererMaterialIndices", truckRendererMaterialIndices);
    visitor.Field("truckTargetPoint", truckTargetPoint);
    visitor.Field("truckLeavePoint", truckLeavePoint);
}

void Truck::Created() {
    // Without a leave point the truck starts where it was placed.
    if (SceneNode* leave = truckLeavePoint.Get()) Node().SetPosition(leave->Position());
}

Routine Truck::GoToAreaRoutine() {
    co_await DriveRoutine(truckTargetPoint, TruckSettingsInstance().ComingEase(), "truckTargetPoint");
}

Routine Truck::WaitAtAreaRoutine() {
    co_await Helpers::GetWait(TruckSettingsInstance().WaitDuration());
}

Routine Truck::LeaveAreaRoutine() {
    co_await DriveRoutine(truckLeavePoint, TruckSettingsInstance().LeavingEase(), "truckLeavePoint");
}

// Nothing of the truck is touched once the drive has begun: the truck may be destroyed with
// its level while a routine of its area waits here.
Routine Truck::DriveRoutine(const Ref<SceneNode>& point, EaseCurve ease, const char* pointName) {
    SceneNode* target = point.Get();
    if (!target) {
        // The routine still ends normally here, so a caller awaiting the drive goes on as if the
        // truck had arrived.
        Log::Error("Truck \"" + Node().Name() + "\": " + pointName +
                   " is not set; the truck stays where it is");
        co_return;
    }
    // The target and duration are read before the wait; a point moved during the drive does not
    // change where it ends.
    Tween drive =
        Tweens::Move(Node(), target->Position(), TruckSettingsInstance().MoveDuration()).SetEase(ease);
    co_await drive.Completion();
}

void Truck::ResetTruck() {
    // Painting comes first, so listeners to the signal see the new colour.
    ChangeColor();
    OnTruckReset.Raise();
}

void Truck::ChangeColor() {
    const std::vector<ColorRGBA>& colors = TruckSettingsInstance().TruckColors();
    Renderer* body = truckRenderer.Get();
    if (colors.empty() || !body) {
        Log::Error("Truck \"" + Node().Name() +
                   "\": " + (body ? "its settings have no TruckColors" : "truckRenderer is not set") +
                   "; the truck keeps its colour");
        return;
    }
    // The index must stay below the size: with 3 colours it is 0, 1 or 2. The same colour may come
    // up twice running.
    const ColorRGBA color =
        colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
    std::vector<Material>& materials = body->Materials();
    for (int index : truckRendererMaterialIndices) {
        if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) {
            Log::Error("Truck \"" + Node().Name() + "\": material index " + std::to_string(index) +
                       " is outside its renderer's " + std::to_string(materials.size()) + " materials");
            // Only the bad index is skipped; the rest of the list is still painted.
            continue;
        }
        materials[static_cast<std::size_t>(index)].SetColor(Color1, color);
    }
}
