#pragma once
#include <QString>

class QFrame;
class QWidget;

// The light cyan box with a navy rim that ends a page, a run or a game; hidden until shown.
// Its lines and buttons are placed by the window that owns it.
QFrame* MakeResultBox(QWidget* parent, const QString& name);
