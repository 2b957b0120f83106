// OpenClozeWindow: the open cloze text. The learner types the word of each numbered gap into its
// strip under the text; a right or revealed word is written into the gap at once.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "exercises/framework/text_run.h"
#include "exercises/framework/text_window.h"
#include "exercises/reading/open_cloze.h"
#include "exercises/reading/text_label_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips on Background.
constexpr int kTextTop = 120, kTextWidth = 13575, kTextHeight = 5355, kTextInset = 120;
// Strips start 150 twips under the text, and each strip of a column is 600 twips below the one
// before it.
constexpr int kStripsTop = kTextTop + kTextHeight + 150, kStripPitch = 600;
constexpr int kStripWidth = 3795, kStripHeight = 405;
// Eighteen strips fill three columns of six: strip i goes to column i / 6 and row i % 6, so strip
// 13 stands in column 2 (left 9360) at top 5625 + 600 = 6225.
constexpr int kColumnLeft[3] = {630, 4995, 9360};
constexpr int kStripsPerColumn = 6;
constexpr int kPanelLeft = 5100, kPanelTop = 6480;  // in the window

class OpenClozeWindow : public TextExerciseWindow {
 public:
  explicit OpenClozeWindow(QWidget* parent) : TextExerciseWindow(parent, 22, kOpenClozeStrips) {
    Text = new TextLabelPanel(Background, QRect(120, kTextTop, kTextWidth, kTextHeight), kTextInset);
    SetTextPanel(Text);
    for (int i = 0; i < kOpenClozeStrips; ++i) {
      const int left = kColumnLeft[i / kStripsPerColumn];
      const int top = kStripsTop + kStripPitch * (i % kStripsPerColumn);
      AddStrip(i, Background,
               {QRect(left, top, kStripWidth, kStripHeight), QRect(420, 15, 2295, 375),
                QRect(2745, 15, 615, 375), kStripWidth - 405, 375});
      QuestionBox[i]->hide();
    }
    PlaceResultPanels(kPanelLeft, kPanelTop);
  }

  TextLabelPanel* Text;

 protected:
  void OnRunStart() override { Text->SetText(ReadingText(Lines)); }

  int SetUpQuestions() override { return ShowQuestions(AskedCount(kOpenClozeStrips)); }

  void OnAnswerChanged(int slot) override {
    // Edits the window makes itself, the capital help and a revealed word, are not passed on as
    // changes made by the learner.
    if (!settingAnswer_) TextExerciseWindow::OnAnswerChanged(slot);
  }

  // Slots are 0-based and gaps in the text 1-based, so slot 0 is gap 1.
  QString SlotPrompt(int slot) const override { return TextAroundGap(Lines, GapMarker::Word, slot + 1); }
  QString SlotLabel(int slot) const override { return QStringLiteral("gap %1").arg(slot + 1); }
  QString BoxName(int slot, const QLineEdit*, const QString& prompt) const override {
    return WithPrompt(QStringLiteral("Gap %1").arg(slot + 1), prompt);
  }

  bool CheckAnswer(int slot) override {
    const OpenGapAnswer answer = JudgeOpenGap(Text1[slot]->text(), Options(slot));
    // The box is rewritten only when the capital help changed it, under settingAnswer_ so that the
    // rewrite is not taken for a new answer.
    if (answer.box != Text1[slot]->text()) {
      settingAnswer_ = true;
      Text1[slot]->setText(answer.box);
      settingAnswer_ = false;
    }
    return answer.right;
  }

  void OnMarked(int slot, bool right) override {
    // A right answer goes into the text as the box shows it, with any blanks at either end still
    // in it.
    if (right) WriteGap(slot, Text1[slot]->text());
  }

  void OnRevealed(int slot) override {
    settingAnswer_ = true;
    // Option 1, the model answer, is put into the box and written into the gap.
    Text1[slot]->setText(Options(slot)[1]);
    settingAnswer_ = false;
    WriteGap(slot, Options(slot)[1]);
  }

 private:
  // OptionTable rows are numbered by gap from 1, so slot s reads row s + 1.
  const std::array<QString, 5>& Options(int slot) const { return Exercise().OptionTable[slot + 1]; }

  void WriteGap(int slot, const QString& word) {
    // The text is redrawn only when FillGap reports that the gap was filled.
    if (FillGap(Lines, GapMarker::Word, slot + 1, word)) Text->SetText(ReadingText(Lines));
  }

  bool settingAnswer_ = false;  // the window itself writes into a box
};

}  // namespace

QUORVANE_REGISTER_WINDOW(OpenClozeWindow, "Exercise22");
