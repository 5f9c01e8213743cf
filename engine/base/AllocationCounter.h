#pragma once
// Heap allocations through operator new since the program started. AllocationCounter.cpp
// replaces every form of the global operator new and delete to count them; it is not part of
// the `eng` library: a program that wants the count (the `golf` program, the benchmarks) lists
// the file among its own sources. C allocations of the libraries are not counted.
namespace eng {
long allocationCount();
}
