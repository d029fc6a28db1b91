#pragma once
// A record with a field of every kind the data files carry.

#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "library/data/IData.h"
#include "platform/EaseCurve.h"
#include "platform/Fields.h"
#include "platform/Math.h"

enum class Mood { Calm, Busy, Tired };

struct Progress : IData {
    int level = 0;
    bool tutorialDone = false;
    float speed = 0;
    std::string name;
    Vec2 offset;
    Vec2Int cell;
    Vec3 position;
    Quat facing;
    ColorRGBA tint;
    EaseCurve ease = EaseCurve::Unset;
    Mood mood = Mood::Calm;
    std::vector<ColorRGBA> palette;
    std::vector<std::string> visited;

    static inline int initCalls = 0;
    // The thread that last visited the fields: where the file work ran.
    static inline std::thread::id visitedOn;

    void Init() override {
        ++initCalls;
        level = 1;
        name = "first run";
    }

    void Fields(FieldVisitor& v) {
        visitedOn = std::this_thread::get_id();
        v.Field("level", level);
        v.Field("tutorialDone", tutorialDone);
        v.Field("speed", speed);
        v.Field("name", name);
        v.Field("offset", offset);
        v.Field("cell", cell);
        v.Field("position", position);
        v.Field("facing", facing);
        v.Field("tint", tint);
        v.Field("ease", ease);
        v.Field("mood", mood);
        v.Field("palette", palette);
        v.Field("visited", visited);
    }

    auto Tie() const {
        return std::tie(level, tutorialDone, speed, name, offset, cell, position, facing, tint, ease, mood,
                        palette, visited);
    }
    friend bool operator==(const Progress& a, const Progress& b) { return a.Tie() == b.Tie(); }

    // Every field away from its default.
    static Progress Sample() {
        Progress p;
        p.level = -42;
        p.tutorialDone = true;
        p.speed = 0.1f;
        p.name = "Ann \"the packer\" \xc3\xa9\n";
        p.offset = {1.5f, -2.25f};
        p.cell = {-3, 2147483647};
        p.position = {1e-7f, 3.0e38f, -0.0f};
        p.facing = Quat::Euler({10, 20, 30});
        p.tint = {0.25f, 0.5f, 0.75f, 1.0f};
        p.ease = EaseCurve::OutBack;
        p.mood = Mood::Tired;
        p.palette = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}};
        p.visited = {"dock", "", "yard"};
        return p;
    }
};
