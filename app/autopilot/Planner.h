#pragma once
// The autopilot's head: from what it sees, the next thing to do and where to stand for it.
// It keeps a goal until the goal is done or plainly not working (nothing changes while it
// stands there, or it never gets there), and then lets that place rest for a while, the way a
// player who found a drop area full goes and does something else before trying again.

#include <string>
#include <vector>

#include "app/autopilot/Sight.h"

enum class GoalKind { Wait, CollectItems, CollectBoxes, DeliverItems, DeliverBoxes, PickUpNote, PayZone };

struct Goal {
    GoalKind kind = GoalKind::Wait;
    // The area or zone the goal is about; none for a note or for waiting.
    Ref<SceneNode> place;
    // Where to stand (on the floor plane).
    Vec3 target;
    // Close enough to the target to count as there.
    float radius = 0.5f;
    // Whether to walk to the target at all (waiting stands still).
    bool walk = false;
};

class Planner {
public:
    // The goal to pursue now, given this look. `now` is game time in seconds.
    const Goal& Update(const Sight& sight, double now);
    const Goal& Current() const { return _goal; }
    // What the autopilot is trying, in words, for the log and the stuck report.
    const std::string& Intent() const { return _intent; }

private:
    struct Rest {
        Ref<SceneNode> place;
        Vec3 spot;
        double until = 0;
    };
    bool IsFinished(const Sight& sight, double now);
    Goal Choose(const Sight& sight, double now) const;
    void Begin(const Goal& goal, const Sight& sight, double now);
    void RestPlace(double seconds, double now);
    bool IsResting(const Ref<SceneNode>& place, double now) const;
    bool IsRestingSpot(Vec3 spot, double now) const;
    const PlaceSight* NearestOpen(const std::vector<PlaceSight>& places, const Sight& sight, double now,
                                  bool needsObjects) const;
    const ZoneSight* AffordableZone(const Sight& sight, double now) const;
    std::string Describe(const Sight& sight) const;

    Goal _goal;
    std::string _intent = "waiting for the level";
    double _since = 0;
    double _arrivedAt = -1;
    double _lastChange = 0;
    int _lastCarried = 0;
    std::optional<int> _lastWallet;
    // Something changed hands at the place since arriving there.
    bool _changedHere = false;
    std::vector<Rest> _resting;
};
