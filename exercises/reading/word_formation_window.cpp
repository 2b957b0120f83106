// WordFormationWindow: a text of up to fifteen lines; a line with a gap shows a box of dashes and,
// beside the line, the word to form the answer from. A right or revealed gap closes its
// line into plain text.
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "exercises/framework/answer_check.h"
#include "exercises/framework/text_window.h"
#include "exercises/reading/word_formation.h"
#include "ui/look_widget.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
constexpr int kLines = 15;
constexpr int kAreaLeft = 240, kAreaTop = 300, kAreaWidth = 13350, kPitch = 540, kStripHeight = 405;
constexpr int kWordLeft = 10500, kWordWidth = 1500, kOkLeft = 12060, kMarkLeft = 12750;

class WordFormationWindow : public TextExerciseWindow {
 public:
  explicit WordFormationWindow(QWidget* parent) : TextExerciseWindow(parent, 25, kLines) {
    QFrame* area = Box(Background, "Picture3", Qt::white,
                       TwipRect(kAreaLeft, kAreaTop, kAreaWidth, kLines * kPitch + 120));
    for (int i = 0; i < kLines; ++i) {
      // The text before the gap lies under the box; the text after it and the stem word follow.
      const StripPlace place{QRect(0, 60 + i * kPitch, kAreaWidth, kStripHeight),
                             QRect(120, 45, 1000, kStripHeight - 90),
                             QRect(kOkLeft, 30, 585, kStripHeight - 60), kMarkLeft};
      AddStrip(i, area, place, [&](QFrame* strip) {
        Label2.push_back(Line(strip, Numbered("Label2", i), TwipRect(120, 0, 9000, kStripHeight), 9.75,
                              Qt::AlignLeft | Qt::AlignVCenter));
        Label2[i]->lower();
        Label6.push_back(Line(strip, Numbered("Label6", i), TwipRect(0, 0, 4000, kStripHeight), 9.75,
                              Qt::AlignLeft | Qt::AlignVCenter));
        Label7.push_back(Line(strip, Numbered("Label7", i), TwipRect(kWordLeft, 0, kWordWidth, kStripHeight),
                              9.75, Qt::AlignLeft | Qt::AlignVCenter, House::kNavy));
      });
    }
    PlaceResultPanels(5100, 4440);
  }

  std::vector<QLabel*> Label2;  // the text before the gap; the whole line once closed
  std::vector<QLabel*> Label6;  // the text after the gap
  std::vector<QLabel*> Label7;  // the word to form the answer from

 protected:
  int SetUpQuestions() override {
    const int rows = Exercise().Header.ItemCount;
    int gaps = 0;
    for (int i = 0; i < kLines; ++i) {
      const bool shown = i < rows;
      const QString& model = ItemText(i + 1, 2);
      const bool gap = shown && !model.isEmpty();
      QuestionBox[i]->setVisible(shown);
      Label2[i]->setText(shown ? ItemText(i + 1, 1) : QString());
      Label6[i]->setText(gap ? ItemText(i + 1, 3) : QString());
      Label7[i]->setText(gap ? ItemText(i + 1, 4) : QString());
      Text1[i]->setVisible(gap);
      Text1[i]->setEnabled(gap);
      Text1[i]->setText(gap ? GapDashes(model) : QString());
      ComOK[i]->setVisible(gap);
      ComOK[i]->setEnabled(false);
      IconBox[i]->setVisible(gap);
      Label6[i]->setVisible(gap);
      Label7[i]->setVisible(gap);
      if (gap) {
        ++gaps;
        placeLine(i, model);
      } else {
        Label2[i]->setGeometry(Px(120), 0, Px(kWordLeft - 240), Px(kStripHeight));
        Run.SetAside(i);
      }
    }
    return gaps;
  }

  // The line around the gap, and the word to form the answer from.
  QString SlotPrompt(int slot) const override {
    QStringList parts;
    for (const QString& part : {ItemText(slot + 1, 1), QStringLiteral("..."), ItemText(slot + 1, 3)})
      if (!part.trimmed().isEmpty()) parts << part.trimmed();
    return parts.join(u' ') + QStringLiteral(" (from %1)").arg(ItemText(slot + 1, 4));
  }
  QString SlotLabel(int slot) const override { return QStringLiteral("line %1").arg(slot + 1); }
  QString BoxName(int slot, const QLineEdit*, const QString& prompt) const override {
    return WithPrompt(QStringLiteral("Line %1").arg(slot + 1), prompt);
  }

  bool AnswerGiven(int slot) const override {
    const QString t = Text1[slot]->text();
    return !t.isEmpty() && !t.startsWith(u'-');
  }
  void OnAnswerChanged(int slot) override { ComOK[slot]->setEnabled(AnswerGiven(slot)); }

  bool CheckAnswer(int slot) override {
    const QString model = ItemText(slot + 1, 2);
    const QString box = MatchInitialCapital(Text1[slot]->text(), model);
    if (box != Text1[slot]->text()) Text1[slot]->setText(box);
    accepted_ = LeadingShortForm(box, model);
    return FormationRight(box, accepted_);
  }

  void OnMarked(int slot, bool right) override {
    if (right) closeLine(slot, accepted_);
  }

  void OnRevealed(int slot) override { closeLine(slot, ItemText(slot + 1, 2)); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && box->text().startsWith(u'-')) {
      // The first key typed replaces the dashes.
      if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab) box->clear();
      }
    } else if (box && event->type() == QEvent::FocusOut && box->text().isEmpty() && box->isEnabled()) {
      box->setText(GapDashes(ItemText(box->property("slot").toInt() + 1, 2)));
    }
    return TextExerciseWindow::eventFilter(watched, event);
  }

 private:
  void placeLine(int i, const QString& model) {
    const QFontMetrics fm(Text1[i]->font());
    const QString before = ItemText(i + 1, 1);
    const int beforeWidth =
        before.isEmpty() ? 0 : QFontMetrics(Label2[i]->font()).horizontalAdvance(before) + 4;
    Label2[i]->setGeometry(Px(120), 0, beforeWidth, Px(kStripHeight));
    const int boxLeft = before.isEmpty() ? Px(120) : Label2[i]->geometry().right() + Px(75);
    // Wide enough for the word and for its row of dashes, which is one longer and in most
    // fonts wider: sized for the word alone, the box would cut the dashes off.
    const int boxWidth =
        std::max(fm.horizontalAdvance(model), fm.horizontalAdvance(GapDashes(model))) + Px(60);
    Text1[i]->setGeometry(boxLeft, Text1[i]->y(), boxWidth, Text1[i]->height());
    const int afterLeft = boxLeft + boxWidth + Px(75);
    Label6[i]->setGeometry(afterLeft, 0, std::max(0, Px(kWordLeft - 120) - afterLeft), Px(kStripHeight));
  }

  void closeLine(int slot, const QString& word) {
    Label2[slot]->setText(JoinSentence(ItemText(slot + 1, 1), word, ItemText(slot + 1, 3)));
    Label2[slot]->setGeometry(Px(120), 0, Px(kWordLeft - 240), Px(kStripHeight));
    Text1[slot]->hide();
    Label6[slot]->hide();
    Label7[slot]->hide();
  }

  QString accepted_;
};
}  // namespace

QUORVANE_REGISTER_WINDOW(WordFormationWindow, "Exercise25");
