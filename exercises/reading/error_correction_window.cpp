// ErrorCorrectionWindow: a text line by line in boxes; each line is corrected (or left as it is) and
// checked with its own "OK". Lines are shown in file order; an empty line is left out and
// not counted, so such a text can still be finished.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/text_window.h"
#include "exercises/reading/error_correction.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
constexpr int kLines = 20;
// The story box in the grey area; strips of 405 twips one under another.
constexpr int kStoryLeft = 2160, kStoryTop = 605, kStoryWidth = 9465, kStripHeight = 405;

class ErrorCorrectionWindow : public TextExerciseWindow {
 public:
  explicit ErrorCorrectionWindow(QWidget* parent) : TextExerciseWindow(parent, 24, kLines) {
    QFrame* story = Box(Background, "StoryBox", Qt::white,
                        TwipRect(kStoryLeft, kStoryTop, kStoryWidth, kLines * kStripHeight + 60));
    for (int i = 0; i < kLines; ++i) {
      AddStrip(i, story,
               {QRect(0, 30 + i * kStripHeight, kStoryWidth, kStripHeight), QRect(180, 15, 8175, 375),
                QRect(8430, 15, 585, 375), 9045});
      Text1[i]->setAlignment(Qt::AlignCenter);
    }
    PlaceResultPanels(5100, 4440);
    // The instruction stands at the left of its band, not centred as in the other texts.
    Label4->setGeometry(TwipRect(2280, 90, House::kWindowWidth - 2280 - 360, kInstructionHeight - 180));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

 protected:
  int SetUpQuestions() override {
    const int rows = Exercise().Header.ItemCount;
    int lines = 0;
    for (int i = 0; i < kLines; ++i) {
      const QString& line = ItemText(i + 1, 1);
      const bool shown = i < rows && !line.isEmpty();
      Text1[i]->setText(line);
      Text1[i]->setEnabled(shown);
      ComOK[i]->setEnabled(shown);  // a right line is accepted as it stands
      QuestionBox[i]->setVisible(shown);
      if (shown)
        ++lines;
      else
        Run.SetAside(i);
    }
    return lines;
  }

  // The box holds the line itself.
  QString SlotLabel(int slot) const override { return QStringLiteral("line %1").arg(slot + 1); }
  QString BoxName(int slot, const QLineEdit*, const QString&) const override {
    return QStringLiteral("Line %1").arg(slot + 1);
  }

  // "OK" is on from the start so that a line can be accepted as it stands; emptying the box
  // leaves it on, and "OK" judges whatever the box holds.
  void OnAnswerChanged(int /*slot*/) override {}
  bool AnswerGiven(int /*slot*/) const override { return true; }

  bool CheckAnswer(int slot) override { return ErrorLineRight(Text1[slot]->text(), ItemText(slot + 1, 2)); }

  void OnRevealed(int slot) override { Text1[slot]->setText(ItemText(slot + 1, 2)); }
};
}  // namespace

QUORVANE_REGISTER_WINDOW(ErrorCorrectionWindow, "Exercise24");
