/*
 * Hooks pass through Note() into a journal the probe does not own, so probes sharing one journal
 * record their calls in the order they happened.
 */
#pragma once
// A component that writes every lifecycle moment it gets into a journal, as "name:Moment".

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneNode.h"

using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(Journal* journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void EachFrame() override { Note("EachFrame"); }
    void LateFrame() override { Note("LateFrame"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void Quitting() override { Note("Quitting"); }
    // One hook yields two moments: for a probe named "a", true logs "a:Paused" and false
    // "a:Resumed".
    void Paused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }

private:
    void Note(const char* moment) { _journal->push_back(_name + ":" + moment); }
    // Must outlive the probe, since even Destroyed() writes to it.
    Journal* _journal;
    std::string _name;
};
