// The manager's pools per template and its queue of delayed releases.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "library/pooling/PoolingManager.h"
#include "tests/library/pooling/PoolFixture.h"

namespace {

// Checks how the manager finds or makes a pool for a template, places the copies it hands out, and
// releases copies later through a queue ordered by time. Pools are looked up by the template's
// instance id written as text, which is also the pool id its copies carry back to ReleaseObject.
// Queued releases run while the world steps, so the tests queue, step and then look at the copy's
// active flag and at what is left in the queue. The manager belongs to the current world, and the
// fixture's base must have built that world before the members here are set.
class PoolingManagerTest : public PoolFixture {
protected:
    PoolingManager& manager = PoolingManager::Instance();
    std::string crateId = std::to_string(crate.InstanceId());
};

TEST_F(PoolingManagerTest, IsFoundOrMadeOnANodeNamedT) {
    EXPECT_EQ(manager.Node().Name(), "T");
    // Asking again must give the same object, or pools and queued releases would be split between
    // two managers.
    EXPECT_EQ(&PoolingManager::Instance(), &manager);
}

TEST_F(PoolingManagerTest, MakesAPoolOfTenShrinkingCopiesForANewTemplate) {
    // A yaw of 90 degrees turns the forward axis from z to x, which the last check reads back.
    auto copy = manager.GetObject(&crate, {1, 2, 3}, Quat::Euler({0, 90, 0}));
    ASSERT_NE(copy, nullptr);
    ObjectPool* pool = manager.FindPool(crateId);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(copy->PoolId(), crateId);
    EXPECT_EQ(pool->MinSize(), 10);
    EXPECT_EQ(pool->MaxSize(), 30);
    EXPECT_TRUE(pool->AutoShrink());
    // An infinite delay means a hand-out from a default pool queues no release.
    EXPECT_TRUE(std::isinf(pool->AutoReleaseDelay()));
    EXPECT_EQ(pool->CurrentSize(), 10);
    // The template copy and the ten copies, the one handed out still among them.
    EXPECT_EQ(manager.Node().ChildCount(), 11u);
    for (const auto& waiting : pool->AvailableObjects()) {
        EXPECT_EQ(waiting->PooledNode()->Parent(), &manager.Node());
        EXPECT_FALSE(waiting->PooledNode()->ActiveSelf());
    }
    SceneNode& node = *copy->PooledNode();
    EXPECT_EQ(node.Parent(), &manager.Node());
    EXPECT_TRUE(node.ActiveInHierarchy());
    EXPECT_EQ(node.Position(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(node.Forward().x, 1, 1e-5f);
}

TEST_F(PoolingManagerTest, OneTemplateHasOnePoolWhateverSizesAreAskedForLater) {
    ObjectPool* made = manager.CreatePool(&crate, 2, 3, false, 5);
    manager.GetObject(&crate, {}, {});
    // The second call returns the existing pool and drops its own settings: sizes stay 2 and 3,
    // not 7 and 9.
    EXPECT_EQ(manager.CreatePool(&crate, 7, 9, true, 1), made);
    EXPECT_EQ(made->MinSize(), 2);
    EXPECT_EQ(made->MaxSize(), 3);
    EXPECT_FALSE(made->AutoShrink());
    EXPECT_EQ(made->AutoReleaseDelay(), 5);
}

TEST_F(PoolingManagerTest, PlacesTheCopyAndMovesItUnderTheParentKeepingItsPose) {
    // The parent is moved off the origin so that world and local positions differ: world x of 1
    // under a parent at 10 is local x of -9.
    holder.SetPosition({10, 0, 0});
    auto byTemplate = manager.GetObject(&crate, {1, 1, 1}, Quat::Identity(), &holder);
    EXPECT_EQ(byTemplate->PooledNode()->Parent(), &holder);
    EXPECT_EQ(byTemplate->PooledNode()->Position(), (Vec3{1, 1, 1}));
    EXPECT_EQ(byTemplate->PooledNode()->LocalPosition(), (Vec3{-9, 1, 1}));

    // An explicit null parent moves the copy to the top of the scene, while the calls without a
    // parent argument leave it under the manager's node. The id is known because the call by
    // template has already made the pool.
    auto byId = manager.GetObject(crateId, {2, 0, 0}, Quat::Identity(), nullptr);
    EXPECT_EQ(byId->PooledNode()->Parent(), nullptr);
    EXPECT_EQ(byId->PooledNode()->Position(), (Vec3{2, 0, 0}));
    EXPECT_NE(manager.GetObject(crateId), nullptr);
}

TEST_F(PoolingManagerTest, UnknownPoolsAndTemplatesGiveNothing) {
    // The cast selects the overload that takes a template, since GetObject also accepts a pool id.
    EXPECT_EQ(manager.GetObject(static_cast<const Template*>(nullptr), {}, {}), nullptr);
    EXPECT_EQ(manager.GetObject("404"), nullptr);
    EXPECT_EQ(manager.GetObject("404", {}, {}, &holder), nullptr);
    EXPECT_FALSE(manager.ReleaseObject(nullptr));
    EXPECT_EQ(manager.CreatePool(nullptr, 1, 1, false, 1), nullptr);
    // Five requests leave one error, and its text is about making a pool from null. Unknown ids
    // and a null release are refused without a word.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"You want to create an object pool for an object that is null!!"}));
}

TEST_F(PoolingManagerTest, ReleasingACopyOfAPoolItDoesNotKnowIsKeyNotFound) {
    // This pool is built outside the manager, so its id is in no list the manager looks at.
    ObjectPool own("workbench", &crate, 1, 1, false, ObjectPool::NoAutoRelease, &holder);
    auto copy = own.GetObject();
    EXPECT_FALSE(manager.ReleaseObject(copy));
    // The miss is logged as information, not as an error, and the copy stays active with its user.
    EXPECT_EQ(log.Infos(), (std::vector<std::string>{"KeyNotFound: workbench"}));
    EXPECT_TRUE(copy->PooledNode()->ActiveSelf());
}

TEST_F(PoolingManagerTest, TwoReleasesForOneInstantAreSpreadApart) {
    auto a = manager.GetObject(&crate, {}, {});
    auto b = manager.GetObject(&crate, {}, {});
    manager.QueueObjectRelease(a, 1);
    manager.QueueObjectRelease(b, 1);
    const auto& queue = manager.ObjectsToRelease();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].time, 1.0);
    EXPECT_EQ(queue[0].obj, a);
    // The first entry keeps its exact time, 0 + 1. The second wanted the same instant and is moved
    // later by 0.05 to 0.5 seconds; the margin of 1e-6 allows for rounding.
    EXPECT_GE(queue[1].time, 1.05 - 1e-6);
    EXPECT_LE(queue[1].time, 1.5 + 1e-6);
    EXPECT_EQ(queue[1].obj, b);
}

TEST_F(PoolingManagerTest, QueueTimesStayUniqueWhenTheSpreadLandsOnATakenInstantToo) {
    // So late in a run, instants are an eighth of a second apart: most spreads land on a
    // taken one.
    world.Step(1e15f);
    auto copy = manager.GetObject(&crate, {}, {});
    // A shift of 0.05 is lost to rounding at this size, and shifts up to 0.5 reach only a few
    // distinct instants. Forty entries can stay apart only if the shift is repeated until a free
    // instant is found. Queuing one copy many times is allowed.
    for (int i = 0; i < 40; ++i) manager.QueueObjectRelease(copy, 0);
    const auto& queue = manager.ObjectsToRelease();
    ASSERT_EQ(queue.size(), 40u);
    // Strictly rising times prove both the order and that no instant is used twice.
    for (std::size_t i = 1; i < queue.size(); ++i) EXPECT_LT(queue[i - 1].time, queue[i].time);
}

TEST_F(PoolingManagerTest, DueReleasesGoOnePerFrameEarliestFirst) {
    auto a = manager.GetObject(&crate, {}, {});
    auto b = manager.GetObject(&crate, {}, {});
    manager.QueueObjectRelease(b, 0.5f);
    manager.QueueObjectRelease(a, 0.25f);
    manager.QueueObjectRelease(nullptr, 0.01f);  // nothing to release: only its turn is taken
    // All three entries are due after this one step, but a frame handles one. The null entry is
    // the earliest at 0.01, so it uses up the frame and two remain.
    world.Step(1);
    EXPECT_EQ(manager.ObjectsToRelease().size(), 2u);
    Step();
    EXPECT_FALSE(a->PooledNode()->ActiveSelf());
    EXPECT_TRUE(b->PooledNode()->ActiveSelf());
    Step();
    EXPECT_FALSE(b->PooledNode()->ActiveSelf());
    EXPECT_TRUE(manager.ObjectsToRelease().empty());
}

TEST_F(PoolingManagerTest, APoolWithAutoReleaseQueuesEveryCopyItHandsOut) {
    manager.CreatePool(&crate, 1, 2, false, 0.5f);
    auto copy = manager.GetObject(&crate, {}, {}, &holder);
    ASSERT_EQ(manager.ObjectsToRelease().size(), 1u);
    // The hand-out happens at time 0, so the release is due at 0 plus the pool's delay.
    EXPECT_EQ(manager.ObjectsToRelease()[0].time, 0.5);
    // 29 frames are about 0.483 seconds and 31 are about 0.517. Frame 30 falls on the limit
    // itself, where rounding would decide, so it isn't checked.
    Step(29);  // not yet half a second
    EXPECT_TRUE(copy->PooledNode()->ActiveSelf());
    Step(2);
    EXPECT_FALSE(copy->PooledNode()->ActiveSelf());
    // The timed release takes the same way back as one by hand: the copy leaves the holder and
    // returns to the manager's node.
    EXPECT_EQ(copy->PooledNode()->Parent(), &manager.Node());
}

TEST_F(PoolingManagerTest, AQueuedReleaseOfACopyReleasedByHandChangesNothing) {
    manager.CreatePool(&crate, 1, 1, false, 0.1f);
    auto copy = manager.GetObject(&crate, {}, {});
    int released = 0;
    copy->OnReleasedEvent.Add([&] { ++released; });
    EXPECT_TRUE(manager.ReleaseObject(copy));
    // Twelve frames are 0.2 seconds, past the 0.1 delay. Releasing by hand doesn't remove the
    // queued entry; it comes due, finds the copy already back and is dropped without an event or
    // an error.
    Step(12);
    EXPECT_TRUE(manager.ObjectsToRelease().empty());
    EXPECT_EQ(released, 1);
    EXPECT_EQ(manager.FindPool(crateId)->AvailableObjects().size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PoolingManagerTest, AQueuedReleaseOfAReusedCopyReleasesItInItsNewUse) {
    manager.CreatePool(&crate, 1, 1, false, ObjectPool::NoAutoRelease);
    auto copy = manager.GetObject(&crate, {}, {});
    // An entry names the copy, not the use it was queued for. With a maximum of 1 the next request
    // gets the same copy, and the old entry then ends that new use after 0.1 seconds.
    manager.QueueObjectRelease(copy, 0.1f);
    EXPECT_EQ(manager.GetObject(&crate, {}, {}), copy);  // full: handed out again
    Step(12);
    EXPECT_FALSE(copy->PooledNode()->ActiveSelf());
}

TEST(PoolableObjectTest, KeepsItsFirstPoolId) {
    // Declared before the world, so it is destroyed after it and still captures during teardown.
    engine::LogCapture log;
    engine::World world;
    PoolableObject copy(Scene::CreateNode("copy"));
    copy.Init("first");
    // The second call logs an error and changes nothing, so a copy can't be moved to another pool
    // by initializing it again.
    copy.Init("second");
    EXPECT_TRUE(copy.IsInitialized());
    EXPECT_EQ(copy.PoolId(), "first");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "You are attempting to initialize a poolable object, but it's already initialized!!"}));
}

}  // namespace
