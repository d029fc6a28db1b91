#pragma once
// How an animation helper starts a state: not at all (only its length is wanted), by jumping
// to it, or by fading into it.

enum class AnimationPlayType { DurationOnly = 0, Regular = 1, CrossFade = 2 };
