#pragma once
#include <QString>

class QFrame;
class PlainLabel;
class QWidget;

// What every exercise and game window is built on: the window itself, white and of the
// house size, the navy title band TitleBox with its white centred line, the white band
// InstructionBox under it, and the grey Background under both, which holds the rest.
struct WindowBands {
  QFrame* TitleBox;
  PlainLabel* Title;
  QFrame* InstructionBox;
  QFrame* Background;
};

// Heights in twips; titleName is the object name of the title line ("Label3", ...).
WindowBands BuildWindowBands(QWidget* window, int titleHeight, int instructionHeight,
                             const QString& titleName);
