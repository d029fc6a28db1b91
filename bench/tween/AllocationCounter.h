#pragma once
// Heap allocations made by the benchmark program so far, through the replaced global
// operator new of AllocationCounter.cpp.

#include <cstddef>

std::size_t AllocationCount();
