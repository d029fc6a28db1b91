// Allowed: a framework file includes the platform and its own layer.
#include "framework/EventBus.h"
#include "platform/Scene.h"
