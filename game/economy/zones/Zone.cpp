#include "game/economy/zones/Zone.h"

#include <algorithm>

#include "game/feedback/ScalePunch.h"
#include "game/framework/Helpers.h"
#include "game/framework/LevelState.h"
#include "game/player/PlayerMoney.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

void Zone::Fields(FieldVisitor& visitor) {
    visitor.Field("moneyTargetPosition", moneyTargetPosition);
    visitor.Field("confetti", confetti);
    visitor.Field("waitBeforeInteraction", waitBeforeInteraction);
    visitor.Field("unlockMoney", unlockMoney);
    visitor.Field("moneyModel", moneyModel);
    visitor.Field("processBar", processBar);
    visitor.Field("saveId", saveId);
}

void Zone::Created() {
    _moneySettings = &SMoneySettings::Instance();
}

void Zone::Started() {
    UpdateUnlockMoney();
}

void Zone::TriggerEntered(Collider& other) {
    if (!other.Node().CompareTag("Player")) return;
    // A trigger that was switched off and on reports the character again without an exit in
    // between: whatever the last entry started gives way to this one.
    StopInteraction();
    _willInteract = true;
    _entryHandle = StartRoutine(EntryRoutine(&other.Node()));
}

void Zone::TriggerExited(Collider& other) {
    if (!other.Node().CompareTag("Player")) return;
    StopInteraction();
    _willInteract = false;
}

void Zone::StopInteraction() {
    StopRoutine(_entryHandle);
    StopRoutine(_moneyTransferHandle);
}

Routine Zone::EntryRoutine(Ref<SceneNode> player) {
    co_await Helpers::GetWait(waitBeforeInteraction);
    if (_willInteract) _moneyTransferHandle = StartRoutine(MoneyTransferRoutine(player));
}

Routine Zone::MoneyTransferRoutine(Ref<SceneNode> player) {
    if (IsTransferGated()) co_return;
    const SMoneySettings& settings = *_moneySettings;
    const int noteValue = settings.MoneyValue();
    if (noteValue < 1) {
        Log::Error("Zone \"" + Node().Name() + "\": MoneyValue is " + std::to_string(noteValue) +
                   "; a zone takes nothing for notes worth less than 1");
        co_return;
    }
    if (!player || !player->GetComponent<PlayerMoney>()) {
        Log::Error("Zone \"" + Node().Name() + "\": the character that entered carries no PlayerMoney");
        co_return;
    }
    // What is still to send is the remaining price less what is already flying here, so a
    // visit after an earlier one never pays for the same part of the price twice.
    for (int count = 1; unlockMoney - _moneyInFlight > 0; ++count) {
        if (!PlayerMoney::Buy(noteValue)) co_return;
        Audio::Play(SoundId::ZonePaid);
        ScalePunch::PlayOn(Node());
        _moneyInFlight += noteValue;
        StartRoutine(SendMoneyToZone(player->Position() + settings.MoneyInstantiateOffset()));
        if (unlockMoney - _moneyInFlight <= 0) co_return;
        co_await Helpers::GetWait(settings.MoneyTransferInterval() /
                                  (settings.MoneyTransferSpeedFactor() * static_cast<float>(count)));
        if (!player) co_return;
    }
}

Routine Zone::SendMoneyToZone(Vec3 initPos) {
    const Template* model = moneyModel.Get();
    if (!model) {
        // The wallet has paid already: the note counts even though nothing can fly.
        Log::Error("Zone \"" + Node().Name() + "\": moneyModel is not set; the note lands at once");
        OnMoneyTransferComplete();
        co_return;
    }
    const SceneNode* target = moneyTargetPosition.Get();
    const Vec3 landing = target ? target->Position() : Node().Position();
    const SMoneySettings& settings = *_moneySettings;
    SceneNode& node =
        Scene::Instantiate(*model, initPos, Quat::Identity(), LevelState::Instance().GetCurrentLevelObject());
    const Ref<SceneNode> flying = &node;
    // A jump killed before it lands (the level was won) ends the wait as well; the note still
    // counts where it stopped.
    co_await Tweens::Jump(node, landing, settings.MoneyTransferJumpPower(), 1,
                          settings.MoneyTransferDuration())
        .SetEase(settings.MoneyTransferEase())
        .Completion();
    OnMoneyTransferComplete();
    if (SceneNode* landed = flying.Get()) DestroyMoneyRoutine(*landed);
}

void Zone::OnMoneyTransferComplete() {
    const int noteValue = _moneySettings->MoneyValue();
    _moneyInFlight = std::max(0, _moneyInFlight - noteValue);
    if (unlockMoney <= 0) return;  // paid already: nothing is left to lower
    unlockMoney = std::max(0, unlockMoney - noteValue);
    UpdateUnlockMoney();
    if (unlockMoney > 0) return;
    if (AnnouncesOpening()) Audio::Play(SoundId::ZoneOpened);
    if (ParticleEffect* effect = confetti.Get()) {
        effect->Play();
        effect->Node().SetParent(LevelState::Instance().GetCurrentLevelObject(), true);
    }
    MoneyIsFulfilled();
}

void Zone::DestroyMoneyRoutine(SceneNode& moneyModelTransform) {
    const SMoneySettings& settings = *_moneySettings;
    const Ref<SceneNode> model = &moneyModelTransform;
    Tweens::Scale(moneyModelTransform, Vec3{}, settings.MoneyDestroyDuration())
        .SetEase(settings.MoneyDestroyEase())
        .OnComplete([model] {
            if (SceneNode* node = model.Get()) Scene::Destroy(*node);
        });
}

void Zone::UpdateUnlockMoney() {
    OnUnlockMoneyUpdate.Raise(unlockMoney);
    SetProgressBar();
}

void Zone::SetProgressBar() {
    Image* bar = processBar.Get();
    if (!bar) return;
    // A zone with nothing to pay is paid: its bar is full. A stored price above the authored
    // one (the price was lowered in an update) shows an empty bar, not a negative one.
    const float paid = StartingMoney > 0 ? static_cast<float>(StartingMoney - unlockMoney) /
                                               static_cast<float>(StartingMoney)
                                         : 1.0f;
    bar->SetFillAmount(std::clamp(paid, 0.0f, 1.0f));
}

int Zone::LoadUnlockMoney(int price) const {
    return SaveStore::GetInt(saveId, price);
}

void Zone::SaveGame() {
    if (!IsInPlay()) return;
    // The wallet has already paid for what is flying here: it is stored as landed.
    SaveStore::SetInt(saveId, std::max(0, unlockMoney - _moneyInFlight));
}
