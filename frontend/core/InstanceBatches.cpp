/*
 * Turns the frame's draw items into instance arrays laid out batch by batch, one batch per pass,
 * mesh and texture, with a second set for the shadow casters. Regroup counts the items by key,
 * sorts the keys and gives each item a slot. Write fills the slots, and on later frames it runs
 * alone while the items keep the kinds they were grouped under. When one does not, Write returns
 * false and BuildFrom regroups. _placed carries each item's key, batch and slot between the two,
 * so Write needs a Regroup of the same list before it.
 */
#include "frontend/core/InstanceBatches.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Prefetch.h"

namespace frontend {
namespace {

// An alpha this low draws nothing worth the fill; below the other it no longer darkens the floor.
constexpr float kInvisibleAlpha = 0.004f;
constexpr float kShadowAlpha = 0.4f;

// Pass in the top byte, mesh in the next, texture in the low 16 bits, so sorting keys orders the
// batches by pass, then mesh, then texture. Pass 1, mesh 2, texture 3 gives 0x01020003. Lay takes
// the key apart with the same shifts.
std::uint32_t Key(DrawPass pass, PrimitiveMesh mesh, int texture) {
    return (static_cast<std::uint32_t>(pass) << 24) | (static_cast<std::uint32_t>(mesh) << 16) |
           static_cast<std::uint32_t>(texture & 0xffff);
}

DrawPass PassOfKey(std::uint32_t key) {
    return static_cast<DrawPass>(key >> 24);
}

// Leaves out texture and the item's own pass, so all casters of one mesh share a batch.
std::uint32_t CasterKey(PrimitiveMesh mesh) {
    return Key(DrawPass::Opaque, mesh, 0);
}

void Fill(InstanceData& out, const engine::DrawView& item) {
    std::memcpy(out.world, item.world->m, sizeof out.world);
    const ColorRGBA c = item.material->Color();
    const Vec2 offset = item.material->TextureOffset();
    out.color[0] = c.r;
    out.color[1] = c.g;
    out.color[2] = c.b;
    out.color[3] = c.a;
    out.uvOffset[0] = offset.x;
    out.uvOffset[1] = offset.y;
    out.padding[0] = out.padding[1] = 0;
}

constexpr std::size_t kNodeBytes = 320;

// A list of items the caller made this frame.
class ListItems {
public:
    // Keeps a reference, so the list must outlive this object.
    explicit ListItems(const std::vector<engine::DrawItem>& items) : _items(items) {}
    std::size_t size() const { return _items.size(); }
    bool At(std::size_t i, engine::DrawView& view) const {
        const engine::DrawItem& item = _items[i];
        view = {item.mesh, &item.world, item.material, item.castShadows};
        return true;
    }
    void Prefetch(std::size_t) const {}

private:
    const std::vector<engine::DrawItem>& _items;
};

// The render system's draw sources as they draw now, then the frame's extra items.
class SourceItems {
public:
    SourceItems(const engine::RenderSystem& render, const std::vector<engine::DrawItem>& extra)
        : _sources(render.DrawSources()), _extra(extra) {}
    std::size_t size() const { return _sources.size() + _extra.size(); }
    bool At(std::size_t i, engine::DrawView& view) const {
        if (i >= _sources.size()) {
            const engine::DrawItem& item = _extra[i - _sources.size()];
            view = {item.mesh, &item.world, item.material, item.castShadows};
            return true;
        }
        switch (engine::RenderSystem::ViewOf(_sources[i], view)) {
            case engine::RenderSystem::Drawn::Item:
                return true;
            case engine::RenderSystem::Drawn::Nothing:
                return false;
            case engine::RenderSystem::Drawn::OwnerChanged:
                // Only noted here, and the item counts as hidden for now. Build reads the flag
                // once the pass is over and then starts again.
                _ownerChanged = true;
                return false;
        }
        return false;
    }
    // The nodes lie scattered: the one a few items ahead is asked for while this one is read, its
    // whole block (a node fills 320 bytes, its world matrix somewhere in them).
    void Prefetch(std::size_t i) const {
        // The extra items lie side by side in a vector and need no prefetch.
        if (i >= _sources.size()) return;
        const auto* node = reinterpret_cast<const char*>(_sources[i].node);
        for (std::size_t line = 0; line < kNodeBytes; line += 64) engine::Prefetch(node + line);
    }
    // A part's renderer stopped being Composed: the sources must be found again.
    bool OwnerChanged() const { return _ownerChanged; }

private:
    const std::vector<engine::DrawSource>& _sources;
    const std::vector<engine::DrawItem>& _extra;
    mutable bool _ownerChanged = false;
};

constexpr std::size_t kItemsRoom = 2048;
constexpr std::size_t kSeeThroughRoom = 128;
constexpr std::size_t kKindsRoom = 64;

}  // namespace

// Reserves room up front so that usual frames do not allocate; the vectors still grow past it when
// needed.
InstanceBatches::InstanceBatches() {
    for (auto* perItem : {&_drawOrder, &_casterOrder, &_hidden}) perItem->reserve(kItemsRoom);
    _placed.reserve(kItemsRoom);
    _instances.reserve(kItemsRoom);
    _casters.reserve(kItemsRoom);
    _seeThrough.reserve(kSeeThroughRoom);
    for (Grouping* grouping : {&_groups, &_casterGroups}) {
        grouping->counts.reserve(kKindsRoom);
        for (auto* perGroup : {&grouping->order, &grouping->rank, &grouping->next})
            perGroup->reserve(kKindsRoom);
    }
    _batches.reserve(kKindsRoom);
    _casterBatches.reserve(kKindsRoom);
}

void InstanceBatches::Build(const engine::RenderSystem& render, const std::vector<engine::DrawItem>& extra,
                            Vec3 cameraPosition, TextureIds& textures) {
    for (;;) {
        const SourceItems items(render, extra);
        // The extra items are compared by count only. A change of kind among them is caught by
        // Write, which checks each item against its grouping.
        const bool same =
            _grouped && render.DrawSourcesVersion() == _sourcesVersion && extra.size() == _extraCount;
        BuildFrom(items, same, cameraPosition, textures);
        _sourcesVersion = render.DrawSourcesVersion();
        _extraCount = extra.size();
        // Items whose owner changed were left out of this pass, so the sources are found again and
        // the whole frame is rebuilt.
        if (!items.OwnerChanged()) return;
        render.RefindDrawSources();
    }
}

void InstanceBatches::Build(const std::vector<engine::DrawItem>& items, Vec3 cameraPosition,
                            TextureIds& textures) {
    BuildFrom(ListItems(items), false, cameraPosition, textures);
    _grouped = false;  // another list next time: nothing of this grouping carries over
}

template <class Items>
void InstanceBatches::BuildFrom(const Items& items, bool sameItems, Vec3 cameraPosition,
                                TextureIds& textures) {
    if (!sameItems) Regroup(items, textures);
    // An item of another kind than it was grouped as: the frame is grouped anew and written again.
    if (!Write(items, cameraPosition, textures)) {
        Regroup(items, textures);
        // The grouping was just made from these same items, so the result is not looked at.
        Write(items, cameraPosition, textures);
    }
    _grouped = true;
}

// Decides an item's batch and whether it casts. A plane is a floor mark whatever its alpha, and
// never casts. For other meshes, alpha 0.3 is transparent without a shadow, 0.5 is transparent
// with one, and 1 is opaque with one, provided the item casts shadows at all.
InstanceBatches::Kind InstanceBatches::KindOf(const engine::DrawView& item, TextureIds& textures) {
    if (item.mesh == PrimitiveMesh::Composed || !item.material) return {kHidden, false};
    const float alpha = item.material->Color().a;
    if (!(alpha > kInvisibleAlpha)) return {kHidden, false};
    const DrawPass pass = item.mesh == PrimitiveMesh::Plane ? DrawPass::FloorMark
                          : alpha < 0.999f                  ? DrawPass::Transparent
                                                            : DrawPass::Opaque;
    const std::string& texture = item.material->Texture();
    // Texture 0 stands for no texture; only a named one is looked up.
    return {Key(pass, item.mesh, texture.empty() ? 0 : textures.IdOf(texture)),
            item.castShadows && pass != DrawPass::FloorMark && alpha >= kShadowAlpha};
}

// Finds the group stored for a key, or stores the one offered. The product wraps at 32 bits and
// its top kBits pick the first slot; a taken slot leads on to the next, round the end. The probe
// stops only at the key or a free slot, so the table must never be full.
std::uint32_t& InstanceBatches::KeyTable::Of(std::uint32_t key, std::uint32_t added, bool& isNew) {
    std::size_t slot = (key * 2654435761u) >> (32 - kBits);
    for (; _keys[slot] != kFree; slot = (slot + 1) & (kSlots - 1))
        if (_keys[slot] == key) {
            isNew = false;
            return _groups[slot];
        }
    isNew = true;
    _keys[slot] = key;
    _groups[slot] = added;
    return _groups[slot];
}

void InstanceBatches::Grouping::Clear() {
    table.Clear();
    counts.clear();
}

// Counts one item under its key and returns the group's number in order of arrival, not in key
// order. Once there are kCapacity groups the table is no longer asked, and keys it already holds
// are found by the scan too.
std::uint32_t InstanceBatches::Grouping::Add(std::uint32_t key) {
    const auto added = static_cast<std::uint32_t>(counts.size());
    bool isNew = true;
    std::uint32_t group = added;
    if (counts.size() < KeyTable::kCapacity) {
        group = table.Of(key, added, isNew);
    } else {
        // More kinds than any level shows (a texture per item): found by a scan, slow but right.
        for (std::uint32_t g = 0; g < counts.size() && isNew; ++g)
            if (counts[g].first == key) group = g, isNew = false;
    }
    if (isNew) counts.push_back({key, 0});
    ++counts[group].second;
    return group;
}

// Turns the counts into batches that lie one after another in key order. With group 0 (key 5, 3
// items) and group 1 (key 2, 4 items), group 1 gets slots 0 to 3 and group 0 gets 4 to 6. Then
// rank is {1, 0} and next is {4, 0}: rank maps an arrival number to its batch, and next is the
// group's first unfilled slot.
void InstanceBatches::Grouping::Lay(std::vector<Batch>& batches) {
    order.resize(counts.size());
    for (std::uint32_t g = 0; g < order.size(); ++g) order[g] = g;
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return counts[a].first < counts[b].first; });
    batches.clear();
    rank.resize(counts.size());
    next.resize(counts.size());
    std::uint32_t first = 0;
    for (std::uint32_t sorted = 0; sorted < order.size(); ++sorted) {
        const auto [key, count] = counts[order[sorted]];
        batches.push_back({PassOfKey(key), static_cast<PrimitiveMesh>((key >> 16) & 0xff),
                           static_cast<int>(key & 0xffff), first, count});
        rank[order[sorted]] = sorted;
        next[order[sorted]] = first;
        first += count;
    }
}

// A counting sort in two passes: the first sizes the groups, Lay places them, and the second deals
// out the slots.
template <class Items>
void InstanceBatches::Regroup(const Items& items, TextureIds& textures) {
    const std::size_t n = items.size();
    _placed.resize(n);
    _groups.Clear();
    _casterGroups.Clear();
    engine::DrawView item;
    // Counted by kind; each item keeps the group it was counted in, in the order groups came.
    for (std::size_t i = 0; i < n; ++i) {
        const Kind kind = items.At(i, item) ? KindOf(item, textures) : Kind{kHidden, false};
        Placed& placed = _placed[i];
        placed.key = kind.key;
        placed.casts = kind.casts;
        if (kind.key == kHidden) continue;
        placed.group = _groups.Add(kind.key);
        // Holds the caster group's number for now; the second pass replaces it with the slot.
        if (kind.casts) placed.casterSlot = _casterGroups.Add(CasterKey(item.mesh));
    }
    _groups.Lay(_batches);
    _casterGroups.Lay(_casterBatches);
    // The last batch ends where the instances end, so its first plus its count is the total.
    _instances.resize(_batches.empty() ? 0 : _batches.back().first + _batches.back().count);
    _casters.resize(_casterBatches.empty() ? 0 : _casterBatches.back().first + _casterBatches.back().count);
    _drawOrder.resize(_instances.size());
    _casterOrder.resize(_casters.size());
    _hidden.clear();
    // In item order within each group, the groups in key order.
    for (std::uint32_t i = 0; i < n; ++i) {
        Placed& placed = _placed[i];
        if (placed.key == kHidden) {
            _hidden.push_back(i);
            continue;
        }
        // next is indexed by arrival number, so the slot has to be taken before the line below
        // turns group into a batch index.
        placed.slot = _groups.next[placed.group]++;
        placed.group = _groups.rank[placed.group];
        _drawOrder[placed.slot] = i;
        if (!placed.casts) continue;
        placed.casterSlot = _casterGroups.next[placed.casterSlot]++;
        _casterOrder[placed.casterSlot] = i;
    }
}

// In the order of the instances, so they are written one after the other; the casters are then
// copied from them in their own order.
template <class Items>
bool InstanceBatches::Write(const Items& items, Vec3 cameraPosition, TextureIds& textures) {
    _seeThrough.clear();
    engine::DrawView item;
    const std::size_t drawn = _drawOrder.size();
    for (std::size_t slot = 0; slot < drawn; ++slot) {
        if (slot + engine::kPrefetchDistance < drawn)
            items.Prefetch(_drawOrder[slot + engine::kPrefetchDistance]);
        const std::uint32_t i = _drawOrder[slot];
        const Placed& placed = _placed[i];
        const Kind kind = items.At(i, item) ? KindOf(item, textures) : Kind{kHidden, false};
        if (kind != Kind{placed.key, placed.casts}) return false;
        if (PassOfKey(kind.key) != DrawPass::Transparent) {
            Fill(_instances[slot], item);
            continue;
        }
        // Elements 12 to 14 of the matrix are the translation. The squared distance is negated so
        // that an ascending sort puts the farthest first: distances 2 and 5 become -4 and -25, and
        // -25 leads.
        const Vec3 at{item.world->m[12], item.world->m[13], item.world->m[14]};
        _seeThrough.push_back({-(at - cameraPosition).SqrMagnitude(), i, placed.group, {}});
        Fill(_seeThrough.back().instance, item);
    }
    // Hidden items are not in _drawOrder, so the loop above misses one that has become visible. It
    // has no slot yet, and only a regroup gives it one.
    for (const std::uint32_t i : _hidden)
        if (items.At(i, item) && KindOf(item, textures).key != kHidden) return false;
    // Back to front within each transparent group.
    std::sort(_seeThrough.begin(), _seeThrough.end(), [](const SeeThrough& a, const SeeThrough& b) {
        if (a.group != b.group) return a.group < b.group;
        // The item index settles equal depths, since std::sort may otherwise swap them from frame
        // to frame.
        return a.depth != b.depth ? a.depth < b.depth : a.item < b.item;
    });
    // Each transparent batch gets exactly as many entries as it has slots, because every item's
    // kind was checked above. The new slot is stored in _placed for the caster copy below;
    // _drawOrder stays in item order, which is enough to visit the items next frame.
    for (std::size_t k = 0; k < _seeThrough.size();) {
        const std::uint32_t group = _seeThrough[k].group;
        for (std::uint32_t slot = _batches[group].first;
             k < _seeThrough.size() && _seeThrough[k].group == group; ++k, ++slot) {
            _instances[slot] = _seeThrough[k].instance;
            _placed[_seeThrough[k].item].slot = slot;
        }
    }
    // Has to come after the transparent instances are placed: a see-through caster's slot is final
    // only then.
    for (std::size_t k = 0; k < _casterOrder.size(); ++k)
        _casters[k] = _instances[_placed[_casterOrder[k]].slot];
    return true;
}

}  // namespace frontend
