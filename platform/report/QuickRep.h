#pragma once
// Printable reports made of bands, as the report library lays them out: a
// page header and a page footer on every page, a title band at the top of
// the first page, and detail bands one after the other; a strings band
// prints once per item of its list, each printing stretched to the lines
// its word-wrapped fields take. Pages are Letter or A4, portrait or
// landscape, with margins in millimetres. Positions and heights of bands
// and fields are in pixels at 96 per inch, as the forms are designed.
//
// Preparing a report lays it out into pages of placed text lines (the line
// breaking is the typesetter's); the prepared report is what the preview
// shows, what the printer prints and what is saved as PDF or text.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/core/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/StdCtrls.h"

class TQuickRep;
class TQRBand;

// The printed value of a field, which its OnPrint handler may change.
using TQRPrintEvent = std::function<void(TObject* sender, std::string& value)>;

// A field printed on a band.
class TQRPrintable : public TComponent {
 public:
  // The field stands on the band, which owns it.
  explicit TQRPrintable(TQRBand* band);
  ~TQRPrintable() override;

  int Left = 0, Top = 0;
  int Width = 0;  // 0: up to the right edge of the band
  TFont Font;
  bool WordWrap = false;
  TQRPrintEvent OnPrint;

  TQRBand* Band() const { return band_; }
  // The value printed for the current printing of the band: the field's own
  // value, then as OnPrint leaves it.
  std::string PrintedValue();

 protected:
  virtual std::string Value() const = 0;

 private:
  TQRBand* band_;
};

class TQRLabel : public TQRPrintable {
 public:
  using TQRPrintable::TQRPrintable;
  std::string Caption;

 protected:
  std::string Value() const override { return Caption; }
};

enum class TQRSysDataType { DateTime, PageNumber };

// Data of the printing itself: the date and time (from the system clock,
// read once when the report is prepared) or the page number.
class TQRSysData : public TQRPrintable {
 public:
  using TQRPrintable::TQRPrintable;
  TQRSysDataType Data = TQRSysDataType::DateTime;
  std::string Text;  // printed before the value

 protected:
  std::string Value() const override;
};

enum class TQRBandType { PageHeader, Title, Detail, PageFooter };

class TQRBand : public TComponent {
 public:
  // The band belongs to the report, which owns it and prints the bands of a
  // type in the order they were made.
  TQRBand(TQuickRep* report, TQRBandType type);
  ~TQRBand() override;

  TQRBandType BandType;
  int Height = 24;

  TQuickRep* Report() const { return report_; }
  const std::vector<TQRPrintable*>& Printables() const { return printables_; }
  // How many times the band prints in a row: once, or once per item.
  virtual int Count() const { return 1; }
  // Makes the band's printing number `index` (of Count()) the current one.
  virtual void SetCurrent(int) {}

 private:
  friend class TQRPrintable;
  TQuickRep* report_;
  std::vector<TQRPrintable*> printables_;
};

// A detail band printed once per item of its list.
class TQRStringsBand : public TQRBand {
 public:
  explicit TQRStringsBand(TQuickRep* report) : TQRBand(report, TQRBandType::Detail) {}
  TStrings Items;
  // The item of the current printing (empty outside a printing).
  const std::string& Item() const { return current_; }
  int Count() const override { return Items.Count(); }
  void SetCurrent(int index) override { current_ = Items[index]; }

 private:
  std::string current_;
};

enum class TQRPaperSize { Letter, A4 };
enum class TQROrientation { Portrait, Landscape };

struct TQRPage {
  TQRPaperSize PaperSize = TQRPaperSize::Letter;
  TQROrientation Orientation = TQROrientation::Portrait;
  double TopMargin = 12.7, BottomMargin = 12.7, LeftMargin = 12.7, RightMargin = 12.7;  // millimetres
};

// The typesetter's layout of one line's text, made when the line was
// broken and kept to draw it.
struct TQRShapedText;

// One line of text placed on a page, in points from the page's top-left
// corner (x, and y of the line's top).
struct TQRTextLine {
  double X = 0, Y = 0;
  TFont Font;
  std::string Text;  // UTF-8, as printed
  // The layout of Text in Font, when the typesetter kept one; none: it is
  // laid out when drawn.
  std::shared_ptr<const TQRShapedText> Shaped;
};

struct TQRPreparedPage {
  std::vector<TQRTextLine> Lines;
};

// A report laid out into pages.
class TQRPreparedReport {
 public:
  std::string Title;
  TDateTime Printed;
  double PageWidth = 612, PageHeight = 792;  // points
  std::vector<TQRPreparedPage> Pages;
  // The text of the title and detail bands, a line per field printing and
  // unbroken, as the text export writes it.
  std::vector<std::string> PlainLines;

  // Each save replaces the file whole or leaves it as it was
  // (platform/files/ReplaceFile.h).
  //
  // PDF with the report's title and its date as the document's dates, so
  // that the same report gives the same bytes.
  SaveResult SavePdf(const std::string& path) const;
  // The plain lines, each ended by a line break.
  SaveResult SaveText(const std::string& path) const;
  // By the extension: ".txt" (any case) text, anything else PDF.
  SaveResult SaveToFile(const std::string& path) const;
  // The page as seen on screen at 96 pixels per inch times the zoom, on
  // white; an empty picture for a page that does not exist.
  TBitmap RenderPage(int index, double zoom = 1) const;
};

class TQuickRep : public TComponent {
 public:
  explicit TQuickRep(TComponent* owner);
  ~TQuickRep() override;

  TQRPage Page;
  TFont Font;  // the report's default font, given to its fields
  std::string ReportTitle;

  const std::vector<TQRBand*>& Bands() const { return bands_; }
  // Lays the report out with the time of the system clock.
  TQRPreparedReport Prepare();
  // Prepares the report and shows the preview modally.
  void Preview();
  // Prepares the report and prints it; false when it could not be printed.
  bool Print();

  // While preparing: the page being filled (from 1) and the report's time.
  int PageNumber() const { return pageNumber_; }
  const TDateTime& PrintTime() const { return printTime_; }

 private:
  friend class TQRBand;
  std::vector<TQRBand*> bands_;
  int pageNumber_ = 0;
  TDateTime printTime_;
};

// Text of the system (8-bit, Latin-1) as the typesetter takes it: UTF-8,
// with each control character replaced by U+FFFD.
std::string PrintableText(const std::string& text);
