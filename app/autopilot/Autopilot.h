#pragma once
// Plays the game the way a person with a phone does: it looks at the screen (SceneView),
// decides what to do next (Planner), and acts only through the input channel: the joystick
// by finger (Steering) and taps on on-screen controls such as the win panel's "next level".
// It never calls the game and never changes the game's state.
//
//   Autopilot pilot(input);
//   for (...) { pilot.Play(gameSeconds); world.Step(dt); }

#include <string>

#include "app/autopilot/Planner.h"
#include "app/autopilot/SceneView.h"
#include "app/autopilot/Steering.h"
#include "platform/Camera.h"

class InputChannel;

class Autopilot {
public:
    explicit Autopilot(InputChannel& input) : _input(input), _steering(input) {}

    // This frame's input, handed over before the world steps the frame. `now` is game time.
    void Play(double now);
    // What it is trying to do, in words.
    const std::string& Intent() const { return _planner.Intent(); }
    // Where the player stood when it last looked.
    Vec3 PlayerPosition() const { return _sight.playerPosition; }

private:
    void Look(double now);
    bool TapNextLevel(double now);

    InputChannel& _input;
    SceneView _view;
    Sight _sight;
    Planner _planner;
    Steering _steering;
    Ref<Camera> _camera;
    std::uint64_t _frames = 0;
    bool _tapping = false;
    double _nextTapAt = 0;
};
