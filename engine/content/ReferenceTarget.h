#pragma once
// How an id matches a reference field: the object itself when it has the field's type; for a
// node, its first component of that type; for a component, its node when the field wants one.

#include "platform/Fields.h"

namespace engine {

Object* MatchReference(Object& found, FieldType type);

}  // namespace engine
