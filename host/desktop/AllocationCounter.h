#pragma once
// Heap allocations through operator new since the program started. The `golf` program replaces
// the global operator new to count them (C allocations of the libraries are not counted).
namespace AllocationCounter {
long count();
}
