#include "frontend/core/SceneLabels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/UISystem.h"
#include "frontend/core/PlainText.h"
#include "frontend/core/SceneLabelDepth.h"
#include "frontend/core/ScreenBounds.h"
#include "platform/Camera.h"
#include "platform/Ray.h"
#include "platform/SceneNode.h"
#include "platform/TextLabel.h"

namespace frontend {
namespace {

constexpr float kInvisible = 0.004f;
// A plate reaches this share of a line beyond the text's sides, and above and below it.
constexpr float kPlateSide = 0.32f;
constexpr float kPlateEnd = 0.06f;
constexpr float kPlateCorner = 0.3f;
// A label a kept label covers fades by this times the share covered: gone at a quarter.
constexpr float kCoveredFade = 4.0f;
// A plate stays this far in front of the floor it is drawn over, world units.
constexpr float kFloorClearance = 0.1f;
constexpr ColorRGBA kDarkPlate{0.08f, 0.09f, 0.12f, 0.62f};
constexpr ColorRGBA kLightPlate{1.0f, 1.0f, 1.0f, 0.78f};

// The warehouse's floor: the ground every level stands on.
const Plane kFloor(Vec3::Up(), Vec3{});

float Luminance(ColorRGBA c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

std::size_t LineCount(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// How much of `plate` lies under `other`, as a share of its area.
float CoveredShare(const Rect& plate, const Rect& other) {
    const float w = std::min(plate.x + plate.width, other.x + other.width) - std::max(plate.x, other.x);
    const float h = std::min(plate.y + plate.height, other.y + other.height) - std::max(plate.y, other.y);
    const float area = plate.width * plate.height;
    return w > 0 && h > 0 && area > 0 ? w * h / area : 0.0f;
}

void Store(float (&out)[4], float a, float b, float c, float d) {
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
}

}  // namespace

void SceneLabels::Clear() {
    _quads.clear();
    _placed.clear();
}

std::optional<SceneLabels::Pending> SceneLabels::Measure(const TextLabel& label, const Camera& camera,
                                                         Vec2 size, const GlyphAtlas& atlas) {
    if (!(label.Alpha() > kInvisible)) return std::nullopt;
    PlainText(label.Text(), _text);
    if (_text.empty()) return std::nullopt;
    const Vec3 at = camera.WorldToScreenPoint(label.Node().Position());
    if (at.z <= camera.nearClipPlane) return std::nullopt;
    // Scene text sizes are hundredths of a world unit per line; seen `at.z` away, one world
    // unit spans this many pixels.
    const float fov = camera.fieldOfView * std::numbers::pi_v<float> / 180.0f;
    const float pixelsPerUnit = size.y / (2.0f * at.z * std::tan(fov * 0.5f));
    const float line =
        std::clamp(label.FontSize() * 0.01f * pixelsPerUnit, kSmallestLine * size.y, kLargestLine * size.y);
    const std::size_t lines = LineCount(_text);
    float width = 0;
    for (std::size_t begin = 0; begin <= _text.size();) {
        const std::size_t end = std::min(_text.find('\n', begin), _text.size());
        width = std::max(width, atlas.LineWidth(std::string_view(_text).substr(begin, end - begin)));
        begin = end + 1;
    }
    width *= atlas.PixelHeight() > 0 ? line / atlas.PixelHeight() : 0.0f;
    const float height = line * static_cast<float>(lines);
    const float plateWidth = width + 2 * kPlateSide * line, plateHeight = height + 2 * kPlateEnd * line;
    float left = at.x - plateWidth * 0.5f;
    if (label.Alignment() == TextAlignment::Left) left = at.x - kPlateSide * line;
    if (label.Alignment() == TextAlignment::Right) left = at.x - plateWidth + kPlateSide * line;
    const Rect authored{left, at.y - plateHeight * 0.5f, plateWidth, plateHeight};
    return Pending{&label, 0, 0, authored, line, at.z, pixelsPerUnit, lines, 0, 0};
}

bool SceneLabels::AnyVisible(engine::UISystem& ui, const Camera& camera, Vec2Int screen, HudBand& band,
                             const GlyphAtlas& atlas) {
    const Vec2 size{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    std::optional<float> hudBottom;
    ui.CollectSceneLabels(_labels);
    for (const TextLabel* label : _labels) {
        const std::optional<Pending> measured = Measure(*label, camera, size, atlas);
        if (!measured) continue;
        const bool reachesTheBand =
            measured->plate.y + measured->plate.height > size.y * (1 - kHudBandMostShare);
        if (reachesTheBand && !hudBottom) hudBottom = band.Measure(ui, size);
        // Off the character a label may fade to a quarter, never out: only the band and the
        // screen's edges decide whether it is drawn.
        const LabelPlace place =
            PlaceLabel(measured->plate, {size, reachesTheBand ? *hudBottom : size.y, std::nullopt, {}});
        if (place.alpha * label->Alpha() > kInvisible) return true;
    }
    return false;
}

void SceneLabels::Build(const engine::UISystem& ui, const Camera& camera, Vec2Int screen, float hudBottom,
                        const SceneNode* character, const GlyphAtlas& atlas) {
    Clear();
    _pending.clear();
    _texts.clear();
    const Vec2 size{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    const std::optional<Rect> characterRect =
        character ? ScreenBoundsOf(*character, camera) : std::optional<Rect>();
    ui.CollectSceneLabels(_labels);
    for (const TextLabel* label : _labels) {
        std::optional<Pending> measured = Measure(*label, camera, size, atlas);
        if (!measured) continue;
        measured->textBegin = _texts.size();
        _texts += _text;
        measured->textEnd = _texts.size();
        _pending.push_back(*measured);
    }
    // Each label is placed knowing where the others would be unmoved.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        _others.clear();
        for (std::size_t j = 0; j < _pending.size(); ++j)
            if (j != i) _others.push_back(_pending[j].plate);
        Place(_pending[i], camera, {size, hudBottom, characterRect, _others});
    }
    Declutter();
    std::erase_if(_pending, [](const Pending& p) { return !(p.alpha > kInvisible); });
    // Farthest first, so a nearer label's plate lies over a farther one's text.
    std::sort(_pending.begin(), _pending.end(),
              [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
    for (const Pending& p : _pending) {
        AddQuads(p, atlas);
        _placed.push_back({p.label, p.plate, p.alpha});
    }
}

void SceneLabels::Declutter() {
    std::sort(_pending.begin(), _pending.end(), [](const Pending& a, const Pending& b) {
        const float sizeA = a.label->FontSize(), sizeB = b.label->FontSize();
        return sizeA != sizeB ? sizeA > sizeB : a.viewDepth < b.viewDepth;
    });
    _others.clear();
    for (Pending& p : _pending) {
        if (!(p.alpha > kInvisible)) continue;
        float covered = 0;
        for (const Rect& kept : _others) covered = std::max(covered, CoveredShare(p.plate, kept));
        p.alpha *= std::clamp(1 - kCoveredFade * covered, 0.0f, 1.0f);
        if (p.alpha > kInvisible) _others.push_back(p.plate);
    }
}

void SceneLabels::Place(Pending& p, const Camera& camera, const LabelSurroundings& around) {
    const LabelPlace place = PlaceLabel(p.plate, around);
    p.plate = place.rect;
    p.alpha = p.label->Alpha() * place.alpha;
    // The depth goes with the label's own size in the world, whatever size it is drawn at.
    float margin = SceneLabelMargin(p.lineHeight / p.pixelsPerUnit, p.lines);
    // A plate moved down the screen, or reaching low, lies over floor nearer the camera than
    // its anchor: it stays in front of the floor under its lowest row.
    const Ray down = camera.ScreenPointToRay({p.plate.Center().x, p.plate.y});
    if (float enter = 0; kFloor.Raycast(down, enter)) {
        const float floorDepth = camera.WorldToScreenPoint(down.GetPoint(enter)).z;
        margin = std::max(margin, p.viewDepth - (floorDepth - kFloorClearance));
    }
    p.depth = SceneLabelDepth(camera, p.viewDepth, margin);
}

void SceneLabels::AddQuads(const Pending& p, const GlyphAtlas& atlas) {
    const ColorRGBA text = p.label->Color();
    ColorRGBA plate = Luminance(text) > 0.5f ? kDarkPlate : kLightPlate;
    plate.a *= p.alpha;
    LabelQuad q{};
    Store(q.rect, p.plate.x, p.plate.y, p.plate.x + p.plate.width, p.plate.y + p.plate.height);
    Store(q.color, plate.r, plate.g, plate.b, plate.a);
    q.depth = p.depth;
    q.plate = 1;
    q.radius = std::min(kPlateCorner * p.lineHeight, p.plate.height * 0.5f);
    _quads.push_back(q);

    const float scale = atlas.PixelHeight() > 0 ? p.lineHeight / atlas.PixelHeight() : 0.0f;
    const std::string_view all = std::string_view(_texts).substr(p.textBegin, p.textEnd - p.textBegin);
    const float blockWidth = p.plate.width - 2 * kPlateSide * p.lineHeight;
    float top = p.plate.y + p.plate.height - kPlateEnd * p.lineHeight;
    for (std::size_t begin = 0; begin <= all.size();) {
        const std::size_t end = std::min(all.find('\n', begin), all.size());
        const std::string_view line = all.substr(begin, end - begin);
        const float lineWidth = atlas.LineWidth(line) * scale;
        float pen = p.plate.x + kPlateSide * p.lineHeight;
        if (p.label->Alignment() == TextAlignment::Center) pen += (blockWidth - lineWidth) * 0.5f;
        if (p.label->Alignment() == TextAlignment::Right) pen += blockWidth - lineWidth;
        const float baseline = top - atlas.Ascent() * scale;
        for (std::size_t at = 0; at < line.size();) {
            const Glyph* g = atlas.Find(NextCodepoint(line, at));
            if (!g) continue;
            if (g->x1 > g->x0) {
                LabelQuad glyph{};
                Store(glyph.rect, pen + g->x0 * scale, baseline - g->y1 * scale, pen + g->x1 * scale,
                      baseline - g->y0 * scale);
                Store(glyph.uv, g->u0, g->v0, g->u1, g->v1);
                Store(glyph.color, text.r, text.g, text.b, p.alpha);
                glyph.depth = p.depth;
                _quads.push_back(glyph);
            }
            pen += g->advance * scale;
        }
        top -= p.lineHeight;
        begin = end + 1;
    }
}

}  // namespace frontend
