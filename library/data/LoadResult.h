#pragma once
// How a load on the worker thread ended. `record` is the loaded record only when it
// succeeded; after a failure it is the untouched fresh record the caller started with, never
// one filled halfway, and `error` says what went wrong.

#include <string>

template <class T>
struct LoadResult {
    bool succeeded = false;
    T record{};
    std::string error;
};
