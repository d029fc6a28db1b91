#pragma once
// An item: what the item trucks bring and the package machine packs.

#include "game/player/Stackable.h"

class Item final : public Stackable {};
