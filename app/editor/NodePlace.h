#pragma once
// Where a built node comes from in the document: one of the document's own nodes, or a node
// brought in by one of its template instances, which the instance's overrides reach by an id
// ("slot3", or "sign/label" through a nested instance).

#include <string>

#include "app/editor/NodeKey.h"

struct NodePlace {
    NodeKey node;         // the document's node: the node itself, or the instance it is inside
    bool inside = false;  // inside the instance `node`, not `node` itself
    // For a node inside: the id the instance's overrides target it by; empty when no id reaches
    // it, and then it can be looked at but not changed from this file.
    std::string target;

    bool Editable() const { return !inside || !target.empty(); }
    bool operator==(const NodePlace&) const = default;
};
