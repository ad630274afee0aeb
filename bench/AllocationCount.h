// What the program holds: the blocks the C++ allocation of its own code
// (operator new, which the library's code linked in here uses) holds, and
// every busy block of the process's heaps, the platform's included.
#pragma once

#include <cstddef>

struct HeldMemory {
  std::size_t ownBlocks = 0;  // operator new
  std::size_t ownBytes = 0;
  std::size_t heapBlocks = 0;  // every heap of the process
  std::size_t heapBytes = 0;
};

HeldMemory MeasureHeldMemory();
