#pragma once
// A material instance: a shader, the colour it tints with and the texture it shows. Which
// property names a material has depends on its shader; setting a property the shader does not
// have changes nothing, as on the device.
//
//   shader     colour property   texture property
//   Standard   "_Color"          "_MainTex"
//   Lit        "_BaseColor"      "_MainTex"

#include <string>
#include <string_view>

#include "platform/EnumNames.h"
#include "platform/Math.h"
#include "platform/StringId.h"

enum class MaterialShader { Standard = 0, Lit = 1 };
inline constexpr EnumName kMaterialShaderNames[] = {{"Standard", 0}, {"Lit", 1}};
constexpr std::span<const EnumName> FieldEnumNames(MaterialShader) {
    return kMaterialShaderNames;
}

class Material {
public:
    Material() = default;
    explicit Material(MaterialShader shader, ColorRGBA color = {}, std::string texture = {});

    // The id of a property name; the same for every material.
    static constexpr int PropertyToId(std::string_view name) { return StringToId(name); }

    MaterialShader Shader() const { return _shader; }
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }

    void SetColor(int id, ColorRGBA color);
    void SetColor(std::string_view name, ColorRGBA color) { SetColor(PropertyToId(name), color); }
    // Transparent black for a property the material does not have.
    ColorRGBA GetColor(int id) const;
    ColorRGBA GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }

    void SetTextureOffset(int id, Vec2 offset);
    void SetTextureOffset(std::string_view name, Vec2 offset) {
        SetTextureOffset(PropertyToId(name), offset);
    }
    Vec2 GetTextureOffset(int id) const;
    Vec2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToId(name)); }

    // What the renderer draws with.
    ColorRGBA Color() const { return _color; }
    const std::string& Texture() const { return _texture; }
    Vec2 TextureOffset() const { return _textureOffset; }

    bool operator==(const Material&) const = default;

private:
    int ColorProperty() const;

    MaterialShader _shader = MaterialShader::Standard;
    ColorRGBA _color{};
    std::string _texture;
    Vec2 _textureOffset{};
};
