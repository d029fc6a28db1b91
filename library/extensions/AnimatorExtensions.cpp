/*
 * Starts animator states by name or by id and reports how long they last. The length helpers first
 * search the animator's state list, then hand the same key to the switch that PlayAnimationByType
 * uses, so a missing state starts nothing there. PlayAnimationByType and the helpers taking a
 * pointer skip that search and pass the key straight to the animator. Nothing is remembered
 * between calls.
 */
#include "library/extensions/AnimatorExtensions.h"

#include <algorithm>

namespace AnimatorExtensions {
namespace {

// Takes the first match in list order, so of two states with the same name the later one is never
// found. Null means no match.
const Animator::State* FindClip(const Animator& animator, std::string_view name) {
    const auto& clips = animator.States();
    auto it =
        std::find_if(clips.begin(), clips.end(), [&](const Animator::State& s) { return s.name == name; });
    return it == clips.end() ? nullptr : &*it;
}

const Animator::State* FindClip(const Animator& animator, int id) {
    const auto& clips = animator.States();
    auto it = std::find_if(clips.begin(), clips.end(), [&](const Animator::State& s) { return s.id == id; });
    return it == clips.end() ? nullptr : &*it;
}

// State is a string_view or an int here, and the animator call for it is chosen at compile time.
// crossFadeTime is read only for CrossFade.
template <class State>
void PlayByType(Animator& animator, State state, AnimationPlayType playType, float crossFadeTime) {
    switch (playType) {
        case AnimationPlayType::CrossFade:
            animator.CrossFadeInFixedTime(state, crossFadeTime);
            return;
        case AnimationPlayType::Regular:
            animator.Play(state);
            return;
        case AnimationPlayType::DurationOnly:
            return;
    }
}

template <class State>
std::optional<float> Length(Animator& animator, State state, AnimationPlayType playType,
                            float crossFadeTime) {
    // Searching before playing means an unknown state leaves the animator as it was.
    const Animator::State* clip = FindClip(animator, state);
    if (!clip) return std::nullopt;
    // Copied out before the play call, so the result does not depend on clip staying valid once
    // the animator has been told to play.
    float length = clip->length;
    PlayByType(animator, state, playType, crossFadeTime);
    return length;
}

}  // namespace

void SafePlay(Animator* animator, std::string_view name) {
    if (animator) animator->Play(name);
}
void SafePlay(Animator* animator, int id) {
    if (animator) animator->Play(id);
}
void SafeCrossFade(Animator* animator, std::string_view name, float fadeTime) {
    if (animator) animator->CrossFadeInFixedTime(name, fadeTime);
}
void SafeCrossFade(Animator* animator, int id, float fadeTime) {
    if (animator) animator->CrossFadeInFixedTime(id, fadeTime);
}

void PlayAnimationByType(Animator& animator, std::string_view name, AnimationPlayType playType,
                         float crossFadeTime) {
    PlayByType(animator, name, playType, crossFadeTime);
}
void PlayAnimationByType(Animator& animator, int id, AnimationPlayType playType, float crossFadeTime) {
    PlayByType(animator, id, playType, crossFadeTime);
}

float Duration(Animator& animator, std::string_view name, AnimationPlayType playType, float crossFadeTime) {
    // A missing state is folded into 0 and looks the same as a state of length 0; YieldDuration
    // keeps the two apart.
    return Length(animator, name, playType, crossFadeTime).value_or(0.0f);
}
float Duration(Animator& animator, int id, AnimationPlayType playType, float crossFadeTime) {
    return Length(animator, id, playType, crossFadeTime).value_or(0.0f);
}

std::optional<WaitForSeconds> YieldDuration(Animator& animator, std::string_view name,
                                            AnimationPlayType playType, float crossFadeTime) {
    std::optional<float> length = Length(animator, name, playType, crossFadeTime);
    // A state of length 0 still gives a wait, of 0 seconds.
    return length ? std::optional<WaitForSeconds>(WaitForSeconds(*length)) : std::nullopt;
}
std::optional<WaitForSeconds> YieldDuration(Animator& animator, int id, AnimationPlayType playType,
                                            float crossFadeTime) {
    std::optional<float> length = Length(animator, id, playType, crossFadeTime);
    return length ? std::optional<WaitForSeconds>(WaitForSeconds(*length)) : std::nullopt;
}

}  // namespace AnimatorExtensions
