#include "frontend/core/KeyboardStick.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

// The push of one steering key; zero for keys that do not steer.
Vec2 PushOf(Key key) {
    switch (key) {
        case Key::W:
        case Key::Up:
            return {0, 1};
        case Key::S:
        case Key::Down:
            return {0, -1};
        case Key::A:
        case Key::Left:
            return {-1, 0};
        case Key::D:
        case Key::Right:
            return {1, 0};
        default:
            return {};
    }
}

}  // namespace

bool KeyboardStick::Set(Key key, bool down) {
    const Vec2 push = PushOf(key);
    if (push.x == 0 && push.y == 0) return false;
    _held.set(static_cast<std::size_t>(key), down);
    return true;
}

Vec2 KeyboardStick::Axes() const {
    Vec2 sum{};
    for (std::size_t i = 0; i < _held.size(); ++i) {
        if (!_held[i]) continue;
        const Vec2 push = PushOf(static_cast<Key>(i));
        sum.x += push.x;
        sum.y += push.y;
    }
    // W and Up together are one push, not two.
    sum.x = std::clamp(sum.x, -1.0f, 1.0f);
    sum.y = std::clamp(sum.y, -1.0f, 1.0f);
    const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y);
    return length > 1 ? Vec2{sum.x / length, sum.y / length} : sum;
}

}  // namespace frontend
