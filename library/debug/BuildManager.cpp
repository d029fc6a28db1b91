/*
 * Checks F1 in EachFrame and loads scene 0 on the press, and declares two scene-node references as
 * fields.
 */
#include "library/debug/BuildManager.h"

#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/Scene.h"

void BuildManager::EachFrame() {
    if (Input::GetKeyDown(Key::F1)) Scene::LoadScene(0);
}

void BuildManager::Fields(FieldVisitor& visitor) {
    visitor.Field("WebGLCanvas", WebGLCanvas);
    visitor.Field("WarningPanel", WarningPanel);
}
