// The template layers a module dialog class derives from:
//   CSkinDialogSysT<CSkinDialogEx, Exec>  (system caption and frame, close box ends with IDOK)
//     : CSkinDialogInfo<CSkinDialogEx, Exec>  (labels' skin texts become their commands' texts)
//       : CSkinDialogEx
// Exec is the dialog class's executive, CAppModuleCmdExecBaseT<D>. A dialog
// that draws its own caption and frame from the skin derives from
// CSkinDialogInfo; CSkinDialogSysT puts the system's caption and frame round
// it, and the skin (its frame, its "InitSize") is then the client area.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "SkinDialogEx.h"

// The dialog's link to its executive: it reads the executive the dialog was
// given and sets command texts through it.
template <class DialogLayer, class Exec>
class CDialogCmdExecT {
 public:
  CDialogCmdExecT(DialogLayer* dialog, ICommandExecutive* const* executiveMember)
      : m_executiveMember(executiveMember), m_dialog(dialog) {}

  // The dialog's executive, fetched the first time and kept.
  Exec* GetExecutive() {
    if (m_executive == nullptr && m_executiveMember != nullptr && *m_executiveMember != nullptr) {
      m_executive = dynamic_cast<Exec*>(*m_executiveMember);
    }
    return m_executive;
  }
  // 0 without an executive, else its SetCommandText; refresh then updates the
  // controls of that name.
  LONG SetText(LPCWSTR name, LPCWSTR text, BOOL refresh, BOOL notify) {
    Exec* executive = GetExecutive();
    if (executive == nullptr) return 0;
    const LONG result = executive->SetCommandText(name, text, notify);
    if (refresh) m_dialog->RefreshCommandUI(name);
    return result;
  }

 private:
  ICommandExecutive* const* m_executiveMember;  // the dialog's member
  Exec* m_executive = nullptr;                  // borrowed, cached
  DialogLayer* m_dialog;                        // borrowed: the dialog holding this
};

template <class Base, class Exec>
class CSkinDialogInfo : public Base {
 public:
  // section, template and resources as CSkinDialogEx's.
  CSkinDialogInfo(std::wstring section, UINT templateId, HINSTANCE resources = TorvaCallingModule())
      : Base(std::move(section), templateId, resources), m_commands(this, &this->m_executive) {}
  CSkinDialogInfo(std::wstring section, const DLGTEMPLATE* memoryTemplate)
      : Base(std::move(section), memoryTemplate), m_commands(this, &this->m_executive) {}

  // Each label's caption becomes its command's text.
  BOOL OnInitDialog() override {
    Base::OnInitDialog();
    m_commands.GetExecutive();
    for (nsSkin::CSkinControl* label : Labels()) {
      const HWND window = label->ControlWindow();
      std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
      text.resize(static_cast<std::size_t>(::GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
      m_commands.SetText(label->ControlName().c_str(), L"", TRUE, FALSE);
      m_commands.SetText(label->ControlName().c_str(), text.c_str(), TRUE, FALSE);
    }
    return TRUE;
  }
  // The base gives each label its skin's text again (translated anew); that
  // text becomes the label's command's text, and every control then follows
  // its command. A text the module gave a label is gone: it sets it again.
  void RefreshSkin(const std::wstring& section) override {
    Base::RefreshSkin(section);
    for (nsSkin::CSkinControl* label : Labels()) {
      m_commands.SetText(label->ControlName().c_str(), label->GetText().c_str(), FALSE, FALSE);
    }
    this->RefreshCommandUI(L"");
  }

 protected:
  std::vector<nsSkin::CSkinControl*> Labels() const {
    std::vector<nsSkin::CSkinControl*> labels;
    const int count = this->GetControlCount(nsSkin::SkinControlKind::kLabel);
    for (int i = 0; i < count; ++i) labels.push_back(this->GetControl(nsSkin::SkinControlKind::kLabel, i));
    return labels;
  }

  CDialogCmdExecT<CSkinDialogInfo, Exec> m_commands;
};

template <class Base, class Exec>
class CSkinDialogSysT : public CSkinDialogInfo<Base, Exec> {
 public:
  using CSkinDialogInfo<Base, Exec>::CSkinDialogInfo;

  // A window without a caption gets one and the system frame around it; it
  // grows, without moving, so that its client area keeps its size.
  BOOL OnInitDialog() override {
    CSkinDialogInfo<Base, Exec>::OnInitDialog();
    if ((this->GetStyle() & WS_CAPTION) == 0) {
      this->ModifyStyle(0, WS_CAPTION);
      const int frameX = ::GetSystemMetrics(SM_CXDLGFRAME), frameY = ::GetSystemMetrics(SM_CYDLGFRAME);
      const int caption = ::GetSystemMetrics(SM_CYCAPTION);
      const RECT rect = this->GetWindowRect();
      this->SetWindowPos(nullptr, 0, 0, rect.right - rect.left + 2 * frameX,
                         rect.bottom - rect.top + caption + 2 * frameY,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return TRUE;
  }
  // The system draws caption and frame and handles presses itself; the close
  // box ends the dialog as OK would.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCPAINT || message == WM_LBUTTONDOWN) {
      return ::DefWindowProcW(this->m_hWnd, message, wParam, lParam);
    }
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) this->EndDialog(IDOK);
    return CSkinDialogInfo<Base, Exec>::WindowProc(message, wParam, lParam);
  }
};
