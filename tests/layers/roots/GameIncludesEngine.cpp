// Refused: game code reaching into the engine.
#include "engine/core/World.h"
