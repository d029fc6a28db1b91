#pragma once
// Material and renderer helpers.
//
//   RendererExtensions::SetColor(renderer.GetMaterial(), ColorRGBA{1, 0, 0, 1});   // Lit or Standard

#include <string_view>

#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/Renderer.h"

namespace RendererExtensions {

inline constexpr int ColorProperty = Material::PropertyToId("_Color");
inline constexpr int BaseColorProperty = Material::PropertyToId("_BaseColor");

// Sets "_BaseColor" when the material has it, otherwise "_Color".
void SetColor(Material& material, ColorRGBA color);
// Sets the colour property only when the material has it.
void SetColor(Material& material, std::string_view shaderProp, ColorRGBA color);
void SetColor(Material& material, int shaderProp, ColorRGBA color);

// Replaces the renderer's material at `materialIndex`. An index outside its materials logs
// "Renderer doesn't have a material at <index>" and leaves them as they were.
void ChangeMaterial(Renderer& renderer, const Material& material, int materialIndex);

}  // namespace RendererExtensions
