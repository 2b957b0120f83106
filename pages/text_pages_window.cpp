/*
 * A window with three text pages: the listening links, the About page, and the work record with
 * its section chart. The constructor builds all three pages hidden. Each opening (OnTimer1) hides
 * them all and shows the one named by the current title. Clicking a link only records it and
 * starts Timer2; the timer's handler then opens the address. Keys reach HandleKey through the
 * event filter and keyPressEvent, and they scroll whichever page has a visible scroll bar.
 */
#include "pages/text_pages_window.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

#include "content/fields.h"
#include "content/program_state.h"
#include "pages/record_chart_widget.h"
#include "pages/record_print.h"
#include "pages/text_pages.h"
#include "pages/work_record.h"
#include "ui/clock.h"
#include "ui/frame_widget.h"
#include "ui/house_style.h"
#include "ui/line_box_widget.h"
#include "ui/look_widget.h"
#include "ui/message.h"
#include "ui/twips.h"
#include "ui/zoom_widget.h"

namespace {
// Twips, inside the window.
constexpr int kPageLeft = 240, kPageTop = 900;
// All positions and sizes here are in twips and are turned into pixels through Px or TwipRect.
constexpr int kViewportWidth = 12990, kViewportHeight = 8760;
constexpr int kLinkLeft = 3600;
// Used by a row whose link shares its note's row; that note's right edge stops 120 twips before
// this.
constexpr int kBelowLinkLeft = 5520;  // a link beside a note under its caption
// The work record page, centred in the window.
constexpr int kRecordWidth = 7200, kRecordLeft = (House::kWindowWidth - kRecordWidth) / 2;
// The record page is 7200 wide; this leaves 360 twips for the 15-twip gap and the 255-twip scroll
// bar beside the table.
constexpr int kRecordViewportWidth = 6840;

void Paint(QWidget* w, const QColor& background) {
  FillBackground(w, background, Qt::black);
}

QLabel* AddLabel(QWidget* parent, const QString& text, const QFont& font, int left, int top, int width) {
  // The label wraps its text at the given width and takes a fixed height from heightForWidth, so
  // callers can read height() at once to place the next item.
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  l->setFixedWidth(Px(width));
  l->setFixedHeight(l->heightForWidth(Px(width)));
  l->move(Px(left), Px(top));
  return l;
}

void SetLinkColour(QLabel* link, const QColor& colour) {
  QPalette pal = link->palette();
  pal.setColor(QPalette::WindowText, colour);
  link->setPalette(pal);
}

// The heading bar over the record's columns, with lines between them.
class TitlesBarWidget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The lines fall between the heading labels placed at 3120 and 4920 below, in the gaps before
    // the second and third columns.
    for (int x : {3030, 4830}) p.drawLine(Px(x), 0, Px(x), height());
  }
};
}  // namespace

// A static std::function, so the dialog step can be swapped for another callable. Print to file is
// enabled so the record can be saved as a PDF.
std::function<bool(QPrinter&, QWidget*)> TextPagesWindow::RunPrintDialog = [](QPrinter& printer,
                                                                              QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);  // saving as PDF
  return dialog.exec() == QDialog::Accepted;
};

TextPagesWindow::TextPagesWindow(QWidget* parent) : ChildWindow(parent) {
  setGeometry(0, 0, Px(House::kWindowWidth), Px(House::kWindowHeight));
  Paint(this, Qt::white);
  setFont(Verdana(9.75));

  TitleBox = new QWidget(this);
  TitleBox->setObjectName("TitleBox");
  TitleBox->setGeometry(TwipRect(kPageLeft, 120, 13350, 600));
  Paint(TitleBox, House::kCyan);
  Label3 = new QLabel(TitleBox);
  Label3->setObjectName("Label3");
  Label3->setFont(Verdana(12, true));
  Label3->setGeometry(TwipRect(120, 0, 13110, 600));
  SetCaptionLabel(Label3);

  Command1 = new QPushButton(QStringLiteral("Close"), this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(TwipRect(12135, 9840, 1215, 450));
  // This Close button serves the listening and About pages; ShowWorkRecord hides it and the record
  // uses its own pair of buttons.
  connect(Command1, &QPushButton::clicked, this, &TextPagesWindow::Close);

  BuildListening();
  BuildAbout();
  BuildWorkRecord();

  connect(&Timer2, &Timer::timeout, this, [this] {
    // Disables itself so that one click opens one page. The wait cursors set by ClickLink are put
    // back on the window and on every link before any error is shown.
    Timer2.setEnabled(false);
    const QString address = LinkAddress(linkCaption_);
    const bool opened = QDesktopServices::openUrl(QUrl(address));
    unsetCursor();
    for (QLabel* l : Link) l->setCursor(Qt::PointingHandCursor);
    if (!opened) {
      Beep();
      ShowMessage(QStringLiteral("The web page %1 could not be opened.").arg(address) + kNewLine +
                  QStringLiteral("Is a web browser set up on this computer?"));
    }
  });

  // Installed after all the Build calls, so every link, page and button built there goes through
  // eventFilter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

TextPagesWindow::~TextPagesWindow() = default;

void TextPagesWindow::BuildListening() {
  Picture1 = new QWidget(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(TwipRect(kPageLeft, kPageTop, kViewportWidth, kViewportHeight));
  Picture1->setFocusPolicy(Qt::StrongFocus);
  Picture1->setAccessibleName(QStringLiteral("Listening links"));
  Picture1->setAccessibleDescription(QStringLiteral("The arrow and page keys scroll the page."));
  Paint(Picture1, Qt::white);
  // Picture1 is the fixed viewport and Picture2 is the content inside it, moved upward by the
  // scroll value.
  Picture2 = new QWidget(Picture1);
  Picture2->setObjectName("Picture2");
  // Tall enough that the fixed scroll range of the page reaches its end.
  Picture2->setGeometry(TwipRect(0, 60, kViewportWidth, kViewportHeight + kListeningScrollMaximum));
  Paint(Picture2, Qt::white);

  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setGeometry(TwipRect(kPageLeft + kViewportWidth + 105, kPageTop, 255, kViewportHeight));
  VScroll1->setRange(0, kListeningScrollMaximum);
  VScroll1->setSingleStep(240);
  VScroll1->setPageStep(2000);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    // The content's top is 60 twips below the viewport's, minus the value. Example: value 1000
    // puts it at -940 twips.
    Picture2->move(0, Px(60 - v));
    Picture1->setFocus();
  });

  const QFont plain = Verdana(9.75), bold = Verdana(11.25, true), link = Verdana(8.25);
  const int width = kViewportWidth - 360;
  int y = 180;
  for (const ListeningRow& row : ListeningRows()) {
    const bool entry = row.kind == ListeningRow::Entry;
    // Every heading except one at the very top gets an extra 360 twips above it.
    if (row.kind == ListeningRow::Heading && y > 180) y += 360;
    const int left = entry ? 480 : 240;
    QLabel* caption = AddLabel(Picture2, row.caption, entry ? plain : bold, left, y,
                               entry ? kLinkLeft - left - 120 : width - left);
    int rowBottom = y + Twips(caption->height());
    int noteTop = y;
    if (!row.note.isEmpty()) {
      // A note below its caption starts 30 twips under it, indented a further 240. Otherwise it
      // sits in the link column on the caption's row.
      noteTop = row.noteBelow ? rowBottom + 30 : y;
      const int noteLeft = row.noteBelow ? left + 240 : kLinkLeft;
      const int noteRight = row.linkBelow ? kBelowLinkLeft - 120 : width;
      QLabel* note = AddLabel(Picture2, row.note, plain, noteLeft, noteTop, noteRight - noteLeft);
      rowBottom = std::max(rowBottom, noteTop + Twips(note->height()));
    }
    if (!row.link.isEmpty()) {
      const int linkTop = row.linkBelow ? noteTop : y;
      const int linkLeft = row.linkBelow ? kBelowLinkLeft : kLinkLeft;
      auto* l = AddLabel(Picture2, row.link, link, linkLeft, linkTop + 15, width - linkLeft);
      // Named after its index in Link, the same index that eventFilter passes to ClickLink.
      l->setObjectName(QStringLiteral("Link_%1").arg(Link.size()));
      // Word wrap is turned off only after AddLabel has sized the label, so the link keeps that
      // size on one line.
      l->setWordWrap(false);
      l->setCursor(Qt::PointingHandCursor);
      QFont f = l->font();
      f.setUnderline(true);
      l->setFont(f);
      SetLinkColour(l, QColor(0x00, 0x00, 0xFF));
      Link.push_back(l);
      rowBottom = std::max(rowBottom, linkTop + Twips(l->height()));
    }
    // The next row starts below the tallest of caption, note and link, plus 150 twips after an
    // entry or 210 after other rows.
    y = rowBottom + (entry ? 150 : 210);
  }
}

void TextPagesWindow::BuildAbout() {
  Picture3 = new QWidget(this);
  Picture3->setObjectName("Picture3");
  Picture3->setGeometry(TwipRect(kPageLeft, kPageTop, 13350, kViewportHeight));
  Paint(Picture3, Qt::white);
  const AboutText& about = AboutPage();
  const int width = 13350 - 720;
  int y = 120;
  // Each block goes below the last one: its label's pixel height is turned back into twips and a
  // gap is added.
  y += Twips(AddLabel(Picture3, about.welcome, Verdana(14, true), 360, y, width)->height()) + 240;
  // One paragraph: the font decides where its lines break.
  y += Twips(AddLabel(Picture3, about.introLines.join(u' '), Verdana(9.75), 360, y, width)->height()) + 360;
  y += Twips(AddLabel(Picture3, about.legendHeading, Verdana(9.75, true), 360, y, width)->height()) + 180;
  const QString graphics = State().GraphicsFolder;
  for (size_t i = 0; i < about.legend.size(); ++i) {
    QLabel* icon = new QLabel(Picture3);
    icon->setObjectName(QStringLiteral("IconBox_%1").arg(i));
    icon->setGeometry(TwipRect(600, y, 405, 405));
    // Only the file name is kept here; OnTimer1 loads the picture from the Graphics folder that is
    // current when the window opens.
    icon->setProperty("picture", about.legend[i].picture);
    IconBox[i] = icon;
    AddLabel(Picture3, about.legend[i].text, Verdana(9.75), 1200, y + 60, width - 840);
    y += 540;
  }
  y += 120;
  y += Twips(AddLabel(Picture3, about.keyboardNote, Verdana(9.75), 600, y, width - 240)->height()) + 360;
  y += Twips(AddLabel(Picture3, about.version, Verdana(9.75, true), 360, y, width)->height()) + 180;
  for (const QString& line : about.project)
    y += Twips(AddLabel(Picture3, line, Verdana(9), 360, y, width)->height()) + 90;
}

void TextPagesWindow::BuildWorkRecord() {
  Picture4 = new QWidget(this);
  Picture4->setObjectName("Picture4");
  Picture4->setGeometry(TwipRect(kRecordLeft, kPageTop, kRecordWidth, 8760));
  Picture4->setFocusPolicy(Qt::StrongFocus);
  Picture4->setAccessibleName(QStringLiteral("Work record"));
  Picture4->setAccessibleDescription(QStringLiteral("The arrow and page keys scroll the record."));
  Paint(Picture4, Qt::white);

  TitlesBar = new TitlesBarWidget(Picture4);
  TitlesBar->setObjectName("TitlesBar");
  // Wider than the table by 270 twips, so the heading bar also covers the scroll bar beside it.
  TitlesBar->setGeometry(TwipRect(0, 0, kRecordViewportWidth + 270, 390));
  Paint(TitlesBar, House::kGrey);
  const QFont headings = Verdana(9.75, true);
  const QString columns[3] = {QStringLiteral("Topic"), QStringLiteral("Best score"),
                              QStringLiteral("Maximum possible")};
  AddLabel(TitlesBar, columns[0], headings, 120, 60, 2800);
  AddLabel(TitlesBar, columns[1], headings, 3120, 60, 1650);
  AddLabel(TitlesBar, columns[2], headings, 4920, 60, 2150);

  auto* table = new LineTable(Picture4);  // a listener hears each topic's row with its scores
  Picture5 = table;
  table->setAccessibleName(QStringLiteral("Best scores"));
  Picture5->setObjectName("Picture5");
  Picture5->setGeometry(TwipRect(0, 420, kRecordViewportWidth, kWorkRecordViewportTwips));
  Paint(Picture5, Qt::white);
  const int lefts[3] = {60, 3060, 4860}, widths[3] = {2940, 1200, 1320};
  for (int i = 0; i < 3; ++i) {
    auto* box = new LineBox(Picture5);
    box->setObjectName(QStringLiteral("TextLabel_%1").arg(i));
    // The boxes start one viewport tall; ShowWorkRecord gives them their real height.
    box->setGeometry(TwipRect(lefts[i], 60, widths[i], kWorkRecordStartTwips));
    if (i > 0) box->setAlignment(Qt::AlignRight);
    box->setAccessibleName(columns[i]);
    table->addColumn(box, columns[i]);
    TextLabel[i] = box;
  }

  VScroll2 = new QScrollBar(Qt::Vertical, Picture4);
  VScroll2->setObjectName("VScroll2");
  VScroll2->setGeometry(TwipRect(kRecordViewportWidth + 15, 420, 255, kWorkRecordViewportTwips));
  VScroll2->setSingleStep(240);
  connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) {
    // Scrolling moves the three column boxes up inside Picture5, so they scroll together and stay
    // level.
    for (LineBox* box : TextLabel) box->move(box->x(), Px(60 - v));
    Picture4->setFocus();
  });

  Command3 = new QPushButton(QStringLiteral("Print"), Picture4);
  Command3->setObjectName("Command3");
  Command3->setGeometry(TwipRect(0, 8100, 1215, 450));
  connect(Command3, &QPushButton::clicked, this, &TextPagesWindow::Print);
  Command2 = new QPushButton(QStringLiteral("Close"), Picture4);
  Command2->setObjectName("Command2");
  Command2->setGeometry(TwipRect(kRecordViewportWidth + 270 - 1215, 8100, 1215, 450));
  connect(Command2, &QPushButton::clicked, this, &TextPagesWindow::Close);

  RecordChart = new RecordChartWidget(this);
  constexpr int chartLeft = kRecordLeft + kRecordWidth + 180;
  RecordChart->setGeometry(
      TwipRect(chartLeft, kPageTop, House::kWindowWidth - chartLeft - 240, kWorkRecordViewportTwips + 420));
}

void TextPagesWindow::OnTimer1() {
  const ProgramState& s = State();
  // Every opening resets the listening page to its top and hides every page before showing the
  // chosen one.
  VScroll1->setValue(0);
  VScroll1->setMaximum(kListeningScrollMaximum);
  Picture2->move(0, Px(60));
  for (QWidget* w : {Picture1, Picture2, Picture3, Picture4, static_cast<QWidget*>(VScroll1),
                     static_cast<QWidget*>(VScroll2)})
    w->hide();
  RecordChart->hide();
  Command1->show();
  // The pictures are read at every opening, so a course's Graphics folder may change.
  for (QLabel* icon : IconBox)
    icon->setPixmap(ZoomedPixmap(QPixmap(s.GraphicsFolder + icon->property("picture").toString())));

  switch (PageForTitle(s.CurrentTitle)) {
    case TextPage::Listening:
      Picture1->show();
      Picture2->show();
      VScroll1->show();
      Label3->setText(s.CurrentTitle);
      Picture1->setFocus();
      break;
    case TextPage::About:
      Picture3->show();
      Label3->setText(s.CurrentTitle);
      break;
    case TextPage::WorkRecord:
      Label3->setText(QStringLiteral("Work record"));
      // An empty record shows a message and returns to the home screen instead of showing an empty
      // table.
      if (!ShowWorkRecord()) {
        Beep();
        ShowMessage(QStringLiteral("Nothing to show"));
        Close();
      }
      break;
  }
}

bool TextPagesWindow::ShowWorkRecord() {
  const ProgramState& s = State();
  const std::vector<WorkRecordLine> table = WorkRecordTable(s.Catalog, s.WorkRecord);
  // Returns false before changing anything, so the caller can close the window.
  if (table.empty()) return false;
  QStringList columns[3];
  for (const WorkRecordLine& line : table) {
    columns[0] << line.topic;
    columns[1] << line.score;
    columns[2] << line.maximum;
  }
  for (int i = 0; i < 3; ++i) TextLabel[i]->setRows(columns[i]);
  static_cast<LineTable*>(Picture5)->contentsChanged();
  const int lines = AlignRows({TextLabel[0], TextLabel[1], TextLabel[2]});
  // AlignRows returns the common line count once the three columns are lined up. The box height
  // grows with it, and WorkRecordScrollFor derives the scroll range from that height.
  const int height = kWorkRecordStartTwips + lines * LineBox::kLineTwips - kWorkRecordTrimTwips;
  for (LineBox* box : TextLabel) box->setGeometry(box->x(), Px(60), box->width(), Px(height));
  Command1->hide();  // the record has its own "Close" beside "Print"
  Picture4->show();
  RecordChart->setRecord(s.WorkRecord, s.Catalog);
  RecordChart->show();
  const WorkRecordScroll scroll = WorkRecordScrollFor(height);
  {
    // Blocking signals keeps the valueChanged handler from moving the boxes or taking focus while
    // the range is reset; the boxes were already put at the top above.
    const QSignalBlocker block(VScroll2);
    VScroll2->setRange(0, scroll.maximum);
    VScroll2->setPageStep(scroll.largeChange);
    VScroll2->setValue(0);
  }
  VScroll2->setVisible(scroll.shown);
  Picture4->setFocus();
  return true;
}

void TextPagesWindow::Close() {
  // Picture1 and the scroll bars stay as they are here; the next opening hides them.
  ShowHomeScreen();
  Picture2->hide();
  Picture3->hide();
  Picture4->hide();
  hide();
}

void TextPagesWindow::ClickLink(int index) {
  // Indexes outside Link are ignored.
  if (index < 0 || index >= static_cast<int>(Link.size())) return;
  QLabel* link = Link[index];
  SetLinkColour(link, QColor(0x80, 0x80, 0x00));  // stays: the learner sees where he has been
  // Only the cursor changes here; the address is opened later by Timer2's handler.
  setCursor(Qt::WaitCursor);
  link->setCursor(Qt::WaitCursor);
  linkCaption_ = link->text();
  Timer2.setEnabled(true);
}

void TextPagesWindow::Print() {
  const ProgramState& s = State();
  // Kept for the whole run, so the dialog opens with the printer and settings chosen last.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QStringLiteral("Quorvane Work Record"));
  }
  // Nothing is printed or shown when the dialog is cancelled.
  if (!RunPrintDialog(*printer_, this)) return;
  setCursor(Qt::WaitCursor);
  PrintInput input;
  input.catalog = &s.Catalog;
  input.record = &s.WorkRecord;
  input.userName = s.Login.UserName;
  // The date is the system's short date format for today.
  input.date = QLocale::system().toString(Now().date(), QLocale::ShortFormat);
  const bool printed = PrintWorkRecord(*printer_, input);
  unsetCursor();
  if (!printed) {
    Beep();
    ShowMessage(QStringLiteral("The work record could not be printed."));
  }
}

bool TextPagesWindow::HandleKey(int key) {
  // The listening page is checked first. While either scroll bar is visible, every key is reported
  // as handled, even a key that moves nothing, so it goes no further.
  if (VScroll1->isVisibleTo(this)) {
    if (const std::optional<int> to = ListeningScrollKey(key, VScroll1->value(), VScroll1->maximum()))
      VScroll1->setValue(*to);
    return true;
  }
  if (VScroll2->isVisibleTo(this)) {
    if (const std::optional<int> to =
            WorkRecordScrollKey(key, VScroll2->value(), VScroll2->maximum(), VScroll2->pageStep()))
      VScroll2->setValue(*to);
    return true;
  }
  return false;
}

bool TextPagesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (size_t i = 0; i < Link.size(); ++i)
      if (watched == Link[i]) {
        ClickLink(static_cast<int>(i));
        return true;
      }
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Tab still moves between the buttons; every other key belongs to the page.
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && HandleKey(key)) return true;
  }
  return ChildWindow::eventFilter(watched, event);
}

void TextPagesWindow::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the window itself follow the same rule as keys caught by the filter.
  if (!HandleKey(event->key())) ChildWindow::keyPressEvent(event);
}

QUORVANE_REGISTER_WINDOW(TextPagesWindow, "Exercise26");
