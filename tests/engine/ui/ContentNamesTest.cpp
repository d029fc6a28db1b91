// Content places the camera, UI and rendering components by their class names.

#include "engine/camera/CameraTypes.h"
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
#include "platform/Slider.h"
#include "platform/TextLabel.h"
#include "platform/UIRect.h"
#include "tests/support/ContentNames.h"

namespace {

// Registers the camera, UI and render component types, then hands a list of classes, each paired
// with a name, to the shared check. Registration runs first, so the check sees the names those
// three calls provide.
TEST(ContentNames, EachNamePlacesItsClass) {
    engine::RegisterCameraTypes();
    engine::RegisterUITypes();
    engine::RegisterRenderTypes();
    // The names are written out as strings beside the types, so renaming a class in C++ leaves the
    // expected name as it was. A class left out of this list goes unchecked here.
    ExpectEachNamePlacesItsClass({
        Named<Camera>("Camera"),
        Named<Canvas>("Canvas"),
        Named<CanvasScaler>("CanvasScaler"),
        Named<UIRect>("UIRect"),
        Named<Image>("Image"),
        Named<TextLabel>("TextLabel"),
        Named<Slider>("Slider"),
        Named<Button>("Button"),
        Named<Joystick>("Joystick"),
        Named<Renderer>("Renderer"),
        Named<RendererPart>("RendererPart"),
        Named<ParticleEffect>("ParticleEffect"),
        Named<Animator>("Animator"),
    });
}

}  // namespace
