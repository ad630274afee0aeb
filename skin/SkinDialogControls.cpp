#include "SkinDialogControls.h"

#include <algorithm>

#include "FrameLayout.h"
#include "SkinControlBuild.h"
#include "SkinControlKinds.h"
#include "SkinFonts.h"
#include "SkinIniFile.h"
#include "SkinScale.h"
#include "TextCase.h"

namespace nsSkin {

namespace {

const std::wstring& SectionSuffix(core::SkinSectionKind kind) { return core::SkinSectionRuleOf(kind).name; }

template <class Kind>
void BuildKind(CSkinControlBuild& build, const CSkinIniFile& skin, const std::wstring& section) {
  const core::SkinSectionRule& rule = core::SkinSectionRuleOf(Kind::kSection);
  auto& list = Kind::List(build.controls);
  for (const std::wstring& text : skin.ReadList((section + rule.name).c_str(), rule.list)) {
    auto control = Kind::Build(build, Kind::Parse(text), static_cast<int>(list.size()));
    if (control == nullptr) continue;
    control->SetEvents(&build.events);
    list.push_back(std::move(control));
  }
}

// A control's line is key index + 1 of its kind's section, read singly.
template <class Kind>
void RefreshKind(CSkinControlBuild& build, const CSkinIniFile& skin, const std::wstring& section) {
  const std::wstring name = section + SectionSuffix(Kind::kSection);
  for (const auto& control : Kind::List(build.controls)) {
    const std::wstring text = skin.ReadListEntry(name.c_str(), static_cast<std::size_t>(control->m_index) + 1);
    if (!text.empty()) Kind::Refresh(build, *control, Kind::Parse(text));
  }
}

}  // namespace

std::vector<CSkinControlInfo*> CSkinDialogControls::Of(SkinControlKind kind) const {
  std::vector<CSkinControlInfo*> controls;
  const auto take = [&controls](const auto& list) {
    for (const auto& control : list) controls.push_back(control.get());
  };
  switch (kind) {
    case SkinControlKind::kButton: take(m_buttons); break;
    case SkinControlKind::kSlider: take(m_sliders); break;
    case SkinControlKind::kLabel: take(m_labels); break;
    case SkinControlKind::kProgressBar: take(m_progressBars); break;
    case SkinControlKind::kEdit: take(m_edits); break;
    case SkinControlKind::kListBox: take(m_listBoxes); break;
    case SkinControlKind::kComboBox: take(m_comboBoxes); break;
  }
  return controls;
}

std::vector<CSkinControlInfo*> CSkinDialogControls::All() const {
  std::vector<CSkinControlInfo*> controls;
  ForEachList([&controls](const auto& list) {
    for (const auto& control : list) controls.push_back(control.get());
  });
  return controls;
}

CSkinControlInfo* CSkinDialogControls::Find(SkinControlKind kind, const std::wstring& name) const {
  for (CSkinControlInfo* control : Of(kind)) {
    if (control != nullptr && core::EqualsIgnoringCase(control->m_name, name)) return control;
  }
  return nullptr;
}

void CSkinDialogControls::Build(CSkinControlBuild& build, const CSkinIniFile& skin, const std::wstring& section) {
  build.fadingButtons = core::ParseInteger(skin.ReadString(section.c_str(), core::SkinKey::ButtonAlpha, L"0")) != 0;
  m_listFont = build.scale.Dpi() != core::kDefaultDpi ? SystemFontAt(build.scale.Dpi()) : CFont();
  ForEachControlKind([&](auto kind) { BuildKind<decltype(kind)>(build, skin, section); });
  Anchor(skin, section);
}

void CSkinDialogControls::Anchor(const CSkinIniFile& skin, const std::wstring& section) {
  const core::SkinSectionRule& rule = core::SkinSectionRuleOf(core::SkinSectionKind::Anchors);
  std::vector<core::AnchorLine> anchors;
  for (const std::wstring& text : skin.ReadList((section + rule.name).c_str(), rule.list)) {
    anchors.push_back(core::ParseAnchorLine(text));
  }
  if (anchors.empty()) return;
  ForEachList([&anchors](const auto& list) {
    for (const auto& control : list) {
      // A control named twice follows its first line.
      const auto line = std::find_if(anchors.begin(), anchors.end(), [&control](const core::AnchorLine& a) {
        return core::EqualsIgnoringCase(a.name, control->m_name);
      });
      if (line == anchors.end()) continue;
      control->m_anchors = line->anchors;
      control->SetStretchedWithWindow(line->anchors.Stretches());
    }
  });
}

void CSkinDialogControls::Refresh(CSkinControlBuild& build, const CSkinIniFile& skin, const std::wstring& section) {
  RefreshKind<ButtonKind>(build, skin, section);
  RefreshKind<SliderKind>(build, skin, section);
  RefreshKind<LabelKind>(build, skin, section);
  RefreshKind<ProgressKind>(build, skin, section);
  RefreshKind<EditKind>(build, skin, section);
  RefreshKind<ListBoxKind>(build, skin, section);
  RefreshKind<ComboKind>(build, skin, section);
}

void CSkinDialogControls::Delete() {
  const bool hasTip = m_toolTip.m_hWnd != nullptr && m_toolTip.IsWindow();
  const auto clear = [this, hasTip](auto& list) {
    // Out of the list first: what the windows' going sets off (the focus
    // moving to the dialog) never meets a control half destroyed.
    auto doomed = std::move(list);
    list.clear();
    for (const auto& control : doomed) {
      if (hasTip && control != nullptr && control->ControlWindow() != nullptr) {
        m_toolTip.DelTool(control->ControlWindow(), 1);
      }
    }
    doomed.clear();
  };
  clear(m_buttons), clear(m_sliders), clear(m_labels), clear(m_progressBars);
  clear(m_edits), clear(m_listBoxes), clear(m_comboBoxes);
}

void CSkinDialogControls::LayOut(const core::FrameMetrics& frame, int width, int height) {
  const auto layOut = [&frame, width, height](const auto& list, bool onlyAnchored) {
    for (const auto& control : list) {
      if (control == nullptr || control->ControlWindow() == nullptr) continue;
      if (onlyAnchored && !control->m_anchors) continue;
      control->BeforeFrameLayout();
      const core::SkinRect r = control->m_anchors ? core::LayoutAnchoredControl(frame, control->m_skinRect,
                                                                                *control->m_anchors, width, height)
                                                  : core::LayoutControlRect(frame, control->m_skinRect, width, height);
      // The dialog is painted once, after every control has moved: no erase
      // of the dialog's background for each of them.
      ::SetWindowPos(control->ControlWindow(), HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_DEFERERASE);
      ::InvalidateRect(control->ControlWindow(), nullptr, TRUE);
    }
  };
  // Progress bars stay where their lines put them unless the skin anchors
  // them; each control laid out is raised to the top, labels last.
  layOut(m_buttons, false), layOut(m_sliders, false), layOut(m_edits, false), layOut(m_listBoxes, false);
  layOut(m_comboBoxes, false), layOut(m_progressBars, true), layOut(m_labels, false);
}

// ---- the tooltip

void CSkinDialogControls::CreateToolTip(HWND dialog) {
  if (!m_toolTip.Create(dialog, TTS_ALWAYSTIP)) return;
  m_toolTip.Activate(TRUE);
  m_toolTip.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
  m_toolTip.SetDelayTime(TTDT_AUTOMATIC, 100);
}

void CSkinDialogControls::SetTip(HWND control, const std::wstring& text) {
  if (m_toolTip.m_hWnd == nullptr || !m_toolTip.IsWindow() || control == nullptr) return;
  m_toolTip.DelTool(control, 1);
  RECT client = {};
  ::GetClientRect(control, &client);
  m_toolTip.AddTool(control, text.c_str(), &client, 1);
  // A control nothing else names is heard by its tooltip.
  if (auto* info = dynamic_cast<CSkinControlInfo*>(CWnd::FromHandlePermanent(control))) info->NoteNameChange();
}

void CSkinDialogControls::RelayToToolTip(MSG* msg) {
  if (m_toolTip.m_hWnd != nullptr && m_toolTip.IsWindow()) m_toolTip.RelayEvent(msg);
}

// ---- composed pictures

std::size_t CSkinDialogControls::ComposedPictureBytes() const {
  // Buttons, and the controls built on them, keep the pictures of their states.
  std::size_t bytes = 0;
  const auto add = [&bytes](const auto& list) {
    for (const auto& control : list) bytes += control->ComposedPictureBytes();
  };
  add(m_buttons), add(m_labels), add(m_progressBars), add(m_comboBoxes);
  return bytes;
}

void CSkinDialogControls::DropComposedPictures() {
  const auto drop = [](const auto& list) {
    for (const auto& control : list) control->DropComposedPictures();
  };
  drop(m_buttons), drop(m_labels), drop(m_progressBars), drop(m_comboBoxes);
}

}  // namespace nsSkin
