#pragma once
// One field of every plain value kind a record can declare, for the tests of each place that
// keeps records on disk (the save store, the library's binary and JSON data files): the same
// awkward values must come back from every one of them.

#include <string>
#include <tuple>
#include <vector>

#include "platform/EaseCurve.h"
#include "platform/Fields.h"
#include "platform/Math.h"

enum class Mood { Calm, Busy, Tired };

struct EveryValueKind {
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

    void ValueFields(FieldVisitor& v) {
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
    friend bool operator==(const EveryValueKind& a, const EveryValueKind& b) { return a.Tie() == b.Tie(); }

    // Every field away from its default, with the awkward values: the float nearest 0.1, a
    // negative zero, the largest float, a denormal-adjacent tiny one, the extreme integers,
    // quotes, a line break and non-ASCII text, an empty string in a list.
    static EveryValueKind Sample() {
        EveryValueKind s;
        s.level = -42;
        s.tutorialDone = true;
        s.speed = 0.1f;
        s.name = "Ann \"the packer\" \xc3\xa9\n";
        s.offset = {-0.0f, 3.40282347e38f};
        s.cell = {-2147483647 - 1, 2147483647};
        s.position = {1e-7f, -2.25f, 1e-30f};
        s.facing = Quat::Euler({10, 20, 30});
        s.tint = {0.25f, 0.5f, 0.75f, 1.0f};
        s.ease = EaseCurve::OutBack;
        s.mood = Mood::Tired;
        s.palette = {{1, 0, 0, 1}, {0, 0.5f, 1, 0.25f}};
        s.visited = {"dock", "", "yard"};
        return s;
    }
};
