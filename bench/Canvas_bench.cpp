// The drawing that every apply and every picture of the main form does, on
// the bundled 80-pin chip picture: one pin's flood fill (an apply repaints
// each claimed pin so), repainting all 80 pins (a reload after the zoom
// view), drawing a form of the main form's size with that picture, and
// writing that drawing to a PNG file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

#include "bench/BenchRatios.h"
#include "platform/canvas/Canvas.h"
#include "platform/forms/Automation.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"

namespace {

const TBitmap& ChipPicture() {
  static const TBitmap picture = [] {
    TBitmap p;
    p.LoadFromFile(std::string(PX_SOURCE_DIR) + "/data/install/dlls/Images/80-Pin TQFP.bmp");
    return p;
  }();
  return picture;
}

// Fill points of the 80 pins, 20 a side, in the picture's geometry (spacing
// 10, pin length 20 and width 12, first pins at 62).
std::vector<TPoint> FillPoints() {
  std::vector<TPoint> points;
  const int W = ChipPicture().Width(), H = ChipPicture().Height(), pitch = 22;
  for (int i = 0; i < 20; ++i) points.push_back({1 + 2, pitch * i + 62 + 1 + 2});
  for (int i = 0; i < 20; ++i) points.push_back({pitch * i + 62 + 2, H - 20 + 2});
  for (int i = 0; i < 20; ++i) points.push_back({W - 20 + 2, (19 - i) * pitch + 62 + 1 + 2});
  for (int i = 0; i < 20; ++i) points.push_back({(19 - i) * pitch + 62 + 2, 1 + 2});
  return points;
}

void BM_FillOnePin(benchmark::State& state) {
  TBitmap picture = ChipPicture();
  const TPoint p = FillPoints()[44];
  bool green = false;
  for (auto _ : state) {
    picture.Canvas().Brush.Color = (green = !green) ? clLime : RGBColor(254, 255, 255);
    picture.Canvas().FloodFill(p.x, p.y, clBlack);
  }
}
BENCHMARK(BM_FillOnePin);

void BM_PaintAllPins(benchmark::State& state) {
  TBitmap picture = ChipPicture();
  const std::vector<TPoint> points = FillPoints();
  for (auto _ : state) {
    picture.Canvas().Brush.Color = RGBColor(254, 255, 255);
    for (const TPoint& p : points) picture.Canvas().FloodFill(p.x, p.y, clBlack);
  }
}
BENCHMARK(BM_PaintAllPins);

// A form of the main form's size showing the chip picture.
struct MainFormSize {
  MainFormSize() : form(nullptr) {
    auto* image = new TImage(&form);
    image->Center = true;
    image->Align = TAlign::Client;
    image->SetParent(&form);
    image->Picture = ChipPicture();
    form.SetBounds(0, 0, 754, 618);
  }
  TForm form;
};

void BM_RenderMainFormSize(benchmark::State& state) {
  MainFormSize main;
  for (auto _ : state) benchmark::DoNotOptimize(Automation::Render(main.form));
}
BENCHMARK(BM_RenderMainFormSize);

void BM_WriteMainFormPng(benchmark::State& state) {
  MainFormSize main;
  const TBitmap picture = Automation::Render(main.form);
  const std::string path = "/tmp/px_bench_" + std::to_string(::getpid()) + ".png";
  // A new file each time: overwriting one makes the file system write back
  // the old blocks first, which measures the disk, not the writing.
  for (auto _ : state) {
    if (!picture.SaveToPngFile(path)) {
      state.SkipWithError("the picture could not be written");
      break;
    }
    state.PauseTiming();
    std::remove(path.c_str());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WriteMainFormPng);

const bool kRatios = RegisterRatio("all 80 pins / one pin", "BM_PaintAllPins", "BM_FillOnePin") &&
                     RegisterRatio("form picture / one pin", "BM_RenderMainFormSize", "BM_FillOnePin") &&
                     RegisterRatio("drawing / PNG write, form picture", "BM_RenderMainFormSize",
                                   "BM_WriteMainFormPng", 1);

}  // namespace
