#include "engine/navigation/TileMemory.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

#include "engine/core/Assert.h"

namespace engine {
namespace {

// Each block starts with its class, in a header that keeps the data aligned as malloc's is.
constexpr std::size_t kHeader = alignof(std::max_align_t);
// Room for as many spare blocks of a class as a level has tiles, made up front.
constexpr std::size_t kSpareRoom = 256;

TileMemory* inUse = nullptr;

}  // namespace

TileMemory::TileMemory() {
    for (std::vector<void*>& spare : _spare) spare.reserve(kSpareRoom);
}

TileMemory::~TileMemory() {
    for (std::vector<void*>& spare : _spare)
        for (void* block : spare) std::free(block);
}

TileMemory::Use::Use(TileMemory& memory) {
    PY_ASSERT(inUse == nullptr, "tiles are built one at a time");
    inUse = &memory;
#if !defined(__SANITIZE_ADDRESS__)
    dtAllocSetCustom([](std::size_t size, dtAllocHint) { return inUse->Allocate(size); },
                     [](void* data) { inUse->Release(data); });
#endif
}

TileMemory::Use::~Use() {
#if !defined(__SANITIZE_ADDRESS__)
    dtAllocSetCustom(nullptr, nullptr);
#endif
    inUse = nullptr;
}

void* TileMemory::Allocate(std::size_t size) {
    const std::size_t need = std::max<std::size_t>(size + kHeader, std::size_t{1} << kSmallestClass);
    const std::size_t bits = static_cast<std::size_t>(std::bit_width(need - 1));
    const std::size_t kind = bits - kSmallestClass;
    if (kind >= kClasses) return nullptr;  // Detour reports what it could not make
    void* block = nullptr;
    if (!_spare[kind].empty()) {
        block = _spare[kind].back();
        _spare[kind].pop_back();
    } else {
        block = std::malloc(std::size_t{1} << bits);
        if (!block) return nullptr;
        _heldBytes += std::size_t{1} << bits;
    }
    *static_cast<std::size_t*>(block) = kind;
    return static_cast<std::byte*>(block) + kHeader;
}

void TileMemory::Release(void* data) {
    if (!data) return;
#if defined(__SANITIZE_ADDRESS__)
    dtFree(data);
#else
    void* block = static_cast<std::byte*>(data) - kHeader;
    _spare[*static_cast<std::size_t*>(block)].push_back(block);
#endif
}

std::size_t TileMemory::SpareBlocks() const {
    std::size_t blocks = 0;
    for (const std::vector<void*>& spare : _spare) blocks += spare.size();
    return blocks;
}

}  // namespace engine
