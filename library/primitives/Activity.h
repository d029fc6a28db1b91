#pragma once
// Something that is either running or not. It starts and stops only with the consent of every
// approver ("tryer") and tells its listeners when it does.
//
//   Activity<> run;                                   // no parameter
//   run.SetStartTryer(Delegate<bool()>(&stamina, &Stamina::HasSome));
//   run.AddStartListener(Delegate<void()>(&animator, &RunAnimation::Play));
//   run.TryStart();
//
//   Activity<Vec3> jump;                              // started with a parameter
//   jump.TryStart(direction);                         // approvers are asked with it
//
// An activity without a start approver never starts by TryStart (that is logged); without a
// stop approver it never stops by TryStop. ForceStart and ForceStop need no approval.

#include "library/primitives/ActivityBase.h"

template <class T = void>
class Activity : public ActivityBase<Delegate<bool(T)>> {
public:
    using ActivityTryerDelegate = Delegate<bool(T)>;

    // The argument of the last successful start.
    const T& Parameter() const { return _parameter; }

    // Does nothing while running; otherwise keeps the parameter and starts.
    void ForceStart(T newParameter) {
        if (this->IsActive()) return;
        _parameter = std::move(newParameter);
        this->Start();
    }

    // False while running, without a start approver, or when an approver refuses the parameter.
    bool TryStart(T newParameter) {
        if (this->IsActive()) return false;
        if (this->_startTryers.empty()) {
            this->WarnNoStartTryer();
            return false;
        }
        if (!this->Approve(this->_startTryers, newParameter)) return false;
        _parameter = std::move(newParameter);
        this->Start();
        return true;
    }

    // The stop approvers are asked with the current parameter.
    bool TryStop() {
        if (!this->IsActive() || this->_stopTryers.empty() || !this->Approve(this->_stopTryers, _parameter))
            return false;
        this->Stop();
        return true;
    }

private:
    T _parameter{};
};

template <>
class Activity<void> : public ActivityBase<Delegate<bool()>> {
public:
    using TryerDelegate = Delegate<bool()>;

    // Does nothing while running, unless `bypassState` starts it again (the listeners run again).
    void ForceStart(bool bypassState = false);
    // False while running (unless `bypassState`), without a start approver, or when one refuses.
    bool TryStart(bool bypassState = false);
    bool TryStop();
};
