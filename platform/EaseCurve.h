#pragma once
// Easing identifiers of the tween facility (Penner's curves). Tuning records hold one per tween.

#include <optional>
#include <string_view>

// One family of curves a line.
// clang-format off
enum class EaseCurve {
    Unset,  // the facility's default ease
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The names as content spells them ("OutBack").
std::string_view EaseCurveName(EaseCurve ease);
std::optional<EaseCurve> EaseCurveFromName(std::string_view name);
