// Owners of GDI objects and DC scopes: each handle is deleted exactly once, by
// its last owner, and scopes undo what they set.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <utility>

#include "DeviceContexts.h"
#include "GdiObjects.h"
#include "PixelCanvas.h"
#include "Window.h"

namespace {

// The handle travels from first to second to outer. At the closing brace the two inner owners are
// destroyed empty, so the object must still exist; assigning an empty owner to outer then has to
// delete it. GetObjectType returns 0 for a handle that no longer names an object.
template <class TOwner>
void CheckOwnership(const char* what, const std::function<TOwner()>& make) {
  TOwner outer;
  HGDIOBJ handle = nullptr;
  {
    TOwner first = make();
    handle = first.Handle();
    ASSERT_NE(handle, nullptr) << what;
    TOwner second(std::move(first));
    EXPECT_TRUE(first.IsNull()) << what;
    outer = std::move(second);
  }
  EXPECT_NE(::GetObjectType(handle), 0u) << what << ": moved-from owners delete nothing";
  outer = TOwner();
  EXPECT_EQ(::GetObjectType(handle), 0u) << what << ": the last owner deletes it";
}

TEST(GdiOwners, EachHandleIsDeletedOnceByItsLastOwner) {
  // The owner type is given explicitly because it cannot be deduced from a lambda through
  // std::function.
  CheckOwnership<CBitmap>("bitmap", [] { return CBitmap(::CreateBitmap(4, 4, 1, 32, nullptr)); });
  CheckOwnership<CRgn>("region", [] { return CRgn(::CreateRectRgn(0, 0, 5, 5)); });
  CheckOwnership<CFont>("font", [] {
    LOGFONTW font = {};
    font.lfHeight = -12;
    return CFont(::CreateFontIndirectW(&font));
  });
  CheckOwnership<CBrush>("brush", [] { return CBrush(::CreateSolidBrush(RGB(1, 2, 3))); });
}

TEST(GdiOwners, DetachGivesUpAndAttachReplaces) {
  CRgn owner(::CreateRectRgn(0, 0, 1, 1));
  HRGN detached = owner.Detach();
  EXPECT_TRUE(owner.IsNull());
  owner.Attach(::CreateRectRgn(0, 0, 2, 2));
  // The raw handle is kept because the owner forgets it at the next Attach, and the check needs it
  // afterwards.
  HRGN replaced = owner.Handle();
  owner.Attach(::CreateRectRgn(0, 0, 3, 3));
  EXPECT_EQ(::GetObjectType(replaced), 0u) << "Attach deletes what it held";
  EXPECT_EQ(::GetObjectType(detached), static_cast<DWORD>(OBJ_REGION)) << "a detached handle is the caller's";
  ::DeleteObject(detached);
}

TEST(GdiOwners, ScopesRestoreTheDC) {
  CPixelCanvas canvas(4, 4);
  CBrush brush(::CreateSolidBrush(RGB(9, 9, 9)));
  const HGDIOBJ before = ::GetCurrentObject(canvas.DC(), OBJ_BRUSH);
  {
    CDCSelection selection(canvas.DC(), brush);
    EXPECT_TRUE(selection.Succeeded());
    EXPECT_EQ(::GetCurrentObject(canvas.DC(), OBJ_BRUSH), brush.Handle());
  }
  EXPECT_EQ(::GetCurrentObject(canvas.DC(), OBJ_BRUSH), before);
  {
    // The colours expected below, black text and an opaque background, are the defaults of a new
    // DC, to which the scope must return.
    CSavedDCState state(canvas.DC());
    ::SetTextColor(canvas.DC(), RGB(1, 2, 3));
    ::SetBkMode(canvas.DC(), TRANSPARENT);
  }
  EXPECT_EQ(::GetTextColor(canvas.DC()), RGB(0, 0, 0));
  EXPECT_EQ(::GetBkMode(canvas.DC()), OPAQUE);
}

TEST(GdiOwners, WindowRegionPassesToTheWindowOnlyOnSuccess) {
  CWnd window;
  const RECT rect = {0, 0, 40, 40};
  ASSERT_TRUE(window.CreateEx(0, L"Static", L"", WS_POPUP, rect, nullptr, 0));
  CRgn region(::CreateRectRgn(0, 0, 10, 10));
  EXPECT_TRUE(window.SetWindowRgn(std::move(region), FALSE));
  // GetWindowRgn copies into a region that already exists, so an empty one is made to receive the
  // result. SIMPLEREGION means a single rectangle.
  CRgn copy(::CreateRectRgn(0, 0, 0, 0));
  EXPECT_EQ(::GetWindowRgn(window, copy), SIMPLEREGION) << "the window holds it";

  CWnd none;
  CRgn refused(::CreateRectRgn(0, 0, 10, 10));
  // The handle is read before the move, after which the source may be empty. With no window
  // attached the call must fail, and ownership does not pass to the system.
  HRGN refusedHandle = refused;
  EXPECT_FALSE(none.SetWindowRgn(std::move(refused), FALSE));
  EXPECT_EQ(::GetObjectType(refusedHandle), 0u) << "a refused region is deleted, not leaked";
}

}  // namespace
