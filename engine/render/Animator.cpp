/*
 * Keeps the playback clock of a set of named states: which one is current, how far it has run, and
 * the cross-fade from the one before. The state and parameter lists are built from the content
 * fields on first use and searched by name hash. Requests to play or fade first look up the
 * state's index, logging an unknown one, and then PlayIndex or StartFade resets the clock. While
 * enabled, the animator is listed with the render system, which calls Advance after each frame.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/SceneNode.h"

namespace {
// A state of length 0 would make every normalised time infinite.
constexpr float kMinStateLength = 1e-3f;
// CurrentStateName returns a reference, so its empty answer needs an object that outlives the
// call.
const std::string kNoState;

std::string Shown(int id, std::string_view name) {
    return name.empty() ? "#" + std::to_string(id) : std::string(name);
}
}  // namespace

// Const queries call this too, so whichever call comes first fills the lists. While _built is set,
// changes to the content fields that feed the lists are not picked up. Parameters start at 0.
void Animator::Build() const {
    if (_built) return;
    _states.clear();
    for (const std::string& name : states)
        _states.push_back({name, StringToHash(name), std::max(stateLength, kMinStateLength)});
    _parameters.clear();
    for (const std::string& name : floatParameters) _parameters.push_back({StringToHash(name), 0.0f});
    _built = true;
}

int Animator::IndexOf(int stateId) const {
    Build();
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].id == stateId) return static_cast<int>(i);
    return -1;
}

// The name serves only the log line; callers that have just an id pass an empty one, and the log
// then shows the number after a #.
int Animator::StateIndex(int stateId, std::string_view name) const {
    int index = IndexOf(stateId);
    if (index < 0) Log::Error("Animator of \"" + Node().Name() + "\" has no state " + Shown(stateId, name));
    return index;
}

Animator::Parameter* Animator::FindParameter(int id) {
    Build();
    for (Parameter& p : _parameters)
        if (p.id == id) return &p;
    return nullptr;
}

// Parameters are set every frame: one line tells the content mistake without flooding the log.
void Animator::ReportMissingParameter(int id, std::string_view name) {
    // One flag serves the whole animator, so a second missing parameter is not logged either.
    if (_reportedMissing) return;
    _reportedMissing = true;
    Log::Error("Animator of \"" + Node().Name() + "\" has no float parameter " + Shown(id, name));
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id)) {
        p->value = value;
    } else {
        ReportMissingParameter(id, {});
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    int id = StringToHash(name);
    if (Parameter* p = FindParameter(id)) {
        p->value = value;
    } else {
        ReportMissingParameter(id, name);
    }
}

// An unknown id reads as 0 without a log line, the same as a parameter that was not set yet;
// HasParameter tells the two apart.
float Animator::GetFloat(int id) const {
    Build();
    for (const Parameter& p : _parameters)
        if (p.id == id) return p.value;
    return 0;
}

bool Animator::HasParameter(int id) const {
    Build();
    return std::any_of(_parameters.begin(), _parameters.end(),
                       [id](const Parameter& p) { return p.id == id; });
}

// A negative index is a failed lookup and leaves playback as it was. Clearing _fadeFrom drops a
// fade in progress, so the switch is immediate.
void Animator::PlayIndex(int index, float normalizedTime) {
    if (index < 0) return;
    _current = index;
    _time = normalizedTime;
    _fadeFrom = -1;
}

void Animator::StartFade(int index, float seconds) {
    if (index < 0) return;
    // Written as a negation so that NaN also switches at once. A fade length of 0 would otherwise
    // reach the division in TransitionProgress.
    if (!(seconds > 0)) {
        PlayIndex(index, 0);
        return;
    }
    // The outgoing state must be saved before _current is overwritten. A fade begun during another
    // one starts from that one's target, and the state it was leaving is forgotten.
    _fadeFrom = _current;
    _current = index;
    _time = 0;
    _fadeElapsed = 0;
    _fadeLength = seconds;
}

void Animator::Play(int stateId, float normalizedTime) {
    PlayIndex(StateIndex(stateId, {}), normalizedTime);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    PlayIndex(StateIndex(StringToHash(state), state), normalizedTime);
}

void Animator::CrossFade(int stateId, float normalizedDuration) {
    int index = StateIndex(stateId, {});
    // The duration is a fraction of the target state's length: 0.25 into a state of 2 seconds
    // fades for 0.5 seconds. The index is checked here because it is used to read that length
    // before StartFade sees it.
    if (index >= 0) StartFade(index, normalizedDuration * _states[static_cast<std::size_t>(index)].length);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    int index = StateIndex(StringToHash(state), state);
    if (index >= 0) StartFade(index, normalizedDuration * _states[static_cast<std::size_t>(index)].length);
}

void Animator::CrossFadeInFixedTime(int stateId, float seconds) {
    // The duration is already in seconds, so no state length is needed and StartFade itself
    // ignores a failed lookup.
    StartFade(StateIndex(stateId, {}), seconds);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    StartFade(StateIndex(StringToHash(state), state), seconds);
}

int Animator::CurrentState() const {
    Build();
    return _states.empty() ? 0 : _states[static_cast<std::size_t>(_current)].id;
}

const std::string& Animator::CurrentStateName() const {
    Build();
    return _states.empty() ? kNoState : _states[static_cast<std::size_t>(_current)].name;
}

int Animator::PreviousState() const {
    // Needs no Build of its own, since a fade starts from a lookup that has already built the
    // lists.
    return IsInTransition() ? _states[static_cast<std::size_t>(_fadeFrom)].id : 0;
}

float Animator::TransitionProgress() const {
    return IsInTransition() ? std::min(_fadeElapsed / _fadeLength, 1.0f) : 1.0f;
}

const std::vector<Animator::State>& Animator::States() const {
    Build();
    return _states;
}

void Animator::Advance(float deltaTime) {
    Build();
    if (_states.empty()) return;
    // speed scales the state's clock and the fade alike. _time counts state lengths, so a step of
    // 0.5 in a state of length 2 adds 0.25; it is not wrapped here and runs on past 1.
    float step = deltaTime * speed;
    _time += step / _states[static_cast<std::size_t>(_current)].length;
    if (!IsInTransition()) return;
    _fadeElapsed += step;
    // The target became the current state when the fade began, so ending it only means forgetting
    // the old one.
    if (_fadeElapsed >= _fadeLength) _fadeFrom = -1;
}

void Animator::Fields(FieldVisitor& v) {
    v.Field("states", states);
    v.Field("floatParameters", floatParameters);
    v.Field("stateLength", stateLength);
    v.Field("speed", speed);
}

void Animator::Enabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Add(*this);
}

void Animator::Disabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Remove(*this);
}
