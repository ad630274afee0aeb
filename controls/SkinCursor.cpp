/*
 * Caches cursors loaded from files by path and holds the one current skin cursor. The cache owns
 * its cursors; the current one is a bare handle that is never destroyed here.
 */
#include "SkinCursor.h"

#include <map>
#include <memory>

namespace nsSkin {

namespace {

struct CursorDeleter {
  void operator()(HICON cursor) const { ::DestroyCursor(cursor); }
};
using OwnedCursor = std::unique_ptr<std::remove_pointer_t<HCURSOR>, CursorDeleter>;

std::map<std::wstring, OwnedCursor>& FileCursors() {
  static std::map<std::wstring, OwnedCursor> cursors;
  return cursors;
}

HCURSOR g_skinCursor = nullptr;

}  // namespace

HCURSOR LoadSkinCursorFile(const std::wstring& path) {
  auto& cursors = FileCursors();
  const auto found = cursors.find(path);
  if (found != cursors.end()) return found->second.get();
  HCURSOR cursor = ::LoadCursorFromFileW(path.c_str());
  // A failure is not cached, so the next call tries the file again.
  if (cursor == nullptr) return nullptr;
  cursors.emplace(path, OwnedCursor(cursor));
  return cursor;
}

HCURSOR GetSkinCursor() { return g_skinCursor; }

void SetSkinCursor(HCURSOR cursor) { g_skinCursor = cursor; }

}  // namespace nsSkin
