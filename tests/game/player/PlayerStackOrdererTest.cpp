// The carried tower: taking objects up to the limit, the full-stack indicator, the carrying
// animation, the follow loop of the physics step, and handing objects out with a jump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "game/feedback/ScalePunch.h"
#include "game/framework/LevelState.h"
#include "game/player/Box.h"
#include "game/player/Item.h"
#include "game/player/PlayerStackOrderer.h"
#include "game/presentation/TutorialManager.h"
#include "platform/Animator.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/Tween.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/FieldLister.h"
#include "tests/support/SoundsAsked.h"

namespace {

// Plays the carried tower against a player built from its template, in a new world for each scene.
// StackScene raises the level reset, sets the limit and offers objects through AddStack;
// DropRunner takes them out by index and awaits their jump. Expected places are worked out
// separately, from the player's position and the stack record, and compared axis by axis within
// this tolerance. The kind of step matters: PhysicsFrames runs one pass of the follow loop per
// frame, while Step serves waits such as the indicator's and the landing.
constexpr float kTolerance = 1e-4f;

void ExpectVec(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// What a drop area does with the tower: take the topmost object of its kind and fly it into
// its slot, waiting until it has landed.
class DropRunner : public Component {
public:
    bool landed = false;
    SceneNode* taken = nullptr;

    void HandOut(PlayerStackOrderer& stack, StackType kind, SceneNode& slot) {
        // Cleared before the routine starts, so a landing from an earlier hand-out can't end the
        // wait for this one. The routine runs up to its first wait inside this call: taken is
        // already set when HandOut returns.
        landed = false;
        StartRoutine(HandOutRoutine(stack, kind, slot));
    }

private:
    Routine HandOutRoutine(PlayerStackOrderer& stack, StackType kind, SceneNode& slot) {
        const int index = stack.GetLastStackIndex(kind);
        if (index < 0) co_return;
        taken = stack.DropLastStack(index);
        Tweens::Kill(*taken);
        co_await stack.DropLastStackRoutine(slot, *taken);
        landed = true;
    }
};

// The member order matters: the stack, animator and indicator are reached through the player, so
// it has to be spawned before them, in the world the base has already built.
struct StackScene : PlayerScene {
    static constexpr int kLimit = 3;

    SceneNode& player = SpawnPlayer();
    PlayerStackOrderer& stack = *player.GetComponent<PlayerStackOrderer>();
    Animator& animator = *player.GetComponent<Animator>();
    SceneNode& indicator = *stack.maxStackObject;

    explicit StackScene(int limit = kLimit) {
        LevelReset();
        // Taken after the reset, since that is where the stored record is read. The limit is moved
        // by a difference, which may be negative: a record at 5 gets -2 for a limit of 3.
        SPlayerStackSettings& record = Record();
        record.IncreaseStackLimit(limit - record.StackLimit());
    }
    SPlayerStackSettings& Record() { return *stack.PlayerStackSettingsInstance(); }
    // Where the bottom of the tower stands: above the character's back.
    Vec3 Base() const {
        return player.Position() + player.Rotation() * stack.PlayerStackSettingsInstance()->StackBaseOffset();
    }
    Vec3 Target(int index) const {
        // An object's height over the base is its own offset times its index, not the sum of what
        // lies below. Box, item, box at 0.5 and 0.3 stand 0, 0.3 and 1.0 above the base. The
        // player's position is read now, so call this after the step being checked.
        return Base() + Vec3::Up() * (stack.StackableAt(index)->verticalOffset * static_cast<float>(index));
    }
    // A box or an item, as its template authors it.
    static Stackable& Make(StackType kind, const std::string& name, float height) {
        Stackable& made = kind == StackType::Box ? static_cast<Stackable&>(Carryable<Box>(name, height))
                                                 : Carryable<Item>(name, height);
        made.stackType = kind;
        return made;
    }
    // A tower of these kinds, bottom first, each object settled in its place.
    std::vector<Stackable*> Tower(const std::vector<StackType>& kinds, float boxHeight = 0.5f,
                                  float itemHeight = 0.3f) {
        std::vector<Stackable*> carried;
        for (StackType kind : kinds) {
            Stackable& s = Make(kind, "carried" + std::to_string(carried.size()),
                                kind == StackType::Box ? boxHeight : itemHeight);
            // The limit must leave room for all the kinds: a refused object would still be in the
            // returned list, whose indices would then no longer match the tower's.
            stack.AddStack(s.Node());
            carried.push_back(&s);
        }
        // 60 steps are 1.2 seconds. A fourth object closes a third of its distance per step, so
        // (2/3)^60 of it remains, far below the tolerance.
        PhysicsFrames(60);
        return carried;
    }
};

TEST(PlayerStack, ALevelsObjectsGrowTheTowerToTheLimitAndTheTopOneOfAKindIsHandedOut) {
    StackScene s;
    SceneNode& level = Scene::CreateNode("Level");
    SceneNode& shelf = Scene::CreateNode("Shelf", &level);
    shelf.SetPosition({4, 0, 2});
    SceneNode& dropSlot = Scene::CreateNode("DropSlot", &level);
    dropSlot.SetPosition({-3, 0, 5});
    DropRunner& dropArea = dropSlot.AddComponent<DropRunner>();
    const StackType kinds[] = {StackType::Box, StackType::Item, StackType::Box, StackType::Item};
    std::vector<Stackable*> offered;
    std::vector<SceneNode*> slots;
    for (StackType kind : kinds) {
        SceneNode& slot = Scene::CreateNode("slot", &shelf);
        slots.push_back(&slot);
        slot.SetLocalPosition({0, 0, static_cast<float>(offered.size())});
        Stackable& object = StackScene::Make(kind, "object", kind == StackType::Box ? 0.5f : 0.3f);
        object.Node().SetParent(&slot, false);
        offered.push_back(&object);
    }
    // The first object's look squashes as it lands on the tower.
    SceneNode& look = Scene::CreateNode("Look", &offered[0]->Node());
    offered[0]->Node().AddComponent<ScalePunch>().model = &look;
    s.Step();
    SoundsAsked sounds(s.World());

    struct Expected {
        int count;
        const char* state;
        bool indicator;
        bool pickUpSound;
    };
    const Expected afterOffer[] = {
        {1, "WalkTree", false, true},  // the first object does not change the walk
        {2, "StackTree", false, true},
        {3, "StackTree", true, true},   // the pick-up that fills the tower shows the indicator
        {3, "StackTree", true, false},  // refused: the tower is full
    };
    for (std::size_t i = 0; i < offered.size(); ++i) {
        s.stack.AddStack(offered[i]->Node());
        const std::string what = "offer " + std::to_string(i);
        EXPECT_EQ(s.stack.StackableCount(), afterOffer[i].count) << what;
        EXPECT_EQ(s.animator.CurrentStateName(), afterOffer[i].state) << what;
        EXPECT_EQ(s.indicator.ActiveSelf(), afterOffer[i].indicator) << what;
        // No frame passes between the offers, so this relies on AskedNow answering only for
        // requests since it was last asked; otherwise the third pick-up would still count for the
        // refused fourth.
        EXPECT_EQ(sounds.AskedNow(SoundId::PickUp), afterOffer[i].pickUpSound) << what;
    }
    EXPECT_LT(look.LocalScale().y, 1.0f) << "squashed on landing";
    EXPECT_EQ(offered[3]->Node().Parent(), slots[3]) << "the refused object stays in its slot";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(offered[static_cast<std::size_t>(i)]->Node().Parent(), nullptr);

    s.PhysicsFrames(60);
    for (int i = 0; i < 3; ++i)
        ExpectVec(offered[static_cast<std::size_t>(i)]->Node().Position(), s.Target(i), "settled");

    // The item is below the top box: it is the one handed out, and the box above sinks.
    const Vec3 topBefore = offered[2]->Node().Position();
    dropArea.HandOut(s.stack, StackType::Item, dropSlot);
    EXPECT_EQ(dropArea.taken, &offered[1]->Node());
    EXPECT_EQ(s.stack.StackableCount(), 2);
    EXPECT_EQ(s.stack.StackableAt(1), offered[2]);
    ExpectVec(offered[2]->Node().Position(), topBefore - Vec3::Up() * 0.3f,
              "sinks by the item's height at once");
    bool dropHeardBeforeLanding = false;
    // At most 120 frames, two seconds, so a jump that never lands fails the test rather than
    // hanging it. The sound is asked for before each step: one raised in the landing frame is then
    // still unread for the check after the loop.
    for (int frame = 0; frame < 120 && !dropArea.landed; ++frame) {
        dropHeardBeforeLanding = dropHeardBeforeLanding || sounds.AskedNow(SoundId::Drop);
        s.Step();
    }
    ASSERT_TRUE(dropArea.landed);
    EXPECT_FALSE(dropHeardBeforeLanding) << "the plop is for the landing";
    EXPECT_TRUE(sounds.AskedNow(SoundId::Drop));
    EXPECT_EQ(offered[1]->Node().Parent(), &dropSlot);
    ExpectVec(offered[1]->Node().Position(), dropSlot.Position(), "landed in the drop slot");
    EXPECT_EQ(s.animator.CurrentStateName(), "StackTree");

    // Both remaining objects are boxes, so the lookup gives -1 and the routine ends before it
    // touches the tower or taken, which keeps its old value.
    dropArea.HandOut(s.stack, StackType::Item, dropSlot);
    EXPECT_EQ(dropArea.taken, &offered[1]->Node()) << "no item left: nothing is taken";
    EXPECT_EQ(s.stack.StackableCount(), 2);
    dropArea.HandOut(s.stack, StackType::Box, dropSlot);
    EXPECT_EQ(dropArea.taken, &offered[2]->Node()) << "the top box first";
    // No frame is stepped between these two calls. An object leaves the tower when it is taken,
    // not when it lands, so the count is 0 and the walk is back at once.
    dropArea.HandOut(s.stack, StackType::Box, dropSlot);
    EXPECT_EQ(dropArea.taken, &offered[0]->Node());
    EXPECT_EQ(s.stack.StackableCount(), 0);
    EXPECT_EQ(s.animator.CurrentStateName(), "WalkTree") << "taking out the last object ends the carrying";
}

TEST(PlayerStack, ARefusedOfferShowsTheIndicatorAgainForTheWholeDuration) {
    StackScene s(1);
    Box& first = StackScene::Carryable<Box>("first", 0.5f);
    Box& refused = StackScene::Carryable<Box>("refused", 0.5f, {2, 0, 0});
    s.stack.AddStack(first.Node());
    ASSERT_TRUE(s.indicator.ActiveSelf());
    const int showFrames = static_cast<int>(s.Record().StackMaxTextShowDuration() * 60);
    s.Step(showFrames + 2);
    EXPECT_FALSE(s.indicator.ActiveSelf()) << "hidden again after the show duration";

    s.stack.AddStack(refused.Node());
    EXPECT_TRUE(s.indicator.ActiveSelf());
    ExpectVec(refused.Node().Position(), {2, 0, 0}, "a refused object stays where it is");
    s.Step(showFrames / 2);
    s.stack.AddStack(refused.Node());
    // With a duration of 2 seconds, 120 frames, this ends 150 frames after the first refusal but
    // only 90 after the second. A wait that was not restarted would have hidden the indicator by
    // now. The last 34 frames make it 124 after the second, past the duration.
    s.Step(showFrames - showFrames / 4);
    EXPECT_TRUE(s.indicator.ActiveSelf()) << "the second refusal restarted the wait";
    s.Step(showFrames / 4 + 4);
    EXPECT_FALSE(s.indicator.ActiveSelf());
    EXPECT_EQ(s.stack.StackableCount(), 1);
}

TEST(PlayerStack, LastIndexOfAKindIsTheTopmostOne) {
    struct Case {
        std::vector<StackType> tower;
        int box;
        int item;
    };
    const Case cases[] = {
        {{}, -1, -1},
        {{StackType::Box, StackType::Item, StackType::Box}, 2, 1},
        {{StackType::Item, StackType::Item}, -1, 1},
    };
    for (const Case& c : cases) {
        StackScene s(5);
        s.Tower(c.tower);
        EXPECT_EQ(s.stack.GetLastStackIndex(StackType::Box), c.box);
        EXPECT_EQ(s.stack.GetLastStackIndex(StackType::Item), c.item);
    }
}

TEST(PlayerStack, TakingOutAMiddleObjectSinksTheOnesAboveByItsHeight) {
    StackScene s(5);
    std::vector<Stackable*> tower = s.Tower({StackType::Box, StackType::Item, StackType::Box}, 0.5f, 0.3f);
    const Vec3 topBefore = tower[2]->Node().Position();
    // Box, item, box stand 0, 0.3 and 1.0 above the base. Taking the item lowers the top box by
    // 0.3 to 0.7 at once; the next physics step brings it to 0.5, its own offset times its new
    // index 1.
    EXPECT_EQ(s.stack.DropLastStack(1), &tower[1]->Node());
    ExpectVec(tower[2]->Node().Position(), topBefore - Vec3::Up() * 0.3f, "at once, before any physics step");
    EXPECT_EQ(s.stack.StackableAt(1), tower[2]);
    s.PhysicsFrames(1);
    ExpectVec(tower[2]->Node().Position(), s.Target(1), "then it follows the place of index 1");
    EXPECT_EQ(s.stack.DropLastStack(2), nullptr) << "an index past the top takes nothing";
    EXPECT_EQ(s.stack.StackableCount(), 2);
}

TEST(PlayerStack, TheTowerFollowsTheRunningCharacterLooserHigherUp) {
    StackScene s(5);
    std::vector<Stackable*> tower =
        s.Tower({StackType::Box, StackType::Item, StackType::Box, StackType::Box});
    const Vec2 sticks[] = {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {0, -1}};
    for (int frame = 0; frame < 60; ++frame) {
        s.UI().SetStickAxes(sticks[frame / 10]);
        // Read before the step, while Target is read after it: the tower closes in on the place
        // where the player stands once it has moved. Above the bottom the share closed is 1
        // divided by the index, so 1, 1/2 and 1/3.
        const Vec3 thirdBefore = tower[2]->Node().Position();
        const Vec3 fourthBefore = tower[3]->Node().Position();
        s.PhysicsFrames(1);
        const std::string what = "frame " + std::to_string(frame);
        ExpectVec(tower[0]->Node().Position(), s.Target(0), what + ": the bottom sits in place");
        EXPECT_LT(Quat::Angle(tower[0]->Node().Rotation(), s.player.Rotation()), 0.01f) << what;
        ExpectVec(tower[1]->Node().Position(), s.Target(1), what + ": the second one too");
        ExpectVec(tower[2]->Node().Position(), thirdBefore + (s.Target(2) - thirdBefore) * 0.5f,
                  what + ": the third closes half the distance");
        ExpectVec(tower[3]->Node().Position(), fourthBefore + (s.Target(3) - fourthBefore) * (1.0f / 3),
                  what + ": the fourth a third");
    }
    // With a player standing still, the settled objects would already be on their targets and the
    // checks in the loop would pass without testing the lag.
    EXPECT_GT(Distance(s.player.Position(), {}), 1.0f) << "the character did run";
    EXPECT_GT(Distance(tower[3]->Node().Position(), s.Target(3)), 0.01f) << "the top trails behind";
}

TEST(PlayerStack, TweensOnCarriedObjectsDieAtTheNextPhysicsStep) {
    StackScene s;
    std::vector<Stackable*> tower = s.Tower({StackType::Box, StackType::Item});
    Tweens::Move(tower[1]->Node(), {5, 5, 5}, 1);
    s.PhysicsFrames(1);
    EXPECT_FALSE(Tweens::IsTweening(tower[1]->Node()));
    ExpectVec(tower[1]->Node().Position(), s.Target(1), "still in its place");
}

TEST(PlayerStack, AnObjectStillJumpingIntoItsSlotIsTakenWhereItIs) {
    StackScene s;
    SceneNode& area = Scene::CreateNode("CollectArea");
    area.SetPosition({10, 0, 10});
    SceneNode& slot = Scene::CreateNode("slot", &area);
    Box& box = StackScene::Carryable<Box>("box", 0.5f, {6, 0, 6});
    // The box keeps its world place under the slot, so the jump goes from x 6 to 10. 20 physics
    // frames are 0.4 seconds, which at an even pace over one second gives x 7.6, past the 7
    // asserted below.
    box.Node().SetParent(&slot, true);
    Tweens::LocalJump(box.Node(), Vec3::Zero(), 2, 1, 1);
    s.PhysicsFrames(20);  // halfway into the slot
    const Vec3 taken = box.Node().Position();
    ASSERT_GT(taken.x, 7) << "on its way to the slot";

    // Joining the tower takes the box out of its slot, and its local position then means a world
    // one. A jump still aiming at local zero would carry it to the world's origin, so AddStack has
    // to end the tween.
    s.stack.AddStack(box.Node());
    EXPECT_FALSE(Tweens::IsTweening(box.Node()));
    s.World().Step(0.001f);  // a frame with tweens but no physics step
    ExpectVec(box.Node().Position(), taken, "not flung towards the origin by a slot-relative jump");
}

TEST(PlayerStack, OnTheFirstLevelAnOfferCompletesThePickUpStepOnce) {
    struct Case {
        int level;
        int savedStep;
        int stepAfter;
    };
    const Case cases[] = {
        {0, TutorialManager::StackStep, TutorialManager::StackStep + 1},
        {0, TutorialManager::StackStep - 1, TutorialManager::StackStep - 1},
    };
    for (const Case& c : cases) {
        StackScene s(1);
        // Level and step are stored before the manager is created, because it takes its step from
        // the save; the assertion below confirms that it did.
        PrefsStore::SetInt(LevelState::PrefsLevelKey, c.level);
        SaveStore::SetInt(TutorialManager::TutorialSaveString, c.savedStep);
        TutorialManager& tutorial = Scene::CreateNode("Tutorial").AddComponent<TutorialManager>();
        for (int step = 0; step < 8; ++step) {
            SceneNode& marker = Scene::CreateNode("step", &tutorial.Node());
            TutorialObject& object = marker.AddComponent<TutorialObject>();
            object.tutorialIndex = step;
            object.tutorialIcon = &Scene::CreateNode("icon", &marker);
            tutorial.tutorialObjects.emplace_back(&object);
        }
        s.Step();
        ASSERT_EQ(tutorial.GetTutorialIndex(), c.savedStep);
        // Two offers before the step moves on; the second is refused, the tower being full.
        s.stack.AddStack(StackScene::Carryable<Item>("first", 0.3f).Node());
        s.stack.AddStack(StackScene::Carryable<Item>("second", 0.3f).Node());
        // Half a second for the step to move on. The two offers must count once: StackStep becomes
        // StackStep + 1, not + 2, and a tutorial still one step earlier doesn't move.
        s.Step(30);
        EXPECT_EQ(tutorial.GetTutorialIndex(), c.stepAfter) << "saved step " << c.savedStep;
    }
}

// Upgrades carried across levels and passes never take the tower past the record's ceiling; a
// stored limit above it (a save from before the ceiling, an edited one) is brought down to it.
TEST(PlayerStack, AStoredLimitAboveTheCeilingIsHeldThereAndSaidWithItsKey) {
    StackScene s;
    const int ceiling = s.Record().MaxStackLimit();
    ASSERT_GT(ceiling, 0) << "the stock record sets one";
    // A copy, so the live record stays as it is until the reset reads the save. The stored ceiling
    // is raised too: with a stock ceiling of 10, the save would hold a limit of 17 under a ceiling
    // of 20. Ending at 10 shows that the stored ceiling isn't the one that counts.
    SPlayerStackSettings stored = s.Record();
    Author(stored, "StackLimit", ceiling + 7);
    Author(stored, "MaxStackLimit", ceiling + 10);
    SaveStore::SetRecord(PlayerStackOrderer::PlayerStackSave, stored);
    engine::LogCapture log;
    s.LevelReset();
    EXPECT_EQ(s.Record().StackLimit(), ceiling);
    EXPECT_TRUE(log.HasError("PlayerStackOrderer: \"PlayerStack\" holds StackLimit " +
                             std::to_string(ceiling + 7) + ", above the MaxStackLimit of " +
                             std::to_string(ceiling) + "; the limit is held there"))
        << testing::PrintToString(log.Errors());
    s.Record().IncreaseStackLimit(2);
    EXPECT_EQ(s.Record().StackLimit(), ceiling) << "the next upgrade stops there too";
}

TEST(PlayerStack, TheTowerIsStillCarriedInTheNextLevel) {
    StackScene s;
    SceneNode& level = Scene::CreateNode("Level1");
    LevelState& state = Scene::CreateNode("LevelState").AddComponent<LevelState>();
    std::vector<Stackable*> tower = s.Tower({StackType::Box, StackType::Item});
    s.UI().SetStickAxes({1, 0});
    s.PhysicsFrames(20);
    s.UI().SetStickAxes({0, 0});
    // No step is run between this and the win, so the win itself must end the tween, not the next
    // physics step.
    Tweens::Move(tower[1]->Node(), {5, 5, 5}, 1);

    EventBus::OnLevelWin.Raise();
    EXPECT_FALSE(Tweens::IsTweening(tower[1]->Node())) << "a won level freezes carried objects";
    ASSERT_TRUE(state.AreLevelSavesHeld());
    // The carried objects and the LevelState node are not children of the level, so they outlive
    // it. The frame after this lets the old level go before the next one is built and the reset
    // raised.
    Scene::Destroy(level);
    s.Step();
    Scene::CreateNode("Level2");
    s.LevelReset();
    // One step is enough because the objects at index 0 and 1 close their whole distance in it; a
    // third one would still be on its way.
    s.PhysicsFrames(1);
    ExpectVec(s.player.Position(), {}, "the player starts the level at the origin");
    ASSERT_EQ(s.stack.StackableCount(), 2);
    ExpectVec(tower[0]->Node().Position(), s.Target(0), "and carries its tower along");
    ExpectVec(tower[1]->Node().Position(), s.Target(1), "");
}

}  // namespace
