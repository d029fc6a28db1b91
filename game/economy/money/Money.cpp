#include "game/economy/money/Money.h"

#include "game/economy/money/CollectMoney.h"
#include "game/economy/money/MoneyCommit.h"
#include "game/feedback/FloatingTexts.h"
#include "game/framework/Helpers.h"
#include "game/player/PlayerMoney.h"
#include "game/presentation/UIManager.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {
// The appearing jump and growth of a note paid out by a truck.
constexpr float kAppearJumpPower = 3;
constexpr float kAppearDuration = 0.2f;
// Notes of one batch start this many per second apart.
constexpr float kAppearStaggerPerSecond = 50;
// How often a flying note checks whether the counter has moved away.
constexpr float kFlightPollSeconds = 0.25f;
// The "+$N" of a picked-up note starts this far above it, clear of the note's own hop.
constexpr float kRiseFromNote = 0.8f;
}  // namespace

void Money::Created() {
    _moneySettings = &SMoneySettings::Instance();
}

void Money::Appear(int value) {
    SetTriggerEnabled(false);
    const float delay = static_cast<float>(value) / kAppearStaggerPerSecond;
    Tweens::LocalJump(Node(), Vec3{}, kAppearJumpPower, 1, kAppearDuration).SetDelay(delay);
    Tweens::Scale(Node(), 1.0f, kAppearDuration)
        .SetEase(EaseCurve::OutBack)
        .SetDelay(delay)
        .OnComplete([this] { SetTriggerEnabled(true); });
}

void Money::TriggerEntered(Collider& other) {
    if (!other.Node().CompareTag("Player") || _isPickedUp) return;
    CollectMoney* placed = Node().GetComponent<CollectMoney>();
    // A placed note found collected in the save store is on its way out; it pays nothing more.
    if (placed && placed->IsCollected()) return;
    _isPickedUp = true;
    _moneyInFlight += _moneySettings->MoneyValue();
    if (placed) placed->MoneyIsCollected();
    SetTriggerEnabled(false);
    FloatingTexts::Instance().Show(Node().Position() + Vec3::Up() * kRiseFromNote,
                                   _moneySettings->MoneyValue());
    StartRoutine(GoToUIRoutine());
}

void Money::Destroyed() {
    // A note that goes before it arrives (with its level) never pays.
    if (_isPickedUp && !_isMoneyTransferred) _moneyInFlight -= _moneySettings->MoneyValue();
}

void Money::SaveGame() {
    if (_isPickedUp && !_isMoneyTransferred) MoneyCommit::SaveWallet();
}

Routine Money::MoneySpillRoutine() {
    const SMoneySettings& settings = *_moneySettings;
    const Vec3 u = Random::InsideUnitSphere();
    const float radius = settings.MoneyCollectCircleRadius();
    const Vec3 end = Node().Position() + Vec3{u.x * radius, 0, u.z * radius};
    co_await Tweens::Jump(Node(), end, settings.MoneyCollectJumpPower(), 1, settings.MoneyCollectDuration())
        .SetEase(settings.MoneyCollectEase())
        .Completion();
}

Routine Money::GoToUIRoutine() {
    co_await MoneySpillRoutine();
    const SMoneySettings& settings = *_moneySettings;
    // Where the counter was when the flight began; never updated, so once the counter has
    // drifted past the tolerance every poll re-aims, each time sooner.
    const Vec3 target = CounterPosition();
    const Tween tween = Tweens::Move(Node(), target, settings.UIMoveDuration())
                            .SetEase(settings.UIMoveEase())
                            .OnComplete([this] { OnArrivedAtCounter(); });
    int count = 0;
    while (true) {
        if (!Tweens::IsTweening(Node())) co_return;
        co_await Helpers::GetWait(kFlightPollSeconds);
        if (_isMoneyTransferred) co_return;
        const Vec3 counter = CounterPosition();
        if (Distance(target, counter) > settings.UIMoveDistanceTolerance()) {
            ++count;
            tween.ChangeEndValue(counter, settings.UIMoveDuration() /
                                              (settings.UISpeedIncreaseFactor() * static_cast<float>(count)));
        }
    }
}

void Money::OnArrivedAtCounter() {
    const int value = _moneySettings->MoneyValue();
    PlayerMoney::AddMoney(value);
    Audio::Play(SoundId::NoteCollected);
    _isMoneyTransferred = true;
    _moneyInFlight -= value;
    // A placed note stays, out of play, so that its taken flag lives on with the level and is
    // written again by a save after the save file was deleted under the running game.
    if (Node().GetComponent<CollectMoney>())
        Node().SetActive(false);
    else
        Scene::Destroy(Node());
}

void Money::SetTriggerEnabled(bool enabled) {
    if (TriggerVolume* trigger = Node().GetComponent<TriggerVolume>()) trigger->SetEnabled(enabled);
}

Vec3 Money::CounterPosition() {
    const UIRect* counter = UIManager::Instance().moneyUI.Get();
    return counter ? counter->WorldPosition() : Vec3{};
}
