#pragma once
// A record's field declaration handed to the non-template file code: calls Fields(visitor).

#include <functional>

class FieldVisitor;

using RecordFields = std::function<void(FieldVisitor& visitor)>;
