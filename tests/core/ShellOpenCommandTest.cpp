#include <gtest/gtest.h>

#include "NarrowText.h"
#include "ShellOpenCommand.h"

// The saved handler of a link protocol goes back into the machine's command
// only in this form; whether the program exists is asked on the platform.
TEST(ShellOpenCommand, OnlyAQuotedAbsoluteProgramAndTheLink) {
  const struct {
    const wchar_t* command;
    const wchar_t* program;  // empty: refused
  } cases[] = {
      {L"\"C:\\eMule\\emule.exe\" \"%1\"", L"C:\\eMule\\emule.exe"},
      {L"\"d:\\Program Files\\eMule\\EMULE.EXE\" %1", L"d:\\Program Files\\eMule\\EMULE.EXE"},
      {L"", L""},
      {L"\"\" \"%1\"", L""},
      {L"C:\\eMule\\emule.exe \"%1\"", L""},
      {L"\"C:\\eMule\\emule.exe\"", L""},
      {L"\"C:\\eMule\\emule.exe\" \"%1\" --run C:\\x\\payload.exe", L""},
      {L"\"C:\\eMule\\emule.exe\" -o \"%1\"", L""},
      {L"\"C:\\eMule\\emule.exe\"  \"%1\"", L""},
      {L"\"C:\\eMule\\emule.exe \"%1\"", L""},
      {L"\"emule.exe\" \"%1\"", L""},
      {L"\"\\eMule\\emule.exe\" \"%1\"", L""},
      {L"\"\\\\127.0.0.1\\c$\\emule.exe\" \"%1\"", L""},
      {L"\"C:emule.exe\" \"%1\"", L""},
      {L"\"C:\\eMule\\emule.bat\" \"%1\"", L""},
      {L"\"C:\\eMule\\notes.txt:evil.exe\" \"%1\"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(core::ProgramOfOpenCommand(c.command), c.program) << Narrow(c.command);
}
