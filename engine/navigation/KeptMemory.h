#pragma once
// Memory the navigation libraries take from blocks that are kept from one use to the next,
// for the two things a level rebuilds when its grid changes (a collect area opens):
//
// - Recast's working memory during a build. Everything Recast makes while the grid is built
//   (heightfields, contours, polygon meshes, their working vectors) is freed before the build
//   returns, so the blocks are rewound after it.
// - The crowd. It allocates all it needs when it is made and frees it when it goes; a new grid
//   needs a new crowd, and the blocks are rewound between the two.
//
// A level that rebuilds stops going to the heap for either once it has seen its largest. The
// blocks are carved in order, so a build like the last one takes the same blocks.
//
//   {
//       const KeptMemory::Use use(_buildMemory, KeptMemory::For::Recast);
//       tile = BuildTile(geometry, settings, layout, x, z, scratch);
//   }
//   _buildMemory.Rewind();
//
// The finished tiles, the mesh and the query are Detour's plain allocations: they outlive both. Under
// AddressSanitizer the libraries keep their plain allocators, so their overruns are caught.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class KeptMemory {
public:
    enum class For { Recast, Detour };

    KeptMemory() = default;
    KeptMemory(const KeptMemory&) = delete;
    KeptMemory& operator=(const KeptMemory&) = delete;

    // The library's allocator takes from `memory` while this lives (one memory per library at
    // a time). What the library frees meanwhile that came from elsewhere goes back to the C
    // allocator, the libraries' own.
    class Use {
    public:
        Use(KeptMemory& memory, For library);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        For _library;
    };

    // Gives up everything carved at once; nothing taken from the blocks may be in use.
    void Rewind();
    // Bytes held in blocks.
    std::size_t KeptBytes() const;

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };

    void* Allocate(std::size_t size);
    bool Holds(const void* p) const;

    template <For library>
    static void* LibraryAllocate(std::size_t size);
    template <For library>
    static void LibraryFree(void* p);

    std::vector<Block> _blocks;
    std::size_t _current = 0;
};

}  // namespace engine
