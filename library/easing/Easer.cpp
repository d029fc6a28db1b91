/*
 * Steps a normalised time by a speed of 1 / duration and eases the result.
 */
#include "library/easing/Easer.h"

#include "library/extensions/MathExtensions.h"

void Easer::SetDuration(float duration) {
    _duration = duration;
    _speed = 1 / duration;
}

void Easer::Init() {
    _isInitialized = true;
    _speed = 1 / _duration;
}

void Easer::Reset() {
    _interpolatedValue = 0;
    _time = 0;
}

bool Easer::Update(float deltaTime) {
    if (!_isInitialized) Init();
    // A duration of 0.5 gives speed 2, so 0.1 seconds add 0.2; the clamp ends the run exactly on
    // 1.
    _time = MathExtensions::Clamp01(_time + _speed * deltaTime);
    _interpolatedValue = Easing::Interpolate(_time, _easeType);
    return _time < 1;
}
