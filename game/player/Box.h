#pragma once
// A packed box: what the package machine makes and the box trucks take.

#include "game/player/Stackable.h"

class Box final : public Stackable {};
