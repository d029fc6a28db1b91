#pragma once
// What one frame draws, grouped so that every group is one instanced draw call: the number of
// calls depends on how many kinds of thing are on screen (mesh, texture, pass), never on how
// many of them there are. Nothing allocates once the buffers have grown to the scene.
//
// Built from the render system's draw sources, the grouping is kept from frame to frame: each
// source keeps its group and its place in the instance buffers, so a frame reads every source
// once, checks that it is still the kind of thing it was, and writes its matrix and colour
// straight into its place. Only a frame in which the sources changed (a renderer came or went)
// or one of them changed kind (its colour went see-through, its mesh or texture changed) groups
// them anew; the transparent groups alone are sorted back to front every frame.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderSystem.h"

namespace frontend {

// In the order they are drawn.
enum class DrawPass : std::uint8_t {
    Opaque = 0,
    FloorMark = 1,    // planes: lie on what is under them, drawn over it without fighting
    Transparent = 2,  // alpha below 1, back to front within a group
};

struct InstanceData {
    float world[16];
    float color[4];  // as authored (sRGB), alpha included
    float uvOffset[2];
    float padding[2];
};

struct Batch {
    DrawPass pass;
    PrimitiveMesh mesh;
    int texture;  // TextureIds; 0 is none
    std::uint32_t first;
    std::uint32_t count;
};

// The id of a material's texture name: 0 for no texture. Must not allocate for names it knows.
class TextureIds {
public:
    virtual ~TextureIds() = default;
    virtual int IdOf(const std::string& name) = 0;
};

class InstanceBatches {
public:
    // Room for the densest stock level, so its first frames grow nothing.
    InstanceBatches();
    // The render system's draw sources, then `extra` (drawn items of the frame's own, the
    // scene's images): the grouping of the sources is kept from the last frame while they stay.
    void Build(const engine::RenderSystem& render, const std::vector<engine::DrawItem>& extra,
               Vec3 cameraPosition, TextureIds& textures);
    // `items` alone, grouped afresh.
    void Build(const std::vector<engine::DrawItem>& items, Vec3 cameraPosition, TextureIds& textures);

    const std::vector<InstanceData>& Instances() const { return _instances; }
    const std::vector<Batch>& Batches() const { return _batches; }
    // World matrices of what casts shadows, and their groups (texture 0, pass Opaque).
    const std::vector<InstanceData>& Casters() const { return _casters; }
    const std::vector<Batch>& CasterBatches() const { return _casterBatches; }

private:
    static constexpr std::uint32_t kHidden = ~0u;
    // What an item was at the last grouping: its kind (kHidden when it draws nothing), whether it
    // casts, and its places: its group in _batches, its instance (a transparent one's as the
    // frame's sorting placed it) and its caster.
    struct Placed {
        std::uint32_t key = kHidden;
        bool casts = false;
        std::uint32_t group = 0;
        std::uint32_t slot = 0;
        std::uint32_t casterSlot = 0;
    };
    // A transparent item of this frame: its depth (negative distance, so that a plain sort goes
    // back to front), its item and group, and its instance until it has its place.
    struct SeeThrough {
        float depth;
        std::uint32_t item;
        std::uint32_t group;
        InstanceData instance;
    };
    // The kind of a drawn item, and whether it casts.
    struct Kind {
        std::uint32_t key;
        bool casts;
        bool operator==(const Kind&) const = default;
    };

    template <class Items>
    void BuildFrom(const Items& items, bool sameItems, Vec3 cameraPosition, TextureIds& textures);
    // Groups every item by its kind anew: their groups, places and the batches.
    template <class Items>
    void Regroup(const Items& items, TextureIds& textures);
    // Writes every item into its place; false when one is no longer of the kind it was grouped as.
    template <class Items>
    bool Write(const Items& items, Vec3 cameraPosition, TextureIds& textures);
    static Kind KindOf(const engine::DrawView& item, TextureIds& textures);

    // The groups of the keys seen in a grouping, by key: open addressing in a table far larger
    // than the kinds a scene shows, emptied for each grouping. It takes keys up to half full
    // (`kCapacity`), so a probe stays short and always ends.
    class KeyTable {
    public:
        static constexpr std::size_t kCapacity = 256;
        KeyTable() { Clear(); }
        // The group of `key`; `added` when it is new. At most kCapacity keys between clearings.
        std::uint32_t& Of(std::uint32_t key, std::uint32_t added, bool& isNew);
        void Clear() { _keys.fill(kFree); }

    private:
        static constexpr std::uint32_t kFree = ~0u;
        static constexpr unsigned kBits = 9;
        static constexpr std::size_t kSlots = std::size_t{1} << kBits;
        static_assert(kCapacity * 2 <= kSlots);
        std::array<std::uint32_t, kSlots> _keys{};
        std::array<std::uint32_t, kSlots> _groups{};
    };
    // One grouping: the groups in the order their kinds came, with their counts; then laid out
    // in key order, where each begins and its place in that order.
    struct Grouping {
        KeyTable table;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> counts;  // (key, count) by group
        std::vector<std::uint32_t> order, rank, next;
        void Clear();
        // The group of `key`, counted once more.
        std::uint32_t Add(std::uint32_t key);
        // The batches in key order; `rank` and `next` (the next place of each group) by group.
        void Lay(std::vector<Batch>& batches);
    };

    std::vector<Placed> _placed;
    // The items in the order of their instances and of their casters, and those drawing nothing.
    std::vector<std::uint32_t> _drawOrder, _casterOrder, _hidden;
    std::vector<SeeThrough> _seeThrough;
    Grouping _groups, _casterGroups;
    std::uint64_t _sourcesVersion = 0;
    std::size_t _extraCount = 0;
    bool _grouped = false;
    std::vector<InstanceData> _instances, _casters;
    std::vector<Batch> _batches, _casterBatches;
};

}  // namespace frontend
