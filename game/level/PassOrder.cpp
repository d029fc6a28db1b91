/*
 * Packs a pass into one decimal integer, unpacks it only if its levels are a permutation of 1 to
 * the pass length, and derives the current place from the counter. Cycle() has one remainder more
 * than the pass has levels, and that one means the pass is over.
 */
#include "game/level/PassOrder.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kBase = 10;
}  // namespace

PassOrder::PassOrder(std::vector<int> levels, int completed) : _levels(std::move(levels)) {
    _tie = completed % Cycle();
    if (_tie < 0) _tie += Cycle();
}

std::optional<PassOrder> PassOrder::Decode(int stored, int passLength) {
    if (!Fits(passLength) || stored <= 0) return std::nullopt;
    const int tie = stored % kBase;
    std::vector<int> levels;
    for (int rest = stored / kBase; rest > 0; rest /= kBase) levels.push_back(rest % kBase);
    std::reverse(levels.begin(), levels.end());
    if (static_cast<int>(levels.size()) != passLength || tie > passLength) return std::nullopt;
    std::vector<bool> seen(static_cast<std::size_t>(passLength) + 1, false);
    for (int level : levels) {
        if (level < 1 || level > passLength || seen[static_cast<std::size_t>(level)]) return std::nullopt;
        seen[static_cast<std::size_t>(level)] = true;
    }
    PassOrder pass(std::move(levels), 0);
    pass._tie = tie;
    return pass;
}

int PassOrder::Encode() const {
    int value = 0;
    // At most eight levels and the tie, so up to 876543218, which fits a 32-bit int; callers check
    // Fits first.
    for (int level : _levels) value = value * kBase + level;
    return value * kBase + _tie;
}

std::optional<int> PassOrder::PositionAt(int completed) const {
    // For 3122, counter 6 gives 0, 8 gives -2 and so 2, and 9 gives 3, past the end.
    int position = (completed % Cycle() - _tie) % Cycle();
    if (position < 0) position += Cycle();
    if (position >= static_cast<int>(_levels.size())) return std::nullopt;
    return position;
}
