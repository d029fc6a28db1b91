#pragma once
// The moment the primitives record: scaled game time in seconds.

#include "platform/Time.h"

namespace CallTime {
inline float Now() {
    return static_cast<float>(Time::TimeSinceStart());
}
}  // namespace CallTime
