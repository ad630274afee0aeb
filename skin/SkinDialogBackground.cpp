#include "SkinDialogBackground.h"

#include <functional>

#include "BitmapDrawing.h"
#include "ControlLines.h"
#include "DeviceContexts.h"
#include "PictureHeader.h"
#include "SkinDialogPictures.h"
#include "SkinFonts.h"
#include "SkinFrame.h"
#include "SkinIniFile.h"
#include "SkinScale.h"
#include "SkinSectionKeys.h"
#include "TextFormat.h"

namespace nsSkin {

void CSkinDialogBackground::ReadColours(const std::vector<std::wstring>& lines) {
  std::wstring otherColour = CSkinIniFile::FindValue(lines, core::SkinKey::OtherColor);
  if (!otherColour.empty()) m_centreColour = core::ParseColor(otherColour);
  std::wstring backgroundColour = CSkinIniFile::FindValue(lines, core::SkinKey::BKColor);
  if (!backgroundColour.empty()) m_backgroundColour = core::ParseColor(backgroundColour);
}

// ---- the text items

void CSkinDialogBackground::BuildTextItems(const CSkinIniFile& skin, const std::wstring& section,
                                           const CSkinScale& scale) {
  LOGFONTW baseFont = {};
  const HFONT dialogFont = m_dialog.GetFont();
  ::GetObjectW(dialogFont != nullptr ? static_cast<HGDIOBJ>(dialogFont) : ::GetStockObject(DEFAULT_GUI_FONT),
               sizeof(baseFont), &baseFont);
  const core::SkinSectionRule& rule = core::SkinSectionRuleOf(core::SkinSectionKind::TextItems);
  const CBitmap& main = m_pictures.Main();
  CClientDC dc(m_dialog.m_hWnd);
  for (const std::wstring& text : skin.ReadList((section + rule.name).c_str(), rule.list)) {
    const core::TextItemLine line = core::ParseTextItemLine(text);
    auto item = std::make_unique<_STRING_INFO>();
    item->sourceText = line.text;
    item->text = line.text;
    m_dialog.TranslateText(item->text, 0);
    item->rect = scale.ScaledRect(line.rect);
    LOGFONTW font = baseFont;
    font.lfWeight = line.weight;
    if (line.sizePoints > 0) font.lfHeight = PointsToFontHeight(line.sizePoints, scale.Dpi());
    item->font.Attach(::CreateFontIndirectW(&font));
    item->format = line.format;
    item->colour = line.colour;
    if (m_dialog.WindowType() == CSkinDialog::kFramedWindow && !main.IsNull()) {
      CBitmap background;
      if (CopyBitmapPart(dc, &background, main, &item->rect)) item->background = std::move(background);
    }
    m_textItems.push_back(std::move(item));
  }
}

void CSkinDialogBackground::RetranslateTextItems() {
  for (const auto& item : m_textItems) {
    item->text = item->sourceText;
    m_dialog.TranslateText(item->text, 0);
  }
}

// ---- painting

void CSkinDialogBackground::Erase(HDC dc) {
  const SIZE area = m_frame.Area();
  const int width = area.cx, height = area.cy;
  // A window larger than any picture is drawn straight on.
  if (!core::WithinPictureLimits(width, height)) {
    Draw(dc, width, height, false);
    return;
  }
  const SIZE composed = m_composed.Size();
  const std::size_t textItems = TextItemsDigest();
  if (m_composedVersion != m_version || m_composedTextItems != textItems || composed.cx != width ||
      composed.cy != height) {
    m_composedVersion = ~0u;
    const auto draw = [&](HDC picture) { Draw(picture, width, height, true); };
    if (!m_composed.Recompose(width, height, draw)) {
      Draw(dc, width, height, false);
      return;
    }
    m_composedVersion = m_version;
    m_composedTextItems = textItems;
  }
  m_composed.CopyTo(dc);
}

void CSkinDialogBackground::Drop() {
  m_composed = CComposedPicture();
  m_composedVersion = ~0u;
}

std::size_t CSkinDialogBackground::TextItemsDigest() const {
  std::size_t digest = m_textItems.size();
  const auto mix = [&digest](std::size_t value) { digest = digest * 1000003u ^ value; };
  for (const auto& item : m_textItems) {
    mix(std::hash<std::wstring>()(item->text));
    mix(reinterpret_cast<std::size_t>(item->font.Handle()));
    mix(reinterpret_cast<std::size_t>(item->background.Handle()));
    mix(item->colour), mix(item->format);
    mix(static_cast<std::size_t>(item->rect.left)), mix(static_cast<std::size_t>(item->rect.top));
    mix(static_cast<std::size_t>(item->rect.right)), mix(static_cast<std::size_t>(item->rect.bottom));
  }
  return digest;
}

void CSkinDialogBackground::Draw(HDC dc, int width, int height, bool composing) {
  if (m_dialog.WindowType() == CSkinDialog::kFixedShapeWindow) {
    const CBitmap& background = m_pictures.ShapedBackground(m_dialog.AdvancedPanel());
    if (!background.IsNull()) {
      CMemoryDC source(dc);
      CDCSelection selection(source, background);
      const SIZE size = background.GetSize();
      ::BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    }
    DrawTextItemsDirectly(dc);
    return;
  }
  if (!m_pictures.Main().IsNull()) {
    m_frame.Draw(dc, composing, m_centreColour);
  } else {
    CMemoryDC offscreen(dc);
    CBitmap canvas(::CreateCompatibleBitmap(dc, width, height));
    CDCSelection selection(offscreen, canvas);
    CBrush brush(::CreateSolidBrush(m_backgroundColour));
    const RECT all = {0, 0, width, height};
    ::FillRect(offscreen, &all, brush);
    ::BitBlt(dc, 0, 0, width, height, offscreen, 0, 0, SRCCOPY);
  }
  DrawTextItemsOnBackgrounds(dc);
}

void CSkinDialogBackground::DrawTextItemsDirectly(HDC dc) {
  for (const auto& item : m_textItems) {
    CSavedDCState state(dc);
    ::SelectObject(dc, item->font);
    ::SetTextColor(dc, item->colour);
    ::SetBkMode(dc, TRANSPARENT);
    RECT rect = item->rect;
    ::DrawTextW(dc, item->text.c_str(), -1, &rect, core::DrawingTextFormat(item->format));
  }
}

// The text goes onto a scratch copy of its background, so the kept copy stays
// clean and a repaint never draws the text over itself.
void CSkinDialogBackground::DrawTextItemsOnBackgrounds(HDC dc) {
  for (const auto& item : m_textItems) {
    const int width = item->rect.right - item->rect.left, height = item->rect.bottom - item->rect.top;
    if (width <= 0 || height <= 0) continue;
    CMemoryDC scratch(dc);
    CBitmap canvas(::CreateCompatibleBitmap(dc, width, height));
    if (scratch.IsNull() || canvas.IsNull()) continue;
    CDCSelection canvasSelection(scratch, canvas);
    if (!item->background.IsNull()) {
      CMemoryDC source(dc);
      CDCSelection sourceSelection(source, item->background);
      ::BitBlt(scratch, 0, 0, width, height, source, 0, 0, SRCCOPY);
    } else {
      ::BitBlt(scratch, 0, 0, width, height, dc, item->rect.left, item->rect.top, SRCCOPY);
    }
    {
      CSavedDCState state(scratch);
      ::SelectObject(scratch, item->font);
      ::SetTextColor(scratch, item->colour);
      ::SetBkMode(scratch, TRANSPARENT);
      RECT rect = {0, 0, width, height};
      ::DrawTextW(scratch, item->text.c_str(), -1, &rect, core::DrawingTextFormat(item->format));
    }
    ::BitBlt(dc, item->rect.left, item->rect.top, width, height, scratch, 0, 0, SRCCOPY);
  }
}

}  // namespace nsSkin
