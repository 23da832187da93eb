#include "platform/forms/DragDrop.h"

#include "platform/forms/Controls.h"

namespace {

struct DragState {
  TControl* source = nullptr;
  TControl* over = nullptr;  // the target of the last DragOver
};

DragState& State() {
  static DragState state;
  return state;
}

void Finish(TControl* target, int x, int y) {
  DragState& s = State();
  TControl* source = s.source;
  s = DragState{};
  if (source && source->OnEndDrag) {
    TEndDragEvent handler = source->OnEndDrag;
    handler(source, target, x, y);
  }
}

}  // namespace

namespace DragEngine {

bool BeginDrag(TControl* source) {
  DragState& s = State();
  if (!source) return false;
  if (s.source) return s.source == source;
  s.source = source;
  if (source->OnStartDrag) {
    TObject* dragObject = nullptr;
    TStartDragEvent handler = source->OnStartDrag;
    handler(source, dragObject);
  }
  return s.source == source;
}

bool Dragging() { return State().source != nullptr; }

TControl* Source() { return State().source; }

bool DragOver(TControl* target, int x, int y) {
  DragState& s = State();
  if (!s.source || !target) return false;
  if (s.over && s.over != target && s.over->OnDragOver) {
    bool ignored = false;
    TDragOverEvent leave = s.over->OnDragOver;
    leave(s.over, s.source, x, y, TDragState::Leave, ignored);
  }
  const TDragState state = s.over == target ? TDragState::Move : TDragState::Enter;
  s.over = target;
  bool accept = false;
  if (target->OnDragOver) {
    TDragOverEvent handler = target->OnDragOver;
    handler(target, s.source, x, y, state, accept);
  }
  return accept && s.source;
}

bool Drop(TControl* target, int x, int y) {
  if (!DragOver(target, x, y)) {
    if (State().source) Finish(nullptr, 0, 0);
    return false;
  }
  TControl* source = State().source;
  if (target->OnDragDrop) {
    TDragDropEvent handler = target->OnDragDrop;
    handler(target, source, x, y);
  }
  // The drop handler may have destroyed the target; the engine then forgot it.
  Finish(State().over == target ? target : nullptr, x, y);
  return true;
}

void EndDrag() {
  if (State().source) Finish(nullptr, 0, 0);
}

void ControlDestroyed(TControl* control) {
  DragState& s = State();
  if (s.over == control) s.over = nullptr;
  if (s.source == control) s = DragState{};
}

}  // namespace DragEngine
