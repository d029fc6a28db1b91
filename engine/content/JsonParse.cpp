/*
 * Parses text into a JSON value while a callback watches the parser's events for repeated keys.
 * The callback keeps a stack with one frame for each open object or array, from which it builds
 * the pointer of a repeated key. Repeated keys leave the value usable and are listed beside it; a
 * syntax error gives a discarded value and a single problem instead.
 */
#include "engine/content/JsonParse.h"

#include <functional>
#include <set>

namespace engine {
namespace {
using nlohmann::json;

// Tracks where the parser is, so a repeated key can be reported with its JSON pointer.
class KeyTracker {
public:
    explicit KeyTracker(std::vector<JsonProblem>& problems) : _problems(problems) {}

    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                _frames.push_back({event == json::parse_event_t::array_start, 0, {}, {}});
                break;
            case json::parse_event_t::key: {
                Frame& top = _frames.back();
                top.key = parsed.get<std::string>();
                // The key is stored in the frame first because Pointer reads it. In {"a": [1,
                // {"b": 2, "b": 3}]} the second "b" is reported at /a/1/b.
                if (!top.keys.insert(top.key).second)
                    _problems.push_back(
                        {Pointer().to_string(), "the key \"" + top.key + "\" is given twice"});
                break;
            }
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                // The closed container is itself an element of its parent, so its frame goes first
                // and the parent's index then advances.
                _frames.pop_back();
                ElementDone();
                break;
            case json::parse_event_t::value:
                ElementDone();
                break;
        }
        // Returning true keeps the value; false would make the parser drop it.
        return true;
    }

private:
    struct Frame {
        bool isArray;
        std::size_t index;
        std::string key;
        std::set<std::string> keys;
    };

    void ElementDone() {
        if (!_frames.empty() && _frames.back().isArray) ++_frames.back().index;
    }
    json::json_pointer Pointer() const {
        json::json_pointer p;
        for (const Frame& f : _frames) p = f.isArray ? p / f.index : p / f.key;
        return p;
    }

    std::vector<JsonProblem>& _problems;
    std::vector<Frame> _frames;
};

// "[json.exception.parse_error.101] parse error at line 2, ..." -> "parse error at line 2, ..."
std::string WithoutExceptionTag(const char* what) {
    std::string text = what;
    if (text.starts_with('[')) {
        if (std::size_t end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}
}  // namespace

ParsedJson ParseJson(std::string_view text) {
    ParsedJson out;
    KeyTracker tracker(out.problems);
    // The parser reports malformed text only by throwing; nothing else in the loader throws.
    try {
        // std::ref makes the parser call this tracker rather than a copy of it.
        out.value = json::parse(text.begin(), text.end(), std::ref(tracker));
    } catch (const json::exception& e) {
        out.value = json(json::value_t::discarded);
        out.problems.clear();
        out.problems.push_back({"", WithoutExceptionTag(e.what())});
    }
    return out;
}

}  // namespace engine
