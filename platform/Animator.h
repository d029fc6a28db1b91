#pragma once
// The animation model of a node: named states and float parameters. The front end poses the
// model from the current state, its normalised time and, during a cross-fade, the state it
// fades from. Time runs with scaled game time times `speed`.
//
// Authored: the state names (the first is where the animator starts), the float parameters
// (all 0 at start) and one length for every state. Names are used through their ids:
//
//   static const int Speed = Animator::StringToHash("speed");
//   animator.SetFloat(Speed, 0.5f);
//   animator.CrossFade("StackTree", 0.1f);

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/StringId.h"

class Animator final : public Component {
public:
    struct State {
        std::string name;
        int id = 0;
        float length = 1;  // seconds
    };

    std::vector<std::string> states;
    std::vector<std::string> floatParameters;
    float stateLength = 1;  // [Limit: > 0] seconds, of every authored state
    float speed = 1;        // [Limit: >= 0] playback rate

    static constexpr int StringToHash(std::string_view name) { return StringToId(name); }

    // An unknown parameter is a content mistake: the first one is logged, and nothing changes.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    bool HasParameter(int id) const;

    // Jumps to the state at a normalised time (0 = its start). An unknown state is logged.
    void Play(int stateId, float normalizedTime = 0);
    void Play(std::string_view state, float normalizedTime = 0);
    // Fades into the state over `normalizedDuration` of the state's length; the state becomes
    // the current one at once and the state it leaves fades out.
    void CrossFade(int stateId, float normalizedDuration);
    void CrossFade(std::string_view state, float normalizedDuration);
    void CrossFadeInFixedTime(int stateId, float seconds);
    void CrossFadeInFixedTime(std::string_view state, float seconds);

    // The state playing, or being faded into; 0 and "" for an animator without states.
    int CurrentState() const;
    const std::string& CurrentStateName() const;
    // Time in the current state in lengths of it: 0.5 is halfway, 2.5 halfway through the third loop.
    float NormalizedTime() const { return _time; }
    bool IsInTransition() const { return _fadeFrom >= 0; }
    // The state being faded out, or 0 when there is no cross-fade.
    int PreviousState() const;
    // 0 at the start of the cross-fade, 1 when it is over.
    float TransitionProgress() const;
    const std::vector<State>& States() const;

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;
    // An engine moment like the lifecycle ones: the render service moves every live animator
    // on by the frame's scaled seconds, after EachFrame.
    void Advance(float deltaTime);

private:
    struct Parameter {
        int id;
        float value;
    };
    void Build() const;
    int IndexOf(int stateId) const;
    // The index of a state, or -1 after logging it; `name` may be empty, then the id is shown.
    int StateIndex(int stateId, std::string_view name) const;
    Parameter* FindParameter(int id);
    void ReportMissingParameter(int id, std::string_view name);
    void PlayIndex(int index, float normalizedTime);
    void StartFade(int index, float seconds);

    mutable std::vector<State> _states;
    mutable std::vector<Parameter> _parameters;
    mutable bool _built = false;
    int _current = 0;    // index into _states
    int _fadeFrom = -1;  // index, or -1 when not fading
    float _time = 0;
    float _fadeElapsed = 0;
    float _fadeLength = 0;
    bool _reportedMissing = false;
};
