// Allowed: a framework file includes the platform and its own layer.
#include "game/framework/EventBus.h"
#include "platform/Scene.h"
