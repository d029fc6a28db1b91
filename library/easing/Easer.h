#pragma once
// Drives a normalised time from 0 to 1 over a duration and eases it:
//
//   Easer easer;
//   easer.SetDuration(0.5f);
//   easer.SetEaseType(Easing::EaseType::BackEaseOut);
//   while (easer.Update(Time::DeltaTime())) Apply(easer.InterpolatedValue());

#include "library/easing/Easing.h"

class Easer {
public:
    // The last eased value.
    float InterpolatedValue() const { return _interpolatedValue; }
    // Normalised time, 0 ... 1.
    float Time() const { return _time; }
    // Seconds from time 0 to time 1.
    float Duration() const { return _duration; }
    void SetDuration(float duration);
    Easing::EaseType EaseType() const { return _easeType; }
    void SetEaseType(Easing::EaseType easeType) { _easeType = easeType; }

    // Derives the speed from the duration.
    void Init();
    // Back to time 0 and value 0.
    void Reset();
    // Advances the time by deltaTime seconds and eases it; true while the time is below 1.
    bool Update(float deltaTime);

private:
    float _interpolatedValue = 0;
    float _time = 0;
    float _duration = 1;
    Easing::EaseType _easeType = Easing::EaseType::Linear;
    float _speed = 1;
    bool _isInitialized = false;
};
