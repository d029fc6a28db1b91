#pragma once
// The rules of what a placed component is wired to: the references it cannot work without and
// the lists of places it fills, read by name through its Fields() declaration. Each finding
// names the field and where the file writes it.

#include <initializer_list>

#include "app/check/CheckContext.h"

// A reference field a component cannot work without, and what it is for (the finding reads
// "<field> is null; <why>"). A list must hold at least one entry (the loader refuses a null
// one).
struct Wire {
    const char* field;
    const char* why;
};

void CheckWires(CheckContext& check, const Component& component, const Placement& at,
                std::initializer_list<Wire> wires);

template <class T>
void CheckWiresOf(CheckContext& check, std::initializer_list<Wire> wires) {
    check.ForEachPlaced<T>(
        [&](const T& component, const Placement& at) { CheckWires(check, component, at, wires); });
}
