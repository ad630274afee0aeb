// Counts of the process's live GDI and USER objects. GetGuiResources answers 0
// under Wine, so the handle tables are probed instead: a handle whose upper
// word is 0 names a table slot whatever its generation, and GetObjectType,
// IsWindow and IsMenu tell whether the slot holds a live object.
#pragma once

#include <windows.h>

struct LiveObjectCounts {
  int gdiObjects = 0;
  int windows = 0;
  int menus = 0;
};

LiveObjectCounts CountLiveObjects();

// The GDI objects the platform itself leaves behind for each shown pop-up
// window destroyed with a window region (Wine 10 loses the region; Windows
// and Wine 8 free it), measured on pop-ups of its own.
int RegionsThePlatformLeaksPerPopup();

// Counts the pop-up windows of this thread destroyed with a window region
// while it lives.
class RegionPopupsDestroyed {
 public:
  RegionPopupsDestroyed();
  ~RegionPopupsDestroyed();
  RegionPopupsDestroyed(const RegionPopupsDestroyed&) = delete;
  RegionPopupsDestroyed& operator=(const RegionPopupsDestroyed&) = delete;

  int Count() const { return s_count; }

 private:
  static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);
  static int s_count;
  HHOOK m_hook = nullptr;
};
