#pragma once
// Driving forms as a test tool drives a desktop: find forms and controls by
// name, click, choose menu items, drag and drop, and draw what a person
// would see. Nothing here knows the classes of the plug-in.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/forms/Controls.h"

class TForm;

namespace Automation {

// The component with this name among those the root owns, and theirs, and
// the controls standing in the root (depth first); nullptr when none.
TComponent* FindByName(TComponent* root, const std::string& name);
// Every control standing in the root, depth first in child order.
std::vector<TControl*> AllControls(TControl* root);
// The first control in the root that satisfies the test.
TControl* FindControl(TControl* root, const std::function<bool(TControl*)>& test);

// Chooses the item of the control's pop-up menu with this caption
// (accelerator marks ignored). False when there is no such item, it is
// disabled, or the control is hidden or disabled.
bool ChoosePopupItem(TControl* control, const std::string& caption);
// Captions of the pop-up menu's items, with "(disabled)" after disabled ones.
std::vector<std::string> PopupItems(TControl* control);

// Presses the source, drags it to (x, y) in the target and releases it.
// Returns whether the target accepted the drop; false at once when the
// source is hidden or disabled.
bool DragAndDrop(TControl* source, TControl* target, int x, int y);

// Pending releases are processed, as the message loop does after an event.
void ProcessMessages();

// The control's rectangle in the client coordinates of its top-most parent.
TRect ClientRect(const TControl& control);
// What a person would find wrong in the layout of what is shown in the root,
// one line each: a control whose text needs more width than it has (both
// widths given), two shown controls of one parent that overlap, a control
// that reaches out of its parent. Empty when nothing is wrong.
std::vector<std::string> LayoutFaults(TControl& root);

// Draws the control and everything standing in it, as shown on screen.
TBitmap Render(TControl& root);
// Draws the whole window of a form: its frame and caption bar (when it has
// a border) around its client area and controls.
TBitmap Render(TForm& form);

}  // namespace Automation
