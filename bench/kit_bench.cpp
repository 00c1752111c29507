// The splash path of the kit, against its floor: each of the 35 splash frames (495 x 331 RGBA
// PNG) decoded, composed and presented through SetImageData on an attached layered window, the
// PNG decode alone (DecodeImage), and zlib's inflate of the same frames' image data alone (what
// any PNG decoder on zlib must do at least), all in one run. Prints medians and maxima per frame
// by the wall clock and by the thread's CPU time (steadier on a busy machine), and the ratios.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <zlib.h>

#include "assets/Assets.h"
#include "bench/Timing.h"
#include "platform/win32/Window.h"
#include "uikit/Decode.h"
#include "uikit/Kit.h"
#include "uikit/LayeredImageHost.h"

namespace {

using bench::Median;

double Now(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Samples of one piece of work, by the wall clock and by the thread's CPU time.
struct Samples {
  std::vector<double> wall;
  std::vector<double> cpu;

  template <typename Work>
  void Time(Work&& work) {
    const double wallStart = Now(CLOCK_MONOTONIC);
    const double cpuStart = Now(CLOCK_THREAD_CPUTIME_ID);
    work();
    cpu.push_back(Now(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
    wall.push_back(Now(CLOCK_MONOTONIC) - wallStart);
  }
};

double Maximum(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

std::uint32_t ReadBe32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The zlib stream of a PNG file: its IDAT chunks' data, in order; empty when the file is cut.
std::vector<std::uint8_t> ImageData(bytes::ByteBlockView png) {
  std::vector<std::uint8_t> data;
  std::size_t at = 8;  // past the signature
  while (at + 12 <= png.size()) {
    const std::uint32_t length = ReadBe32(png.data() + at);
    const std::uint8_t* type = png.data() + at + 4;
    if (at + 12 + length > png.size()) return {};
    if (type[0] == 'I' && type[1] == 'D' && type[2] == 'A' && type[3] == 'T') {
      data.insert(data.end(), type + 4, type + 4 + length);
    }
    at += 12 + length;
  }
  return data;
}

// Inflates `data` into `out`, which holds exactly the filtered rows; false on a zlib error.
bool Inflate(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = uInt(data.size());
  stream.next_out = out.data();
  stream.avail_out = uInt(out.size());
  const int result = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  return result == Z_STREAM_END && stream.avail_out == 0;
}

constexpr char kBenchClass[] = "KitBenchWindow";
constexpr int kWidth = 495;
constexpr int kHeight = 331;

win32::HWND CreateSplashSizedWindow() {
  win32::WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = win32::DefWindowProcA;
  wc.hInstance = win32::GetModuleHandleA(nullptr);
  wc.lpszClassName = kBenchClass;
  win32::RegisterClassExA(&wc);
  return win32::CreateWindowExA(0, kBenchClass, "", win32::WS_POPUP | win32::WS_VISIBLE, 100, 100,
                                kWidth, kHeight, nullptr, nullptr, wc.hInstance, nullptr);
}

void PrintLine(const char* what, const Samples& s) {
  std::printf("  %-44s median %6.2f ms, max %7.2f ms | CPU median %6.2f ms\n", what, Median(s.wall),
              Maximum(s.wall), Median(s.cpu));
}

void PrintRatio(const char* what, const Samples& over, const Samples& under) {
  const double wall = Median(under.wall) > 0 ? Median(over.wall) / Median(under.wall) : 0;
  const double cpu = Median(under.cpu) > 0 ? Median(over.cpu) / Median(under.cpu) : 0;
  std::printf("  %-44s %5.2f x (wall), %5.2f x (CPU)\n", what, wall, cpu);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

  uikit::CreateHost();
  uikit::KitStartup();
  win32::HWND window = CreateSplashSizedWindow();
  uikit::LayeredImageHost* host = uikit::Host();
  if (window == nullptr || !host->Attach(window)) {
    std::fprintf(stderr, "kit_bench: no window to attach to\n");
    return 1;
  }

  std::vector<std::vector<std::uint8_t>> imageData;
  std::size_t pngBytes = 0;
  for (int n = 1; n <= assets::SplashFrameCount(); ++n) {
    imageData.push_back(ImageData(assets::SplashFrame(n)));
    pngBytes += assets::SplashFrame(n).size();
  }
  std::vector<std::uint8_t> rows(std::size_t(kHeight) * (1 + 4 * kWidth));

  Samples whole;
  Samples decodeOnly;
  Samples inflateOnly;
  int failed = 0;
  for (int round = 0; round < rounds; ++round) {
    for (int n = 1; n <= assets::SplashFrameCount(); ++n) {
      const bytes::ByteBlockView frame = assets::SplashFrame(n);
      inflateOnly.Time([&] {
        if (!Inflate(imageData[std::size_t(n - 1)], rows)) ++failed;
      });
      decodeOnly.Time([&] { uikit::DisposeImage(uikit::DecodeImage(frame)); });
      whole.Time([&] {
        if (!host->SetImageData(frame)) ++failed;
      });
      app.processEvents();
    }
  }

  std::printf("kit_bench: %zu frames of %d x %d (%d rounds of %d, %zu bytes of PNG), %d failed\n",
              whole.wall.size(), kWidth, kHeight, rounds, assets::SplashFrameCount(), pngBytes,
              failed);
  PrintLine("frame path (SetImageData):", whole);
  PrintLine("PNG decode alone (DecodeImage):", decodeOnly);
  PrintLine("zlib inflate of the image data alone:", inflateOnly);
  PrintRatio("frame path / inflate alone (goal <= 1.8):", whole, inflateOnly);
  PrintRatio("decode alone / inflate alone:", decodeOnly, inflateOnly);
  PrintRatio("frame path / decode alone:", whole, decodeOnly);
  win32::DestroyWindow(window);
  uikit::KitExit();
  return failed == 0 ? 0 : 1;
}
