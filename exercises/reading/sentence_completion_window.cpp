// SentenceCompletionWindow: a prompt sentence, and under it a second sentence whose middle the learner
// types into a box sized to the expected words.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/exercise_window.h"
#include "exercises/reading/sentence_completion.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips. A slot is two lines: the prompt strip and the sentence with its box.
constexpr int kFrameLeft = 300, kFrameTop = 150, kFrameWidth = 13230, kLineHeight = 405;
constexpr int kAnswerTop = kLineHeight + 15;
constexpr int kTextLeft = 480, kOkWidth = 720, kOkLeft = kFrameWidth - kOkWidth - 120;

class SentenceCompletionWindow : public ExerciseWindow {
 public:
  explicit SentenceCompletionWindow(QWidget* parent) : ExerciseWindow(parent, PageSizeOf(23)) {
    Invisible = new QLabel(this);
    Invisible->setObjectName("Invisible");
    Invisible->setFont(Verdana(9.75));  // the answer box's font: the width it measures must fit
    Invisible->hide();
    FinalPanel->findChild<QLabel*>("AllDoneLine")->hide();  // the final box shows the score line only
    const int pitch = (Px(9585) - Px(2 * kFrameTop)) / PageSize;
    QuestionFrame.resize(PageSize);
    Label2.resize(PageSize);
    AnswerBox.resize(PageSize);
    Label6.resize(PageSize);
    Label7.resize(PageSize);
    typed_.resize(PageSize);
    for (int i = 0; i < PageSize; ++i) {
      QFrame* frame = Box(
          Background, Numbered("QuestionFrame", i), kGrey,
          QRect(Px(kFrameLeft), Px(kFrameTop) + i * pitch, Px(kFrameWidth), Px(kAnswerTop + kLineHeight)));
      QuestionFrame[i] = frame;
      frame->hide();
      PlaceSlot(i, frame, 0, 0, kFrameWidth);
      QuestionBox[i]->show();
      Label2[i] =
          Line(QuestionBox[i], Numbered("Label2", i), TwipRect(540, 0, kFrameWidth - 540 - 525, kLineHeight),
               9.75, Qt::AlignLeft | Qt::AlignVCenter);
      QFrame* line =
          Box(frame, Numbered("AnswerBox", i), Qt::white, TwipRect(0, kAnswerTop, kFrameWidth, kLineHeight));
      AnswerBox[i] = line;
      Label6[i] = Line(line, Numbered("Label6", i), TwipRect(kTextLeft, 0, 0, kLineHeight), 9.75,
                       Qt::AlignLeft | Qt::AlignVCenter);
      Label7[i] = Line(line, Numbered("Label7", i), TwipRect(kTextLeft, 0, 0, kLineHeight), 9.75,
                       Qt::AlignLeft | Qt::AlignVCenter);
      AddAnswerBox(i, 0, 0)->setParent(line);
      AddOkButton(i, line, QRect(kOkLeft, 30, kOkWidth, kLineHeight - 60));
    }
  }

  QLabel* Invisible;
  std::vector<QFrame*> QuestionFrame;
  std::vector<QLabel*> Label2;  // the prompt sentence
  std::vector<QFrame*> AnswerBox;
  std::vector<QLabel*> Label6;  // the text before the box; the whole sentence once finished
  std::vector<QLabel*> Label7;  // the text after the box

 protected:
  bool ShowsHelpBox() const override { return false; }  // no notes for these exercises

  void OnRunStart() override {
    const ExerciseHeader& h = Exercise().Header;
    Label3->setText(QStringLiteral("%1 %2 (%3)").arg(h.TitlePrefix, RunTitle()).arg(h.ItemCount));
  }

  bool OpensNotes(int) const override { return false; }

  void ShowSlot(int slot, bool shown) override { QuestionFrame[slot]->setVisible(shown); }

  void FillSlot(int slot, int item) override {
    const QString &before = ItemText(item, 2), &expected = ItemText(item, 3);
    Label2[slot]->setText(ItemText(item, 1));
    QLabel* label6 = Label6[slot];
    label6->setText(before);
    const int labelWidth = before.isEmpty() ? 0 : label6->fontMetrics().horizontalAdvance(before) + 2;
    label6->setGeometry(Px(kTextLeft), 0, labelWidth, Px(kLineHeight));
    label6->show();

    QLineEdit* box = Text1[slot];
    Invisible->setText(expected);
    const int boxLeft = before.isEmpty() ? Px(kTextLeft) : Px(kTextLeft) + labelWidth + Px(75);
    const int boxWidth = Invisible->fontMetrics().horizontalAdvance(expected) + Px(240);
    box->setGeometry(boxLeft, Px(45), boxWidth, Px(kLineHeight - 90));
    box->show();

    QLabel* label7 = Label7[slot];
    label7->setText(TextAfterBox(ItemText(item, 4), ItemText(item, 5)));
    const int afterLeft = boxLeft + boxWidth + Px(120);
    label7->setGeometry(afterLeft, 0, std::max(0, Px(kOkLeft - 60) - afterLeft), Px(kLineHeight));
    label7->show();
  }

  bool AnswerGiven(int slot) const override {
    return JudgesEmptyAnswer(RunTitle()) || ExerciseWindow::AnswerGiven(slot);
  }

  void OnEnter(int slot, QLineEdit* box) override {
    if (JudgesEmptyAnswer(RunTitle()))
      CheckSlot(slot);
    else
      ExerciseWindow::OnEnter(slot, box);
  }

  bool CheckAnswer(int slot) override {
    const CompletionVerdict v = CheckCompletion(Text1[slot]->text(), Item(slot, 3), Item(slot, 4));
    Text1[slot]->setText(v.box);
    typed_[slot] = v.typed;
    return v.right;
  }

  void OnMarked(int slot, bool right) override {
    if (right) ShowSentence(slot, typed_[slot]);
  }

  void OnRevealed(int slot) override { ShowSentence(slot, Item(slot, 3)); }

 private:
  // A finished slot: the whole sentence stands where its beginning stood.
  void ShowSentence(int slot, const QString& words) {
    Text1[slot]->hide();
    Label7[slot]->hide();
    Label6[slot]->setText(CompletedSentence(Item(slot, 2), words, Item(slot, 4)));
    Label6[slot]->setGeometry(Px(kTextLeft), 0, Px(kOkLeft - 60 - kTextLeft), Px(kLineHeight));
  }

  std::vector<QString> typed_;  // the answer as last judged, per slot
};
}  // namespace

QUORVANE_REGISTER_WINDOW(SentenceCompletionWindow, "Exercise23");
