#pragma once
// A small money yard for economy tests: a real game world over a temporary data folder with
// the one money record in its resource store, the level state holding a level node, and the
// player (tagged "Player", a solid capsule and the wallet) standing far from everything. Zones
// and notes are built in code the way content builds them: fields set before the node first
// becomes active, so their Created sees what the editor would have authored.
//
//   EconomyWorld game;
//   UnlockZone& zone = game.AddUnlockZone({.price = 30});
//   game.Wallet(100);
//   game.WalkTo(zone.Node());
//   game.Run(3);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"
#include "game/economy/money/CollectMoney.h"
#include "game/economy/money/Money.h"
#include "game/economy/money/MoneyModel.h"
#include "game/economy/zones/LevelZone.h"
#include "game/economy/zones/UnlockMoneyPresenter.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/framework/EventBus.h"
#include "game/framework/LevelState.h"
#include "game/framework/SaveSwitch.h"
#include "game/framework/records/SMoneySettings.h"
#include "game/player/PlayerMoney.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "tests/game/CommittedFolder.h"
#include "tests/support/FieldLister.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/TempFolder.h"

namespace economy_fixture {

using frame_steps::kFrame;

struct MoneyTuning {
    int value = 10;
    float transferInterval = 0.2f;
    float transferSpeedFactor = 1.0f;
    float transferDuration = 0.3f;
    float destroyDuration = 0.1f;
    float uiMoveDuration = 0.5f;
    float uiSpeedIncreaseFactor = 1.5f;
    float uiMoveDistanceTolerance = 0.5f;
    float collectDuration = 0.2f;
};

// The level state of the yard's world: the level node is the running level.
class YardLevel final : public LevelState {
public:
    void Hold(SceneNode& level) { _currentLevel = &level; }
};

struct ZoneSpec {
    int price = 30;
    std::string saveId = "zone";
    Vec3 at{10, 0, 0};
    float waitBeforeInteraction = 0.1f;
};

// The parts of a zone a test looks at.
struct ZoneParts {
    SceneNode* target = nullptr;
    Image* bar = nullptr;
    TextLabel* label = nullptr;
    ParticleEffect* confetti = nullptr;
};

// A note node as the note template gives it: a pickup trigger and the note, optionally
// remembered as a placed note under `saveId`. Woken under `parent` at its origin.
inline Money& MakeNote(SceneNode& parent, const std::string& name, const std::string& saveId = "") {
    SceneNode& node = Scene::CreateNode(name, &parent);
    node.SetActive(false);
    auto& trigger = node.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.3f;
    Money& note = node.AddComponent<Money>();
    if (!saveId.empty()) node.AddComponent<CollectMoney>().saveId = saveId;
    node.SetActive(true);
    return note;
}

class EconomyWorld {
public:
    // `build` makes the level's contents; it runs again at every Restart, as the level
    // template would be instantiated again.
    // `dressPlayer` adds components to the player before it wakes.
    explicit EconomyWorld(MoneyTuning tuning = {}, std::function<void(EconomyWorld&)> build = {},
                          std::function<void(SceneNode&)> dressPlayer = {})
        : _tuning(tuning), _build(std::move(build)), _dressPlayer(std::move(dressPlayer)) {
        Begin();
    }

    engine::World& World() { return *_world; }
    SceneNode& Level() { return *_level; }
    SceneNode& Player() { return *_player; }
    const SMoneySettings& Money() const { return *_money; }
    const MoneyTuning& Tuning() const { return _tuning; }

    // The game quits (saving as the engine does at Quitting) and starts again over the same
    // data folder: the level is built again and reset.
    void Restart() {
        _world->Quit();
        _world.reset();
        Begin();
    }
    // The process is killed now: nothing more reaches the disk, and the next start finds the
    // data folder exactly as the stores last committed it.
    void CrashAndRestart() {
        const CommittedFolder disk(_folder.Path());
        _world.reset();
        disk.PutBack();
        Begin();
    }

    void Wallet(int amount) { PlayerMoney::AddMoney(amount - PlayerMoney::CurrentMoney()); }
    void UnlockPackageMachine() { EventBus::OnPackageMachineUnlock.Raise(); }

    // An unlock zone opening `opens` (made inactive under the level) when paid.
    UnlockZone& AddUnlockZone(const ZoneSpec& spec, SceneNode** opens = nullptr, ZoneParts* parts = nullptr) {
        SceneNode& opened = Scene::CreateNode(spec.saveId + "Opens", _level);
        opened.SetActive(false);
        if (opens) *opens = &opened;
        return AddZone<UnlockZone>(spec, parts, [&](UnlockZone& zone) { zone.enabledZone = &opened; });
    }
    LevelZone& AddLevelZone(const ZoneSpec& spec, ZoneParts* parts = nullptr) {
        return AddZone<LevelZone>(spec, parts, [](LevelZone&) {});
    }
    // A zone of any kind: `author` sets the kind's own fields before the node wakes.
    template <class ZoneT, class Author>
    ZoneT& AddZone(const ZoneSpec& spec, ZoneParts* parts, Author author) {
        SceneNode& node = Scene::CreateNode(spec.saveId, _level);
        node.SetActive(false);
        node.SetPosition(spec.at);
        auto& trigger = node.AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {2, 2, 2};
        auto& zone = node.AddComponent<ZoneT>();
        SetPrice(zone, spec.price);
        zone.saveId = spec.saveId;
        zone.waitBeforeInteraction = spec.waitBeforeInteraction;
        zone.moneyModel = _moneyModel.get();
        SceneNode& target = node.CreateChild("Target");
        target.SetLocalPosition({0, 1, 0});
        zone.moneyTargetPosition = &target;
        Image& bar = node.CreateChild("Bar").AddComponent<Image>();
        zone.processBar = &bar;
        ParticleEffect& confetti = node.CreateChild("Confetti").AddComponent<ParticleEffect>();
        zone.confetti = &confetti;
        SceneNode& labelNode = node.CreateChild("Price");
        TextLabel& label = labelNode.AddComponent<TextLabel>();
        labelNode.AddComponent<UnlockMoneyPresenter>().zone = &zone;
        author(zone);
        node.SetActive(true);
        if (parts) *parts = {&target, &bar, &label, &confetti};
        return zone;
    }

    // Money models flying or shrinking in the level.
    int ModelsInLevel() const { return static_cast<int>(Scene::FindAll<MoneyModel>().size()); }

    void WalkTo(const SceneNode& node) { _player->SetPosition(node.Position()); }
    void WalkAway() { _player->SetPosition(kAway); }

    void Step(int frames = 1) { frame_steps::Step(*_world, frames); }
    void Run(float seconds) { frame_steps::Run(*_world, seconds); }
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        return frame_steps::RunUntil(*_world, seconds, done);
    }

    static constexpr Vec3 kAway{0, 0, -40};

private:
    // The authored price, written by field name as content writes it (it is protected).
    static void SetPrice(Zone& zone, int price) {
        struct PriceWriter final : FieldVisitor {
            int price;
            void Value(std::string_view name, FieldValue value) override {
                if (name == "unlockMoney") *std::get<int*>(value) = price;
            }
            void Asset(std::string_view, const Object*&, FieldType) override {}
            void AssetList(std::string_view, ListSlot<const Object*>, FieldType) override {}
            void Reference(std::string_view, ObjectId&, FieldType) override {}
            void ReferenceList(std::string_view, ListSlot<ObjectId>, FieldType) override {}
        } writer;
        writer.price = price;
        zone.Fields(writer);
    }

    void Begin() {
        _world = engine::CreateGameWorld({.seed = 7, .dataFolder = engine::DataFolder(_folder.Path())});
        auto money = std::make_unique<SMoneySettings>();
        Author(*money, "MoneyValue", _tuning.value);
        Author(*money, "MoneyTransferInterval", _tuning.transferInterval);
        Author(*money, "MoneyTransferSpeedFactor", _tuning.transferSpeedFactor);
        Author(*money, "MoneyTransferDuration", _tuning.transferDuration);
        Author(*money, "MoneyTransferJumpPower", 1.0f);
        Author(*money, "MoneyDestroyDuration", _tuning.destroyDuration);
        Author(*money, "UIMoveDuration", _tuning.uiMoveDuration);
        Author(*money, "UISpeedIncreaseFactor", _tuning.uiSpeedIncreaseFactor);
        Author(*money, "UIMoveDistanceTolerance", _tuning.uiMoveDistanceTolerance);
        Author(*money, "MoneyCollectDuration", _tuning.collectDuration);
        Author(*money, "MoneyCollectJumpPower", 1.0f);
        Author(*money, "MoneyCollectCircleRadius", 1.0f);
        _money = &_world->Service<engine::ResourceStore>().Add(std::move(money), "settings/Money");
        _moneyModel = std::make_unique<Template>("templates/MoneyModel");
        _moneyModel->Root().AddComponent<MoneyModel>();

        Scene::CreateNode("Managers").AddComponent<SaveSwitch>().isSaveActive = true;
        YardLevel& state = Scene::CreateNode("LevelManager").AddComponent<YardLevel>();
        _player = &Scene::CreateNode("Player");
        _player->SetActive(false);
        _player->SetTag("Player");
        _player->SetPosition(kAway);
        _player->AddComponent<CapsuleCollider>();
        _player->AddComponent<PlayerMoney>();
        if (_dressPlayer) _dressPlayer(*_player);
        _player->SetActive(true);
        _level = &Scene::CreateNode("Level");
        state.Hold(*_level);
        // As the level change does it: the level exists, then it is reset.
        if (_build) _build(*this);
        EventBus::OnLevelReset.Raise();
        _player->SetPosition(kAway);
        Step();
    }

    TempFolder _folder;  // outlives the world
    MoneyTuning _tuning;
    std::function<void(EconomyWorld&)> _build;
    std::function<void(SceneNode&)> _dressPlayer;
    std::unique_ptr<Template> _moneyModel;
    std::unique_ptr<engine::World> _world;
    const SMoneySettings* _money = nullptr;
    SceneNode* _level = nullptr;
    SceneNode* _player = nullptr;
};

}  // namespace economy_fixture
