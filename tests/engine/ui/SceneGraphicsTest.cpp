// Images and labels in the 3D scene, as the front end lists them every frame: the lists are
// kept, so every change that takes one into or out of a canvas must show in the next listing.

#include <gtest/gtest.h>

#include <vector>

#include "platform/TextLabel.h"
#include "tests/support/UIScene.h"

namespace {

TEST(SceneGraphics, FollowTheirNodesIntoAndOutOfCanvases) {
    UIScene scene;
    SceneNode& sign = Scene::CreateNode("sign");
    Image& picture = sign.AddComponent<Image>();
    TextLabel& caption = Scene::CreateNode("caption", &sign).AddComponent<TextLabel>();
    scene.world.Step(kFrame);
    std::vector<Image*> images;
    std::vector<TextLabel*> labels;
    const auto listed = [&] {
        scene.ui.CollectSceneImages(images);
        scene.ui.CollectSceneLabels(labels);
        return std::make_pair(images.size(), labels.size());
    };
    using Listed = std::pair<std::size_t, std::size_t>;
    EXPECT_EQ(listed(), (Listed{1, 1}));
    caption.Node().SetParent(&scene.canvas.Node());
    EXPECT_EQ(listed(), (Listed{1, 0})) << "the label went onto the canvas";
    SceneNode& holder = Scene::CreateNode("holder");
    sign.SetParent(&holder);
    holder.SetParent(&scene.canvas.Node());
    EXPECT_EQ(listed(), (Listed{0, 0})) << "a parent of the image went onto the canvas";
    sign.SetParent(nullptr);
    caption.Node().SetParent(&sign);
    EXPECT_EQ(listed(), (Listed{1, 1}));
    picture.SetEnabled(false);
    Scene::CreateNode("second").AddComponent<TextLabel>();
    EXPECT_EQ(listed(), (Listed{0, 2}));
    EXPECT_EQ(labels[0], &caption);
}

}  // namespace
