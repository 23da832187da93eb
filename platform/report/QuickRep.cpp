#include "platform/report/QuickRep.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/files/ReplaceFile.h"
#include "platform/report/Printer.h"
#include "platform/report/QRPrev.h"
#include "platform/report/Typesetter.h"

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr double kPointsPerMm = 72.0 / 25.4;

double Pt(int pixels) { return pixels * kPointsPerPixel; }

void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool EndsWithText(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".txt";
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void DrawPage(cairo_t* cr, const TQRPreparedPage& page) {
  for (const TQRTextLine& line : page.Lines) Typesetter::Draw(cr, line);
}

// One printing of a band: its lines at offsets from the band's top, and
// the height it takes.
struct BandPrinting {
  struct Placed {
    double offset;
    double height;
    TQRTextLine line;
  };
  std::vector<Placed> lines;
  double height = 0;
};

// Lays out bands onto pages: header bands start each page, footer bands
// end it at the bottom margin, detail bands fill what lies between.
class PageLayout {
 public:
  PageLayout(TQuickRep& report, TQRPreparedReport& out) : report_(report), out_(out) {
    const bool letter = report.Page.PaperSize == TQRPaperSize::Letter;
    double w = letter ? 612 : 595.28, h = letter ? 792 : 841.89;
    if (report.Page.Orientation == TQROrientation::Landscape) std::swap(w, h);
    out.PageWidth = w;
    out.PageHeight = h;
    left_ = report.Page.LeftMargin * kPointsPerMm;
    top_ = report.Page.TopMargin * kPointsPerMm;
    width_ = w - left_ - report.Page.RightMargin * kPointsPerMm;
    bottom_ = h - report.Page.BottomMargin * kPointsPerMm;
    for (const TQRBand* band : Of(TQRBandType::PageFooter)) footerHeight_ += Pt(band->Height);
  }

  std::vector<TQRBand*> Of(TQRBandType type) const {
    std::vector<TQRBand*> bands;
    for (TQRBand* band : report_.Bands())
      if (band->BandType == type) bands.push_back(band);
    return bands;
  }

  void StartPage(int pageNumber) {
    out_.Pages.emplace_back();
    pageNumber_ = pageNumber;
    y_ = top_;
    for (TQRBand* band : Of(TQRBandType::PageHeader))
      for (int i = 0; i < band->Count(); ++i) PlaceAll(Measure(*band, i, nullptr));
    fresh_ = true;
  }

  void EndPage() {
    y_ = bottom_ - footerHeight_;
    for (TQRBand* band : Of(TQRBandType::PageFooter))
      for (int i = 0; i < band->Count(); ++i) PlaceAll(Measure(*band, i, nullptr));
  }

  // A body band: on this page when it fits, else on the next; a band
  // taller than a whole page goes on line by line.
  void PlaceBody(const BandPrinting& p, const std::function<void()>& newPage) {
    const double limit = bottom_ - footerHeight_;
    if (y_ + p.height > limit && !fresh_) newPage();
    fresh_ = false;
    if (y_ + p.height <= limit) {
      PlaceAll(p);
      return;
    }
    double base = y_;
    for (const BandPrinting::Placed& placed : p.lines) {
      if (base + placed.offset + placed.height > limit && base + placed.offset > y_) {
        newPage();
        fresh_ = false;
        base = y_ - placed.offset;
      }
      Add(placed, base);
    }
    y_ = base + p.height;
  }

  // The band's printing number `index`; its fields' printed values are
  // added to `plain` when given.
  BandPrinting Measure(TQRBand& band, int index, std::vector<std::string>* plain) {
    band.SetCurrent(index);
    BandPrinting p;
    p.height = Pt(band.Height);
    for (TQRPrintable* field : band.Printables()) {
      const std::string text = PrintableText(field->PrintedValue());
      if (plain) plain->push_back(text);
      const double x = Pt(field->Left);
      const double width = field->Width > 0 ? Pt(field->Width) : width_ - x;
      const double lineHeight = Typesetter::LineHeight(field->Font);
      std::vector<Typesetter::BrokenLine> lines =
          field->WordWrap ? Typesetter::BreakLines(text, field->Font, width)
                          : std::vector<Typesetter::BrokenLine>{{text, nullptr}};
      double offset = Pt(field->Top);
      for (Typesetter::BrokenLine& line : lines) {
        p.lines.push_back(
            {offset, lineHeight, {left_ + x, 0, field->Font, std::move(line.Text), std::move(line.Shaped)}});
        offset += lineHeight;
      }
      p.height = std::max(p.height, offset);
    }
    std::stable_sort(p.lines.begin(), p.lines.end(),
                     [](const BandPrinting::Placed& a, const BandPrinting::Placed& b) { return a.offset < b.offset; });
    return p;
  }

  int PageNumber() const { return pageNumber_; }

 private:
  void PlaceAll(const BandPrinting& p) {
    for (const BandPrinting::Placed& placed : p.lines) Add(placed, y_);
    y_ += p.height;
  }
  void Add(const BandPrinting::Placed& placed, double base) {
    TQRTextLine line = placed.line;
    line.Y = base + placed.offset;
    out_.Pages.back().Lines.push_back(std::move(line));
  }

  TQuickRep& report_;
  TQRPreparedReport& out_;
  double left_ = 0, top_ = 0, width_ = 0, bottom_ = 0, footerHeight_ = 0;
  double y_ = 0;
  bool fresh_ = true;
  int pageNumber_ = 0;
};

}  // namespace

std::string PrintableText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    AppendUtf8(out, control && c != '\t' ? 0xFFFD : (c == '\t' ? ' ' : c));
  }
  return out;
}

TQRPrintable::TQRPrintable(TQRBand* band) : TComponent(band), band_(band) {
  if (band->Report()) Font = band->Report()->Font;
  band->printables_.push_back(this);
}

TQRPrintable::~TQRPrintable() {
  auto& list = band_->printables_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::string TQRPrintable::PrintedValue() {
  std::string value = Value();
  if (OnPrint) OnPrint(this, value);
  return value;
}

std::string TQRSysData::Value() const {
  const TQuickRep* report = Band()->Report();
  if (Data == TQRSysDataType::PageNumber) return Text + std::to_string(report->PageNumber());
  return Text + DateTimeText(report->PrintTime());
}

TQRBand::TQRBand(TQuickRep* report, TQRBandType type) : TComponent(report), BandType(type), report_(report) {
  report->bands_.push_back(this);
}

TQRBand::~TQRBand() {
  // The fields go first, while the band they stand on is whole.
  while (!printables_.empty()) delete printables_.back();
  auto& list = report_->bands_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

TQuickRep::TQuickRep(TComponent* owner) : TComponent(owner) {}

TQuickRep::~TQuickRep() {
  while (!bands_.empty()) delete bands_.back();
}

TQRPreparedReport TQuickRep::Prepare() {
  TQRPreparedReport out;
  out.Title = ReportTitle;
  printTime_ = SystemClock::Now();
  out.Printed = printTime_;
  PageLayout layout(*this, out);
  std::function<void()> newPage = [&] {
    layout.EndPage();
    pageNumber_ = layout.PageNumber() + 1;
    layout.StartPage(pageNumber_);
  };
  pageNumber_ = 1;
  layout.StartPage(1);
  for (TQRBandType type : {TQRBandType::Title, TQRBandType::Detail})
    for (TQRBand* band : layout.Of(type))
      for (int i = 0; i < band->Count(); ++i) layout.PlaceBody(layout.Measure(*band, i, &out.PlainLines), newPage);
  layout.EndPage();
  pageNumber_ = 0;
  return out;
}

void TQuickRep::Preview() { ShowReportPreview(Prepare()); }

bool TQuickRep::Print() { return Printer::Print(Prepare()); }

SaveResult TQRPreparedReport::SaveText(const std::string& path) const {
  std::string text;
  for (const std::string& line : PlainLines) text += line + "\n";
  return ReplaceFileBytes(path, text.data(), text.size());
}

SaveResult TQRPreparedReport::SavePdf(const std::string& path) const {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendToString, &bytes, PageWidth, PageHeight);
  const std::string date = IsoDateTimeText(Printed);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, PrintableText(Title).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Pelorin");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
  cairo_t* cr = cairo_create(surface);
  for (const TQRPreparedPage& page : Pages) {
    DrawPage(cr, page);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!drawn) return SaveResult{SaveOutcome::NotWritten, "the pages could not be drawn"};
  return ReplaceFileBytes(path, bytes.data(), bytes.size());
}

SaveResult TQRPreparedReport::SaveToFile(const std::string& path) const {
  return EndsWithText(path) ? SaveText(path) : SavePdf(path);
}

TBitmap TQRPreparedReport::RenderPage(int index, double zoom) const {
  if (index < 0 || index >= static_cast<int>(Pages.size()) || zoom <= 0) return TBitmap();
  const double scale = zoom / kPointsPerPixel;
  const int w = static_cast<int>(PageWidth * scale + 0.5), h = static_cast<int>(PageHeight * scale + 0.5);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  DrawPage(cr, Pages[static_cast<std::size_t>(index)]);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  TBitmap picture(w, h);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint8_t* out = picture.ScanLine(y);
    for (int x = 0; x < w; ++x, out += 3) {
      out[0] = static_cast<std::uint8_t>(row[x] >> 16);
      out[1] = static_cast<std::uint8_t>(row[x] >> 8);
      out[2] = static_cast<std::uint8_t>(row[x]);
    }
  }
  cairo_surface_destroy(surface);
  return picture;
}
