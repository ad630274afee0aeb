#include "ShellIntegration.h"

void CShellIntegration::RunShellCommand(const wchar_t*, int) { (void)m_owner; }
