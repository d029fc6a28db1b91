/*
 * Enters the UI components in the type registry, each under a fixed string. Content finds a
 * component by that string, so renaming a class must leave the string as it is, or existing
 * content no longer matches.
 */
#include "engine/ui/UITypes.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/Slider.h"
#include "platform/TextLabel.h"
#include "platform/TypeRegistry.h"
#include "platform/UIRect.h"

void engine::RegisterUITypes() {
    TypeRegistry::Component<Button>("Button");
    TypeRegistry::Component<Canvas>("Canvas");
    TypeRegistry::Component<CanvasScaler>("CanvasScaler");
    TypeRegistry::Component<Image>("Image");
    TypeRegistry::Component<Joystick>("Joystick");
    TypeRegistry::Component<Slider>("Slider");
    TypeRegistry::Component<TextLabel>("TextLabel");
    TypeRegistry::Component<UIRect>("UIRect");
}
