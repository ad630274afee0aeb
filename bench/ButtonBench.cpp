// The bitmap button on a 100 x 30 window: one frame of its fade (the timer
// tick that blends a state's picture onto the window) against one AlphaBlend
// of the same size onto the same window, and one repaint of the button (paint
// message, image and caption) against one BitBlt of its size. The platform's
// message and paint cycle alone costs far more than one copy, so each figure
// is also measured against its floor: a window of the same size that does
// nothing but the one copy or blend in the same message.
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "BenchReport.h"
#include "Benchmarks.h"
#include "BitmapBtn.h"
#include "DeviceContexts.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "MessageLoop.h"

namespace {

constexpr int kWidth = 100, kHeight = 30;

// Starts fades the way the state machine does.
class FadingButton : public nsSkin::CBitmapBtn {
 public:
  using CBitmapBtn::StartFade;
};

CBitmap FaceStrip() {
  void* bits = nullptr;
  CBitmap strip = CreateTopDownDib(kWidth * 4, kHeight, &bits);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth * 4; ++x)
      pixels[y * kWidth * 4 + x] = static_cast<DWORD>((x / kWidth) * 0x304050 + y * 0x010203 + x);
  return strip;
}

double SecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  ::QueryPerformanceCounter(&now);
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Nanoseconds per drawing tick of a fade: the five frames of each fade are
// timed, the start and the closing tick are not.
double FadeStepNanoseconds(FadingButton& button, int fades) {
  double seconds = 0;
  for (int fade = 0; fade < fades; ++fade) {
    button.StartFade();
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    for (int frame = 0; frame < 5; ++frame) button.SendMessage(WM_TIMER, nsSkin::CBitmapBtn::kFadeTimer);
    ::GdiFlush();
    seconds += SecondsSince(start);
    button.SendMessage(WM_TIMER, nsSkin::CBitmapBtn::kFadeTimer);
  }
  return seconds * 1e9 / (fades * 5.0);
}

// The floor: a window that answers a paint and a print with one BitBlt and a
// timer tick with one AlphaBlend, from the picture selected into g_floorSource.
HDC g_floorSource = nullptr;

LRESULT CALLBACK FloorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = ::BeginPaint(window, &paint);
      ::BitBlt(dc, 0, 0, kWidth, kHeight, g_floorSource, 0, 0, SRCCOPY);
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      ::BitBlt(reinterpret_cast<HDC>(wParam), 0, 0, kWidth, kHeight, g_floorSource, 0, 0, SRCCOPY);
      return 0;
    case WM_TIMER: {
      HDC dc = ::GetDC(window);
      const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 135, 0};
      ::AlphaBlend(dc, 0, 0, kWidth, kHeight, g_floorSource, 0, 0, kWidth, kHeight, blend);
      ::ReleaseDC(window, dc);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    default: return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

HWND CreateFloorWindow(HWND parent) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = FloorWindowProc;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"TorvaBenchFloor";
  ::RegisterClassW(&windowClass);
  return ::CreateWindowExW(0, L"TorvaBenchFloor", L"", WS_CHILD | WS_VISIBLE, 10, 45, kWidth, kHeight, parent, nullptr,
                           windowClass.hInstance, nullptr);
}

}  // namespace

void RunButtonBenchmark() {
  std::printf("Bitmap button, %d x %d, on a window\n", kWidth, kHeight);
  CDialogTemplate layout(WS_POPUP | WS_CLIPCHILDREN, 0, 0, 100, 60, L"Button benchmark");
  CDialog window(layout.Get());
  if (!window.Create(nullptr)) {
    std::printf("  no window\n");
    return;
  }
  window.SetWindowPos(nullptr, 600, 500, 200, 80, SWP_NOZORDER | SWP_SHOWWINDOW);
  ::SetForegroundWindow(window);
  DispatchPendingMessages();

  const CBitmap strip = FaceStrip();
  FadingButton button;
  const RECT place = {10, 10, 10 + kWidth, 10 + kHeight};
  button.Create(L"Play", BS_OWNERDRAW | WS_VISIBLE, place, window, 0);
  const RECT frames[4] = {{0, 0, kWidth, kHeight},
                          {kWidth, 0, 2 * kWidth, kHeight},
                          {2 * kWidth, 0, 3 * kWidth, kHeight},
                          {3 * kWidth, 0, 4 * kWidth, kHeight}};
  button.SetStateImages(strip, frames[0], frames[1], frames[2], frames[3]);
  button.SetFadeEnabled(TRUE);
  button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));  // hover: a fade from normal
  button.KillTimer(nsSkin::CBitmapBtn::kFadeTimer);       // the benchmark gives the ticks
  DispatchPendingMessages();

  // The baselines copy from a bitmap of their own: a bitmap selected into a
  // DC cannot be selected into the one the button draws from.
  const CBitmap baselineImage = FaceStrip();
  CClientDC screen(button);
  CMemoryDC source(screen);
  CDCSelection selectImage(source, baselineImage);
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 135, 0};
  const int operations = 2000;

  const int rounds = 7;
  const auto each = [operations](auto&& operation) {
    return MedianMilliseconds(1,
                              [&] {
                                for (int i = 0; i < operations; ++i) operation();
                              }) *
           1e6 / operations;
  };
  const auto alphaBlend = [&] {
    return each([&] {
      ::AlphaBlend(screen, 0, 0, kWidth, kHeight, source, 0, 0, kWidth, kHeight, blend);
      ::GdiFlush();
    });
  };
  const auto bitBlt = [&](HDC dc) {
    return each([&] {
      ::BitBlt(dc, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
      ::GdiFlush();
    });
  };
  std::printf("  (ns per operation)\n");
  ReportFigure("Fade step, 100x30 button", "one AlphaBlend of its size",
               MeasureRatio(
                   rounds, [&] { return FadeStepNanoseconds(button, operations / 5); }, alphaBlend),
               FigureKind::kTimes, 2);
  g_floorSource = source;
  const HWND floor = CreateFloorWindow(window);
  DispatchPendingMessages();
  ReportFigure("Fade step, 100x30 button", "a window's timer tick that blends once",
               MeasureRatio(
                   rounds, [&] { return FadeStepNanoseconds(button, operations / 5); },
                   [&] {
                     return each([&] {
                       ::SendMessageW(floor, WM_TIMER, 0, 0);
                       ::GdiFlush();
                     });
                   }),
               FigureKind::kTimes, 1.5);
  // Each step draws through a DC of the button's window, taken and given back.
  ReportFigure("Fade step, 100x30 button", "taking and releasing the button's DC",
               MeasureRatio(
                   rounds, [&] { return FadeStepNanoseconds(button, operations / 5); },
                   [&] { return each([&] { ::ReleaseDC(button, ::GetDC(button)); }); }),
               FigureKind::kTimes, 0);
  const auto paint = [&] {
    return each([&] {
      button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      ::GdiFlush();
    });
  };
  ReportFigure("Button repaint, 100x30", "one BitBlt of its size",
               MeasureRatio(rounds, paint, [&] { return bitBlt(screen); }), FigureKind::kTimes, 3);
  ReportFigure("Button repaint, 100x30", "the repaint of a window that paints one BitBlt",
               MeasureRatio(rounds, paint,
                            [&] {
                              return each([&] {
                                ::RedrawWindow(floor, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                                ::GdiFlush();
                              });
                            }),
               FigureKind::kTimes, 1.5);
  // What the button itself draws, without the window system's paint cycle.
  CMemoryDC offscreen(screen);
  CBitmap canvas(::CreateCompatibleBitmap(screen, kWidth, kHeight));
  CDCSelection selectCanvas(offscreen, canvas);
  const auto drawItem = [&] {
    return each([&] {
      button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(offscreen.Handle()), PRF_CLIENT);
      ::GdiFlush();
    });
  };
  ReportFigure("Button drawing into a memory DC, 100x30", "one BitBlt of its size",
               MeasureRatio(rounds, drawItem, [&] { return bitBlt(offscreen); }), FigureKind::kTimes, 0);
  ReportFigure("Button drawing into a memory DC, 100x30", "a window that prints with one BitBlt",
               MeasureRatio(rounds, drawItem,
                            [&] {
                              return each([&] {
                                ::SendMessageW(floor, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(offscreen.Handle()),
                                               PRF_CLIENT);
                                ::GdiFlush();
                              });
                            }),
               FigureKind::kTimes, 1.5);
  ::DestroyWindow(floor);
  button.KillTimer(nsSkin::CBitmapBtn::kFadeTimer);
}
