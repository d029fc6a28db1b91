/*
 * Writes material colours and replaces entries in a renderer's material list. The overload taking
 * a property name turns it into an id and defers to the id overload.
 */
#include "library/extensions/RendererExtensions.h"

#include <string>
#include <vector>

#include "platform/Log.h"

namespace RendererExtensions {

void SetColor(Material& material, ColorRGBA color) {
    // "_Color" is the fallback and is set without a check of its own.
    material.SetColor(material.HasProperty(BaseColorProperty) ? BaseColorProperty : ColorProperty, color);
}

void SetColor(Material& material, std::string_view shaderProp, ColorRGBA color) {
    SetColor(material, Material::PropertyToId(shaderProp), color);
}

void SetColor(Material& material, int shaderProp, ColorRGBA color) {
    if (material.HasProperty(shaderProp)) material.SetColor(shaderProp, color);
}

void ChangeMaterial(Renderer& renderer, const Material& material, int materialIndex) {
    // The list is edited in a local vector and handed back whole; after a bad index it goes back
    // unedited.
    std::vector<Material> materials = renderer.Materials();
    if (materialIndex >= 0 && static_cast<std::size_t>(materialIndex) < materials.size()) {
        materials[static_cast<std::size_t>(materialIndex)] = material;
    } else {
        Log::Error("Renderer doesn't have a material at " + std::to_string(materialIndex));
    }
    renderer.SetMaterials(std::move(materials));
}

}  // namespace RendererExtensions
