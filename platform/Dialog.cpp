/*
 * Creates dialogs from a resource or a template in memory and runs them modeless or modal. Create
 * and DoModal both go through CreateFromTemplate, which expects m_hWnd to be set while the window
 * is being made. DoModal then pumps messages until EndDialog sets m_ended, and destroys the window
 * itself; for a modeless dialog EndDialog destroys it at once.
 */
#include "Dialog.h"

#include "FrameworkModule.h"
#include "MessageLoop.h"

CDialog::CDialog(UINT templateId, HINSTANCE resources)
    : m_templateId(templateId), m_resources(resources != nullptr ? resources : FrameworkModuleInstance()) {}

// Only the pointer is kept, so the template must stay valid until the window has been created.
CDialog::CDialog(const DLGTEMPLATE* memoryTemplate)
    : m_resources(FrameworkModuleInstance()), m_memoryTemplate(memoryTemplate) {}

// Our window procedure does the dialog's work; the dialog manager's default
// procedure calls this one for what is left, and it takes nothing.
INT_PTR CALLBACK CDialog::StaticDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

HWND CDialog::CreateFromTemplate(HWND parent) {
  if (m_hWnd != nullptr) {
    ReportCreationFailure(L"The dialog has a window already\n", ERROR_ALREADY_EXISTS);
    return nullptr;
  }
  // Looked up beforehand so that a missing resource is reported with the module it was sought in.
  if (m_memoryTemplate == nullptr &&
      ::FindResourceW(m_resources, MAKEINTRESOURCEW(m_templateId), RT_DIALOG) == nullptr) {
    wchar_t module[MAX_PATH] = L"an unknown module";
    ::GetModuleFileNameW(m_resources, module, MAX_PATH);
    wchar_t text[MAX_PATH + 96];
    ::wsprintfW(text, L"Dialog template %u is not in %s\n", m_templateId, module);
    ReportCreationFailure(text, ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  BeginCreation();
  HWND window =
      m_memoryTemplate != nullptr
          ? ::CreateDialogIndirectParamW(m_resources, m_memoryTemplate, parent, &CDialog::StaticDialogProc, 0)
          : ::CreateDialogParamW(m_resources, MAKEINTRESOURCEW(m_templateId), parent, &CDialog::StaticDialogProc, 0);
  // Read before EndCreation, whose own calls could overwrite the thread's last error.
  const DWORD error = ::GetLastError();
  EndCreation();
  if (window == nullptr || window != m_hWnd) {
    wchar_t text[96];
    ::wsprintfW(text, L"Dialog template %u could not be created (error %lu)\n", m_templateId, error);
    // Callers get a nonzero error code even when the system left none.
    ReportCreationFailure(text, error != ERROR_SUCCESS ? error : ERROR_CANNOT_MAKE);
    return nullptr;
  }
  return window;
}

void CDialog::ReportCreationFailure(const wchar_t* text, DWORD error) {
  ::OutputDebugStringW(text);
  ::SetLastError(error);
}

BOOL CDialog::Create(HWND parent) {
  m_modal = false;
  m_ended = false;
  return CreateFromTemplate(parent) != nullptr;
}

INT_PTR CDialog::DoModal(HWND parent) {
  // Only a top-level window can own the dialog, so a control passed as parent is replaced by its
  // root window.
  HWND owner = parent != nullptr ? ::GetAncestor(parent, GA_ROOT) : nullptr;
  m_modal = true;
  m_ended = false;
  m_result = -1;
  if (CreateFromTemplate(owner) == nullptr) {
    m_modal = false;
    return -1;
  }
  // An owner that was already disabled, say by an outer modal dialog, is left alone and so is not
  // enabled too early afterwards.
  const bool disabledOwner = owner != nullptr && ::IsWindowEnabled(owner);
  if (disabledOwner) ::EnableWindow(owner, FALSE);
  ShowWindow(SW_SHOW);

  MSG msg;
  while (!m_ended && m_hWnd != nullptr) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    // WM_QUIT is posted again so that the enclosing message loop ends too; DoModal then returns
    // -1.
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got == -1) break;
    PumpMessage(msg);
  }

  // Enable the owner before the dialog goes, so that it is activated again.
  if (disabledOwner) ::EnableWindow(owner, TRUE);
  if (m_hWnd != nullptr) {
    ShowWindow(SW_HIDE);
    DestroyWindow();
  }
  m_modal = false;
  const INT_PTR result = m_ended ? m_result : -1;
  m_ended = false;
  return result;
}

void CDialog::EndDialog(INT_PTR result) {
  m_result = result;
  // A modal dialog only marks its end here, so its window still exists until the loop in DoModal
  // has finished.
  if (m_modal) {
    m_ended = true;
    ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the loop when ended from outside a message
  } else {
    DestroyWindow();
  }
}

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  const bool keyboard = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
  const bool mouse = msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST;
  if (m_hWnd == nullptr || (!keyboard && !mouse)) return FALSE;
  // Handles Tab, arrows, Enter and Escape. TRUE means the message has been processed and must not
  // be dispatched again.
  return ::IsDialogMessageW(m_hWnd, msg);
}
