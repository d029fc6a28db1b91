/*
 * Writes an input recording as lines of text and reads it back, refusing text that departs from
 * the format. WriteRecording puts the header lines first, then events and checks merged by frame,
 * then the end hash; Reader takes them in that same order and stops at the first problem with a
 * label and line number. Both sides use the kKinds table, so event names and argument counts
 * agree. A change to the layout has to be made in the writer and the reader together.
 */
#include "app/replay/InputRecording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/cli/CommandLine.h"
#include "app/cli/OutputFile.h"
#include "app/replay/StoreValues.h"
#include "app/replay/WorldHash.h"

namespace {

struct KindName {
    InputEvent::Kind kind;
    std::string_view name;
    int arguments;  // numbers after the name
};
// Looked up by kind or by name, so the order of rows does not matter. The single argument of the
// key events is the key's number; the pairs are a point or the stick's axes.
constexpr std::array<KindName, 6> kKinds = {{
    {InputEvent::Kind::Press, "press", 2},
    {InputEvent::Kind::Move, "move", 2},
    {InputEvent::Kind::Release, "release", 0},
    {InputEvent::Kind::KeyDown, "keydown", 1},
    {InputEvent::Kind::KeyUp, "keyup", 1},
    {InputEvent::Kind::Stick, "stick", 2},
}};

// Null for a name that is not in the table, which the reader reports as an unknown event.
const KindName* FindKind(std::string_view name) {
    for (const KindName& k : kKinds)
        if (k.name == name) return &k;
    return nullptr;
}
const KindName& KindOf(InputEvent::Kind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

// Shortest text that reads back to the same float, so a replay feeds the very same bits.
std::string FloatText(float value) {
    // The shortest form of a float, sign and exponent included, fits well within 32 characters.
    // The text does not depend on the locale.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

// Splits one line into words separated by single spaces; the reader is strict on purpose:
// a recording is written by this program, never by hand.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The bound includes line.size(), so a trailing space gives an empty last word: "5 release "
    // becomes three words and fails the count of two. A double space gives an empty word in the
    // middle, and an empty line gives one empty word.
    while (start <= line.size()) {
        std::size_t space = line.find(' ', start);
        if (space == std::string_view::npos) space = line.size();
        words.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// Succeeds only when the whole text is one number that fits T: "12x" stops at the x and fails, as
// do an empty text, a leading space, a plus sign and a value out of range. An unsigned T refuses a
// minus sign as well. The base is used for integers only, and hex comes without a 0x prefix.
template <class T>
bool Number(std::string_view text, T& out, int base = 10) {
    const char* end = text.data() + text.size();
    std::from_chars_result r{};
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(text.data(), end, out);
    else
        r = std::from_chars(text.data(), end, out, base);
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

// Keeps a view of the text and a reference to the label, so both must outlive it. It moves forward
// only, so one Reader serves one Parse.
class Reader {
public:
    Reader(std::string_view text, const std::string& label) : _text(text), _label(label) {}

    // Fills r step by step and gives it out only at a correct end line; any other way out returns
    // no recording and one message.
    RecordingParse Parse() {
        InputRecording r;
        // For a version that is a number but not the current one, the check leaves a more exact
        // message in _problem, which Fail prefers to the text passed to it.
        if (!Header("packyard-recording", [&](std::string_view v) {
                int version = 0;
                if (!Number(v, version)) return false;
                if (version == 1)
                    _problem =
                        "format version 1 does not hold the save and preferences the run started from; record the run again with this build";
                else if (version != InputRecording::FormatVersion)
                    _problem = "format version " + std::string(v) + ", this build reads version " +
                               std::to_string(InputRecording::FormatVersion);
                return version == InputRecording::FormatVersion;
            }))
            return Fail("expected \"packyard-recording 2\"");
        if (!Header("seed", [&](std::string_view v) { return Number(v, r.seed); }))
            return Fail("expected \"seed N\"");
        // Sixteen hex digits fill 64 bits exactly. The length is tested apart because Number would
        // take fewer digits too.
        if (!Header("content",
                    [&](std::string_view v) { return v.size() == 16 && Number(v, r.contentHash, 16); }))
            return Fail("expected \"content <16 hex digits>\"");
        if (!Header("frames", [&](std::string_view v) { return Number(v, r.frames); }))
            return Fail("expected \"frames N\"");
        if (r.frames > CommandLine::MaxFrames)
            return Fail("frames " + std::to_string(r.frames) + " is more than the " +
                        std::to_string(CommandLine::MaxFrames) +
                        " frames of a week of game time, the longest run");
        if (!StoreLine("save", r.startSave))
            return Fail("expected \"save <the save store's values as JSON>\"");
        if (!StoreLine("prefs", r.startPrefs))
            return Fail("expected \"prefs <the preferences' values as JSON>\"");

        // Starting at 0 allows events in the first frame. Equal frames are fine, as several events
        // can go into one.
        std::uint64_t lastFrame = 0;
        std::string_view line;
        while (NextLine(line)) {
            const std::vector<std::string_view> w = Words(line);
            // Tested before the frame number is read, because an end line has none.
            if (w.size() == 2 && w[0] == "end") {
                if (w[1].size() != 16 || !Number(w[1], r.endHash, 16))
                    return Fail("expected \"end <16 hex digits>\"");
                // The division drops a last stretch that is too short: with a spacing of 100, 250
                // frames call for two checks, at 100 and 200.
                if (const std::uint64_t due = r.frames / InputRecording::FramesPerCheck;
                    r.checks.size() != due)
                    return Fail("the recording ends after " + std::to_string(r.checks.size()) +
                                " check line(s), but its " + std::to_string(r.frames) + " frames have " +
                                std::to_string(due) + " (one every " +
                                std::to_string(InputRecording::FramesPerCheck) + " frames)");
                // The newline that closes the end line does not count as another line, but an
                // empty line after it does and is refused.
                if (NextLine(line)) return Fail("nothing may follow the end line");
                return {std::move(r), {}};
            }
            std::uint64_t frame = 0;
            // The size test also guards the uses of w[1] below.
            if (w.size() < 2 || !Number(w[0], frame))
                return Fail("expected \"<frame> <event> ...\" or \"end <hash>\"");
            if (frame < lastFrame)
                return Fail("frames must not go back (" + std::to_string(frame) + " after " +
                            std::to_string(lastFrame) + ")");
            // Events go into frames 0 to frames - 1. A check may also carry the number frames,
            // since it is taken after a frame ran: with 100 frames the last event can be at 99 and
            // the last check at 100.
            if (frame >= r.frames && !(w[1] == "check" && frame == r.frames))
                return Fail("frame " + std::to_string(frame) + " is past the recording's " +
                            std::to_string(r.frames) + " frames");
            lastFrame = frame;
            if (w[1] == "check") {
                FrameHash check{frame, 0};
                if (w.size() != 3 || w[2].size() != 16 || !Number(w[2], check.hash, 16))
                    return Fail("expected \"<frame> check <16 hex digits>\"");
                // A check out of its place would never be compared; the replay must not pass
                // over it, nor over one left out.
                const std::uint64_t due = (r.checks.size() + 1) * InputRecording::FramesPerCheck;
                if (frame != due)
                    return Fail("a check at frame " + std::to_string(frame) +
                                ", where the next is due at frame " + std::to_string(due) + " (one every " +
                                std::to_string(InputRecording::FramesPerCheck) + " frames)");
                r.checks.push_back(check);
                continue;
            }
            const KindName* kind = FindKind(w[1]);
            if (!kind) return Fail("unknown event \"" + std::string(w[1]) + "\"");
            // The two words before the arguments are the frame and the name, so a press has four
            // words and a release two.
            if (static_cast<int>(w.size()) != 2 + kind->arguments)
                return Fail("\"" + std::string(kind->name) + "\" takes " + std::to_string(kind->arguments) +
                            " number(s)");
            InputEvent e{frame, kind->kind, {}, Key::Count};
            if (kind->kind == InputEvent::Kind::KeyDown || kind->kind == InputEvent::Kind::KeyUp) {
                int key = -1;
                // Key::Count itself is refused: it is one past the last key and marks events
                // without one. The range is checked before the cast, so e.key always names a key
                // here.
                if (!Number(w[2], key) || key < 0 || key >= static_cast<int>(Key::Count))
                    return Fail("unknown key \"" + std::string(w[2]) + "\"");
                e.key = static_cast<Key>(key);
            } else if (kind->arguments == 2) {
                // The number parser accepts "inf" and "nan", so finiteness needs its own test.
                if (!Number(w[2], e.point.x) || !Number(w[3], e.point.y) || !std::isfinite(e.point.x) ||
                    !std::isfinite(e.point.y))
                    return Fail("expected two finite numbers after \"" + std::string(kind->name) + "\"");
            }
            r.events.push_back(e);
        }
        // Reached when the text runs out first, so a file cut off between two lines is refused
        // rather than played as a shorter run.
        return Fail("the recording ends without its \"end <hash>\" line (cut short?)");
    }

private:
    // "<name> <JSON object>": the rest of the line, kept in its canonical form.
    bool StoreLine(std::string_view name, std::string& out) {
        std::string_view line;
        if (!NextLine(line) || !line.starts_with(name) || line.size() <= name.size() ||
            line[name.size()] != ' ')
            return false;
        std::optional<std::string> values = CanonicalStoreValues(line.substr(name.size() + 1));
        if (!values) return false;
        out = std::move(*values);
        return true;
    }

    // Reads the next line and accepts it only as exactly two words, the name and a value that
    // check approves. The line is used up even when this fails, so the message carries its number.
    template <class Check>
    bool Header(std::string_view name, Check check) {
        std::string_view line;
        if (!NextLine(line)) return false;
        const std::vector<std::string_view> w = Words(line);
        return w.size() == 2 && w[0] == name && check(w[1]);
    }

    // Accepts a last line without a newline: _at then lands past the end of the text, which the
    // first test covers. A carriage return stays part of the line, so it makes a number in front
    // of it fail.
    bool NextLine(std::string_view& line) {
        if (_at >= _text.size()) return false;
        std::size_t end = _text.find('\n', _at);
        if (end == std::string_view::npos) end = _text.size();
        line = _text.substr(_at, end - _at);
        _at = end + 1;
        ++_line;
        return true;
    }

    // Names the line read last, counted from 1; for a text without lines the number is 0.
    RecordingParse Fail(const std::string& expected) {
        return {std::nullopt,
                _label + ":" + std::to_string(_line) + ": " + (_problem.empty() ? expected : _problem)};
    }

    std::string_view _text;
    const std::string& _label;
    std::size_t _at = 0;
    int _line = 0;
    std::string _problem;
};

}  // namespace

std::string WriteRecording(const InputRecording& r) {
    std::string out = "packyard-recording " + std::to_string(InputRecording::FormatVersion) + "\n";
    out += "seed " + std::to_string(r.seed) + "\n";
    out += "content " + HashText(r.contentHash) + "\n";
    out += "frames " + std::to_string(r.frames) + "\n";
    // Both stores' texts go in as they are and must hold no newline, because the reader takes each
    // from a single line.
    out += "save " + r.startSave + "\n";
    out += "prefs " + r.startPrefs + "\n";
    // Events and checks merged in frame order; at one frame the checks (taken after the frame
    // ran) come after the events fed into it.
    std::size_t c = 0;
    // Writes the checks below the given frame that are not out yet; c moves on between calls, so
    // each is written once. Events and checks must already be in frame order, as nothing here
    // sorts them. With a check and an event both at 100, the event's call leaves the check
    // waiting, and a later frame's call writes it after the event.
    auto flushChecksBefore = [&](std::uint64_t frame) {
        for (; c < r.checks.size() && r.checks[c].frame < frame; ++c)
            out += std::to_string(r.checks[c].frame) + " check " + HashText(r.checks[c].hash) + "\n";
    };
    for (const InputEvent& e : r.events) {
        flushChecksBefore(e.frame);
        const KindName& kind = KindOf(e.kind);
        out += std::to_string(e.frame) + " " + std::string(kind.name);
        if (kind.arguments == 2) out += " " + FloatText(e.point.x) + " " + FloatText(e.point.y);
        if (kind.arguments == 1) out += " " + std::to_string(static_cast<int>(e.key));
        out += "\n";
    }
    // One more than frames, because the test is a strict less-than and a check may stand at frames
    // itself.
    flushChecksBefore(r.frames + 1);
    out += "end " + HashText(r.endHash) + "\n";
    return out;
}

// The label only opens the error messages, in the form label:line: problem.
RecordingParse ParseRecording(std::string_view text, const std::string& label) {
    return Reader(text, label).Parse();
}

std::string SaveRecording(const InputRecording& recording, const std::filesystem::path& file) {
    return WriteOutputFile(file, WriteRecording(recording));
}

// Each failure, from a missing file to a bad line, comes back as an error text that begins with
// the path.
RecordingParse LoadRecording(const std::filesystem::path& file) {
    const std::string label = file.generic_string();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return {std::nullopt, label + ": cannot be read (" + ec.message() + ")"};
    // Tested from the file's size alone, before the file is opened, so an oversized one is never
    // read into memory.
    if (size > InputRecording::MaxFileBytes)
        return {std::nullopt, label + ": " + std::to_string(size) + " bytes is larger than any recording"};
    // Binary mode hands the parser the bytes as they are on disk, without line ending translation.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An open that failed leaves the stream in a failed state without end of file, and this test
    // reports it.
    if (!in && !in.eof()) return {std::nullopt, label + ": cannot be read"};
    return ParseRecording(bytes.str(), label);
}
