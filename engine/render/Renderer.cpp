/*
 * Builds a renderer's materials from its shader, colours and texture the first time they are asked
 * for, then hands out that same list. Colour and material storage is drawn from and returned to
 * the process-wide spare lists, so copying and destroying renderers reuses it. Enabling and
 * disabling register the renderer with the render system when there is one.
 */
#include "platform/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpareLists.h"
#include "platform/Fields.h"

namespace {

using SpareColors = engine::SpareLists<ColorRGBA>;
using SpareMaterials = engine::SpareLists<Material>;

template <class T>
std::vector<T> CopyIntoSpare(const std::vector<T>& source) {
    // An empty source skips the pool: Take(0) looks from the first bucket on and could tie up a
    // kept list for nothing.
    std::vector<T> copy =
        source.empty() ? std::vector<T>{} : engine::SpareLists<T>::Shared().Take(source.size());
    copy.assign(source.begin(), source.end());
    return copy;
}

}  // namespace

Renderer::Renderer(const Renderer& other)
    : Component(other),
      mesh(other.mesh),
      shader(other.shader),
      colors(CopyIntoSpare(other.colors)),
      texture(other.texture),
      castShadows(other.castShadows),
      _materials(CopyIntoSpare(other._materials)),
      _instanced(other._instanced) {}

Renderer::~Renderer() {
    SpareColors::Shared().Give(std::move(colors));
    SpareMaterials::Shared().Give(std::move(_materials));
}

void Renderer::MakeInstances() const {
    if (_instanced) return;
    // With room for 2 and 3 colours, the old list goes back and Take(3) looks for a larger one; if
    // none is kept, the reserve below allocates.
    if (_materials.capacity() < colors.size()) {
        SpareMaterials::Shared().Give(std::move(_materials));
        _materials = SpareMaterials::Shared().Take(colors.size());
    }
    _materials.clear();
    _materials.reserve(colors.size());
    for (const ColorRGBA& c : colors) _materials.emplace_back(shader, c, texture);
    _instanced = true;
}

std::vector<Material>& Renderer::Materials() {
    MakeInstances();
    return _materials;
}

const std::vector<Material>& Renderer::Materials() const {
    MakeInstances();
    return _materials;
}

Material& Renderer::GetMaterial() {
    MakeInstances();
    // Without colours the list is empty, and front() needs an element.
    if (_materials.empty()) _materials.emplace_back(shader);
    return _materials.front();
}

void Renderer::SetMaterials(std::vector<Material> materials) {
    _materials = std::move(materials);
    // Keeps MakeInstances from replacing the given list, even an empty one.
    _instanced = true;
}

void Renderer::Fields(FieldVisitor& v) {
    v.Field("mesh", mesh);
    v.Field("shader", shader);
    v.Field("colors", colors);
    v.Field("texture", texture);
    v.Field("castShadows", castShadows);
}

void Renderer::Enabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Add(*this);
}

void Renderer::Disabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Remove(*this);
}
