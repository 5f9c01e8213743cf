#pragma once
// Heap allocations made by the program so far: a benchmark links AllocationCounter.cpp, which
// replaces the global operator new to count them, and reports the difference per frame.

long allocationCount();
