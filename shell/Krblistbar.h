#pragma once
// The palette's list bar: a panel with a header button per section and, in
// the list view between the headers, the items of the one open section as
// large icons with captions. Generic: captions, integer item data (the image
// index) and an image list.
#include <cstdint>
#include <vector>

#include "platform/core/Text.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"

class KRBListBar : public TPanel {
 public:
  struct LBPanel {
    struct ItemStruct {
      AnsiString caption;
      std::int32_t data = 0;
    };
    TButton* header = nullptr;
    std::vector<ItemStruct> items;
    bool open = false;
  };

  explicit KRBListBar(TComponent* owner);
  ~KRBListBar() override;

  // Forwarded from the list view, with the list view as sender.
  TDragDropEvent OnItemDragDrop;
  TDragOverEvent OnItemDragOver;
  TStartDragEvent OnItemStartDrag;

  void AddPanel(const AnsiString& caption);
  // Ignored when the panel index is out of range.
  void AddItem(int panel, const AnsiString& caption, std::int32_t data);
  void SetImages(TImageList* images) { images_ = images; }
  // The open panel's index and the selected item's index (-1 when none).
  void GetSelection(int& panel, int& item) const;
  // The caption of an item; empty when either index is out of range.
  AnsiString GetItemCaption(int item, int panel) const;
  void BeginItemDrag();
  void Relayout();
  bool SelectPanel(TButton* header);
  void HeaderClick(TObject* sender);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  void Clear();

  TListView* ListView() const { return listView_; }
  int OpenIndex() const { return openIndex_; }
  const LBPanel& Panel(int index) const { return panels_[static_cast<size_t>(index)]; }

 private:
  void BuildListView(int panel);
  void DestroyListView();

  int openIndex_ = 0;
  TListView* listView_ = nullptr;
  std::vector<LBPanel> panels_;
  TImageList* images_ = nullptr;
};
