/*
 * Keeps a thread's open checks as a stack linked through m_outer: construction pushes and
 * destruction pops, so checks must be destroyed in reverse order on the thread that created them.
 */
#include "SkinValueChecks.h"

namespace core {

namespace {
thread_local SkinValueCheck* g_innermost = nullptr;
}  // namespace

SkinValueCheck::SkinValueCheck() : m_outer(g_innermost) { g_innermost = this; }

SkinValueCheck::~SkinValueCheck() { g_innermost = m_outer; }

SkinValueCheck* SkinValueCheck::Current() { return g_innermost; }

void SkinValueCheck::Report(SkinValueProblem problem, std::size_t firstField, std::size_t lastField,
                            const std::wstring& text, std::size_t given) {
  m_findings.push_back(SkinValueFinding{problem, firstField, lastField, text, given});
}

}  // namespace core
