#pragma once
// The library tests' record: a field of every kind the data files carry, and what the
// controller's own calls leave behind.

#include <thread>

#include "library/data/IData.h"
#include "tests/support/EveryValueKind.h"

struct Progress : IData, EveryValueKind {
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
        ValueFields(v);
    }

    static Progress Sample() {
        Progress p;
        static_cast<EveryValueKind&>(p) = EveryValueKind::Sample();
        return p;
    }
};
