#pragma once
// Keeps a world-space label or icon facing the main camera.

#include "platform/Component.h"

class CameraTurner : public Component {
public:
    void LateFrame() override;
};
