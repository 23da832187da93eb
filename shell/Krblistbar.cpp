#include "shell/Krblistbar.h"

#include "platform/forms/DragDrop.h"

KRBListBar::KRBListBar(TComponent* owner) : TPanel(owner) {}

KRBListBar::~KRBListBar() { Clear(); }

void KRBListBar::AddPanel(const AnsiString& caption) {
  panels_.push_back(LBPanel{});
  auto* header = new TButton(this);
  header->SetParent(this);
  header->Caption = caption;
  header->Height = 20;
  header->Left = 0;
  header->Top = (PanelCount() - 1) * header->Height;
  header->Width = Width;
  header->Tag = PanelCount() - 1;
  header->OnClick = [this](TObject* sender) { HeaderClick(sender); };
  panels_.back().header = header;
  if (PanelCount() == 1) {
    openIndex_ = 0;
    panels_[0].open = true;
    BuildListView(0);
  }
  Relayout();
}

void KRBListBar::AddItem(int panel, const AnsiString& caption, std::int32_t data) {
  if (panel < 0 || panel >= PanelCount()) return;
  panels_[static_cast<size_t>(panel)].items.push_back({caption, data});
  if (panels_[static_cast<size_t>(panel)].open) Relayout();
}

void KRBListBar::GetSelection(int& panel, int& item) const {
  item = listView_ ? listView_->ItemIndex : -1;
  panel = PanelCount() - 1;
  for (int i = 0; i < PanelCount(); ++i)
    if (panels_[static_cast<size_t>(i)].open) {
      panel = i;
      break;
    }
}

AnsiString KRBListBar::GetItemCaption(int item, int panel) const {
  if (panel < 0 || panel >= PanelCount()) return AnsiString();
  const auto& items = panels_[static_cast<size_t>(panel)].items;
  if (item < 0 || item >= static_cast<int>(items.size())) return AnsiString();
  return items[static_cast<size_t>(item)].caption;
}

void KRBListBar::BeginItemDrag() {
  if (listView_) listView_->BeginDrag(true);
}

void KRBListBar::Relayout() {
  int y = 0;
  int open = -1;
  for (int i = 0; i < PanelCount(); ++i) {
    TButton* header = panels_[static_cast<size_t>(i)].header;
    header->Top = y;
    header->Width = Width;
    y += header->Height;
    if (panels_[static_cast<size_t>(i)].open) {
      open = i;
      break;
    }
  }
  const int top = y;
  y = Height;
  if (open >= 0) {
    for (int i = PanelCount() - 1; i > open; --i) {
      TButton* header = panels_[static_cast<size_t>(i)].header;
      y -= header->Height;
      header->Top = y;
      header->Width = Width;
    }
  }
  const int bottom = y;
  DestroyListView();
  if (open >= 0) {
    BuildListView(open);
    listView_->Height = bottom - top;
    listView_->Visible = true;
  }
}

bool KRBListBar::SelectPanel(TButton* header) {
  if (!header || header->Tag < 0 || header->Tag >= PanelCount() || header->Tag == openIndex_) return false;
  if (listView_) listView_->Visible = false;
  if (openIndex_ >= 0 && openIndex_ < PanelCount()) panels_[static_cast<size_t>(openIndex_)].open = false;
  panels_[static_cast<size_t>(header->Tag)].open = true;
  openIndex_ = header->Tag;
  return true;
}

void KRBListBar::HeaderClick(TObject* sender) {
  if (SelectPanel(dynamic_cast<TButton*>(sender))) Relayout();
}

void KRBListBar::Clear() {
  DestroyListView();
  while (!panels_.empty()) {
    delete panels_.back().header;
    panels_.pop_back();
  }
  openIndex_ = 0;
}

void KRBListBar::BuildListView(int panel) {
  DestroyListView();
  auto* view = new TListView(this);
  view->Name = "PaletteItems";
  view->SetParent(this);
  view->BorderStyle = false;
  view->Color = clGray;
  view->Font.Color = clWhite;
  view->DoubleBuffered = true;
  view->FlatScrollBars = true;
  view->HotTrack = true;
  view->LargeImages = images_;
  view->Left = 0;
  const TButton* header = panels_[static_cast<size_t>(panel)].header;
  view->Top = header->Top + header->Height;
  view->Width = Width;
  view->DragMode = TDragMode::Automatic;
  view->OnStartDrag = [this](TObject* sender, TObject*& dragObject) {
    if (OnItemStartDrag) OnItemStartDrag(sender, dragObject);
  };
  view->OnDragDrop = [this](TObject* sender, TObject* source, int x, int y) {
    if (OnItemDragDrop) OnItemDragDrop(sender, source, x, y);
  };
  view->OnDragOver = [this](TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
    if (OnItemDragOver) OnItemDragOver(sender, source, x, y, state, accept);
  };
  for (const auto& item : panels_[static_cast<size_t>(panel)].items) view->Items.push_back({item.caption, item.data});
  listView_ = view;
}

void KRBListBar::DestroyListView() {
  // A list view destroyed while it is dragged from ends that drag: the drag
  // engine forgets destroyed controls.
  delete listView_;
  listView_ = nullptr;
}
