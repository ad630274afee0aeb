/*
 * Pins, character by character, the command line that starts the updater: program, address, a 1 or
 * 0 for automatic or asked for, a number, and the host's path in quotes. Arguments are told apart
 * by position, so order and blanks both matter.
 */
#include <gtest/gtest.h>

#include "UpdaterCommandLine.h"

// Two blanks follow the program even when an address is given; with an empty one, three blanks
// stand before the flag.
TEST(UpdaterCommandLine, ArgumentsInTheirOrder) {
  const struct {
    const char* what;
    const wchar_t* address;
    bool automatic;
    const wchar_t* expected;
  } cases[] = {
      {"automatic", L"http://127.0.0.1/up", true, L"C:\\P\\Ostrel.exe  http://127.0.0.1/up 1 4242 \"C:\\P\\Host.exe\""},
      {"asked by the user", L"http://127.0.0.1/up", false,
       L"C:\\P\\Ostrel.exe  http://127.0.0.1/up 0 4242 \"C:\\P\\Host.exe\""},
      {"empty address keeps its blanks", L"", true, L"C:\\P\\Ostrel.exe   1 4242 \"C:\\P\\Host.exe\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::BuildUpdaterCommandLine(L"C:\\P\\Ostrel.exe", c.address, c.automatic, 4242, L"C:\\P\\Host.exe"),
              c.expected)
        << c.what;
  }
}

// Unquoted, "C:\Program Files\..." would reach the updater as two arguments.
TEST(UpdaterCommandLine, AnUpdaterPathWithBlanksIsOneArgument) {
  // A tab splits arguments just as a blank does, so either one in the updater's path brings on the
  // quotes.
  const struct {
    const wchar_t* updater;
    const wchar_t* expected;
  } cases[] = {
      {L"C:\\Program Files\\Torva\\Ostrel.exe",
       L"\"C:\\Program Files\\Torva\\Ostrel.exe\"  http://127.0.0.1/up 0 7 \"C:\\P F\\Host.exe\""},
      {L"C:\\Torva\tPlayer\\Ostrel.exe",
       L"\"C:\\Torva\tPlayer\\Ostrel.exe\"  http://127.0.0.1/up 0 7 \"C:\\P F\\Host.exe\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::BuildUpdaterCommandLine(c.updater, L"http://127.0.0.1/up", false, 7, L"C:\\P F\\Host.exe"),
              c.expected);
  }
}
