// The executive's command records set the controls of the same names.
#include "SkinDialogEx.h"

#include "SkinDialogAccess.h"
#include "SkinEnumManager.h"
#include "SkinFields.h"
#include "SkinImageListManager.h"
#include "SkinRectConversion.h"
#include "TextCase.h"

namespace {

// Control names match whatever their case, so every lookup by command name below does too.
bool SameName(const nsSkin::CSkinControlInfo& control, const std::wstring& name) {
  return core::EqualsIgnoringCase(control.m_name, name);
}

// Enables or disables a control's window when its enabled flag differs from state.
void FollowState(HWND window, LONG state) {
  const bool enabled = ::IsWindowEnabled(window) != FALSE;
  if (enabled != (state != 0)) ::EnableWindow(window, state != 0);
}

// The state is inverted: 0 sends TRUE and makes the edit read-only, anything else makes it
// editable.
void SetReadOnly(HWND edit, LONG state) { ::SendMessageW(edit, EM_SETREADONLY, state == 0, 0); }

// A command text from the executive: null and -1 mean none.
const wchar_t* CommandText(LONG_PTR value) {
  return value == 0 || value == -1 ? nullptr : reinterpret_cast<const wchar_t*>(value);
}

// The next piece of a comma list: the text before the first comma as it is;
// the rest after it trimmed.
std::wstring NextListPiece(std::wstring& list) {
  // "Play, Stop,Next" gives "Play" and leaves "Stop,Next". The last piece is swapped out, which
  // empties the list and so ends the loop in RefreshCommandUI.
  const std::size_t comma = list.find(L',');
  std::wstring piece;
  if (comma == std::wstring::npos) {
    piece.swap(list);
  } else {
    piece = list.substr(0, comma);
    list = core::TrimSkinWhiteSpace(list.substr(comma + 1));
  }
  return piece;
}

// The button's images, tooltip and caption for the command value.
void UpdateButton(CSkinDialogEx& dialog, nsSkin::CSkinButton& button, LONG_PTR value) {
  // The value picks the look in one of three ways, tried in this order: an entry of the button's
  // image enum, the picture of its extension record, or else the latched and checked flags.
  // Tooltip and caption follow on their own afterwards. The record is the one
  // ApplyButtonsExtension left in the window's user data, null when there is none.
  const int index = static_cast<int>(value);
  const auto* record =
      reinterpret_cast<const CSkinDialogEx::ButtonExtension*>(::GetWindowLongPtrW(button, GWLP_USERDATA));
  if (!button.m_imageEnumName.empty()) {
    const auto item = [&button](int at) { return nsSkin::SkinEnums().GetEnumText(button.m_imageEnumName, at); };
    std::array<std::wstring, 4> names = {item(index), L"", L"", L""};
    // A grouped button has four consecutive enum entries, one per state: value 8 reads entries 8,
    // 9, 10 and 11.
    if (button.m_group) {
      for (int i = 1; i < 4; ++i) names[i] = item(index + i);
    }
    // If even one of the four names is missing, the first image serves for all states.
    const bool allFour = button.m_group && !names[1].empty() && !names[2].empty() && !names[3].empty();
    // No image for this value: the button goes back to its own rectangle in the dialog's four
    // state pictures.
    if (names[0].empty()) {
      const RECT r = ToRect(button.m_skinRect);
      button.SetStateBitmaps(r.left, r.top, r.right, r.bottom, dialog.MainImage(), dialog.OverImage(),
                             dialog.DownImage(), dialog.DisabledImage());
    } else {
      std::array<RECT, 4> parts = {};
      HBITMAP picture = nullptr;
      // Each pass overwrites picture, so the bitmap of the last call is used with all four
      // rectangles. The parts of a group therefore have to lie in one bitmap.
      for (int i = 0; i < 4; ++i) {
        picture = nsSkin::SkinImageList().GetImagePart(allFour ? names[i] : names[0], &parts[i], button.GetLayoutDpi());
      }
      button.SetStateImages(picture, parts[0], parts[1], parts[2], parts[3]);
    }
    button.Invalidate();
  } else if (record != nullptr && !record->imagePath.empty()) {
    // Values above 3 choose a single frame by their remainder: 6 shows frame 2. Values up to 3
    // load the whole strip.
    if (record->multiState && index > 3) {
      button.LoadImageStripFrame(record->imagePath, index % 4);
    } else {
      button.LoadImageStrip(record->imagePath);
    }
  } else {
    // Value 1 latches and checks the button; any other value clears both.
    button.SetLatched(index == 1);
    button.SetChecked(index == 1);
  }
  if (!button.m_tipEnumName.empty()) {
    std::wstring tip = nsSkin::SkinEnums().GetEnumText(button.m_tipEnumName, index);
    // An empty enum text keeps the present tooltip. The suffix is added after translation, so the
    // translator sees only the enum's text.
    if (!tip.empty()) {
      dialog.TranslateText(tip, 0);
      button.m_tipText = tip + dialog.GetButtonTipSuffix(button.m_name);
      nsSkin::CSkinDialogAccess(dialog).Controls().SetTip(button, button.m_tipText);
    }
  }
  if (!button.m_captionEnumName.empty()) {
    std::wstring caption = nsSkin::SkinEnums().GetEnumText(button.m_captionEnumName, index);
    // An empty enum text keeps the present caption.
    if (!caption.empty()) {
      dialog.TranslateText(caption, 0);
      button.SetWindowText(caption.c_str());
      button.Invalidate();
    }
  }
}

}  // namespace

// Null or an empty string refreshes every control of the dialog; otherwise only the names in the
// comma list are refreshed. In both cases the executive's state governs enabling and UpdateControl
// then sets the value.
void STDMETHODCALLTYPE CSkinDialogEx::RefreshCommandUI(LPCWSTR names) {
  if (m_executive == nullptr || m_hWnd == nullptr) return;
  std::wstring list = names != nullptr ? names : L"";
  if (list.empty()) {
    // The lists hold different control types, hence the generic lambda; edits marks the one list
    // whose read-only flag changes together with the enabled flag.
    const auto refreshAll = [this](const auto& controls, bool edits) {
      for (const auto& control : controls) {
        const HWND window = control->ControlWindow();
        const LONG state = m_executive->GetCommandState(control->m_name.c_str());
        if ((::IsWindowEnabled(window) != FALSE) != (state != 0)) {
          ::EnableWindow(window, state != 0);
          if (edits) SetReadOnly(window, state);
        }
        UpdateControl(control->m_name);
      }
    };
    const nsSkin::CSkinDialogControls& controls = nsSkin::CSkinDialogAccess(*this).Controls();
    refreshAll(controls.Buttons(), false), refreshAll(controls.Sliders(), false);
    refreshAll(controls.ComboBoxes(), false), refreshAll(controls.ProgressBars(), false);
    refreshAll(controls.Labels(), false), refreshAll(controls.Edits(), true);
    return;
  }
  const nsSkin::CSkinDialogControls& controls = nsSkin::CSkinDialogAccess(*this).Controls();
  while (!list.empty()) {
    const std::wstring piece = NextListPiece(list);
    const LONG state = m_executive->GetCommandState(piece.c_str());
    // Finds only the first control of the name. Buttons and sliders are treated this way, while
    // the other kinds below change every control that bears the name.
    const auto first = [&piece](const auto& controls) -> nsSkin::CSkinControlInfo* {
      for (const auto& control : controls) {
        if (SameName(*control, piece)) return control.get();
      }
      return nullptr;
    };
    if (auto* button = first(controls.Buttons())) FollowState(button->ControlWindow(), state);
    if (auto* slider = first(controls.Sliders())) FollowState(slider->ControlWindow(), state);
    const auto enableAll = [&piece, state](const auto& controls) {
      for (const auto& control : controls) {
        if (SameName(*control, piece)) ::EnableWindow(control->ControlWindow(), state != 0);
      }
    };
    enableAll(controls.ComboBoxes()), enableAll(controls.ProgressBars()), enableAll(controls.Labels());
    // A named edit is made read-only rather than disabled, so its text can still be selected and
    // copied.
    for (const auto& edit : controls.Edits()) {
      if (SameName(*edit, piece)) SetReadOnly(edit->ControlWindow(), state);
    }
    UpdateControl(piece);
    // Has an effect only when the piece is the dialog's own section name.
    ApplyDialogState(piece);
  }
}

// Asks the executive for up to three things by index: 0 the value, 1 a progress bar's limit, 2 a
// text. A button that changes, or a matching slider, combo box or progress bar, ends the search;
// labels and edits come last and all those of the name are set.
void CSkinDialogEx::UpdateControl(const std::wstring& name) {
  if (m_executive == nullptr) return;
  const LONG_PTR value = m_executive->GetCommandValue(name.c_str(), 0);
  const nsSkin::CSkinDialogControls& controls = nsSkin::CSkinDialogAccess(*this).Controls();
  for (const auto& button : controls.Buttons()) {
    if (!SameName(*button, name)) continue;
    // The images, tooltip and caption were already set for this value, so they are not loaded
    // again. Leaving by break still lets the other kinds of control be searched for the name.
    if (button->m_lastValue == static_cast<int>(value)) break;
    UpdateButton(*this, *button, value);
    button->m_lastValue = static_cast<int>(value);
    return;
  }
  for (const auto& slider : controls.Sliders()) {
    if (!SameName(*slider, name)) continue;
    // Compared first, so an unchanged slider is neither moved nor repainted.
    if (slider->GetPos() != static_cast<int>(value)) {
      slider->SetPosition(static_cast<int>(value));
      slider->Invalidate();
    }
    return;
  }
  for (const auto& combo : controls.ComboBoxes()) {
    if (!SameName(*combo, name)) continue;
    if (combo->GetCurSel() != static_cast<int>(value)) {
      combo->SelectItem(static_cast<int>(value));
      combo->Invalidate();
    }
    return;
  }
  for (const auto& bar : controls.ProgressBars()) {
    if (!SameName(*bar, name)) continue;
    // The value packs two numbers: the upper 16 bits are the range's maximum, the lower 16 the
    // position. 0x00640032 means maximum 100 and position 50. A zero upper half keeps the present
    // maximum, and the range is set before the position.
    const LONG packed = static_cast<LONG>(value);
    const LONG high = packed >> 16;
    if (high != 0) bar->SetRangeMax(static_cast<std::uint32_t>(high));
    bar->SetLimit(static_cast<std::uint32_t>(m_executive->GetCommandValue(name.c_str(), 1)));
    bar->SetPosition(static_cast<std::uint32_t>(packed & 0xFFFF));
    bar->Invalidate();
    return;
  }
  for (const auto& label : controls.Labels()) {
    if (!SameName(*label, name)) continue;
    const wchar_t* text = CommandText(m_executive->GetCommandValue(name.c_str(), 2));
    if (text != nullptr && !core::EqualsIgnoringCase(label->GetWindowText(), text)) label->SetText(text);
  }
  for (const auto& edit : controls.Edits()) {
    if (!SameName(*edit, name)) continue;
    const wchar_t* text = CommandText(m_executive->GetCommandValue(name.c_str(), 2));
    // No text for the edit leaves what it shows untouched.
    if (text == nullptr) continue;
    wchar_t current[1024] = {};
    ::GetWindowTextW(edit->ControlWindow(), current, 1024);
    // Writing the same text again would throw away the user's caret position and selection.
    if (!core::EqualsIgnoringCase(current, text)) ::SetWindowTextW(edit->ControlWindow(), text);
  }
}

// For the dialog itself the command value is a ShowWindow code and the state its enabled flag. A
// value of 0 is SW_HIDE; only SW_SHOW also brings the window to the front.
void CSkinDialogEx::ApplyDialogState(const std::wstring& name) {
  if (name.empty() || m_executive == nullptr || !core::EqualsIgnoringCase(name, SectionName())) return;
  const int show = static_cast<int>(m_executive->GetCommandValue(SectionName().c_str(), 0));
  ShowWindow(show);
  EnableWindow(m_executive->GetCommandState(SectionName().c_str()) != 0);
  if (show == SW_SHOW) ::SetForegroundWindow(m_hWnd);
}
