#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/child_window_widget.h"
#include "ui/timer.h"

class LineBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollBar;
class RecordChartWidget;

// Exercise26: the listening page, the About page and the work record, chosen from
// CurrentTitle at every opening.
class TextPagesWindow : public ChildWindow {
  Q_OBJECT
 public:
  explicit TextPagesWindow(QWidget* parent);
  ~TextPagesWindow() override;

  QWidget* TitleBox;
  QLabel* Label3;
  QPushButton* Command1;  // "Close"
  QWidget* Picture1;      // the listening page's viewport
  QWidget* Picture2;      // the listening page
  QScrollBar* VScroll1;
  std::vector<QLabel*> Link;
  QWidget* Picture3;  // the About page
  std::array<QLabel*, 4> IconBox{};
  QWidget* Picture4;  // the work record
  QWidget* TitlesBar;
  QWidget* Picture5;
  std::array<LineBox*, 3> TextLabel{};
  QScrollBar* VScroll2;
  QPushButton* Command2;           // "Close"
  QPushButton* Command3;           // "Print"
  RecordChartWidget* RecordChart;  // the record as a picture, beside the table
  Timer Timer2{3600};              // the pause before a clicked link opens

  void Close();
  void ClickLink(int index);
  void Print();

  // The print dialog; tests put their own in its place. Returns false when cancelled.
  static std::function<bool(QPrinter&, QWidget*)> RunPrintDialog;

 protected:
  void OnTimer1() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildListening();
  void BuildAbout();
  void BuildWorkRecord();
  bool ShowWorkRecord();
  bool HandleKey(int key);

  std::unique_ptr<QPrinter> printer_;
  QString linkCaption_;
};
