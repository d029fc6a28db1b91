#pragma once
// A node of an open document, known by the same key for as long as it exists: through edits that
// add, move or remove other nodes, and again when an undo brings it back. Keys are never reused
// within a document.

#include <cstdint>

struct NodeKey {
    std::uint32_t value = 0;  // 0: no node

    explicit operator bool() const { return value != 0; }
    auto operator<=>(const NodeKey&) const = default;
};
