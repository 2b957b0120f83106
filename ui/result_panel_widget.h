#pragma once
#include <QString>

class QFrame;
class QWidget;

// The light cyan box with a navy rim that ends a page, a run or a game; hidden until shown.
// Its lines and buttons are placed by the window that owns it.
QFrame* MakeResultBox(QWidget* parent, const QString& name);

// Shows a result box over its neighbours and gives `focus` (if any) the focus. Its lines
// become its accessible name and its buttons' description, so that a listener hears the
// result on the button that takes the focus, and its appearing is announced.
void ShowResultBox(QWidget* box, QWidget* focus);
