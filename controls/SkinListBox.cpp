#include "SkinListBox.h"

#include "ControlPainting.h"

namespace nsSkin {

void CSkinListBox::BeforeFrameLayout() {
  if (m_background.IsNull()) return;
  CBitmap part = CopyBitmapInside(m_background, GetClientRect());
  if (!part.IsNull()) m_background = std::move(part);
}

}  // namespace nsSkin
