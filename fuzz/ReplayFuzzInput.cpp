/*
 * Parses the bytes as a recording, writes it out, parses that text again and compares the two
 * results. A recording that passes is then played into a fresh world, frame by frame. A refusal
 * that gives a reason is an ordinary result; a broken expectation goes to Finding, which aborts so
 * that the fuzzer sees a crash.
 */
#include "fuzz/ReplayFuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/replay/InputChannel.h"
#include "app/replay/InputRecording.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace {

// Enough frames to see presses, drags and keys applied; long recordings are parsed whole.
constexpr std::uint64_t kFramesFed = 120;

// Sizes are compared first, so the loops can index both lists. A field added to InputRecording
// must be added here, or its loss in the round trip goes unnoticed.
bool SameEvents(const InputRecording& a, const InputRecording& b) {
    if (a.events.size() != b.events.size() || a.checks.size() != b.checks.size()) return false;
    for (std::size_t i = 0; i < a.events.size(); ++i) {
        const InputEvent &x = a.events[i], &y = b.events[i];
        if (x.frame != y.frame || x.kind != y.kind || !(x.point == y.point) || x.key != y.key) return false;
    }
    for (std::size_t i = 0; i < a.checks.size(); ++i)
        if (a.checks[i].frame != b.checks[i].frame || a.checks[i].hash != b.checks[i].hash) return false;
    return a.seed == b.seed && a.contentHash == b.contentHash && a.frames == b.frames &&
           a.startSave == b.startSave && a.startPrefs == b.startPrefs && a.endHash == b.endHash;
}

// Never returns, so code after a failed check may rely on what was checked.
[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "replay fuzz: %s\n", what);
    std::abort();
}

}  // namespace

int LoadReplayFuzzInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RecordingParse parsed = ParseRecording(text, "fuzz");
    if (!parsed.recording) {
        if (parsed.error.empty()) Finding("a refused recording without a reason");
        return 0;
    }
    const InputRecording& recording = *parsed.recording;
    const RecordingParse again = ParseRecording(WriteRecording(recording), "rewritten");
    if (!again.recording) Finding("a recording that was read does not read back once written");
    if (!SameEvents(recording, *again.recording)) Finding("a recording changed in its round trip");

    engine::World world;
    engine::UISystem& ui = world.AddSystem<engine::UISystem>();
    InputChannel input(ui, nullptr);
    // Moves forward only, which relies on events being in frame order: with events at frames 0, 0
    // and 3, two are applied at frame 0 and the third waits for frame 3.
    std::size_t next = 0;
    for (std::uint64_t frame = 0; frame < kFramesFed && frame < recording.frames; ++frame) {
        input.SetFrame(frame);
        for (; next < recording.events.size() && recording.events[next].frame == frame; ++next)
            input.Apply(recording.events[next]);
        // The step follows the frame's events, so they act in that same frame; 120 frames make two
        // seconds.
        world.Step(1.0f / 60.0f);
    }
    return 0;
}
