// Refused: the utility library reaching into the engine.
#include "engine/core/World.h"
