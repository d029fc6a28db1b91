#include "game/drones/behaviour/AIMover.h"

#include "game/areas/collect/CollectArea.h"
#include "game/areas/drop/DropArea.h"
#include "game/framework/EventBus.h"
#include "game/framework/Helpers.h"
#include "platform/Log.h"
#include "platform/SceneNode.h"

namespace {
// New drones wait this long before they choose their areas, so the areas of a level that is
// just starting have registered.
constexpr float kStartDelay = 0.5f;
// How long a drone holds before it asks an empty registry again.
constexpr float kAskAgainDelay = 0.25f;
}  // namespace

void AIMover::Created() {
    _destinationSetter = Node().GetComponent<DestinationSetter>();
    PathAgent = Node().GetComponent<NavigationAgent>();
    if (!_destinationSetter || !PathAgent)
        Log::Error("AIMover on '" + Node().Name() +
                   "': a drone needs a NavigationAgent and a DestinationSetter on its node; it stands still");
}

void AIMover::Started() {
    StartRoutine(StartedRoutine());
}

Routine AIMover::StartedRoutine() {
    co_await Helpers::GetWait(kStartDelay);
    SetTargetAreas();
    SetSpeed();
    _connections = {EventBus::OnPackageMachineUnlock.Connect(this, &AIMover::OnPackageMachineUnlock),
                    EventBus::OnAIUpgrade.Connect(this, &AIMover::OnAIUpgrade)};
}

void AIMover::Disabled() {
    _connections.Reset();
}

::CollectArea* AIMover::GetCollectArea() const {
    return CollectArea.Get();
}

::DropArea* AIMover::GetDropArea() const {
    return DropArea.Get();
}

void AIMover::OnAIUpgrade() {
    SetSpeed();
}

void AIMover::SetAgentSpeed(const SAIMovementSettings* movement) {
    // Without a live record (a win has just cleared it) the drone keeps the speed it has.
    if (NavigationAgent* agent = PathAgent.Get(); agent && movement)
        agent->SetMaxSpeed(movement->MoveSpeed());
}

void AIMover::UseCollectArea(::CollectArea* area) {
    CollectArea = area;
    if (::AIStackOrderer* stack = AIStackOrderer.Get()) stack->SetCollectArea(area);
    if (!area) AskAgainLater();
}

void AIMover::UseDropArea(::DropArea* area) {
    DropArea = area;
    if (::AIStackOrderer* stack = AIStackOrderer.Get()) stack->SetDropArea(area);
    if (!area) AskAgainLater();
}

void AIMover::AskAgainLater() {
    if (_askAgain.IsRunning()) return;
    _askAgain = StartRoutine(AskAgainRoutine());
}

Routine AIMover::AskAgainRoutine() {
    do {
        co_await Helpers::GetWait(kAskAgainDelay);
        SetMissingTargetAreas();
    } while (!CollectArea || !DropArea);
}

Routine AIMover::AIRoutine() {
    if (!AIStackOrderer) {
        Log::Error("AIMover on '" + Node().Name() +
                   "': no drone stack of its kind on its node; it stands still");
        co_return;
    }
    for (;;) {
        co_await GoToItemCollectAreaRoutine();
        co_await CollectItemsRoutine();
        co_await GoToItemDropAreaRoutine();
        co_await DropItemsRoutine();
    }
}

Routine AIMover::GoToItemCollectAreaRoutine() {
    co_await GoToAreaRoutine(Leg::Collect);
}

Routine AIMover::GoToItemDropAreaRoutine() {
    co_await GoToAreaRoutine(Leg::Drop);
}

Routine AIMover::GoToAreaRoutine(Leg leg) {
    // The destination is the area's AI point when the leg begins; a target chosen on the way
    // is used from the next leg on.
    SceneNode* aiPoint = nullptr;
    bool reported = false;
    for (;;) {
        const Area* area = leg == Leg::Collect ? static_cast<const Area*>(CollectArea.Get()) : DropArea.Get();
        aiPoint = area ? area->GetAIPoint() : nullptr;
        if (aiPoint) break;
        if (!area) {
            // None was registered, or it went with its level: hold still and ask again.
            AskAgainLater();
        } else if (!reported) {
            reported = true;
            Log::Error("AIMover on '" + Node().Name() + "': the area on '" + area->Node().Name() +
                       "' has no aiPoint; the drone waits for another target");
        }
        co_await NextFrame{};
    }
    if (DestinationSetter* setter = _destinationSetter.Get()) setter->SetTarget(aiPoint);
    do {
        co_await NextFrame{};
    } while (!PathAgent || !PathAgent->ReachedDestination());
}

Routine AIMover::CollectItemsRoutine() {
    if (::AIStackOrderer* stack = AIStackOrderer.Get()) co_await stack->GetStacksRoutine();
}

Routine AIMover::DropItemsRoutine() {
    if (::AIStackOrderer* stack = AIStackOrderer.Get()) co_await stack->DropStacksRoutine();
}
