// While one lives, the windows the framework makes on the thread share one
// creation hook instead of setting and removing a hook each: a skinned
// dialog makes hundreds of controls at once, and a hook is a round trip to
// the window server on some systems. Batches nest.
#pragma once

#include "Window.h"

class CWindowCreationBatch {
 public:
  CWindowCreationBatch();
  ~CWindowCreationBatch();
  CWindowCreationBatch(const CWindowCreationBatch&) = delete;
  CWindowCreationBatch& operator=(const CWindowCreationBatch&) = delete;
};
