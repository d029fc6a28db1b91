// Refused: the engine reaching up into the game.
#include "game/framework/EventBus.h"
