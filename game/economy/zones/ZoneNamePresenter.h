#pragma once
// The name label inside a zone. It keeps its authored text; it only finds its zone and label.

#include "game/economy/zones/Zone.h"
#include "platform/TextLabel.h"

class ZoneNamePresenter : public Component {
public:
    void Created() override;

private:
    Ref<Zone> _zone;
    Ref<TextLabel> _zoneNameText;
};
