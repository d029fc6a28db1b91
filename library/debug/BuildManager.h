#pragma once
// The build guard: F1 reloads the first scene, so a tester can start over from any state.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

class BuildManager : public Component {
public:
    // Authored with the guard's scene for the web build's canvas and warning; nothing here uses them.
    Ref<SceneNode> WebGLCanvas;
    Ref<SceneNode> WarningPanel;

    void Fields(FieldVisitor& visitor) override;
    void EachFrame() override;
};
