/*
 * Makes fonts from compact keys and converts between points and font heights. GetSkinFont takes a
 * base LOGFONT, overwrites the fields the key describes and keeps the result in a map, so equal
 * keys share one font. SkinFontKeyFromLogFont goes the other way, at the screen's DPI.
 */
#include "SkinFonts.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "DeviceContexts.h"
#include "MainWindow.h"

namespace nsSkin {

namespace {

// Asked each time: the setting can change while the module lives.
int ScreenPixelsPerInchY() {
  CClientDC screen(::GetDesktopWindow());
  return screen.IsNull() ? 96 : ::GetDeviceCaps(screen, LOGPIXELSY);
}

LOGFONTW BaseFont() {
  HFONT base = nullptr;
  const HWND mainWindow = GetMainWindow();
  if (mainWindow != nullptr && ::IsWindow(mainWindow))
    base = reinterpret_cast<HFONT>(::SendMessageW(mainWindow, WM_GETFONT, 0, 0));
  // WM_GETFONT answers null for a window that uses the system font, so this also covers a main
  // window without a font.
  if (base == nullptr) base = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW font = {};
  ::GetObjectW(base, sizeof(font), &font);
  return font;
}

}  // namespace

CFont* GetSkinFont(const SkinFontKey& key) {
  if (key.SizePoints() == 0) return nullptr;
  static std::map<SkinFontKey, std::unique_ptr<CFont>> cache;
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second.get();

  LOGFONTW font = BaseFont();
  font.lfWeight = key.Weight();
  font.lfItalic = key.Italic() ? TRUE : FALSE;
  font.lfUnderline = key.Underline() ? TRUE : FALSE;
  font.lfHeight = PointsToFontHeight(key.SizePoints(), key.dpi);
  if (!key.faceName.empty()) {
    // LF_FACESIZE is 32: a 40-character name is cut to 31, which leaves index 31 for the
    // terminator.
    const size_t length = key.faceName.size() < LF_FACESIZE - 1 ? key.faceName.size() : LF_FACESIZE - 1;
    key.faceName.copy(font.lfFaceName, length);
    font.lfFaceName[length] = L'\0';
  }
  auto created = std::make_unique<CFont>(::CreateFontIndirectW(&font));
  // A failure is not cached, so the next call with this key tries again.
  if (created->IsNull()) return nullptr;
  CFont* shared = created.get();
  cache.emplace(key, std::move(created));
  return shared;
}

CFont SystemFontAt(int dpi) {
  LOGFONTW font = {};
  if (::GetObjectW(::GetStockObject(SYSTEM_FONT), sizeof(font), &font) == 0) return CFont();
  font.lfHeight = ::MulDiv(font.lfHeight, dpi, ScreenPixelsPerInchY());
  font.lfWidth = 0;
  return CFont(::CreateFontIndirectW(&font));
}

// For example, 9 points at 96 DPI give -(9 * 96 / 72) = -12.
int PointsToFontHeight(int points, int dpi) { return -::MulDiv(points, dpi > 0 ? dpi : ScreenPixelsPerInchY(), 72); }

int FontHeightToPoints(int height, int dpi) {
  return ::MulDiv(std::abs(height), 72, dpi > 0 ? dpi : ScreenPixelsPerInchY());
}

SkinFontKey SkinFontKeyFromLogFont(const LOGFONTW& font) {
  return MakeSkinFontKey(font.lfWeight, font.lfUnderline != 0, font.lfItalic != 0, FontHeightToPoints(font.lfHeight),
                         font.lfFaceName);
}

}  // namespace nsSkin
