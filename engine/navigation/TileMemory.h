#pragma once
// The memory of the grid's finished tiles. The mesh holds a tile's data for as long as the tile
// is in it; a tile rebuilt when an area opens gives its old data back and takes new data of
// about the same size. Blocks come in size classes (powers of two), and a block given back waits
// for the next tile of its class, so a level that keeps opening areas stops going to the heap
// once it has built its tiles once. The blocks are freed with the memory.
//
//   {
//       const TileMemory::Use use(_tileMemory);   // Detour's allocations come from here
//       data = BuildTile(...);                     // dtCreateNavMeshData
//   }
//   mesh->addTile(data.data, data.size, 0, 0, nullptr);   // the mesh does not free it
//   ...
//   mesh->removeTile(ref, &data, nullptr);
//   _tileMemory.Release(data);
//
// Under AddressSanitizer Detour keeps its plain allocator and Release hands the data to dtFree,
// so overruns of a tile are still caught.

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class TileMemory {
public:
    TileMemory();
    ~TileMemory();
    TileMemory(const TileMemory&) = delete;
    TileMemory& operator=(const TileMemory&) = delete;

    // Detour's allocations come from this memory while it lives (one tile's build).
    class Use {
    public:
        explicit Use(TileMemory& memory);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
    };

    // Gives back data made while a Use lived, once no mesh holds it. Null is ignored.
    void Release(void* data);
    // Blocks waiting for a tile, and bytes held in all the blocks made.
    std::size_t SpareBlocks() const;
    std::size_t HeldBytes() const { return _heldBytes; }

private:
    static constexpr std::size_t kSmallestClass = 10;  // 1 KiB
    static constexpr std::size_t kClasses = 20;        // up to 512 MiB
    void* Allocate(std::size_t size);

    std::array<std::vector<void*>, kClasses> _spare;
    std::size_t _heldBytes = 0;
};

}  // namespace engine
