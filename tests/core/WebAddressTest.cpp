/*
 * Checks which texts count as web addresses: http or https in any letter case, followed by "//"
 * and a host. Every other scheme, local or network path and bare file name in the table is
 * refused.
 */
#include <gtest/gtest.h>

#include "NarrowText.h"
#include "WebAddress.h"

// What the help opens and what the updater is given: web pages, one argument.
TEST(WebAddress, OnlyHttpAndHttpsWithoutBlanksQuotesOrControls) {
  const struct {
    const wchar_t* text;
    bool web;
  } cases[] = {
      {L"http://127.0.0.1/help/", true},
      {L"https://www.example.com/update?x=1&y=%20", true},
      {L"HTTP://Example.com", true},
      {L"HtTpS://example.com:8080/a/b", true},
      {L"", false},
      {L"http://", false},
      {L"https://", false},
      {L"http:///path", false},
      {L"http:example.com", false},
      {L"help.html", false},
      {L"file:///C:/x/marker.exe", false},
      {L"FILE://server/share/x.exe", false},
      {L"shell:startup", false},
      {L"search-ms:query=x", false},
      {L"ms-settings:privacy", false},
      {L"mk:@MSITStore:C:\\x.chm::/a.htm", false},
      {L"javascript:alert(1)", false},
      {L"C:\\Windows\\System32\\calc.exe", false},
      {L"\\\\server\\share\\x.exe", false},
      {L" http://127.0.0.1/", false},
      {L"http://127.0.0.1/u/ 0 666 \"C:\\x\\evil.exe\" --run C:\\x\\payload.exe", false},
      {L"http://127.0.0.1/u/\"", false},
      {L"http://127.0.0.1/u/\tx", false},
      {L"http://127.0.0.1/u/\r\n--run", false},
      {L"http://127.0.0.1/u/\x7f", false},
      {L"http://127.0.0.1/u/\x85", false},
      {L"http://127.0.0.1/\x00e4", true},
  };
  // Narrow keeps the message printable for cases that hold control characters.
  for (const auto& c : cases) EXPECT_EQ(core::IsWebAddress(c.text), c.web) << Narrow(c.text);
}
