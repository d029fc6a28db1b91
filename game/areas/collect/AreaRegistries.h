#pragma once
// The four area registries together, for what touches all of them at once.

namespace AreaRegistries {
// AICount back to 0 in every registered area, registry by registry: item collect, item drop,
// box collect, box drop. Whatever comes into play and makes drones choose again calls this
// right before it raises its unlock signal.
void ResetAICounts();
// Empties all four lists, in the same order; the level change calls it before the next level
// is built.
void ClearAreas();
}  // namespace AreaRegistries
