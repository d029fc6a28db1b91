// Node helpers, in their node and component forms.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "library/extensions/ComponentExtensions.h"
#include "library/extensions/TransformExtensions.h"
#include "platform/Scene.h"

namespace {

namespace TE = TransformExtensions;

// Exercises the helpers that show, hide, move, turn and scale a node, called with the node itself
// or with a component on it. The fixture holds one node and one marker component, so a change made
// through either form is read back from the same node. Many checks build on the state left by the
// one before, so their order within a test matters.
class Marker : public Component {};
class Other : public Component {};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformExtensionsTest : public testing::Test {
protected:
    engine::World world;
    SceneNode& node = Scene::CreateNode("node");
    Marker& marker = node.AddComponent<Marker>();
};

TEST_F(TransformExtensionsTest, ShowAndHideSetTheActiveFlagOnly) {
    TE::Hide(node);
    EXPECT_FALSE(node.ActiveSelf());
    TE::Show(marker);
    EXPECT_TRUE(node.ActiveSelf());
    TE::Hide(marker);
    EXPECT_FALSE(node.ActiveSelf());
    // Hiding through a component switches off its node, while the component's own enabled flag
    // stays set.
    EXPECT_TRUE(marker.IsEnabled());
}

TEST_F(TransformExtensionsTest, SafeFormsDoNothingWithoutANode) {
    // The casts pick the node form or the component form, which a bare nullptr could not do.
    TE::SafeHide(static_cast<SceneNode*>(nullptr));
    TE::SafeShow(static_cast<Marker*>(nullptr));
    TE::SafeHide(&marker);
    EXPECT_FALSE(node.ActiveSelf());
    TE::SafeShow(&node);
    EXPECT_TRUE(node.ActiveSelf());
}

TEST_F(TransformExtensionsTest, OnlyTheGivenCoordinatesChange) {
    node.SetPosition({1, 2, 3});
    // Empty braces stand for a coordinate that is not given, so x and z keep 1 and 3.
    TE::SetPosition(node, {}, 5.0f);
    EXPECT_EQ(node.Position(), (Vec3{1, 5, 3}));
    TE::SetLocalPosition(marker, 0.0f, {}, 9.0f);
    // The 5 is left from the step above; without a parent, local and world positions agree.
    EXPECT_EQ(node.LocalPosition(), (Vec3{0, 5, 9}));
    TE::SetScale(node, {}, {}, 2.0f);
    EXPECT_EQ(node.LocalScale(), (Vec3{1, 1, 2}));
    TE::SetScale(marker, Vec3{3, 3, 3});
    EXPECT_EQ(node.LocalScale(), (Vec3{3, 3, 3}));
}

TEST_F(TransformExtensionsTest, EulerAnglesAndRotations) {
    TE::SetEulerAngles(node, Vec3{0, 90, 0});
    // A quarter turn about y takes the forward axis from +z to +x.
    ExpectNear(node.Forward(), {1, 0, 0});
    TE::SetLocalEulerAngles(marker, 90.0f);
    // Just x was given, so the 90 about y set above remains.
    ExpectNear(node.LocalRotation().EulerAngles(), {90, 90, 0});
    TE::SetRotation(node, Quat::Identity());
    ExpectNear(node.Forward(), {0, 0, 1});
    TE::SetLocalRotation(marker, Vec3{0, 180, 0});
    ExpectNear(node.Forward(), {0, 0, -1});
}

TEST_F(TransformExtensionsTest, WorldFormsWorkUnderAParent) {
    SceneNode& parent = Scene::CreateNode("parent");
    parent.SetPosition({10, 0, 0});
    node.SetParent(&parent, false);
    TE::SetPosition(marker, Vec3{1, 1, 1});
    // The parent stands at x = 10, so world x = 1 is 1 - 10 = -9 in its space.
    EXPECT_EQ(node.LocalPosition(), (Vec3{-9, 1, 1}));
}

TEST_F(TransformExtensionsTest, AddIfNotExistsReturnsTheExistingComponentOrAddsOne) {
    EXPECT_EQ(&ComponentExtensions::AddIfNotExists<Marker>(node), &marker);
    Other& added = ComponentExtensions::AddIfNotExists<Other>(marker);
    EXPECT_EQ(&added.Node(), &node);
    // Asking again through the node finds the component that was added through the marker, so the
    // count below stays at two.
    EXPECT_EQ(&ComponentExtensions::AddIfNotExists<Other>(node), &added);
    EXPECT_EQ(node.ComponentCount(), 2u);
}

}  // namespace
