#pragma once
// The notification lists the input panel raises; listeners are added in code.

#include "library/primitives/CallbackList.h"
#include "platform/Math.h"
#include "platform/PointerEvents.h"

using PositionEvent = CallbackList<Vec2>;
using PointerEventDataEvent = CallbackList<const PointerEventData&>;
using EmptyEvent = CallbackList<>;
