#include "platform/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/Fields.h"

void Renderer::MakeInstances() const {
    if (_instanced) return;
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
    if (_materials.empty()) _materials.emplace_back(shader);
    return _materials.front();
}

void Renderer::SetMaterials(std::vector<Material> materials) {
    _materials = std::move(materials);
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
