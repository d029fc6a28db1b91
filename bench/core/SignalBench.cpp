// Raising a signal to its listeners; the raise is all in headers, so the listeners' effect is
// what keeps the compiler from folding the loop away.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/PerItem.h"
#include "platform/Signal.h"

namespace {

struct Listener {
    std::uint64_t calls = 0;
    void On() { ++calls; }
};

void BM_SignalRaise(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    Signal<> signal;
    std::vector<SignalConnection> connections;
    for (Listener& l : listeners) connections.push_back(signal.Connect(&l, &Listener::On));
    const std::size_t before = HeapAllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(signal);
        signal.Raise();
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    ReportTimePerItem(state, static_cast<std::int64_t>(count));
    std::uint64_t calls = 0;
    for (const Listener& l : listeners) calls += l.calls;
    if (calls != state.iterations() * count)
        state.SkipWithError("not every listener was called once per raise");
}
BENCHMARK(BM_SignalRaise)->ArgName("listeners")->Arg(100);

}  // namespace
