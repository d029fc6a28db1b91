#pragma once
// Tweens of UI graphics: fading an image or a label in and out (a panel's fade image).

#include "platform/Graphic.h"
#include "platform/Tween.h"

namespace Tweens {
// Tweens the graphic's alpha from where it is to `alpha`; the tween belongs to its node.
inline Tween Fade(Graphic& graphic, float alpha, float duration) {
    constexpr TweenFloatProperty kAlpha{
        [](const Component& c) { return static_cast<const Graphic&>(c).Alpha(); },
        [](Component& c, float value) { static_cast<Graphic&>(c).SetAlpha(value); }};
    return Tweens::Property(graphic, kAlpha, alpha, duration);
}
}  // namespace Tweens
