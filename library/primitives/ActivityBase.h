#pragma once
// What both kinds of Activity share: whether it runs, its start and stop listeners, the times
// of the last start and stop, and its approvers. `Tryer` is the approver's delegate type.

#include <vector>

#include "library/primitives/CallTime.h"
#include "library/primitives/CallbackList.h"
#include "library/primitives/Delegate.h"
#include "platform/Log.h"

template <class Tryer>
class ActivityBase {
public:
    using Callback = Delegate<void()>;

    bool IsActive() const { return _isActive; }
    // Scaled time of the last start that had start listeners.
    float LastStartTime() const { return _lastStartTime; }
    // Scaled time of the last stop that had stop listeners.
    float LastEndTime() const { return _lastEndTime; }

    void AddStartListener(Callback callback) { _startCallbacks.Add(std::move(callback)); }
    void RemoveStartListener(const Callback& callback) { _startCallbacks.Remove(callback); }
    void AddStopListener(Callback callback) { _stopCallbacks.Add(std::move(callback)); }
    void RemoveStopListener(const Callback& callback) { _stopCallbacks.Remove(callback); }

    // Replaces every start (stop) approver by the parts of `tryer`; an empty one removes them all.
    void SetStartTryer(const Tryer& tryer) { _startTryers = tryer.InvocationList(); }
    void SetStopTryer(const Tryer& tryer) { _stopTryers = tryer.InvocationList(); }

    // Stops without asking; a stopped activity stays as it is.
    void ForceStop() {
        if (_isActive) Stop();
    }

protected:
    ActivityBase() = default;

    void Start() {
        _isActive = true;
        if (_startCallbacks.IsEmpty()) return;
        _startCallbacks.Call();
        _lastStartTime = CallTime::Now();
    }

    void Stop() {
        _isActive = false;
        if (_stopCallbacks.IsEmpty()) return;
        _stopCallbacks.Call();
        _lastEndTime = CallTime::Now();
    }

    static void WarnNoStartTryer() {
        // The platform log has no warning level; this warning goes out as an error to be seen.
        Log::Error(
            "[Activity] - You tried to start an activity which has no tryer (if no one checks if the activity can start, it won't start).");
    }

    // Asks each approver in the order of registration; the first that says no ends the asking.
    template <class... Args>
    static bool Approve(const std::vector<Tryer>& approvers, const Args&... args) {
        for (const Tryer& approver : approvers)
            if (!approver(args...)) return false;
        return true;
    }

    std::vector<Tryer> _startTryers;
    std::vector<Tryer> _stopTryers;

private:
    CallbackList<> _startCallbacks;
    CallbackList<> _stopCallbacks;
    float _lastStartTime = 0;
    float _lastEndTime = 0;
    bool _isActive = false;
};
