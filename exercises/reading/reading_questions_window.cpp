// Exercise19: a reading text and, under it, one question at a time with four answers in a
// new random order every time the question is shown; "Back" and "Next" move between the
// questions. A question tried wrongly comes back with its choice selected and "OK" ready.
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <array>

#include "exercises/framework/exercise_run.h"
#include "exercises/framework/text_window.h"
#include "exercises/reading/reading_questions.h"
#include "exercises/reading/reading_text_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips inside Background (window tops less kBackgroundTop).
constexpr int kLeft = 120, kWidth = 13575, kStripHeight = 405, kMarkLeft = kWidth - 405;
// Window tops less the background's top give places inside Background, so the strip at 7320 in the
// window stands at 7320 - kBackgroundTop here.
constexpr int kStripTop = 7320 - ExerciseFrame::kBackgroundTop;
constexpr int kAnswersTop = 7800 - ExerciseFrame::kBackgroundTop, kAnswersWidth = 11535,
              kAnswersHeight = 2175;
// Answer places stand 510 twips apart: place 2 has its top at 1020.
constexpr int kPlacePitch = 510;

class ReadingQuestionsWindow : public TextExerciseWindow {
 public:
  explicit ReadingQuestionsWindow(QWidget* parent) : TextExerciseWindow(parent, 19, kMaxReadingQuestions) {
    TextPanel = new ReadingTextPanel(Background, QRect(kLeft, 120, kWidth, 6135), false);
    SetTextPanel(TextPanel);

    QuestionBox = Box(Background, "QuestionBox", Qt::white, TwipRect(kLeft, kStripTop, kWidth, kStripHeight));
    Label1 = Line(QuestionBox, "Label1", TwipRect(0, 0, 375, kStripHeight), 9.75, Qt::AlignCenter);
    Label2 = Line(QuestionBox, "Label2", TwipRect(480, 0, 12600, kStripHeight), 9.75,
                  Qt::AlignLeft | Qt::AlignVCenter);
    // One mark per question, all in the same place: the shown question's is visible.
    for (int q = 0; q < kMaxReadingQuestions; ++q)
      AddMark(q, QuestionBox, QRect(kMarkLeft, 0, 405, 405))->hide();

    Picture2 =
        Box(Background, "Picture2", kGrey, TwipRect(kLeft, kAnswersTop, kAnswersWidth, kAnswersHeight));
    // The group's ids 0 to 3 are answer numbers, not places on screen, so checkedId() gives the
    // answer chosen wherever it stands.
    Group = new QButtonGroup(this);
    for (int p = 0; p < kAnswers; ++p)
      Box(Picture2, Numbered("Shape1", p), Qt::white, TwipRect(0, p * kPlacePitch, kAnswersWidth, 435));
    for (int i = 0; i < kAnswers; ++i) {
      auto* option = new QRadioButton(Picture2);
      option->setObjectName(Numbered("AnswerOption", i));
      Group->addButton(option, i);
      connect(option, &QRadioButton::clicked, this, [this, i] { Choose(i); });
      AnswerOption[i] = option;
      auto* text = new ClickLabel(Picture2);
      text->setObjectName(Numbered("Label5", i));
      text->setFont(Verdana(9.75));
      text->setTextFormat(Qt::PlainText);
      text->setCursor(Qt::ArrowCursor);
      // A click on an answer's text acts as a click on its button, but only while that button can
      // be chosen.
      connect(text, &ClickLabel::clicked, this, [this, i] {
        if (AnswerOption[i]->isEnabled()) AnswerOption[i]->click();
      });
      Label5[i] = text;
    }
    // Until the first question is shown, the answers stand in their own order.
    PlaceAnswers({0, 1, 2, 3});

    Command1 = Button(Background, "Command1", "OK", TwipRect(12240, 8280 - kBackgroundTop, 975, 495));
    ComBack = Button(Background, "ComBack", "Back", TwipRect(5760, 9900 - kBackgroundTop, 975, 495));
    ComNext = Button(Background, "ComNext", "Next", TwipRect(7080, 9900 - kBackgroundTop, 975, 495));
    // OK judges the last choice of the shown question; only answer 0, option 1, counts as right.
    connect(Command1, &QPushButton::clicked, this,
            [this] { MarkAnswer(Current - 1, ChoiceRight(Chosen[Current - 1])); });
    connect(ComBack, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(ComNext, &QPushButton::clicked, this, [this] { Move(+1); });
    PlaceResultPanels(5100, 3960);
  }

  ReadingTextPanel* TextPanel;
  QFrame* QuestionBox;
  QLabel* Label1;
  QLabel* Label2;
  QFrame* Picture2;
  QButtonGroup* Group;
  std::array<QRadioButton*, kAnswers> AnswerOption{};
  std::array<ClickLabel*, kAnswers> Label5{};
  QPushButton* Command1;
  QPushButton* ComBack;
  QPushButton* ComNext;

 protected:
  void OnRunStart() override {
    TextPanel->ShowText(ReadingText(Lines));
    Label2->clear();
    // The answer texts live in the Label5 labels, so the buttons carry no text of their own.
    for (QRadioButton* option : AnswerOption) option->setText(QString());
  }

  int SetUpQuestions() override {
    Count = ShowQuestions(AskedCount(kMaxReadingQuestions));
    // No question has a choice yet: -1 stands for none.
    Chosen.fill(-1);
    Current = 1;
    ShowQuestion();
    return Count;
  }

  // The page starts with the focus on the grey background, no caret in the text; Tab
  // reaches the text and the answers from there.
  void OnPageShown() override {
    Background->setAccessibleName(QStringLiteral("Reading questions"));
    Background->setAccessibleDescription(
        QStringLiteral("Tab reaches the text, the answers and the buttons."));
    Background->setFocus();
  }

  void OnRevealed(int slot) override {
    // Revealing selects the right answer, which is always answer 0.
    Chosen[slot] = 0;
    AnswerOption[0]->setChecked(true);
  }

  void LockSlot(int /*slot*/) override {
    // The answers and OK of the question on screen are disabled, whatever slot is passed.
    for (QRadioButton* option : AnswerOption) option->setEnabled(false);
    Command1->setEnabled(false);
  }

  void FocusAfterMark(int slot) override {
    // The focus goes to Next only when the question is finished and there is a next question.
    if (Run.IsFinished(slot) && ComNext->isEnabled()) ComNext->setFocus();
  }

 private:
  void ShowQuestion() {
    const int slot = Current - 1;
    const int state = Run.SlotState[slot];
    // The ten marks share one place; only the mark of the shown question is visible.
    for (int q = 0; q < kMaxReadingQuestions; ++q) IconBox[q]->setVisible(q == slot);
    Label1->setText(QString::number(Current));
    Label2->setText(ItemText(Current, 2));
    Group->setExclusive(false);  // so that no answer stands selected
    for (int i = 0; i < kAnswers; ++i) {
      const QString answer = Exercise().OptionTable[Current][i + 1];
      Label5[i]->setText(answer + QLatin1Char(' '));
      AnswerOption[i]->setAccessibleName(
          QStringLiteral("%1, question %2: %3").arg(answer).arg(Current).arg(ItemText(Current, 2)));
      AnswerOption[i]->setChecked(false);
      AnswerOption[i]->setEnabled(QuestionOpen(state));
    }
    // Exclusivity comes back before the reselection, so checking one answer leaves the others
    // unchecked.
    Group->setExclusive(true);
    // A result of -1, for an open question or one never chosen, leaves every answer unchecked.
    const int again = ReselectedAnswer(state, Chosen[slot]);
    if (again >= 0) AnswerOption[again]->setChecked(true);
    // The answers move to new random places every time the question is shown, also when the
    // learner comes back to it.
    PlaceAnswers(DrawAnswerPlaces());
    // OK is ready only for an open or wrongly tried question with a choice checked, as for a wrong
    // one shown again.
    Command1->setEnabled(QuestionOpen(state) && Group->checkedId() >= 0);
    Command1->setAccessibleName(QStringLiteral("OK, question %1").arg(Current));
    const QuestionMoves moves = MovesAt(Current, Count);
    ComBack->setEnabled(moves.back);
    ComNext->setEnabled(moves.next);
  }

  void PlaceAnswers(const std::array<int, kAnswers>& places) {
    for (int i = 0; i < kAnswers; ++i) {
      // places[i] is the row of answer i: place 3 puts the row top at 1530 twips, and the button
      // and text 45 twips lower.
      const int top = places[i] * kPlacePitch;
      AnswerOption[i]->setGeometry(TwipRect(120, top + 45, 255, 345));
      Label5[i]->setGeometry(TwipRect(420, top + 45, 11040, 345));
    }
    // Tab and the arrow keys go down the answers as they stand on the screen.
    std::array<int, kAnswers> byPlace{};
    // byPlace inverts places, so byPlace[p] is the answer shown at row p; places {2,0,3,1} give
    // byPlace {1,3,0,2}.
    for (int i = 0; i < kAnswers; ++i) byPlace[places[i]] = i;
    // TopAnswer is the answer in the top row, which Move gives the focus to.
    TopAnswer = byPlace[0];
    for (int p = 1; p < kAnswers; ++p) setTabOrder(AnswerOption[byPlace[p - 1]], AnswerOption[byPlace[p]]);
  }

  void Choose(int answer) {
    const int slot = Current - 1;
    // A click on an answer of a question that is no longer open changes nothing.
    if (!QuestionOpen(Run.SlotState[slot])) return;
    // The choice is kept per question, so it can be selected again when the question comes back.
    Chosen[slot] = answer;
    Command1->setEnabled(true);
    Command1->setFocus();
  }

  void Move(int step) {
    // Current is clamped to 1..Count; with Count 0 the range is 1..1, so Current stays 1.
    Current = std::clamp(Current + step, 1, std::max(1, Count));
    ShowQuestion();
    // The keyboard goes on with the answers of an open question, else with the moves.
    QRadioButton* top = AnswerOption[TopAnswer];
    if (top->isEnabled())
      top->setFocus();
    else if (ComNext->isEnabled())
      ComNext->setFocus();
    else
      ComBack->setFocus();
  }

  // Count is the number of questions asked, Current the shown question counted from 1, and Chosen
  // the last answer per slot, with -1 for none.
  int Count = 0;
  int Current = 1;
  int TopAnswer = 0;
  std::array<int, kMaxReadingQuestions> Chosen{};
};
}  // namespace

QUORVANE_REGISTER_WINDOW(ReadingQuestionsWindow, "Exercise19");
