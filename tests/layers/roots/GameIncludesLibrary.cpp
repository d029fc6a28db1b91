// Refused: game code reaching into the utility library.
#include "library/pooling/ObjectPool.h"
