#include "frontend/core/InstanceBatches.h"

#include <algorithm>
#include <cstring>

namespace frontend {
namespace {

// An alpha this low draws nothing worth the fill; below the other it no longer darkens the floor.
constexpr float kInvisibleAlpha = 0.004f;
constexpr float kShadowAlpha = 0.4f;

std::uint32_t Key(DrawPass pass, PrimitiveMesh mesh, int texture) {
    return (static_cast<std::uint32_t>(pass) << 24) | (static_cast<std::uint32_t>(mesh) << 16) |
           static_cast<std::uint32_t>(texture & 0xffff);
}

DrawPass PassOf(const engine::DrawItem& item) {
    if (item.mesh == PrimitiveMesh::Plane) return DrawPass::FloorMark;
    return item.material->Color().a < 0.999f ? DrawPass::Transparent : DrawPass::Opaque;
}

void Fill(InstanceData& out, const engine::DrawItem& item) {
    std::memcpy(out.world, item.world.m, sizeof out.world);
    ColorRGBA c = item.material->Color();
    Vec2 offset = item.material->TextureOffset();
    out.color[0] = c.r;
    out.color[1] = c.g;
    out.color[2] = c.b;
    out.color[3] = c.a;
    out.uvOffset[0] = offset.x;
    out.uvOffset[1] = offset.y;
    out.padding[0] = out.padding[1] = 0;
}

}  // namespace

void InstanceBatches::Build(const std::vector<engine::DrawItem>& items, Vec3 cameraPosition,
                            TextureIds& textures) {
    _entries.clear();
    _casterEntries.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        if (item.mesh == PrimitiveMesh::Composed || !item.material) continue;
        float alpha = item.material->Color().a;
        if (!(alpha > kInvisibleAlpha)) continue;
        DrawPass pass = PassOf(item);
        int texture = item.material->Texture().empty() ? 0 : textures.IdOf(item.material->Texture());
        float depth = 0;
        if (pass == DrawPass::Transparent) {
            Vec3 at{item.world.m[12], item.world.m[13], item.world.m[14]};
            depth = -(at - cameraPosition).SqrMagnitude();
        }
        _entries.push_back({Key(pass, item.mesh, texture), depth, i});
        if (item.castShadows && pass != DrawPass::FloorMark && alpha >= kShadowAlpha)
            _casterEntries.push_back({Key(DrawPass::Opaque, item.mesh, 0), 0, i});
    }
    _order.Sort(_entries);
    _casterOrder.Sort(_casterEntries);

    _instances.resize(_entries.size());
    for (std::size_t i = 0; i < _entries.size(); ++i) Fill(_instances[i], items[_entries[i].item]);
    _casters.resize(_casterEntries.size());
    for (std::size_t i = 0; i < _casterEntries.size(); ++i) Fill(_casters[i], items[_casterEntries[i].item]);
    Group(_entries, _batches);
    Group(_casterEntries, _casterBatches);
}

std::uint32_t InstanceBatches::KeyOrder::GroupOf(std::uint32_t key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key);
    if (at == _keys.end() || *at != key) at = _keys.insert(at, key);
    return static_cast<std::uint32_t>(at - _keys.begin());
}

void InstanceBatches::KeyOrder::Sort(std::vector<Entry>& entries) {
    _groups.resize(entries.size());
    // Neighbouring items are mostly of one kind: the last key's group is tried first. A new
    // key shifts the groups after it, so the groups are looked up again after an insertion.
    std::size_t keysBefore = _keys.size();
    std::uint32_t lastKey = 0, lastGroup = 0;
    bool haveLast = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint32_t key = entries[i].key;
        if (!haveLast || key != lastKey) {
            lastGroup = GroupOf(key);
            lastKey = key;
            haveLast = true;
            if (_keys.size() != keysBefore) {
                keysBefore = _keys.size();
                for (std::size_t j = 0; j < i; ++j) _groups[j] = GroupOf(entries[j].key);
            }
        }
        _groups[i] = lastGroup;
    }
    _starts.assign(_keys.size() + 1, 0);
    for (const std::uint32_t group : _groups) ++_starts[group + 1];
    for (std::size_t g = 1; g < _starts.size(); ++g) _starts[g] += _starts[g - 1];
    _placed.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) _placed[_starts[_groups[i]]++] = entries[i];
    entries.swap(_placed);
    // _starts[g] is now where group g ends.
    std::uint32_t begin = 0;
    for (std::size_t g = 0; g < _keys.size(); ++g) {
        const std::uint32_t end = _starts[g];
        if (static_cast<DrawPass>(_keys[g] >> 24) == DrawPass::Transparent && end - begin > 1)
            std::sort(entries.begin() + begin, entries.begin() + end, [](const Entry& a, const Entry& b) {
                return a.depth != b.depth ? a.depth < b.depth : a.item < b.item;
            });
        begin = end;
    }
}

void InstanceBatches::Group(const std::vector<Entry>& entries, std::vector<Batch>& out) {
    out.clear();
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        std::uint32_t key = entries[i].key;
        if (out.empty() || Key(out.back().pass, out.back().mesh, out.back().texture) != key) {
            out.push_back({static_cast<DrawPass>(key >> 24), static_cast<PrimitiveMesh>((key >> 16) & 0xff),
                           static_cast<int>(key & 0xffff), i, 0});
        }
        ++out.back().count;
    }
}

}  // namespace frontend
