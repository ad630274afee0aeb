// Counts of the process's live GDI and USER objects. GetGuiResources answers 0
// under Wine, so the handle tables are probed instead: a handle whose upper
// word is 0 names a table slot whatever its generation, and GetObjectType,
// IsWindow and IsMenu tell whether the slot holds a live object.
#pragma once

struct LiveObjectCounts {
  int gdiObjects = 0;
  int windows = 0;
  int menus = 0;
};

LiveObjectCounts CountLiveObjects();
