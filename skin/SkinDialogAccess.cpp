#include "SkinDialogAccess.h"

#include "SkinDialogEngine.h"

namespace nsSkin {

CSkinDialogControls& CSkinDialogAccess::Controls() const { return m_engine.Controls(); }
const CSkinScale& CSkinDialogAccess::Scale() const { return m_engine.Scale(); }
void CSkinDialogAccess::RequestDpi(int dpi) const { m_engine.Scale().Request(dpi); }
void CSkinDialogAccess::TakeAnnouncedDpi(WPARAM wParam) const { m_engine.TakeAnnouncedDpi(wParam); }
void CSkinDialogAccess::MoveToSuggestedRect(const RECT* suggested) const { m_engine.MoveToSuggestedRect(suggested); }
core::FrameSize CSkinDialogAccess::MinimumTrackSize() const { return m_engine.Frame().MinimumTrackSize(); }
const core::FrameMetrics& CSkinDialogAccess::FrameMetrics() const { return m_engine.Frame().Metrics(); }
TextItemList& CSkinDialogAccess::TextItems() const { return m_engine.Background().TextItems(); }
std::size_t CSkinDialogAccess::ComposedPictureBytes() const {
  return m_engine.Background().Bytes() + m_engine.Controls().ComposedPictureBytes();
}
void CSkinDialogAccess::DeleteControls() const { m_engine.DeleteControls(); }
ISkinControlEvents& CSkinDialogAccess::Events() const { return m_engine; }

}  // namespace nsSkin
