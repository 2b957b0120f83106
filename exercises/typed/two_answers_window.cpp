// TwoAnswersWindow: two answers per item (two forms of a word) in two boxes, each judged on its own.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/exercise_window.h"
#include "exercises/typed/two_answers.h"
#include "ui/twips.h"

namespace {
// Places in twips inside the strip; the headings stand over the prompt and the two boxes.
constexpr int kPromptLeft = 540, kFirstLeft = 2460, kBoxWidth = 1800, kHasLeft = 4290, kOkLeft = 6900;
constexpr int kHeadingTop = 150, kFirstStripTop = 690, kPitch = 870;
const QColor kLockedGrey{0x80, 0x80, 0x80};

class TwoAnswersWindow : public ExerciseWindow {
 public:
  explicit TwoAnswersWindow(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(2)) {
    using ExerciseUi::Numbered;
    const int stripLeft = Twips(QuestionBox[0]->x()), stripWidth = Twips(QuestionBox[0]->width());
    Headings = ExerciseUi::Box(Background, Numbered("QuestionBox", PageSize), ExerciseUi::kGrey,
                               TwipRect(stripLeft, kHeadingTop, stripWidth, 405));
    for (int c = 0; c < 3; ++c)
      Heading[c] =
          ExerciseUi::Line(Headings, Numbered("Label2", PageSize + c), TwipRect(0, 0, kBoxWidth + 300, 405),
                           9.75, Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* h : Heading) h->setFont(Verdana(9.75, true));
    Label2.resize(PageSize);
    Label6.resize(PageSize);
    Text2.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      PlaceSlot(i, Background, stripLeft, kFirstStripTop + i * kPitch, stripWidth);
      Label2[i] = ExerciseUi::Line(QuestionBox[i], Numbered("Label2", i), TwipRect(kPromptLeft, 0, 1860, 405),
                                   9.75, Qt::AlignLeft | Qt::AlignVCenter);
      AddAnswerBox(i, kFirstLeft, kBoxWidth);
      Label6[i] = ExerciseUi::Line(QuestionBox[i], Numbered("Label6", i), TwipRect(kHasLeft, 0, 540, 405),
                                   9.75, Qt::AlignCenter);
      Label6[i]->setText(QStringLiteral("has"));
      QLineEdit* second = ExerciseUi::AnswerLine(QuestionBox[i], Numbered("Text2", i),
                                                 TwipRect(4440, 60, kBoxWidth, 405 - 120));
      WireAnswerBox(second, i);
      Text2[i] = second;
      AddOkButton(i, kOkLeft);
      // Typing order: first box, second box, then "OK".
      setTabOrder(Text1[i], second);
      setTabOrder(second, ComOK[i]);
    }
  }

  QFrame* Headings;  // QuestionBox(10)
  QLabel* Heading[3];
  std::vector<QLabel*> Label2;    // prompts
  std::vector<QLabel*> Label6;    // "has"
  std::vector<QLineEdit*> Text2;  // second answers

 protected:
  void SetHasColour(int slot, const QColor& colour) {
    QPalette pal = Label6[slot]->palette();
    pal.setColor(QPalette::WindowText, colour);
    Label6[slot]->setPalette(pal);
  }

  void OnRunStart() override {
    const auto& headings = Exercise().ColumnHeadings;
    const int left[3] = {kPromptLeft, kFirstLeft, SecondBoxLeft(RunTitle())};
    for (int c = 0; c < 3; ++c) {
      Heading[c]->setText(headings[c + 1]);
      Heading[c]->move(Px(left[c]), 0);
    }
    for (int i = 0; i < PageSize; ++i) {
      Label6[i]->setVisible(ShowsHas(RunTitle()));
      Text2[i]->move(Px(SecondBoxLeft(RunTitle())), Text2[i]->y());
    }
  }

  void FillSlot(int slot, int /*item*/) override {
    Label2[slot]->setText(Item(slot, 1));
    SetHasColour(slot, palette().color(QPalette::WindowText));
  }

  bool AnswerGiven(int slot) const override {
    return !Text1[slot]->text().isEmpty() && !Text2[slot]->text().isEmpty();
  }

  void OnAnswerChanged(int slot) override {
    ComOK[slot]->setEnabled(!Run.IsFinished(slot) && AnswerGiven(slot));
  }

  // Enter in the first box goes on to the second until both hold an answer.
  void OnEnter(int slot, QLineEdit* box) override {
    if (box->text().isEmpty()) return;
    QLineEdit* other = box == Text1[slot] ? Text2[slot] : Text1[slot];
    if (other->text().isEmpty())
      other->setFocus();
    else
      CheckSlot(slot);
  }

  // A right box is locked at once and stays right at the next try.
  bool CheckAnswer(int slot) override {
    const TwoAnswerVerdict v =
        CheckTwoAnswers(RunTitle(), Item(slot, 2), Item(slot, 3), Text1[slot]->text(), Text2[slot]->text());
    if (v.first) {
      Text1[slot]->setEnabled(false);
      SetHasColour(slot, kLockedGrey);
    }
    if (v.second) Text2[slot]->setEnabled(false);
    return v.right();
  }

  void OnRevealed(int slot) override {
    if (Text1[slot]->isEnabled()) Text1[slot]->setText(Item(slot, 2));
    if (Text2[slot]->isEnabled()) Text2[slot]->setText(Item(slot, 3));
  }

  void LockSlot(int slot) override {
    ExerciseWindow::LockSlot(slot);
    Text2[slot]->setEnabled(false);
    SetHasColour(slot, kLockedGrey);
  }

  // The first box still open: the first answer when it is wrong, else the second.
  void FocusSlot(int slot) override {
    if (slot < 0 || slot >= PageSize) return;
    if (Text1[slot]->isEnabled())
      Text1[slot]->setFocus();
    else if (Text2[slot]->isEnabled())
      Text2[slot]->setFocus();
  }

  // Each box is called by the heading over it ("Past simple 3: go").
  QString SlotPrompt(int slot) const override { return Label2[slot]->text(); }
  QString BoxName(int slot, const QLineEdit* box, const QString& prompt) const override {
    const bool first = box == Text1[slot];
    QString heading = Heading[first ? 1 : 2]->text().trimmed();
    if (heading.isEmpty()) heading = first ? QStringLiteral("First answer") : QStringLiteral("Second answer");
    return WithPrompt(QStringLiteral("%1 %2").arg(heading).arg(slot + 1), prompt);
  }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(TwoAnswersWindow, "Exercise2");
