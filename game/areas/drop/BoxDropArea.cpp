#include "game/areas/drop/BoxDropArea.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "game/areas/collect/AreaRegistries.h"
#include "game/areas/collect/BoxDropAreaHandler.h"
#include "game/drones/fleet/AIStackOrderer.h"
#include "game/economy/money/Money.h"
#include "game/feedback/FloatingTexts.h"
#include "game/framework/EventBus.h"
#include "game/framework/records/SBoxDropAreaSettings.h"
#include "game/framework/records/SMoneySettings.h"
#include "game/machines/trucks/BoxTruck.h"
#include "game/player/PlayerStackOrderer.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace {
// The "+$N" of a payout rises from above the truck's load.
constexpr float kPayoutTextHeight = 3;

// Written like std::to_string ("%f") but on the stack: a truck pays out every few seconds.
void LogPoint(Vec3 v) {
    // Room for three of the longest "%f" floats (39 digits, the point and six decimals).
    char line[160];
    const int length = std::snprintf(line, sizeof line, "(%f, %f, %f)", static_cast<double>(v.x),
                                     static_cast<double>(v.y), static_cast<double>(v.z));
    Log::Info(std::string_view(
        line, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof line) - 1))));
}

// A place reserved on the truck for a box in the air. A drop stopped before its box lands (the
// bay or the drone switched off stops its routine) gives the place back: the box never counts,
// and without its place back the truck would wait for it for the rest of the level.
class ReservedPlace {
public:
    ReservedPlace(Ref<BoxTruck> truck, SceneNode& place) : _truck(std::move(truck)), _place(place) {}
    ~ReservedPlace() {
        if (!_landed)
            if (BoxTruck* truck = _truck.Get()) truck->ReturnBoxPlace();
    }
    ReservedPlace(const ReservedPlace&) = delete;
    ReservedPlace& operator=(const ReservedPlace&) = delete;

    SceneNode& Node() const { return _place; }
    void Landed() { _landed = true; }

private:
    Ref<BoxTruck> _truck;
    SceneNode& _place;
    bool _landed = false;
};
}  // namespace

void BoxDropArea::Fields(FieldVisitor& visitor) {
    DropArea::Fields(visitor);
    visitor.Field("boxTruck", boxTruck);
    visitor.Field("boxDropAreaSettings", boxDropAreaSettings);
    visitor.Field("moneyPositions", moneyPositions);
}

// Subscribed for as long as the area is enabled, so an area switched off and on again still
// hears its truck.
void BoxDropArea::Enabled() {
    if (!boxTruck) return;
    _truckConnections = {boxTruck->OnTruckActionComplete.Connect(this, &BoxDropArea::OnTruckActionComplete),
                         boxTruck->OnTruckReset.Connect(this, &BoxDropArea::OnTruckReset)};
}

void BoxDropArea::Disabled() {
    _truckConnections.Reset();
}

void BoxDropArea::Started() {
    BoxDropAreaHandler::Instance().AddBoxDropArea(*this);
    if (!boxTruck || !boxDropAreaSettings)
        Log::Error("BoxDropArea " + Node().Name() +
                   ": boxTruck or boxDropAreaSettings is not set; no box is taken");
    _moneyGenerationTruckNeed = SetRandomBoxTruckNeed();
    AreaRegistries::ResetAICounts();
    EventBus::OnBoxDropAreaUnlock.Raise();
}

bool BoxDropArea::CanDrop() const {
    return boxTruck && boxTruck->IsBoxTruckReadyForBoxDrop();
}

int BoxDropArea::GetLastStackIndex() {
    PlayerStackOrderer* stack = PlayerStackOrdererInstance();
    return stack ? stack->GetLastStackIndex(StackType::Box) : -1;
}

bool BoxDropArea::TruckTakesBox() const {
    return CanDrop() && boxTruck->TempNeedCount() > 0;
}

SceneNode& BoxDropArea::ReserveTruckPlace(SceneNode& box) {
    boxTruck->DecreaseTempNeed();
    Tweens::Kill(box);
    SceneNode* place = boxTruck->TruckBoxTargetTransform();
    return place ? *place : boxTruck->Node();
}

void BoxDropArea::BoxLanded() {
    if (boxTruck) boxTruck->DecreaseTruckNeed();
}

Routine BoxDropArea::ProcessDrop(int stackIndex) {
    PlayerStackOrderer* stack = PlayerStackOrdererInstance();
    if (!stack || !TruckTakesBox()) co_return;
    SceneNode* box = stack->DropLastStack(stackIndex);
    if (!box) co_return;
    ReservedPlace place(boxTruck, ReserveTruckPlace(*box));
    co_await stack->DropLastStackRoutine(place.Node(), *box);
    place.Landed();
    BoxLanded();
}

Routine BoxDropArea::DropAIStack(AIStackOrderer& aiStackOrderer) {
    // This runs on the drone, which may outlive the area.
    const Ref<BoxDropArea> self(this);
    if (!TruckTakesBox()) co_return;
    SceneNode* box = aiStackOrderer.GetDropStack();
    if (!box) co_return;
    ReservedPlace place(boxTruck, ReserveTruckPlace(*box));
    co_await aiStackOrderer.DropLastStackRoutine(place.Node(), *box);
    place.Landed();
    if (self) BoxLanded();
}

int BoxDropArea::SetRandomBoxTruckNeed() {
    if (!boxTruck || !boxDropAreaSettings) return 0;
    const Vec2Int needs = boxDropAreaSettings->NeedsInterval();
    const int need = Random::Range(needs.x, needs.y);
    boxTruck->SetTruckNeed(need);
    // The truck takes a need below 1 as 1; the pay-out follows what the truck really wants.
    return boxTruck->TempNeedCount();
}

void BoxDropArea::OnTruckActionComplete() {
    GenerateMoneys();
    _moneyGenerationTruckNeed = SetRandomBoxTruckNeed();
}

void BoxDropArea::OnTruckReset() {}

SceneNode& BoxDropArea::FreestMoneyPosition() {
    // Notes of an earlier payout still lying there keep their places: each new note goes where
    // the fewest lie, the first such place in the list, so two payouts never share spots while
    // there are spots enough, and a batch larger than the list uses it again in turn.
    SceneNode* freest = nullptr;
    for (const Ref<SceneNode>& candidate : moneyPositions) {
        SceneNode* position = candidate.Get();
        if (position && (!freest || position->ChildCount() < freest->ChildCount())) freest = position;
    }
    return freest ? *freest : Node();
}

void BoxDropArea::GenerateMoneys() {
    const Template* note = boxDropAreaSettings ? boxDropAreaSettings->MoneyTemplate() : nullptr;
    if (!boxTruck || !note) {
        Log::Error("BoxDropArea " + Node().Name() + ": no MoneyTemplate to pay the filled truck with");
        return;
    }
    const int count = boxDropAreaSettings->MoneyFactor() * _moneyGenerationTruckNeed;
    const Vec3 from = boxTruck->Node().Position();
    LogPoint(from);
    if (count > 0)
        FloatingTexts::Instance().Show(from + Vec3::Up() * kPayoutTextHeight,
                                       count * SMoneySettings::Instance().MoneyValue());
    for (int i = 0; i < count; ++i) {
        SceneNode& money = Scene::Instantiate(*note, from, Quat::Identity());
        money.SetParent(&FreestMoneyPosition(), true);
        money.SetLocalScale({0, 0, 0});
        if (Money* appearing = money.GetComponent<Money>()) appearing->Appear(i);
    }
}
