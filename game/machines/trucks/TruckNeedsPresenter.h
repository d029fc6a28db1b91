#pragma once
// Authored on box trucks beside their need label. It has no behaviour of its own: the box
// truck drives the label itself.

#include "platform/Component.h"

class TruckNeedsPresenter final : public Component {};
