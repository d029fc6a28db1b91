#include "frontend/core/SceneSheets.h"

#include "platform/Image.h"

namespace frontend {

std::optional<SheetRect> VisibleSheet(const Image& image) {
    SheetRect rect;
    if (image.Type() != ImageType::Filled) return rect;
    const float fill = image.FillAmount();
    if (!(fill > 0)) return std::nullopt;
    if (image.Method() == FillMethod::Horizontal) {
        rect.max.x = rect.min.x + fill;
    } else {
        rect.max.y = rect.min.y + fill;
    }
    return rect;
}

Mat4 SheetWorld(const Mat4& node, const SheetRect& rect) {
    const Vec2 size = rect.max - rect.min;
    const Vec2 centre = (rect.min + rect.max) * 0.5f;
    // Columns: the plane's X along the node's X, its normal (Y) towards the node's back (-Z),
    // its Z along the node's Y. A rotation times a positive scale, so the winding is kept.
    const Mat4 onNode{{size.x, 0, 0, 0, 0, 0, -1, 0, 0, size.y, 0, 0, centre.x, centre.y, 0, 1}};
    return node * onNode;
}

}  // namespace frontend
