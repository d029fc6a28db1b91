// Refused: the engine reaching up into the game.
#include "framework/EventBus.h"
