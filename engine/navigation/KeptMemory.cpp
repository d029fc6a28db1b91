/*
 * Serves the allocations of Recast or Detour by carving blocks in order. A Use points the
 * library's plain allocator functions at one KeptMemory through a per-library global and undoes
 * that when it ends. Single frees inside the blocks do nothing; Rewind makes the space available
 * again, and the blocks go back to the heap with the KeptMemory.
 */
#include "engine/navigation/KeptMemory.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/core/Assert.h"

namespace engine {
namespace {

// Most of what the libraries ask for is small; a request larger than a block (a level's
// spans, the crowd's corridors) gets a block of its own size.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
constexpr std::size_t kAlignment = alignof(std::max_align_t);

// The memory each library takes from now; the libraries' allocators are plain functions.
KeptMemory* recastMemory = nullptr;
KeptMemory* detourMemory = nullptr;

KeptMemory*& InUse(KeptMemory::For library) {
    return library == KeptMemory::For::Recast ? recastMemory : detourMemory;
}

// Rounds up to a multiple of the alignment so the next piece starts aligned: with 16, a size of 20
// takes 32 and a size of 0 takes 16.
std::size_t Aligned(std::size_t size) {
    return (std::max<std::size_t>(size, 1) + kAlignment - 1) & ~(kAlignment - 1);
}

}  // namespace

template <KeptMemory::For library>
void* KeptMemory::LibraryAllocate(std::size_t size) {
    return InUse(library)->Allocate(size);
}

// A pointer into a block is left alone, since its space returns only with Rewind; handing it to
// std::free would corrupt the heap.
template <KeptMemory::For library>
void KeptMemory::LibraryFree(void* p) {
    if (p && !InUse(library)->Holds(p)) std::free(p);
}

KeptMemory::Use::Use(KeptMemory& memory, For library) : _library(library) {
    PY_ASSERT(InUse(library) == nullptr, "a navigation library takes from one kept memory at a time");
    // Set before the allocators are installed and cleared after they are removed, because
    // LibraryAllocate goes through this pointer.
    InUse(library) = &memory;
#if !defined(__SANITIZE_ADDRESS__)
    if (library == For::Recast)
        rcAllocSetCustom([](std::size_t size, rcAllocHint) { return LibraryAllocate<For::Recast>(size); },
                         LibraryFree<For::Recast>);
    else
        dtAllocSetCustom([](std::size_t size, dtAllocHint) { return LibraryAllocate<For::Detour>(size); },
                         LibraryFree<For::Detour>);
#endif
}

KeptMemory::Use::~Use() {
#if !defined(__SANITIZE_ADDRESS__)
    // The library's own allocator again.
    if (_library == For::Recast)
        rcAllocSetCustom(nullptr, nullptr);
    else
        dtAllocSetCustom(nullptr, nullptr);
#endif
    InUse(_library) = nullptr;
}

void KeptMemory::Rewind() {
    for (Block& block : _blocks) block.used = 0;
    _current = 0;
}

std::size_t KeptMemory::KeptBytes() const {
    std::size_t bytes = 0;
    for (const Block& block : _blocks) bytes += block.size;
    return bytes;
}

void* KeptMemory::Allocate(std::size_t size) {
    const std::size_t need = Aligned(size);
    // A block passed over for lack of room is not tried again until Rewind, even by a smaller
    // request.
    for (; _current < _blocks.size(); ++_current) {
        Block& block = _blocks[_current];
        if (block.size - block.used >= need) {
            void* p = block.bytes.get() + block.used;
            block.used += need;
            return p;
        }
    }
    Block fresh;
    fresh.size = std::max(kBlockBytes, need);
    fresh.bytes.reset(new (std::nothrow) std::byte[fresh.size]);
    if (!fresh.bytes) return nullptr;  // the library reports what it could not make
    fresh.used = need;
    void* p = fresh.bytes.get();
    // Moving a Block moves only its pointer, so pieces already handed out stay valid when the
    // vector grows.
    _blocks.push_back(std::move(fresh));
    _current = _blocks.size() - 1;
    return p;
}

bool KeptMemory::Holds(const void* p) const {
    const auto* byte = static_cast<const std::byte*>(p);
    return std::any_of(_blocks.begin(), _blocks.end(), [byte](const Block& block) {
        return byte >= block.bytes.get() && byte < block.bytes.get() + block.size;
    });
}

}  // namespace engine
