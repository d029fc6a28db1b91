// Content places the camera, UI and rendering components by their class names.

#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/CameraTypes.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/ParticleEffect.h"
#include "platform/Renderer.h"
#include "platform/RendererPart.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/TextLabel.h"
#include "platform/TypeRegistry.h"
#include "platform/UIRect.h"

namespace {

template <class T>
bool Is(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

TEST(ContentNames, EachNamePlacesItsClass) {
    engine::RegisterCameraTypes();
    engine::RegisterUITypes();
    engine::RegisterRenderTypes();
    struct Case {
        const char* name;
        std::function<bool(const Component&)> is;
    };
    const Case cases[] = {
        {"Camera", Is<Camera>},
        {"Canvas", Is<Canvas>},
        {"CanvasScaler", Is<CanvasScaler>},
        {"UIRect", Is<UIRect>},
        {"Image", Is<Image>},
        {"TextLabel", Is<TextLabel>},
        {"Slider", Is<Slider>},
        {"Button", Is<Button>},
        {"Joystick", Is<Joystick>},
        {"Renderer", Is<Renderer>},
        {"RendererPart", Is<RendererPart>},
        {"ParticleEffect", Is<ParticleEffect>},
        {"Animator", Is<Animator>},
    };
    engine::World world;
    for (const Case& c : cases) {
        const TypeRegistry::ComponentType* type = TypeRegistry::FindComponent(c.name);
        ASSERT_NE(type, nullptr) << c.name;
        Component& added = type->add(Scene::CreateNode(c.name));
        EXPECT_TRUE(c.is(added)) << c.name;
        EXPECT_EQ(TypeRegistry::NameOf(added), c.name);
    }
}

}  // namespace
