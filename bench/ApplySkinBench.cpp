// ApplySkin of a dialog with 200 skinned controls (100 buttons with captions
// and tooltips, 50 labels, 25 progress bars, 25 edit boxes), against creating
// 200 plain owner-drawn button windows on the same kind of dialog: what the
// skin adds to the window system's own cost of a child window.
#include <windows.h>

#include <cstdio>
#include <string>

#include "BenchReport.h"
#include "BenchSkin.h"
#include "Benchmarks.h"
#include "DialogTemplate.h"
#include "MessageLoop.h"
#include "SkinDialogAccess.h"
#include "SkinFixture.h"
#include "SkinIniFile.h"

namespace {

const BenchGrid kGrid = BenchGrid::Of(200);

}  // namespace

void RunApplySkinBenchmark() {
  std::printf("ApplySkin, %d controls (ms)\n", kGrid.Count());
  const SkinFixture skin(BenchGridSkinText(kGrid));
  WriteBenchGridPictures(skin);
  const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"ApplySkin benchmark");

  // Each round builds on a new dialog; the shared tables are loaded once, by
  // the first SetSkinFile, as when a second dialog of the same skin opens.
  const auto applySkin = [&] {
    nsSkin::CSkinDialog dialog(layout.Get());
    dialog.Create(nullptr);
    dialog.SetSkinFile(skin.file, L"Player");
    const double ms = MedianMilliseconds(1, [&] { dialog.ApplySkin(); });
    dialog.DestroyWindow();
    return ms;
  };
  const auto plainWindows = [&] {
    nsSkin::CSkinDialog dialog(layout.Get());
    dialog.Create(nullptr);
    const double ms = MedianMilliseconds(1, [&] {
      for (int i = 0; i < kGrid.Count(); ++i) {
        ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, i % 20 * 40, i / 20 * 20, 38, 18,
                          dialog, nullptr, nullptr, nullptr);
      }
    });
    dialog.DestroyWindow();
    return ms;
  };
  applySkin();
  ReportFigure("ApplySkin, 200 controls", "200 plain child windows", MeasureRatio(5, applySkin, plainWindows),
               FigureKind::kTimes, 3);
}

namespace {

// A skinned dialog whose composed pictures can be counted.
class CountedDialog : public nsSkin::CSkinDialog {
 public:
  explicit CountedDialog(const DLGTEMPLATE* layout) : CSkinDialog(layout) {}
  std::size_t ComposedBytes() const { return nsSkin::CSkinDialogAccess(*this).ComposedPictureBytes(); }
  // Shows the dialog at width x height and brings every button through
  // hover and press, as a user's mouse would: each keeps three pictures.
  void ShowAndUseEveryButton(int width, int height) {
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (const auto& button : nsSkin::CSkinDialogAccess(*this).Controls().Buttons()) {
      button->SetFadeEnabled(FALSE);
      button->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
      button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
      button->UpdateWindow();
      button->SendMessage(WM_KILLFOCUS, 0, 0);
      if (::GetCapture() == button->m_hWnd) ::ReleaseCapture();
      button->UpdateWindow();
    }
    DispatchPendingMessages();
  }
};

// The memory held, against one picture of the whole window.
void ReportMemory(const char* figure, const CountedDialog& dialog, int width, int height, double goal) {
  RatioRounds rounds;
  rounds.measured = static_cast<double>(dialog.ComposedBytes()) / (1024.0 * 1024.0);
  rounds.baseline = static_cast<double>(width) * height * 4 / (1024.0 * 1024.0);
  rounds.ratio = rounds.lowest = rounds.highest = rounds.measured / rounds.baseline;
  ReportFigure(figure, "one picture of the whole window (MB)", rounds, FigureKind::kTimes, goal);
}

}  // namespace

// What composed pictures cost in memory: the background (one picture of the
// window) and, per button, the pictures of the states it showed (three at
// most). Controls do not overlap, so their pictures stay within three times
// the area they cover; the goal of twice the window holds for dialogs whose
// buttons cover up to a third of them, as both of these do (a few MB).
void RunComposedMemoryBenchmark() {
  std::printf("Composed pictures held by a shown dialog (MB)\n");
  const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"Memory benchmark");
  {
    const SkinFixture skin(BenchGridSkinText(kGrid));
    WriteBenchGridPictures(skin);
    nsSkin::CurrentSkinFile().clear();
    CountedDialog dialog(layout.Get());
    dialog.Create(nullptr);
    dialog.SetSkinFile(skin.file, L"Player");
    dialog.ApplySkin();
    dialog.ShowAndUseEveryButton(800, 600);
    ReportMemory("Composed pictures, 200 controls, every button used", dialog, 800, 600, 2);
    dialog.DestroyWindow();
  }
  // The bundled Default skin's player, at its initial size.
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring folder = program;
  folder.resize(folder.find_last_of(L'\\') + 1);
  const std::wstring skinFile = folder + L"..\\..\\installation\\Skins\\Default\\skin.ini";
  if (::GetFileAttributesW(skinFile.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::printf("  no bundled installation beside the benchmark\n");
    return;
  }
  nsSkin::CurrentSkinFile().clear();
  CountedDialog player(layout.Get());
  player.Create(nullptr);
  player.SetSkinFile(skinFile, L"Player");
  player.ApplySkin();
  player.ShowAndUseEveryButton(480, 320);
  ReportMemory("Composed pictures, the Default skin's player, every button used", player, 480, 320, 2);
  player.DestroyWindow();
  nsSkin::CurrentSkinFile().clear();
}
