// A pool of one template on its own: sizes, handing out, taking back, shrinking.

#include <gtest/gtest.h>

#include <algorithm>

#include "library/pooling/ObjectPool.h"
#include "library/pooling/PoolingManager.h"
#include "tests/library/pooling/PoolFixture.h"

namespace {

// Drives a pool directly, without the manager, in the world and with the crate template of
// PoolFixture. MakePool hangs its pools under the shared holder node, so a test can follow a copy
// by its parent, its active flag and the journal while GetObject hands it out and TryPoolObject
// takes it back. Shrinking happens in Update and depends on world time, which moves when a test
// steps the world, so an idle minute costs no real waiting.
class ObjectPoolTest : public PoolFixture {
protected:
    // The defaults switch off shrinking and timed release, so a test that doesn't ask for them
    // sees no copy leave by itself.
    ObjectPool MakePool(int minSize, int maxSize, bool autoShrink = false,
                        float autoReleaseDelay = ObjectPool::NoAutoRelease) {
        return ObjectPool("crates", &crate, minSize, maxSize, autoShrink, autoReleaseDelay, &holder);
    }
};

// One row gives the sizes asked for and the sizes the pool must settle on. Asking for 5 and 2
// gives 5 and 5, because the maximum is raised to the minimum; -3 and -5 give 0 and 0, because a
// negative minimum counts as zero first.
struct SizeCase {
    int minSize, maxSize;
    int expectedMin, expectedMax;
};

class ObjectPoolSizeTest : public ObjectPoolTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(ObjectPoolSizeTest, MaxSizeIsNeverBelowMinSize) {
    const SizeCase& c = GetParam();
    ObjectPool pool = MakePool(c.minSize, c.maxSize);
    EXPECT_EQ(pool.MinSize(), c.expectedMin);
    EXPECT_EQ(pool.MaxSize(), c.expectedMax);
    // The pool is filled to its minimum at construction, before anyone asks for a copy.
    EXPECT_EQ(pool.CurrentSize(), c.expectedMin);
    EXPECT_EQ(pool.AvailableObjects().size(), static_cast<std::size_t>(c.expectedMin));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ObjectPoolSizeTest,
                         testing::Values(SizeCase{5, 2, 5, 5}, SizeCase{2, 5, 2, 5}, SizeCase{3, 3, 3, 3},
                                         SizeCase{-3, 2, 0, 2}, SizeCase{-3, -5, 0, 0}));

TEST_F(ObjectPoolTest, CopiesWaitInactiveAndFirstRunWhenHandedOut) {
    ObjectPool pool = MakePool(2, 4);
    ASSERT_TRUE(pool.IsInitialized());
    // The pool's own template copy was active for a moment; the copies never were.
    EXPECT_EQ(journal, (Journal{"crate:Created", "crate:Enabled", "crate:Disabled"}));
    ASSERT_NE(pool.TemplateCopy(), nullptr);
    EXPECT_FALSE(pool.TemplateCopy()->ActiveSelf());
    // Three children are the template copy and the two waiting copies, which share one parent.
    EXPECT_EQ(holder.ChildCount(), 3u);
    for (const auto& copy : pool.AvailableObjects()) {
        EXPECT_EQ(copy->PooledNode()->Parent(), &holder);
        EXPECT_FALSE(copy->PooledNode()->ActiveSelf());
        EXPECT_EQ(copy->PoolId(), "crates");
    }

    // Clearing here leaves the template copy's entries out, so the check below sees just what the
    // first hand-out causes.
    journal.clear();
    int uses = 0;
    std::shared_ptr<PoolableObject> last = pool.AvailableObjects().back();
    // The listener goes on the last waiting copy before GetObject, since that is the copy the pool
    // will pick and its use event fires during the call.
    last->OnUseEvent.Add([&] { ++uses; });
    std::shared_ptr<PoolableObject> got = pool.GetObject();
    EXPECT_EQ(got, last);  // last in, first out
    EXPECT_TRUE(got->PooledNode()->ActiveInHierarchy());
    EXPECT_EQ(uses, 1);
    // Created appears only now: a component on a copy that was never active has its first
    // lifecycle moment when the copy is switched on.
    EXPECT_EQ(journal, (Journal{"crate:Created", "crate:Enabled"}));
    EXPECT_EQ(pool.InUseObjects(), (std::vector{got}));
    EXPECT_EQ(pool.AvailableObjects().size(), 1u);
}

TEST_F(ObjectPoolTest, GrowsToMaxSizeThenHandsOutTheOldestAgainWithoutReleasingIt) {
    ObjectPool pool = MakePool(1, 2);
    auto a = pool.GetObject();
    auto b = pool.GetObject();  // made now
    EXPECT_EQ(pool.CurrentSize(), 2);
    ASSERT_NE(a, b);

    int usesOfA = 0, releasesOfA = 0;
    // Added after the first hand-out of a, so the single use counted below comes from the reuse.
    a->OnUseEvent.Add([&] { ++usesOfA; });
    a->OnReleasedEvent.Add([&] { ++releasesOfA; });
    auto again = pool.GetObject();
    EXPECT_EQ(again, a);
    EXPECT_EQ(usesOfA, 1);
    EXPECT_EQ(releasesOfA, 0);
    EXPECT_EQ(pool.CurrentSize(), 2);
    // Reuse moves a from the front to the back of the list, which keeps the list ordered by last
    // hand-out. The next request on the full pool would therefore find b as the oldest.
    EXPECT_EQ(pool.InUseObjects(), (std::vector{b, a}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ObjectPoolTest, TakingBackMovesTheCopyUnderTheParentInactive) {
    ObjectPool pool = MakePool(1, 1);
    auto copy = pool.GetObject();
    SceneNode& elsewhere = Scene::CreateNode("elsewhere");
    elsewhere.SetPosition({5, 0, 0});
    // Passing false keeps the local pose, so the copy lands at the world position of its new
    // parent, (5, 0, 0).
    copy->PooledNode()->SetParent(&elsewhere, false);
    int released = 0;
    copy->OnReleasedEvent.Add([&] { ++released; });

    EXPECT_TRUE(pool.TryPoolObject(copy));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(copy->PooledNode()->Parent(), &holder);
    // Going back under the holder keeps the world position; the pose isn't reset until somebody
    // places the copy again.
    EXPECT_EQ(copy->PooledNode()->Position(), (Vec3{5, 0, 0}));
    EXPECT_FALSE(copy->PooledNode()->ActiveSelf());
    EXPECT_TRUE(pool.InUseObjects().empty());

    // A second release finds nothing out: the copy is listed once and told once.
    EXPECT_FALSE(pool.TryPoolObject(copy));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(pool.AvailableObjects().size(), 1u);
    // Releasing twice is refused quietly, unlike releasing null or a copy of another pool, which
    // log an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ObjectPoolTest, RefusedReleasesAreLogged) {
    ObjectPool pool = MakePool(1, 1);
    // Both pools use the same template and the same parent, so neither of these can decide where a
    // copy belongs.
    ObjectPool other("other", &crate, 1, 1, false, ObjectPool::NoAutoRelease, &holder);
    EXPECT_FALSE(pool.TryPoolObject(nullptr));
    EXPECT_FALSE(pool.TryPoolObject(other.GetObject()));
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "The object you want to pool is null!!",
                  "You want to put an object back in this pool, but it doesn't belong here!!"}));
}

TEST_F(ObjectPoolTest, APoolWithoutTemplateIsUnusable) {
    ObjectPool pool("none", nullptr, 2, 4, true, ObjectPool::NoAutoRelease, &holder);
    EXPECT_FALSE(pool.IsInitialized());
    EXPECT_EQ(pool.GetObject(), nullptr);
    // Null is passed on purpose: the message is the one about the unusable pool, so that check
    // comes before the check of the object.
    EXPECT_FALSE(pool.TryPoolObject(nullptr));
    EXPECT_EQ(holder.ChildCount(), 0u);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"You want to create an object pool for an object that is null!!",
                                        "This pool can not be used, it's not initialized properly!",
                                        "This pool can not be used, it's not initialized properly!"}));
}

TEST_F(ObjectPoolTest, CopiesDestroyedByOthersAreForgotten) {
    ObjectPool pool = MakePool(1, 2);
    auto a = pool.GetObject();
    auto b = pool.GetObject();
    // The shared pointer keeps the poolable object alive while its node is gone, so the pool can't
    // tell a dead copy by the pointer being null.
    Scene::DestroyImmediate(*a->PooledNode());
    auto c = pool.GetObject();  // room again: a new copy, not the dead one
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, a);
    EXPECT_EQ(pool.CurrentSize(), 2);
    // Dropping a leaves b as the one copy in use, below the maximum of 2, so the pool makes c
    // instead of handing b out again.
    EXPECT_EQ(pool.InUseObjects(), (std::vector{b, c}));
    EXPECT_FALSE(pool.TryPoolObject(a));
}

TEST_F(ObjectPoolTest, AnIdlePoolShrinksOneSpareCopyPerHalfSecondDownToMinSize) {
    ObjectPool pool = MakePool(2, 5, true);
    std::vector<std::shared_ptr<PoolableObject>> out;
    // Five requests grow the pool from 2 to its maximum of 5, which leaves three spare copies once
    // they are back.
    for (int i = 0; i < 5; ++i) out.push_back(pool.GetObject());
    for (const auto& copy : out) pool.TryPoolObject(copy);
    ASSERT_EQ(pool.AvailableObjects().size(), 5u);

    pool.Update();  // taken from just now
    EXPECT_EQ(pool.CurrentSize(), 5);
    // One long step makes the pool idle for long enough, yet the next Update removes a single
    // copy: the time missed isn't caught up.
    world.Step(60.5f);
    pool.Update();
    EXPECT_EQ(pool.CurrentSize(), 4);
    pool.Update();  // the next step waits half a second
    EXPECT_EQ(pool.CurrentSize(), 4);
    // Steps of 0.6 seconds clear the half-second wait, so each Update may remove one copy. The
    // size goes from 4 to 3 to 2 and then stays, as 2 is the minimum.
    for (int expected : {3, 2, 2}) {
        world.Step(0.6f);
        pool.Update();
        EXPECT_EQ(pool.CurrentSize(), expected);
    }
    EXPECT_EQ(pool.AvailableObjects().size(), 2u);
    EXPECT_EQ(holder.ChildCount(), 3u);  // the template copy and two copies; the rest are gone
}

TEST_F(ObjectPoolTest, WithoutAutoShrinkNothingGoes) {
    ObjectPool pool = MakePool(1, 3, false);
    auto a = pool.GetObject(), b = pool.GetObject();
    pool.TryPoolObject(a);
    pool.TryPoolObject(b);
    // Twice the idle time that starts shrinking in the test above, with one copy over the minimum
    // of 1, so the flag alone holds the size.
    world.Step(120);
    pool.Update();
    EXPECT_EQ(pool.CurrentSize(), 2);
}

}  // namespace
