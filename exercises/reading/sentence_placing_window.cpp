// Exercise18: a reading text with numbered gaps, and under it the sentences that belong in
// them in a random order. The learner types a gap's number into a sentence's box; a
// placed sentence is written into its gap ("Car Parking": a letter, nothing written).
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <vector>

#include "exercises/framework/text_window.h"
#include "exercises/reading/reading_text_widget.h"
#include "exercises/reading/sentence_placing.h"
#include "ui/random.h"
#include "ui/twips.h"

using namespace ExerciseUi;

namespace {
// Places in twips; the strips' tops are given in the window, Background starts lower.
constexpr int kLeft = 120, kStripWidth = 13575, kStripHeight = 405;
constexpr int kSentenceWidth = 11880, kBoxLeft = 12030, kOkLeft = 12420, kMarkLeft = kStripWidth - 405;

// Lets into an answer box only what PlacingKey lets through, typed or pasted.
class PlaceValidator : public QValidator {
 public:
  using QValidator::QValidator;
  int questionCount = 0;
  bool letters = false;

  State validate(QString& input, int& /*pos*/) const override {
    if (input.isEmpty()) return Acceptable;
    if (input.size() != 1) return Invalid;
    const std::optional<QChar> key = PlacingKey(input[0], questionCount, letters);
    if (!key) return Invalid;
    input = QString(*key);
    return Acceptable;
  }
};

class SentencePlacingWindow : public TextExerciseWindow {
 public:
  explicit SentencePlacingWindow(QWidget* parent) : TextExerciseWindow(parent, 18, kPlacingStrips) {
    TextPanel = new ReadingTextPanel(Background, QRect(kLeft, 120, kStripWidth, 6135), false);
    SetTextPanel(TextPanel);
    Validator = new PlaceValidator(this);
    for (int i = 0; i < kPlacingStrips; ++i) {
      // Placed when a text is set up: the strips stand in a random order.
      AddStrip(i, Background,
               {QRect(0, 0, kStripWidth, kStripHeight), QRect(kBoxLeft, 30, 345, kStripHeight - 60),
                QRect(kOkLeft, 15, 615, 375), kMarkLeft},
               [&](QFrame* strip) {
                 Label2.push_back(Line(strip, Numbered("Label2", i),
                                       TwipRect(120, 0, kSentenceWidth, kStripHeight), 9.75,
                                       Qt::AlignLeft | Qt::AlignVCenter));
                 Label2[i]->lower();
               });
      QuestionBox[i]->hide();
      Text1[i]->setMaxLength(1);
      Text1[i]->setAlignment(Qt::AlignCenter);
      Text1[i]->setValidator(Validator);
    }
    PlaceResultPanels(5100, 7560);
  }

  ReadingTextPanel* TextPanel;
  std::vector<QLabel*> Label2;

 protected:
  void OnRunStart() override { TextPanel->ShowText(ReadingText(Lines)); }

  int SetUpQuestions() override {
    Letters = AnswersWithLetters(RunTitle());
    const int count = ShowQuestions(AskedCount(Letters ? kPlacingLetters : kPlacingStrips));
    Validator->questionCount = count;
    Validator->letters = Letters;
    // Sentence q never stands in place q-1 by design: their order must not give it away.
    const std::vector<int> places = RandomOrder(count);
    std::vector<int> byPlace(count);
    for (int i = 0; i < kPlacingStrips; ++i) {
      Label2[i]->setText(ItemText(i + 1, 2));
      if (i >= count) continue;
      byPlace[places[i]] = i;
      QuestionBox[i]->setGeometry(
          TwipRect(kLeft, PlacingStripTop(places[i]) - kBackgroundTop, kStripWidth, kStripHeight));
    }
    // Tab goes down the strips as they stand on the screen.
    QWidget* previous = TextPanel->LabelText;
    for (int slot : byPlace) {
      setTabOrder(previous, Text1[slot]);
      setTabOrder(Text1[slot], ComOK[slot]);
      previous = ComOK[slot];
    }
    TopSlot = count > 0 ? byPlace[0] : 0;
    ByPlace = byPlace;
    return count;
  }

  // After a right answer the cursor goes to the next open strip down the screen (then from
  // the top), not to the next sentence number, which may stand anywhere.
  void FocusAfterMark(int slot) override {
    if (!Run.IsFinished(slot)) return TextExerciseWindow::FocusAfterMark(slot);
    const auto at = std::find(ByPlace.begin(), ByPlace.end(), slot);
    const int n = static_cast<int>(ByPlace.size());
    const int from = at == ByPlace.end() ? 0 : static_cast<int>(at - ByPlace.begin());
    for (int step = 1; step <= n; ++step)
      if (const int next = ByPlace[(from + step) % n]; !Run.IsFinished(next)) return FocusSlot(next);
  }

  void OnPageShown() override { FocusSlot(TopSlot); }

  // The strips stand in a random order: each box is known by its sentence.
  QString SlotLabel(int slot) const override { return QStringLiteral("sentence %1").arg(slot + 1); }
  QString BoxName(int, const QLineEdit*, const QString& prompt) const override {
    return (Letters ? QStringLiteral("Letter for: ") : QStringLiteral("Gap number for: ")) + prompt;
  }

  bool CheckAnswer(int slot) override { return PlacingAnswerRight(Text1[slot]->text(), slot + 1, Letters); }

  void OnMarked(int slot, bool /*right*/) override {
    if (Run.IsFinished(slot)) PlaceSentence(slot);
  }

  void OnRevealed(int slot) override {
    Text1[slot]->setText(PlacingAnswer(slot + 1, Letters));
    PlaceSentence(slot);
  }

 private:
  void PlaceSentence(int slot) {
    if (Letters) return;
    if (FillGap(Lines, GapMarker::Sentence, slot + 1, ItemText(slot + 1, 2)))
      TextPanel->ChangeText(ReadingText(Lines));
  }

  PlaceValidator* Validator;
  bool Letters = false;
  int TopSlot = 0;
  std::vector<int> ByPlace;  // the slots down the screen
};
}  // namespace

QUORVANE_REGISTER_WINDOW(SentencePlacingWindow, "Exercise18");
