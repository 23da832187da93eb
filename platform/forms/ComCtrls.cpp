#include "platform/forms/ComCtrls.h"

#include <algorithm>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/ControlPaint.h"

namespace {

void AddLines(const TTreeNode& node, std::vector<std::string>& lines) {
  lines.push_back(std::string(static_cast<std::size_t>(2 * node.Level()), ' ') + node.Text);
  for (int i = 0; i < node.Count(); ++i) AddLines(*node.Item(i), lines);
}

}  // namespace

TTreeNode* TTreeNode::Item(int index) const {
  return index >= 0 && index < Count() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  auto& list = parent ? parent->children_ : top_;
  list.push_back(std::make_unique<TTreeNode>(parent, text));
  return list.back().get();
}

TTreeNode* TTreeNodes::Item(int index) const {
  return index >= 0 && index < Count() ? top_[static_cast<std::size_t>(index)].get() : nullptr;
}

std::vector<std::string> TTreeNodes::Lines() const {
  std::vector<std::string> lines;
  for (const auto& node : top_) AddLines(*node, lines);
  return lines;
}

namespace {

// A row stands 2 pixels inside the box, indented 8 pixels a blank of its
// line (two blanks a level), and keeps 2 pixels after its text.
constexpr int kTreeMargin = 2, kTreeIndent = 8;

size_t IndentOf(const std::string& line) { return std::min(line.find_first_not_of(' '), line.size()); }

int RowWidth(const std::string& line) {
  const size_t indent = IndentOf(line);
  return kTreeMargin + static_cast<int>(indent) * kTreeIndent + FontFaces::TextWidth(TFont{}, line.substr(indent)) +
         kTreeMargin;
}

ControlPaint::RowBox TreeRows(const TTreeView& view, const TRect& r, int rows) {
  return {r, ControlPaint::ListRowHeight(), rows, view.WidestRow()};
}

}  // namespace

int TTreeView::WidestRow() const {
  int widest = 0;
  for (const std::string& line : Items.Lines()) widest = std::max(widest, RowWidth(line));
  return widest;
}

bool TTreeView::HorizontalScrollBarShown() const {
  return TreeRows(*this, {0, 0, Width, Height}, static_cast<int>(Items.Lines().size())).horizontal;
}

void TTreeView::Paint(TCanvas& canvas, const TRect& r) const {
  ControlPaint::ListBox(canvas, *this, r);
  const std::vector<std::string> lines = Items.Lines();
  const ControlPaint::RowBox box = TreeRows(*this, r, static_cast<int>(lines.size()));
  for (int i = 0; i < static_cast<int>(lines.size()) && i < box.fit; ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    const size_t indent = IndentOf(line);
    const int x = box.inner.Left + kTreeMargin + static_cast<int>(indent) * kTreeIndent;
    ControlPaint::Text(canvas, x, box.inner.Top + i * box.rowHeight,
                       ControlPaint::Fit(line.substr(indent), box.inner.Right - x), ControlPaint::TextColour(*this));
  }
  box.PaintBars(canvas, 0, ControlPaint::DrawnEnabled(*this));
}

void TStatusBar::Paint(TCanvas& canvas, const TRect& r) const {
  canvas.Brush.Color = Color;
  canvas.FillRect(r);
  int left = r.Left;
  for (size_t i = 0; i < Panels.size() && left < r.Right; ++i) {
    // The last panel takes what is left of the bar.
    const int right = i + 1 == Panels.size() ? r.Right : std::min(r.Right, left + Panels[i].Width);
    ControlPaint::Edge(canvas, {left, r.Top + 2, right - 2, r.Bottom}, clGray, clWhite);
    ControlPaint::TextMiddle(canvas, {left, r.Top + 2, right, r.Bottom}, left + 3,
                             ControlPaint::Fit(Panels[i].Text, right - left - 8), ControlPaint::TextColour(*this));
    left = right;
  }
}

void TLabeledEdit::Paint(TCanvas& canvas, const TRect& r) const {
  TEdit::Paint(canvas, r);
  canvas.Font = TFont{};
  ControlPaint::Text(canvas, r.Left, r.Top - canvas.TextHeight("Xg") - 3, ControlPaint::Shown(EditLabel.Caption),
                     ControlPaint::TextColour(*this));
}
