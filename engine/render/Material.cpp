/*
 * Holds a shader, one colour and one texture with its offset, reached through property ids. A Lit
 * material answers to _BaseColor for its colour, the others to _Color; the texture offset goes by
 * _MainTex. Setting another id does nothing, and reading one gives a default value.
 */
#include "platform/Material.h"

namespace {
constexpr int kColor = Material::PropertyToId("_Color");
constexpr int kBaseColor = Material::PropertyToId("_BaseColor");
constexpr int kMainTex = Material::PropertyToId("_MainTex");
}  // namespace

Material::Material(MaterialShader shader, ColorRGBA color, std::string texture)
    : _shader(shader), _color(color), _texture(std::move(texture)) {}

int Material::ColorProperty() const {
    return _shader == MaterialShader::Lit ? kBaseColor : kColor;
}

bool Material::HasProperty(int id) const {
    return id == ColorProperty() || id == kMainTex;
}

void Material::SetColor(int id, ColorRGBA color) {
    if (id == ColorProperty()) _color = color;
}

ColorRGBA Material::GetColor(int id) const {
    return id == ColorProperty() ? _color : ColorRGBA{0, 0, 0, 0};
}

void Material::SetTextureOffset(int id, Vec2 offset) {
    if (id == kMainTex) _textureOffset = offset;
}

Vec2 Material::GetTextureOffset(int id) const {
    return id == kMainTex ? _textureOffset : Vec2{};
}
