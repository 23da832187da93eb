#pragma once
// The drag-and-drop engine: one drag at a time. A drag begins on a source
// control (its OnStartDrag fires), moves over targets (their OnDragOver
// decides whether they accept), and ends with a drop or without one (the
// source's OnEndDrag fires with the target, or with none at (0, 0)). A drop
// on a target that did not accept is never delivered.
class TControl;

namespace DragEngine {

// Starts dragging the source; a drag of the same source that is already
// running goes on unchanged. False when another control is being dragged or
// the source is missing.
bool BeginDrag(TControl* source);
bool Dragging();
TControl* Source();

// The drag moves over the target at (x, y), relative to the target. The
// target's OnDragOver fires (Enter on a new target, else Move) and decides;
// false without a drag, without a handler, or when it refuses.
bool DragOver(TControl* target, int x, int y);

// Drops on the target at (x, y): a last DragOver, and only when the target
// accepts, its OnDragDrop. The drag then ends with that target, or with none
// when the drop was refused. Returns whether the drop was delivered.
bool Drop(TControl* target, int x, int y);

// Ends the drag without a drop.
void EndDrag();

// A destroyed control is forgotten as source and target.
void ControlDestroyed(TControl* control);

}  // namespace DragEngine
