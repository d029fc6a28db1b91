#pragma once
// What a record type needs to be kept by a DataController: made without arguments, copied,
// filled on the first run, and its fields declared for the file formats.

#include <concepts>

#include "library/data/IData.h"
#include "platform/Fields.h"

template <class T>
concept DeclaresFields = requires(T& record, FieldVisitor& visitor) {
    record.Fields(visitor);
};

template <class T>
concept DataRecord =
    std::derived_from<T, IData> && std::default_initializable<T> && std::copyable<T> && DeclaresFields<T>;
