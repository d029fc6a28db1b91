// The floor for the tween phase: position tweens as plain records in one array, written into
// a flat array of positions, with the default ease (OutQuad). No handles, no nodes, no
// callbacks; the same sizes and the same per-frame progress as TweenBench.cpp.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/support/PerItem.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kDuration = 1e4f;
constexpr float kDistance = 1e3f;

struct Float3 {
    float x, y, z;
};

struct FlatTween {
    Float3 from, to;
    double begin;
    float duration;
    std::uint32_t target;  // index into the positions
};

float OutQuad(float t) {
    return t * (2 - t);
}

void BM_FlatTweenLoop(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Float3> positions(count);
    std::vector<FlatTween> tweens(count);
    for (std::size_t i = 0; i < count; ++i) {
        positions[i] = {static_cast<float>(i), 1, 2};
        tweens[i] = {
            positions[i], {positions[i].x + kDistance, 1, 2}, 0.0, kDuration, static_cast<std::uint32_t>(i)};
    }
    double now = kDuration / 4;  // where TweenBench.cpp measures
    for (auto _ : state) {
        now += kFrame;
        for (const FlatTween& t : tweens) {
            // The elapsed time in double, the progress in single precision, as the tween phase does.
            const float k = OutQuad(std::clamp(static_cast<float>(now - t.begin) / t.duration, 0.0f, 1.0f));
            positions[t.target] = {t.from.x + (t.to.x - t.from.x) * k, t.from.y + (t.to.y - t.from.y) * k,
                                   t.from.z + (t.to.z - t.from.z) * k};
        }
        benchmark::ClobberMemory();
    }
    ReportTimePerItem(state, static_cast<std::int64_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        if (positions[i].x <= tweens[i].from.x) {
            state.SkipWithError("a tweened position did not move");
            break;
        }
}
BENCHMARK(BM_FlatTweenLoop)->ArgName("tweens")->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
