#pragma once
// Animator helpers, each by state name or by state id (Animator::StringToHash).
//
//   if (auto wait = AnimatorExtensions::YieldDuration(animator, "Dance", AnimationPlayType::CrossFade, 0.2f))
//       co_await *wait;    // the routine goes on when the state has played once
//
// A state's clip is the state itself: its name, its id (which serves as the clip's identifier
// when searching and as the state's when playing) and its length in seconds.

#include <optional>
#include <string_view>

#include "library/extensions/AnimationPlayType.h"
#include "platform/Animator.h"
#include "platform/Routine.h"

namespace AnimatorExtensions {

// Nothing happens without an animator.
void SafePlay(Animator* animator, std::string_view name);
void SafePlay(Animator* animator, int id);
// Fades into the state over `fadeTime` seconds.
void SafeCrossFade(Animator* animator, std::string_view name, float fadeTime);
void SafeCrossFade(Animator* animator, int id, float fadeTime);

// CrossFade fades over `crossFadeTime` seconds, Regular jumps, DurationOnly does nothing.
void PlayAnimationByType(Animator& animator, std::string_view name, AnimationPlayType playType,
                         float crossFadeTime);
void PlayAnimationByType(Animator& animator, int id, AnimationPlayType playType, float crossFadeTime);

// The length in seconds of the first state with that name (id), which is started by
// PlayAnimationByType; 0, and nothing started, when there is none.
float Duration(Animator& animator, std::string_view name, AnimationPlayType playType, float crossFadeTime);
float Duration(Animator& animator, int id, AnimationPlayType playType, float crossFadeTime);

// As Duration, as a wait of that length for a routine; nothing when there is no such state.
std::optional<WaitForSeconds> YieldDuration(Animator& animator, std::string_view name,
                                            AnimationPlayType playType, float crossFadeTime);
std::optional<WaitForSeconds> YieldDuration(Animator& animator, int id, AnimationPlayType playType,
                                            float crossFadeTime);

}  // namespace AnimatorExtensions
