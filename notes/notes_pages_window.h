#pragma once
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <array>

#include "content/run_state.h"
#include "notes/notes_text.h"
#include "ui/child_window_widget.h"

class LineBox;
class QLabel;
class QPushButton;
class QScrollBar;

// The frame all five notes pages share: a small window of its own over the exercise,
// with a title, a clipped viewport of text boxes, a scroll bar and "Close". Keys reach
// the page before its controls.
class NotesPageWindow : public ChildWindow {
  Q_OBJECT
 public:
  QLabel* LabelTitle;
  QWidget* Picture2;                    // the viewport
  std::array<LineBox*, 4> LabelText{};  // null where the page has no such box
  QScrollBar* VScroll1;
  QPushButton* Command1;  // "Close"
  QWidget* Picture1;      // takes the focus instead of the boxes

  void Close();

 protected:
  // The exercise whose notes the page shows, as its opener handed it over; an empty one when
  // none was.
  const LoadedExercise& Shown() const;
  NotesPageWindow(QWidget* parent, QSize sizeTwips, QPoint offsetTwips);
  LineBox* AddBox(int index, int left, int width);
  void SetBoxGeometry(int index, int left, int width);
  void SetBoxTop(int index, int top);
  void SetBoxLines(int index, int lines);
  // Fills boxes 0..2 from the text, keeps their rows level and returns box 0's height.
  int FillBody(const NotesText& text);
  // Scroll range, value 0 and the focus on "Close": the end of every filling.
  void FinishFilling(int maximum, int largeChangeDivisor);

  virtual void Scrolled(int value);
  virtual void Closed() {}

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  int bodyTop_ = 0;  // twips above boxes 0..2 (the list on HelpPage4 and HelpPage5)

 private:
  bool HandleKey(int key);
  QPoint offset_;
  QPointer<QWidget> opener_;  // had the focus when the page opened; gets it back on closing
  std::array<int, 4> left_{}, width_{}, top_{};
};

class HelpPage1Window : public NotesPageWindow {
  Q_OBJECT
 public:
  explicit HelpPage1Window(QWidget* parent);
  NotesColumns Columns() const { return columns_; }

 protected:
  void OnTimer1() override;
  void Scrolled(int value) override;
  void Closed() override;

 private:
  NotesColumns columns_;
  bool hasList_ = false;
};

class HelpPage2Window : public NotesPageWindow {
  Q_OBJECT
 public:
  explicit HelpPage2Window(QWidget* parent);

 protected:
  void OnTimer1() override;
};

class HelpPage3Window : public NotesPageWindow {
  Q_OBJECT
 public:
  explicit HelpPage3Window(QWidget* parent);

 protected:
  void OnTimer1() override;
  void Closed() override;
};

// HelpPage4 and HelpPage5: a glossary with the list on top; they differ only in size.
class GlossaryPageWindow : public NotesPageWindow {
  Q_OBJECT
 protected:
  GlossaryPageWindow(QWidget* parent, QSize sizeTwips, QPoint offsetTwips, int column0Width, int column1Left,
                     int column1Width, int listWidth);
  void OnTimer1() override;
  void Scrolled(int value) override;
  void Closed() override;
};

class HelpPage4Window : public GlossaryPageWindow {
  Q_OBJECT
 public:
  explicit HelpPage4Window(QWidget* parent);
};

class HelpPage5Window : public GlossaryPageWindow {
  Q_OBJECT
 public:
  explicit HelpPage5Window(QWidget* parent);
};
