#pragma once
// Common controls beyond the standard set: tree views, status bars and
// edits with a label of their own.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Controls.h"

// A node of a tree view: a text and the nodes below it, which it owns.
class TTreeNode {
 public:
  TTreeNode(TTreeNode* parent, std::string text) : Text(std::move(text)), parent_(parent) {}
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  std::string Text;
  bool Expanded = false;

  TTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TTreeNode* Item(int index) const;
  int Level() const { return parent_ ? parent_->Level() + 1 : 0; }

 private:
  friend class TTreeNodes;
  TTreeNode* parent_;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

// The nodes of a tree view.
class TTreeNodes {
 public:
  // A node at the top level, after the others.
  TTreeNode* Add(const std::string& text) { return AddChild(nullptr, text); }
  // A node below the parent (null: at the top level), after its others.
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  void Clear() { top_.clear(); }
  // The top-level nodes.
  int Count() const { return static_cast<int>(top_.size()); }
  TTreeNode* Item(int index) const;
  // Every node, each before the nodes below it, indented by two blanks a
  // level: the tree as text.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::unique_ptr<TTreeNode>> top_;
};

class TTreeView : public TControl {
 public:
  explicit TTreeView(TComponent* owner) : TControl(owner) { Color = clWhite; }
  TTreeNodes Items;
  bool ReadOnly = false;
  // The width of the widest row, indent and margins included.
  int WidestRow() const;
  // Whether the widest row does not fit, so that a scroll bar stands below
  // the rows.
  bool HorizontalScrollBarShown() const;
  // The nodes as rows from the first, each indented by its level, with a
  // scroll bar beside them when not all fit and one below them when the
  // widest does not.
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

struct TStatusPanel {
  std::string Text;
  int Width = 50;
};

// A bar of text panels, at the bottom of its form.
class TStatusBar : public TControl {
 public:
  explicit TStatusBar(TComponent* owner) : TControl(owner) { Align = TAlign::Bottom; }
  std::vector<TStatusPanel> Panels;
  // The panels side by side, each sunken with its text.
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};

// A one-line text box with its caption above it.
class TLabeledEdit : public TEdit {
 public:
  explicit TLabeledEdit(TComponent* owner) : TEdit(owner) {}
  struct {
    std::string Caption;
  } EditLabel;
  // The edit, and its caption in the line above it.
  void Paint(TCanvas& canvas, const TRect& bounds) const override;
  TControlDescription Describe() const override;
};
