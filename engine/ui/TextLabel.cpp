/*
 * Lists the label with the current world's UI system while it is enabled, and turns its node to a
 * camera on request.
 */
#include "platform/TextLabel.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "platform/Camera.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"

void TextLabel::FaceCamera(const Camera& camera) {
    // Copying the rotation keeps the label parallel to the view plane instead of aiming it at the
    // camera's position.
    Node().SetRotation(camera.Node().Rotation());
}

void TextLabel::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
}

void TextLabel::Enabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->AddLabel(*this);
}

void TextLabel::Disabled() {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->RemoveLabel(*this);
}
