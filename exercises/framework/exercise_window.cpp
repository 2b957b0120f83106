/*
 * Builds the paged exercise window on the frame and runs its pages. The constructor lays out one
 * strip per slot and the page and final result panels. StartRun resets the run and arms the
 * timers, and SetUpPage draws the items and fills the slots, ahead of the tick when it can.
 * DrawPage shows the page at TimerStart's tick, and ShowResult and NextPage lead from one page's
 * result to the next page.
 */
#include "exercises/framework/exercise_window.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "exercises/framework/half_pages_widget.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
constexpr int kStripHeight = 405, kMarkSize = 405;
}  // namespace

ExerciseWindow::ExerciseWindow(QWidget* parent, int pageSize)
    : ExerciseFrame(parent, pageSize, &Run), PageSize(pageSize) {
  QuestionBox.resize(PageSize);
  Label1.resize(PageSize);
  Line1.resize(PageSize);
  // One column of strips, two when there are more than ten.
  const bool twoColumns = PageSize > 10;
  // Two columns split the slots with the odd one in the first: 12 slots give 6 per column and 20
  // give 10, and the row pitch is capped at 900 twips.
  const int perColumn = twoColumns ? (PageSize + 1) / 2 : std::max(1, PageSize);
  const int pitch = std::min(900, (kBackgroundHeight - 600) / perColumn);
  const int width = twoColumns ? 6480 : 11190;
  for (int i = 0; i < PageSize; ++i) {
    QFrame* strip = Box(Background, Numbered("QuestionBox", i), Qt::white, QRect());
    QuestionBox[i] = strip;
    Label1[i] = Line(strip, Numbered("Label1", i), TwipRect(0, 0, 405, kStripHeight), 9.75, Qt::AlignCenter);
    Line1[i] = Rule(strip, Numbered("Line1", i), TwipRect(405, 30, 30, kStripHeight - 60));
    AddMark(i, strip, QRect(0, 0, kMarkSize, kMarkSize));
    const int column = twoColumns ? i / perColumn : 0;
    const int row = twoColumns ? i % perColumn : i;
    // The second column starts 6750 twips right of the first, which leaves 270 twips between
    // strips 6480 wide.
    PlaceSlot(i, Background, twoColumns ? 300 + column * 6750 : 1320, 300 + row * pitch, width);
    strip->hide();
  }

  const int panelLeft = (House::kWindowWidth - kPanelWidth) / 2;
  const int panelTop = (kBackgroundHeight - kPanelHeight) / 2;
  const ResultPanel page = AddResultPanel(Background, "PagePanel", panelLeft, panelTop, "PageScoreLine",
                                          "TotalLine", {{"Command1", "More"}, {"Command3", "Finish"}});
  PagePanel = page.Box;
  PageScoreLine = page.Upper;
  TotalLine = page.Lower;
  Command1 = page.Left;
  Command3 = page.Right;
  connect(Command1, &QPushButton::clicked, this, &ExerciseWindow::NextPage);
  connect(Command3, &QPushButton::clicked, this, [this] {
    PagePanel->hide();
    FinishExercise();
  });

  const ResultPanel final = AddResultPanel(Background, "FinalPanel", panelLeft, panelTop, "AllDoneLine",
                                           "FinalScoreLine", {{"Command2", "OK"}});
  FinalPanel = final.Box;
  final.Upper->setText("All done");
  FinalScoreLine = final.Lower;
  Command2 = final.Left;
  connect(Command2, &QPushButton::clicked, this, &ExerciseWindow::FinishExercise);
}

void ExerciseWindow::PlaceSlot(int slot, QWidget* parent, int left, int top, int width) {
  QFrame* strip = QuestionBox[slot];
  // setParent hides a widget, so the strip's visibility is read first and put back after the move.
  const bool visible = strip->isVisibleTo(strip->parentWidget());
  if (strip->parentWidget() != parent) strip->setParent(parent);
  strip->setGeometry(TwipRect(left, top, width, kStripHeight));
  // The mark sits flush with the strip's right edge, so it follows a change of width.
  IconBox[slot]->setGeometry(TwipRect(width - kMarkSize, 0, kMarkSize, kMarkSize));
  strip->setVisible(visible);
}

HalfPages* ExerciseWindow::AddHalfPages(int perHalf) {
  Halves = new HalfPages(Background, perHalf);
  return Halves;
}

QLineEdit* ExerciseWindow::AddAnswerBox(int slot, int left, int width) {
  return AddAnswerBox(slot, QuestionBox[slot], QRect(left, 60, width, kStripHeight - 120));
}

QPushButton* ExerciseWindow::AddOkButton(int slot, int left) {
  return AddOkButton(slot, QuestionBox[slot], QRect(left, 30, 540, kStripHeight - 60));
}

namespace {
// A slot outside the current page gives item 0, which ItemText answers with an empty string and
// SetItemText ignores.
int ItemOf(const ExerciseRun& run, int slot) {
  return slot >= 0 && slot < static_cast<int>(run.SlotItem.size()) ? run.SlotItem[slot] : 0;
}
}  // namespace

const QString& ExerciseWindow::Item(int slot, int column) const {
  return ItemText(ItemOf(Run, slot), column);
}

void ExerciseWindow::SetItem(int slot, int column, const QString& text) {
  SetItemText(ItemOf(Run, slot), column, text);
}

void ExerciseWindow::StartRun() {
  BeginRun();
  Run.Start(PageSize, Exercise().Header.ItemCount, &Loaded().Score);
  for (int i = 0; i < PageSize; ++i) ShowSlot(i, false);  // no glimpse of the last run's page
  OnRunStart();
  // StartPageFill arms TimerFill so that SetUpPage can run out of sight before TimerStart's tick.
  EnableTimerStartOnTime();
  StartPageFill();
}

void ExerciseWindow::SetUpPage() {
  Run.DrawPage(
      [this](int i, int item) {
        // Each slot drawn starts from a new mark and its number. ResetSlot empties its boxes
        // before FillSlot writes the item, so nothing typed on the last page reaches the fill.
        SetMark(i, kNewMark);
        Label1[i]->setText(QString::number(i + 1));
        ResetSlot(i);
        FillSlot(i, item);
      },
      Order());
  // Names are set only after every slot is filled, since a slot's prompt is read from the text
  // shown around it.
  for (int i = 0; i < Run.PageCount; ++i) NameSlot(i);
  // All PageSize slots are visited so that a short last page hides the strips it does not use.
  for (int i = 0; i < PageSize; ++i) ShowSlot(i, i < Run.PageCount);
  if (Halves && Run.PageCount > 0) Halves->Reset(Run.PageCount);
  if (Run.PageCount > 0) ArrangePage();
  heading_ = Run.Heading(Exercise().Header.TitlePrefix, RunTitle());
  if (HeldUnseen(Background)) {  // in the wait: the bands' new lines are drawn ahead too
    Label3->DrawAhead(heading_);
    Label5->DrawAhead(ScoreLine());
  }
}

void ExerciseWindow::DrawPage() {
  // TimerStart fires once per page, and NextPage enables it again for the next one.
  TimerStart.setEnabled(false);
  // Answers are ignored while the page is being shown, so edits made by the fill do not count as
  // the learner's.
  SetReady(false);
  ShowPage();
  Label3->setText(heading_);
  WriteScoreLine();
  SetReady(true);
  if (Run.PageCount == 0) {  // nothing to ask: straight to the final box
    ShowResult();
    return;
  }
  PlaceMarksInTabOrder();
  OnPageShown();
}

void ExerciseWindow::ShowSlot(int slot, bool shown) {
  QuestionBox[slot]->setVisible(shown);
}

void ExerciseWindow::ShowResult() {
  const PageResult result = Run.Result();
  if (result.final) {
    FinalScoreLine->setText(result.scoreLine);
    ShowResultPanel(FinalPanel, Command2);
    return;
  }
  PageScoreLine->setText(result.scoreLine);
  TotalLine->setText(result.totalLine);
  ShowResultPanel(PagePanel, Command1);
}

void ExerciseWindow::NextPage() {
  PagePanel->hide();
  TimerStart.setEnabled(true);
}
