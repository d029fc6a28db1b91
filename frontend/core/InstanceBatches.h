#pragma once
// What one frame draws, grouped so that every group is one instanced draw call: the number of
// calls depends on how many kinds of thing are on screen (mesh, texture, pass), never on how
// many of them there are. Built from RenderSystem::CollectDrawItems; nothing allocates once
// the buffers have grown to the scene.

#include <array>
#include <cstdint>
#include <string>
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
    void Build(const std::vector<engine::DrawItem>& items, Vec3 cameraPosition, TextureIds& textures);

    const std::vector<InstanceData>& Instances() const { return _instances; }
    const std::vector<Batch>& Batches() const { return _batches; }
    // World matrices of what casts shadows, and their groups (texture 0, pass Opaque).
    const std::vector<InstanceData>& Casters() const { return _casters; }
    const std::vector<Batch>& CasterBatches() const { return _casterBatches; }

private:
    struct Entry {
        float depth;  // negative distance for transparent entries, so a plain sort goes back to front
        std::uint32_t item;
    };
    // The entries of each key, in key order. The groups are kept from frame to frame with
    // their room (a new one comes only with a new kind of thing), so a frame puts each entry
    // straight into its group, in item order, and sorts nothing but transparent groups.
    class KeyGroups {
    public:
        void Clear();
        void Add(std::uint32_t key, Entry entry);
        // The instances and batches of the groups, in key order.
        void Emit(const std::vector<engine::DrawItem>& items, std::vector<InstanceData>& instances,
                  std::vector<Batch>& batches);

    private:
        struct Group {
            std::uint32_t key;
            std::vector<Entry> entries;
        };
        std::size_t GroupOf(std::uint32_t key);

        std::vector<Group> _groups;  // by key, ascending
        // Keys seen and their groups, open-addressed: items of different kinds alternate, so
        // a key is found without a search through the groups. Emptied when a group is added.
        struct Slot {
            std::uint32_t key = kNoKey;
            std::uint32_t group = 0;
        };
        static constexpr std::uint32_t kNoKey = ~0u;
        static constexpr std::size_t kSlots = 128;
        std::array<Slot, kSlots> _slots{};
    };

    KeyGroups _groups, _casterGroups;
    std::vector<InstanceData> _instances, _casters;
    std::vector<Batch> _batches, _casterBatches;
};

}  // namespace frontend
