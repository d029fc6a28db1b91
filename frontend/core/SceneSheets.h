#pragma once
// Images in the 3D scene drawn as flat sheets: the node's 1 x 1 rectangle in its local XY
// plane as a world matrix for the Plane mesh (which lies in XZ facing +Y), cut to the fill
// amount of a filled image: from the left, or from the bottom. A radial fill has no sheet of
// its own shape and is cut from the bottom too.

#include <optional>

#include "platform/Math.h"

class Image;

namespace frontend {

// The part of the rectangle that shows, in the node's local XY plane (corners at +-0.5).
struct SheetRect {
    Vec2 min{-0.5f, -0.5f};
    Vec2 max{0.5f, 0.5f};
};

// Nothing when nothing shows (a filled image at 0).
std::optional<SheetRect> VisibleSheet(const Image& image);

// The Plane mesh's transform onto `rect` of a node with world matrix `node`; its face is seen
// from the node's back, looking along the node's forward axis.
Mat4 SheetWorld(const Mat4& node, const SheetRect& rect);

}  // namespace frontend
