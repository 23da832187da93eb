#include "platform/forms/ComCtrls.h"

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
