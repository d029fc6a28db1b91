// Refused: the bottom of the game reaching the level driver at its top.
#include "game/level/LevelManager.h"
