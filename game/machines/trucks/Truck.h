#pragma once
// A truck drives between its leave point (where it waits away from its area, and where it
// starts) and its target point (where it stands at its area). It only ever translates. Every
// visit paints it in one of its settings' colours. Item and box trucks differ in who runs the
// visit: an item collect area runs its item truck; a box truck runs itself once it is full.

#include <vector>

#include "game/framework/records/STruckSettings.h"
#include "platform/Component.h"
#include "platform/EaseCurve.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Renderer.h"
#include "platform/Routine.h"
#include "platform/SceneNode.h"
#include "platform/Signal.h"

class Truck : public Component {
public:
    // The body whose listed materials take the truck's colour.
    Ref<Renderer> truckRenderer;
    std::vector<int> truckRendererMaterialIndices;

    // The colour property every listed material is painted through.
    static constexpr int Color1 = Material::PropertyToId("_Color");

    // Raised by every ResetTruck.
    Signal<> OnTruckReset;
    // Raised when a visit has done its job: by a box truck when its last box has landed, by an
    // item collect area when its truck has stood its wait.
    Signal<> OnTruckActionComplete;

    // The settings shared by every truck of this kind, fetched from the kind's handler at
    // first use and read afresh at every use, so an upgrade reaches every truck at once.
    virtual STruckSettings& TruckSettingsInstance() = 0;
    // How many items an item truck fills its area up to.
    int MaxItemCount() { return TruckSettingsInstance().ItemCount(); }

    // Drives to the target point; ends on arrival.
    Routine GoToAreaRoutine();
    // Stands WaitDuration seconds.
    Routine WaitAtAreaRoutine();
    // Drives to the leave point; ends on arrival.
    Routine LeaveAreaRoutine();
    // A new colour, then OnTruckReset.
    virtual void ResetTruck();

    void Fields(FieldVisitor& visitor) override;
    void Created() override;

protected:
    Ref<SceneNode> truckTargetPoint;
    Ref<SceneNode> truckLeavePoint;
    Ref<STruckSettings> _truckSettingsInstance;

private:
    void ChangeColor();
    Routine DriveRoutine(const Ref<SceneNode>& point, EaseCurve ease, const char* pointName);
};
