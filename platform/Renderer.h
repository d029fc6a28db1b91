#pragma once
// What the front end draws for a node: a primitive mesh at the node's world pose, with the
// renderer's own material instances. A renderer whose mesh is Composed draws nothing itself;
// its model is made of RendererParts on its child nodes, each drawn with one of the
// renderer's materials, so a truck body made of several boxes is recoloured in one place.
//
// Authored: one colour per material (the list's length is the number of materials), one
// shader and one texture for all of them. The instances are made at first use and belong to
// this renderer alone: recolouring one truck leaves every other truck as it was.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Material.h"

enum class PrimitiveMesh {
    Box = 0,
    Sphere = 1,
    Cylinder = 2,
    Cone = 3,
    Capsule = 4,
    Plane = 5,
    Composed = 6
};
inline constexpr EnumName kPrimitiveMeshNames[] = {
    {"Box", 0}, {"Sphere", 1}, {"Cylinder", 2}, {"Cone", 3}, {"Capsule", 4}, {"Plane", 5}, {"Composed", 6}};
constexpr std::span<const EnumName> FieldEnumNames(PrimitiveMesh) {
    return kPrimitiveMeshNames;
}

class Renderer final : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    MaterialShader shader = MaterialShader::Standard;
    std::vector<ColorRGBA> colors{ColorRGBA{}};
    std::string texture;
    bool castShadows = true;

    Renderer() = default;
    // A copy's lists reuse storage given back by renderers that died (engine/render).
    Renderer(const Renderer& other);
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override;

    // The renderer's own material instances, indexed like the authored colours.
    std::vector<Material>& Materials();
    const std::vector<Material>& Materials() const;
    // The first material; a renderer without materials gets a white one.
    Material& GetMaterial();
    void SetMaterials(std::vector<Material> materials);

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

private:
    void MakeInstances() const;

    mutable std::vector<Material> _materials;
    mutable bool _instanced = false;
};
