#pragma once
// The dialogs that do nothing beyond the pattern: the real-time clock, DSP
// engine, parallel slave port, external memory interface, timers, QEI timer,
// QEI counter, counters, quadrature encoder interface and UART. Each is a
// table: caption, instance rule, messages, help context and its controls in
// binding order.
#include "dialogs/ConfigDialog.h"

// The table of the dialog class, or null when it is not one of these.
const DialogSpec* FindSimpleDialogSpec(const AnsiString& dialogClass);
