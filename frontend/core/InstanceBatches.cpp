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
    _groups.Clear();
    _casterGroups.Clear();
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
        _groups.Add(Key(pass, item.mesh, texture), {depth, i});
        if (item.castShadows && pass != DrawPass::FloorMark && alpha >= kShadowAlpha)
            _casterGroups.Add(Key(DrawPass::Opaque, item.mesh, 0), {0, i});
    }
    _groups.Emit(items, _instances, _batches);
    _casterGroups.Emit(items, _casters, _casterBatches);
}

void InstanceBatches::KeyGroups::Clear() {
    for (Group& group : _groups) group.entries.clear();
}

std::size_t InstanceBatches::KeyGroups::GroupOf(std::uint32_t key) {
    std::size_t slot = (key * 2654435761u) >> 25;  // 7 bits: kSlots
    for (; _slots[slot].key != kNoKey; slot = (slot + 1) % kSlots)
        if (_slots[slot].key == key) return _slots[slot].group;
    auto at = std::lower_bound(_groups.begin(), _groups.end(), key,
                               [](const Group& g, std::uint32_t k) { return g.key < k; });
    if (at == _groups.end() || at->key != key) {
        at = _groups.insert(at, Group{key, {}});
        _slots.fill({});  // the groups after it moved
        slot = (key * 2654435761u) >> 25;
    }
    const auto group = static_cast<std::uint32_t>(at - _groups.begin());
    // Past half full (more kinds than a level shows) the table is started afresh.
    std::size_t used = 0;
    for (const Slot& s : _slots) used += s.key != kNoKey;
    if (used * 2 >= kSlots) {
        _slots.fill({});
        slot = (key * 2654435761u) >> 25;
    }
    while (_slots[slot].key != kNoKey) slot = (slot + 1) % kSlots;
    _slots[slot] = {key, group};
    return group;
}

void InstanceBatches::KeyGroups::Add(std::uint32_t key, Entry entry) {
    _groups[GroupOf(key)].entries.push_back(entry);
}

void InstanceBatches::KeyGroups::Emit(const std::vector<engine::DrawItem>& items,
                                      std::vector<InstanceData>& instances, std::vector<Batch>& batches) {
    std::size_t total = 0;
    for (const Group& group : _groups) total += group.entries.size();
    instances.resize(total);
    batches.clear();
    std::uint32_t next = 0;
    for (Group& group : _groups) {
        if (group.entries.empty()) continue;
        if (static_cast<DrawPass>(group.key >> 24) == DrawPass::Transparent)
            std::sort(group.entries.begin(), group.entries.end(), [](const Entry& a, const Entry& b) {
                return a.depth != b.depth ? a.depth < b.depth : a.item < b.item;
            });
        batches.push_back(
            {static_cast<DrawPass>(group.key >> 24), static_cast<PrimitiveMesh>((group.key >> 16) & 0xff),
             static_cast<int>(group.key & 0xffff), next, static_cast<std::uint32_t>(group.entries.size())});
        for (const Entry& entry : group.entries) Fill(instances[next++], items[entry.item]);
    }
}

}  // namespace frontend
