/*
 * Caches the enclosing zone and the node's own label at creation.
 */
#include "game/economy/zones/ZoneNamePresenter.h"

void ZoneNamePresenter::Created() {
    _zone = Node().GetComponentInParent<Zone>();
    _zoneNameText = Node().GetComponent<TextLabel>();
}
