/*
 * Builds, for every item of an exercise file, the list of answers it accepts, and the warnings an
 * author should see about them. AcceptedAnswers picks a builder by exercise type: TextAnswers for
 * text and reading types, a one-column listing for chosen or dragged answers, and TypedAnswers for
 * typed ones. The typed and text builders collect forms through BoxForms, which adds the stored
 * answers and then each rule-made candidate that the engine's own check accepts.
 * ReadCourseRefusals reads the course's refused forms and written short forms. AcceptanceWarnings
 * reruns checks on prompts and gaps, then walks AcceptedAnswers' output against key words and
 * those two lists.
 */
#include "app/accepted_answers.h"

#include <QRegularExpression>
#include <functional>

#include "content/course_titles.h"
#include "content/fields.h"
#include "content/text_form.h"
#include "exercises/framework/answer_check.h"
#include "exercises/reading/error_correction.h"
#include "exercises/reading/open_cloze.h"
#include "exercises/reading/sentence_completion.h"
#include "exercises/reading/word_formation.h"
#include "exercises/typed/letter_bridge.h"
#include "exercises/typed/missing_word.h"
#include "exercises/typed/sentence_correction.h"
#include "exercises/typed/sentence_gap.h"
#include "exercises/typed/sentence_rewriting.h"
#include "exercises/typed/sentence_writing.h"
#include "exercises/typed/two_answers.h"
#include "exercises/typed/word_completion.h"
#include "exercises/typed/word_forms.h"

namespace {
using Judge = std::function<bool(const QString&)>;

// The rule name given to every form offerShortForms adds; since offerShortForms seeds only from
// forms with an empty rule, forms carrying it are never used as a new starting point.
const QString kShortForm = QStringLiteral("short or long form");

// The forms one answer box accepts: the stored answers, then each offered answer that the
// engine's check takes and that is not there yet.
class BoxForms {
 public:
  using Finish = std::function<QString(const QString&)>;
  // `out` is not owned and must outlive this object; two BoxForms may share one list, and `box`
  // tags each appended form so that has() and offerShortForms only see the forms of their own box.
  BoxForms(QList<AcceptedForm>* out, Judge judge, QString box = {})
      : out_(out), judge_(std::move(judge)), box_(std::move(box)) {}
  // The finished sentence of each form: where the answer fills a gap in one, it is the
  // sentence that tells a right form from a wrong one ("What're you doing?").
  BoxForms& finishing(Finish finish) {
    // Must be set before stored() or offer() for those forms to get a sentence, because append()
    // works the sentence out at the moment a form is added.
    finish_ = std::move(finish);
    return *this;
  }

  // A stored answer goes in without the judge and with an empty rule; a text already in this box
  // is dropped.
  void stored(const QString& text) {
    if (!has(text)) append(text, {});
  }
  // The duplicate test comes first, so the judge never runs for a text the box already holds;
  // `rule` records why the form was added.
  void offer(const QString& text, const QString& rule) {
    if (!has(text) && judge_(text)) append(text, rule);
  }
  void offer(const FurtherAnswers& answers) {
    for (const FurtherAnswer& a : answers) offer(a.text, a.rule);
  }
  // Short and long forms of auxiliaries: two swaps deep from the stored answers, one from
  // the other `bases`.
  void offerShortForms(const QStringList& bases = {}) {
    // The first swaps come only from this box's forms with an empty rule, that is, its stored
    // answers.
    QStringList first;
    for (const AcceptedForm& f : QList<AcceptedForm>(*out_))
      if (f.box == box_ && f.rule.isEmpty()) first << ShortFormSwaps(f.text);
    // The first swaps are offered, and then the swaps of every first swap, including ones the
    // judge refused. A swap that leads back to a text already held is dropped by has().
    for (const QString& text : first) offer(text, kShortForm);
    for (const QString& text : first)
      for (const QString& second : ShortFormSwaps(text)) offer(second, kShortForm);
    // Each extra base gets one level of swaps only.
    for (const QString& base : bases)
      for (const QString& text : ShortFormSwaps(base)) offer(text, kShortForm);
  }

 private:
  // The match is exact within this box: a difference in capitals or blanks makes a new form.
  bool has(const QString& text) const {
    for (const AcceptedForm& f : *out_)
      if (f.box == box_ && f.text == text) return true;
    return false;
  }
  void append(const QString& text, const QString& rule) {
    // Without a finishing function the sentence is left empty.
    out_->append({text, rule, box_, finish_ ? finish_(text) : QString()});
  }

  QList<AcceptedForm>* out_;
  Judge judge_;
  QString box_;
  Finish finish_;
};

// Used as the extra bases of offerShortForms, so that further answers get one level of short and
// long forms.
QStringList Texts(const FurtherAnswers& answers) {
  QStringList out;
  for (const FurtherAnswer& a : answers) out << a.text;
  return out;
}

// `squeezed` (a sentence with its blanks and perhaps its marks taken out) cut into the
// words of `vocabulary` where they fit, so that it reads as a learner would type it; a
// stretch that no word fits stays whole. `squeeze` makes a word of the vocabulary into the
// form it has inside `squeezed`.
QString Spaced(const QString& squeezed, const QStringList& vocabulary,
               const std::function<QString(const QString&)>& squeeze) {
  // best[i] holds the best split of the first i characters. The split is found by dynamic
  // programming over the positions, then read back from the end.
  struct Step {
    int unknown = -1;  // letters no word fits, up to here; -1 while not reached
    int words = 0;
    // Where the last piece of this split starts, so that the walk back can jump to it.
    int from = 0;
    int word = -1;  // the vocabulary entry that ends here, or -1 for one unfitted letter
  };
  // Kept at the same indexes as `vocabulary`, so a match on a squeezed word can give back the word
  // as written.
  QStringList squeezedWords;
  for (const QString& w : vocabulary) squeezedWords << squeeze(w);
  const qsizetype n = squeezed.size();
  // Position 0 is reached with no unfitted letters; every other position starts unreached.
  std::vector<Step> best(n + 1);
  best[0].unknown = 0;
  // The fewest unfitted letters win, then the fewest words, so long words beat short ones. For
  // "thecat" with "the", "cat", "he" and "at", the split "the cat" (0 unknown, 2 words) beats "t
  // he cat" (1 unknown) and "the c at" where "c" is unfitted. A tie keeps the step found first,
  // because the test is strict.
  auto better = [](const Step& a, const Step& b) {
    return b.unknown < 0 || a.unknown < b.unknown || (a.unknown == b.unknown && a.words < b.words);
  };
  for (qsizetype i = 0; i < n; ++i) {
    if (best[i].unknown < 0) continue;
    for (int w = 0; w < squeezedWords.size(); ++w) {
      const QString& s = squeezedWords[w];
      // An empty squeezed word is skipped, since it would not move the position on.
      if (s.isEmpty() || !QStringView(squeezed).mid(i).startsWith(s)) continue;
      const Step step{best[i].unknown, best[i].words + 1, static_cast<int>(i), w};
      if (better(step, best[i + s.size()])) best[i + s.size()] = step;
    }
    // Taking one letter as unfitted always reaches the next position, so no stretch of text is
    // lost.
    const Step letter{best[i].unknown + 1, best[i].words, static_cast<int>(i), -1};
    if (better(letter, best[i + 1])) best[i + 1] = letter;
  }
  QStringList pieces;
  bool lastWasLetter = false;
  // The walk runs backwards, so unfitted letters next to each other are joined into one piece by
  // prepending to the first piece. With "xyzcat" and only "cat" in the vocabulary, the pieces are
  // "xyz" and "cat", giving "xyz cat". An empty `squeezed` gives an empty result.
  for (qsizetype i = n; i > 0; i = best[i].from) {
    const Step& step = best[i];
    if (step.word >= 0) {
      pieces.prepend(vocabulary[step.word]);
      lastWasLetter = false;
    } else if (lastWasLetter) {
      pieces.first().prepend(squeezed[step.from]);
    } else {
      pieces.prepend(QString(squeezed[step.from]));
      lastWasLetter = true;
    }
  }
  // A mark standing alone belongs to the word before it.
  QString out;
  for (const QString& piece : pieces) {
    // A one-character piece that is a mark gets no blank before it: "is", "it" and "?" become "is
    // it?". The marks come from CommonWords or from unfitted letters.
    const bool mark = piece.size() == 1 && QStringLiteral(".,;:!?").contains(piece[0]);
    if (!out.isEmpty() && !mark) out += u' ';
    out += piece;
  }
  return out;
}

// Words a second wording may bring that its model lacks.
const QStringList& CommonWords() {
  // Holds marks as well as words, so that Spaced can set a mark off as a piece of its own. The
  // list is built once.
  static const QStringList words = {"a",    "an",   "the",  "also", "too",  "over",    "do",  "does",
                                    "did",  "have", "has",  "be",   "been", "is",      "are", "was",
                                    "were", "not",  "that", "this", "very", "already", "so",  "as",
                                    "like", "than", ",",    ".",    "!",    "?"};
  return words;
}

// Split on single blanks; runs of blanks give no empty words.
QStringList Words(const QString& text) {
  return text.split(u' ', Qt::SkipEmptyParts);
}

// A sentence order of the rewriting exercises, in words: marks at the ends of words are
// dropped (they may stand anywhere once the words move), the first letter is a capital and
// the model's closing mark ends it. A word keeps its capital only where a sentence has it
// inside, as a name does.
QString SpacedOrder(const QString& squeezed, const ExerciseFile& ex, int r) {
  // The vocabulary is the words of columns 1 to 3 of row `r`, plus CommonWords.
  QStringList vocabulary;
  for (int c : {1, 2, 3}) {
    const QStringList words = Words(ex.Item(r, c));
    for (qsizetype i = 0; i < words.size(); ++i) {
      QString w = words[i];
      while (!w.isEmpty() && QStringLiteral(".,?!").contains(w.back())) w.chop(1);
      // The first word of each column loses its capital, except "I", so the only sentence capital
      // is the one CapitalInitial sets; capitals inside a column, as in names, are kept.
      vocabulary << (i == 0 && w != QStringLiteral("I") ? SmallInitial(w) : w);
    }
  }
  vocabulary << CommonWords();
  // NoSpaces squeezes each vocabulary word the same way the order was squeezed, so that they
  // match.
  QString out = CapitalInitial(Spaced(squeezed, vocabulary, NoSpaces));
  const QString& model = ex.Item(r, 1);
  // Only the model's last character is added, and only when it is ".", "?" or "!"; an empty model
  // adds nothing.
  if (!model.isEmpty() && QStringLiteral(".?!").contains(model.back())) out += model.back();
  return out;
}

// The given answers are listed with no rule, box or sentence, and no check is run on them.
void ListStored(QList<ItemAcceptance>* out, const QString& label, int row, int line, const QString& context,
                const QStringList& answers) {
  ItemAcceptance item{label, row, line, context, {}};
  for (const QString& a : answers) item.forms.append({a, {}, {}, {}});
  out->append(item);
}

// Gives, for example, "item 3" for ("item", 3).
QString Numbered(const char* what, int n) {
  return QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(n);
}

// The sentence with "..." where the answer goes.
QString Gapped(const QString& before, const QString& after) {
  return JoinSentence(before, QStringLiteral("..."), after);
}

// One item for every row from 1 to ItemCount, in order. A type with no case here still gives an
// item, with the prompt as its context and no forms.
QList<ItemAcceptance> TypedAnswers(const QString& title, const ExerciseFile& ex, const ExerciseLines& at) {
  const int type = ex.Header.ExerciseType, n = ex.Header.ItemCount;
  QList<ItemAcceptance> out;
  for (int r = 1; r <= n; ++r) {
    const QString& c1 = ex.Item(r, 1);
    const QString& c2 = ex.Item(r, 2);
    const QString& c3 = ex.Item(r, 3);
    const QString& c4 = ex.Item(r, 4);
    const QString& c5 = ex.Item(r, 5);
    ItemAcceptance item{Numbered("item", r), r, at.Item[r][1], c1, {}};
    QList<AcceptedForm>* forms = &item.forms;
    switch (type) {
      case 1: {
        BoxForms box(forms, [&](const QString& t) { return WordFormsAnswerRight(title, c1, c2, c3, t); });
        // In find-the-letter titles the stored answer is column 3, not column 2. Every small
        // letter a–z and each character from 0xE0 to 0xFF is tried, and the judge keeps only those
        // it accepts.
        if (IsFindTheLetter(title)) {
          // The box holds one small letter: try every one.
          box.stored(c3);
          for (char16_t u = u'a'; u <= u'z'; ++u)
            box.offer(QString(QChar(u)), QStringLiteral("the title's table"));
          for (char16_t u = 0xE0; u <= 0xFF; ++u)
            box.offer(QString(QChar(u)), QStringLiteral("the title's table"));
        } else {
          box.stored(c2);
          box.offer(WordFormsFurtherAnswers(title, c1, c2));
        }
        break;
      }
      case 2: {
        // Both boxes write into the same list. Each judge varies its own box while the other holds
        // its stored answer: box 1 is tested beside c3, box 2 beside c2. Both stored answers go in
        // before any offer.
        const TwoFurtherAnswers further = TwoAnswersFurtherAnswers(title, c2, c3);
        BoxForms first(
            forms, [&](const QString& t) { return CheckTwoAnswers(title, c2, c3, t, c3).first; },
            QStringLiteral("box 1"));
        BoxForms second(
            forms, [&](const QString& t) { return CheckTwoAnswers(title, c2, c3, c2, t).second; },
            QStringLiteral("box 2"));
        first.stored(c2);
        second.stored(c3);
        first.offer(further.first);
        second.offer(further.second);
        break;
      }
      case 5:
        // The context is column 2 and the only form is column 1. Nothing is offered, so the judge
        // never runs.
        item.context = c2;
        BoxForms(forms, [&](const QString& t) { return SentenceCorrectionRight(c1, t); }).stored(c1);
        break;
      case 7: {
        const GapItem gap{r, c1, c2, c3};
        // The hint in column 4 is added only when the title shows hints and the hint is not empty.
        item.context = Gapped(c1, c3) + (ShowsHint(title) && !c4.isEmpty() ? u' ' + c4 : QString());
        BoxForms box(forms, [&](const QString& t) { return CheckGapAnswer(title, gap, t).right; });
        box.finishing([&](const QString& t) {
          // The learner's words, with the capital the window puts right.
          const GapVerdict v = CheckGapAnswer(title, gap, t);
          // When the learner's words differ from the expected ones only in capitals, the expected
          // wording is used, so the sentence shows the capital the window puts right.
          const bool sameWords = v.expected.compare(v.shown, Qt::CaseInsensitive) == 0;
          return JoinSentence(c1, sameWords ? v.expected : v.shown, c3);
        });
        box.stored(c2);
        const FurtherAnswers further = GapFurtherAnswers(title, gap);
        box.offer(further);
        // Short forms are tried from the stored answer (two levels) and from each further answer
        // (one level).
        box.offerShortForms(Texts(further));
        break;
      }
      case 9: {
        const QString opening = SentenceOpening(title, c2);
        // Without an opening the context stays column 1 and no finishing is set, so these forms
        // get no sentence; later checks then use the form's text alone.
        if (!opening.isEmpty()) item.context = c1 + QStringLiteral(" / ") + Gapped(opening, {});
        BoxForms box(forms, [&](const QString& t) { return CheckSentence(title, t, c2, c3).right; });
        if (!opening.isEmpty())
          box.finishing([&](const QString& t) {
            return FinishedSentence(title, c2, CheckSentence(title, t, c2, c3).box);
          });
        box.stored(c3);
        // Negative-sentence titles also store column 2, when it is not empty.
        if (title == kNegativeSentences && !c2.isEmpty()) box.stored(c2);
        const FurtherAnswers further = SentenceFurtherAnswers(title, c3);
        box.offer(further);
        box.offerShortForms(Texts(further));
        break;
      }
      case 10: {
        item.context = c3 + u' ' + c4;
        BoxForms box(forms, [&](const QString& t) { return RewrittenSentenceRight(t, c1, c2); });
        box.stored(c1);
        if (!c2.isEmpty()) box.stored(c2);
        // Each other order comes squeezed and is spaced back into words by SpacedOrder before the
        // judge sees it.
        for (const QString& order : RewritingFurtherOrders(c1))
          box.offer(SpacedOrder(order, ex, r), QStringLiteral("the list of other orders"));
        break;
      }
      case 11: {
        item.context = c1 + QStringLiteral(" / ") + c3 + QStringLiteral("...");
        BoxForms box(forms, [&](const QString& t) { return WordCompletionRight(title, c2, t); });
        box.stored(c2);
        box.offer(WordCompletionFurtherAnswers(title, c2));
        break;
      }
      case 16: {
        item.context = c1 + QStringLiteral(" / ") + Gapped(c2, {});
        BoxForms box(forms, [&](const QString& t) { return MissingWordRight(c3, t); });
        box.stored(c3);
        // The small-initial form is kept only if it differs from column 3 and the judge accepts
        // it.
        box.offer(SmallInitial(c3), QStringLiteral("a capital made"));
        break;
      }
      case 17: {
        // This item is reported on the line of column 2, not column 1.
        item.line = at.Item[r][2];
        item.context = c1 + QStringLiteral("..") + c3;
        BoxForms box(forms, [&](const QString& t) {
          // Fresh copies of c4 and c5 go to each call, because LetterBridgeRight takes them as
          // lvalues it may change; the loop below prints them afterwards as the words the letters
          // make.
          QString first = c4, second = c5;
          return LetterBridgeRight(c2, first, second, t);
        });
        box.stored(c2);
        // The box holds two letters: try every pair, and name the words other letters make.
        for (char16_t a = u'a'; a <= u'z'; ++a)
          for (char16_t b = u'a'; b <= u'z'; ++b) {
            const QString letters = QString(QChar(a)) + QChar(b);
            QString first = c4, second = c5;
            // All 676 pairs of small letters are tried; the stored pair is skipped, and each
            // accepted pair is named with the words it makes.
            if (letters != c2 && LetterBridgeRight(c2, first, second, letters))
              box.offer(letters, QStringLiteral("other letters: %1, %2").arg(first, second));
          }
        break;
      }
      case 23: {
        item.context = c1 + QStringLiteral(" / ") + Gapped(c2, TextAfterBox(c4, c5));
        BoxForms box(forms, [&](const QString& t) { return CheckCompletion(t, c3, c4).right; });
        box.finishing([&](const QString& t) {
          // The words as the learner typed them, with the full stop the check adds.
          QString words = CheckCompletion(t, c3, c4).box;
          // The full stop is added only when the text after the box (column 4) is empty.
          if (c4.isEmpty() && !words.endsWith(u'.')) words += u'.';
          return CompletedSentence(c2, words, c4);
        });
        box.stored(c3);
        const FurtherAnswers further = CompletionFurtherAnswers(c3, c4);
        box.offer(further);
        box.offerShortForms(Texts(further));
        break;
      }
    }
    out.append(item);
  }
  return out;
}

// Types 15, 24 and 25 give items per row from 1 to ItemCount; types 18 to 22 give them per
// question from 1 to QuestionCount.
QList<ItemAcceptance> TextAnswers(const QString& title, const ExerciseFile& ex, const ExerciseLines& at) {
  const int type = ex.Header.ExerciseType, n = ex.Header.ItemCount;
  QList<ItemAcceptance> out;
  for (int r = 1; r <= n; ++r) {
    const QString& before = ex.Item(r, 1);
    const QString& model = ex.Item(r, 2);
    const QString& after = ex.Item(r, 3);
    // Type 15 lists only the stored model, and rows with an empty model are skipped.
    if (type == 15 && !model.isEmpty())
      ListStored(&out, Numbered("line", r), r, at.Item[r][1], Gapped(before, after), {model});
    if (type == 24) {
      ItemAcceptance item{Numbered("line", r), r, at.Item[r][1], before, {}};
      BoxForms box(&item.forms, [&](const QString& t) { return ErrorLineRight(t, model); });
      box.stored(model);
      QStringList vocabulary;
      // The vocabulary is the words of columns 1 and 2 of every row, not just this one. It is
      // rebuilt for each row.
      for (int k = 1; k <= n; ++k) vocabulary << Words(ex.Item(k, 1)) << Words(ex.Item(k, 2));
      vocabulary << CommonWords();
      for (const QString& wording : ErrorLineSecondWordings(model))
        box.offer(Spaced(wording, vocabulary, WithoutBlanks), QStringLiteral("the list of second wordings"));
      out.append(item);
    }
    if (type == 25 && !model.isEmpty()) {
      ItemAcceptance item{Numbered("line", r),
                          r,
                          at.Item[r][1],
                          Gapped(before, after) + QStringLiteral(" (%1)").arg(ex.Item(r, 4)),
                          {}};
      BoxForms box(&item.forms, [&](const QString& t) { return JudgeFormation(t, model).right; });
      box.finishing(
          [&](const QString& t) { return JoinSentence(before, JudgeFormation(t, model).box, after); });
      box.stored(model);
      const FurtherAnswers further = FormationFurtherAnswers(model);
      box.offer(further);
      box.offerShortForms(Texts(further));
      out.append(item);
    }
  }
  // The type test is part of the loop condition, so the loop runs only for types 18 to 22.
  for (int q = 1; q <= ex.QuestionCount && type >= 18 && type <= 22; ++q) {
    const std::array<QString, 5>& options = ex.OptionTable[q];
    const QString& question = ex.Item(q, 2);
    switch (type) {
      case 18:
        ListStored(&out, Numbered("question", q), q, at.Item[q][2], question,
                   {title == kCarParking ? QString(QChar(u'A' + q - 1)) : QString::number(q)});
        break;
      case 19:
        ListStored(&out, Numbered("question", q), q, at.OptionTable[q][1], question, {options[1]});
        break;
      case 20:
        ListStored(&out, Numbered("question", q), q, at.Item[q][2], question,
                   {ex.AnswerFlags[q] == 1 ? QStringLiteral("True") : QStringLiteral("False")});
        break;
      case 21:
        ListStored(&out, Numbered("gap", q), q, at.OptionTable[q][1], {}, {options[1]});
        break;
      case 22: {
        ItemAcceptance item{Numbered("gap", q), q, at.OptionTable[q][1], {}, {}};
        BoxForms box(&item.forms, [&](const QString& t) { return JudgeOpenGap(t, options).right; });
        // Option 1 is always stored, even when empty; options 2 to 4 only when filled. Option 0 is
        // never read.
        for (int o = 1; o <= 4; ++o)
          if (o == 1 || !options[o].isEmpty()) box.stored(options[o]);
        for (int o = 1; o <= 4; ++o)
          if (!options[o].isEmpty()) box.offer(SmallInitial(options[o]), QStringLiteral("a capital made"));
        out.append(item);
        break;
      }
    }
  }
  return out;
}

// An answer chosen or dragged rather than typed: the one the file stores.
int ChosenColumn(int type) {
  // Returns 0 for typed types, which AcceptedAnswers reads as "not a chosen type".
  switch (type) {
    case 3:
    case 4:
    case 6:
    case 12:
      return 2;
    case 8:
    case 13:
      return 3;
    case 14:
      return 1;  // the loader keeps the short answer in column 1
  }
  return 0;
}

// Lower case, with every mark but the apostrophe and the hyphen made a blank, padded with
// blanks: whole words are then found as " word ".
QString WordsOnly(const QString& text) {
  // For example, "Don't, STOP!" becomes " don't stop ".
  QString out = LowerCapitals(text);
  for (QChar& c : out)
    if (!c.isLetterOrNumber() && c != u'\'' && c != u'-') c = u' ';
  return out.simplified().prepend(u' ').append(u' ');
}

bool HoldsWords(const QString& text, const QString& words) {
  // Both sides are padded, so "the" matches " the " but not "there".
  return WordsOnly(text).contains(WordsOnly(words));
}

// The texts a refused form's condition is looked for in: the instruction and the item.
bool ConditionHolds(const RefusedForm& refused, const ExerciseFile& ex, int row) {
  // An empty condition always holds. Otherwise it is looked for, ignoring capitals, as a substring
  // of the instruction and, for a row in range, of columns 1 to 5.
  if (refused.condition.isEmpty()) return true;
  QStringList texts{ex.Header.Instruction};
  // Row 0, which reading questions use, checks the instruction only.
  if (row >= 1 && row <= kMaxItems)
    for (int c = 1; c <= 5; ++c) texts << ex.Item(row, c);
  for (const QString& t : texts)
    if (t.contains(refused.condition, Qt::CaseInsensitive)) return true;
  return false;
}

// A key word may stand in a short form: "they'd finished" uses HAD.
bool HoldsKeyWord(const QString& text, const QString& key) {
  // HoldsWords lowers both sides, so the key "HAD" matches "had"; each short-form swap of the text
  // is tried as well.
  if (HoldsWords(text, key)) return true;
  for (const QString& longer : ShortFormSwaps(text))
    if (HoldsWords(longer, key)) return true;
  return false;
}

// Key words a transformation must use: capitals in brackets, as in "(SPITE)".
QStringList KeyWords(const QString& text) {
  // Only capitals and apostrophes inside brackets count: "(SPITE)" gives "SPITE", but "(Spite)"
  // gives nothing.
  static const QRegularExpression kKey(QStringLiteral("\\(([A-Z][A-Z']*)\\)"));
  QStringList out;
  for (const QRegularExpressionMatch& m : kKey.globalMatch(text)) out << m.captured(1);
  return out;
}

QString Quoted(const QString& text) {
  return u'"' + Excerpt(text) + u'"';
}
}  // namespace

// Type 15, types 18 to 22, type 24 and type 25 go to TextAnswers, the chosen types list one stored
// column, and every other type goes to TypedAnswers.
QList<ItemAcceptance> AcceptedAnswers(const QString& title, const ExerciseFile& ex, const ExerciseLines& at) {
  const int type = ex.Header.ExerciseType;
  if (type == 15 || (type >= 18 && type <= 22) || type == 24 || type == 25) return TextAnswers(title, ex, at);
  if (const int column = ChosenColumn(type)) {
    QList<ItemAcceptance> out;
    for (int r = 1; r <= ex.Header.ItemCount; ++r)
      ListStored(&out, Numbered("item", r), r, at.Item[r][1], ex.Item(r, type == 14 ? 2 : 1),
                 {ex.Item(r, column)});
    return out;
  }
  return TypedAnswers(title, ex, at);
}

namespace {
QList<RefusedForm> ReadRefusedForms(const QByteArray& bytes, QList<LoadProblem>* problems) {
  QList<RefusedForm> out;
  // Lines are numbered from 1 and blank lines still count, so a problem names the file's own line.
  const QStringList lines = SplitLines(DecodeCp1252(bytes));
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].trimmed().isEmpty()) continue;
    const int line = i + 1;
    const LineShape shape = ShapeOfLine(lines[i]);
    // A line with an open quote, or with fewer than 3 or more than 4 fields, is reported and
    // skipped.
    if (shape.openQuote || shape.fields < 3 || shape.fields > 4) {
      problems->append(
          {line, QStringLiteral("a line needs a title, a form, a reason and perhaps a condition, "
                                "in 3 or 4 fields")});
      continue;
    }
    FieldReader in(lines[i]);
    RefusedForm f;
    f.title = in.readText();
    f.form = in.readText();
    f.reason = in.readText();
    // The fourth field, the condition, is read only when the line has one.
    if (!in.atEnd()) f.condition = in.readText();
    f.line = line;
    // A form or reason that is blank after trimming drops the line; an empty title is kept and
    // stands for every title.
    if (f.form.trimmed().isEmpty() || f.reason.trimmed().isEmpty()) {
      problems->append({line, QStringLiteral("the form and the reason must not be empty")});
      continue;
    }
    out.append(f);
  }
  return out;
}

// The words of `text` that end in a short form with 'll, 'd, 've, 're or 'm, in small
// letters; a short form at the very start stands alone ("'ll").
QStringList JoinedShortForms(const QString& text) {
  // Letters, an apostrophe, then one of the endings, and no letter after it. "They'd finished"
  // gives "they'd", a leading "'ll" is matched alone, and "they'dn" gives nothing.
  static const QRegularExpression kJoined(QStringLiteral("[A-Za-z]*'(ll|d|ve|re|m)(?![A-Za-z])"));
  QStringList out;
  for (const QRegularExpressionMatch& m : kJoined.globalMatch(text)) out << LowerCapitals(m.captured(0));
  return out;
}
}  // namespace

CourseRefusals ReadCourseRefusals(const QString& programFolder, QStringList* problems) {
  CourseRefusals out;
  auto read = [&](const QString& rel, QByteArray* bytes) {
    // A missing file returns false with no problem. Only a file that exists but cannot be read is
    // reported.
    if (IsMissing(programFolder + rel)) return false;
    QString error;
    if (ReadFileBytes(programFolder + rel, bytes, &error)) return true;
    *problems << QStringLiteral("%1: the file cannot be read: %2").arg(rel, error);
    return false;
  };
  QByteArray bytes;
  if (read(kRefusedFormsFile, &bytes)) {
    QList<LoadProblem> faults;
    out.forms = ReadRefusedForms(bytes, &faults);
    for (const LoadProblem& p : faults)
      *problems << QStringLiteral("%1:%2: %3").arg(kRefusedFormsFile).arg(p.line).arg(p.message);
  }
  if (read(kWrittenShortFormsFile, &bytes)) {
    // Set as soon as the file reads, even if it lists nothing; from then on, every joined short
    // form not on the list is warned.
    out.shortFormsListed = true;
    const QStringList lines = SplitLines(DecodeCp1252(bytes));
    for (int i = 0; i < lines.size(); ++i) {
      const QString word = lines[i].trimmed();
      if (word.isEmpty()) continue;
      // A line passes only when its one match is the whole line, lowered: "They've" passes, but
      // "they've been" and "parcel" are reported. Words are stored in small letters.
      if (JoinedShortForms(word) != QStringList(LowerCapitals(word)))
        *problems << QStringLiteral("%1:%2: \"%3\" is not one word with 'll, 'd, 've, 're or 'm")
                         .arg(kWrittenShortFormsFile)
                         .arg(i + 1)
                         .arg(Excerpt(word));
      else
        out.writtenShortForms << LowerCapitals(word);
    }
  }
  return out;
}

QList<LoadProblem> AcceptanceWarnings(const QString& title, const ExerciseFile& ex, const ExerciseLines& at,
                                      const CourseRefusals& refused) {
  QList<LoadProblem> out;
  const int type = ex.Header.ExerciseType, n = ex.Header.ItemCount;
  auto warn = [&](int line, const QString& message) { out.append({line, message}); };

  // The prompt (or the text a box starts with) left as it is, and taken as right.
  for (int r = 1; r <= n && type <= 17; ++r) {
    const QString &c1 = ex.Item(r, 1), &c2 = ex.Item(r, 2), &c3 = ex.Item(r, 3);
    const int line = at.Item[r][1];
    const QString item = Numbered("item", r);
    auto promptTaken = [&](const QString& prompt) {
      warn(line, QStringLiteral("%1 accepts the prompt typed back unchanged: %2").arg(item, Quoted(prompt)));
    };
    switch (type) {
      case 1:
        // Skipped when the prompt is the stored answer, since then typing it back is meant to be
        // right.
        if (!IsFindTheLetter(title) && c1 != c2 && WordFormsAnswerRight(title, c1, c2, c3, c1))
          promptTaken(c1);
        break;
      case 2:
        // A warning follows if either box takes the prompt while the other box holds its stored
        // answer.
        if ((c1 != c2 && CheckTwoAnswers(title, c2, c3, c1, c3).first) ||
            (c1 != c3 && CheckTwoAnswers(title, c2, c3, c2, c1).second))
          promptTaken(c1);
        break;
      case 5:
        // Skipped when the OK button is on from the start; otherwise the box text, column 2,
        // should not already be right.
        if (!OkEnabledAtStart(title) && SentenceCorrectionRight(c1, c2))
          warn(line, QStringLiteral("%1: the sentence in the box is already right").arg(item));
        break;
      case 9:
        if (c1 != c3 && CheckSentence(title, c1, c2, c3).right) promptTaken(c1);
        break;
      case 10:
        if (RewrittenSentenceRight(c3, c1, c2))
          warn(line, QStringLiteral("%1 accepts the sentence in the box left as it is").arg(item));
        break;
      case 11:
        if (c1 != c2 && WordCompletionRight(title, c2, c1)) promptTaken(c1);
        // Column 3 is the text the box starts with, tested as an answer left unchanged.
        if (!c3.isEmpty() && WordCompletionRight(title, c2, c3))
          warn(line, QStringLiteral("%1 accepts the box left as it starts: %2").arg(item, Quoted(c3)));
        break;
    }
  }
  if (type == 24)
    for (int r = 1; r <= n; ++r)
      if (ex.Item(r, 1) != ex.Item(r, 2) && ErrorLineRight(ex.Item(r, 1), ex.Item(r, 2)))
        warn(at.Item[r][1], QStringLiteral("line %1 differs from its model only in blanks, which the check "
                                           "passes over")
                                .arg(r));
  if (type == 25)
    for (int r = 1; r <= n; ++r) {
      const QString &model = ex.Item(r, 2), &stem = ex.Item(r, 4);
      // Column 4 is the word shown beside the gap; lines with an empty model are skipped.
      if (!model.isEmpty() && stem != model && JudgeFormation(stem, model).right)
        warn(at.Item[r][1], QStringLiteral("line %1 accepts the word beside it typed back unchanged: %2")
                                .arg(r)
                                .arg(Quoted(stem)));
    }

  // A gap that ends its sentence: the learner who types the closing mark is marked wrong.
  for (int r = 1; r <= n; ++r) {
    // The column holding the text after the gap: 3 for types 7 and 25, 4 for type 23, and 0 (skip)
    // otherwise.
    const int column = type == 7 || type == 25 ? 3 : type == 23 ? 4 : 0;
    if (!column || (type == 25 && ex.Item(r, 2).isEmpty())) continue;
    const QString after = ex.Item(r, column).trimmed();
    if (after.isEmpty() || !QStringLiteral(".?!").contains(after[0])) continue;
    const QString what = type == 25 ? Numbered("line", r) : Numbered("item", r);
    // After "." alone the message says only ".". After ". Then he left." it says a closing "."
    // instead.
    const bool alone = after.size() == 1;
    // Only type 23 with exactly "." after the gap gets the advice to end the answer with it, since
    // that type's finishing step adds a full stop when the after-text is empty.
    const QString advice =
        type == 23 && after == u'.'
            ? QStringLiteral("end the answer with it and leave the text after the box empty")
            : QStringLiteral("let the sentence go on after the gap");
    warn(at.Item[r][column],
         QStringLiteral("%1: %2 follows the gap, and a learner who types it is marked wrong; %3")
             .arg(what,
                  alone ? QStringLiteral("only ") + Quoted(after)
                        : QStringLiteral("a closing %1").arg(Quoted(after.left(1))),
                  advice));
  }

  const QList<ItemAcceptance> items = AcceptedAnswers(title, ex, at);
  for (qsizetype i = 0; i < items.size(); ++i) {
    const ItemAcceptance& item = items[i];
    // Questions of the reading texts have no row of the item table of their own.
    const int row = type >= 18 && type <= 22 ? 0 : item.row;
    QStringList keys;
    // Key words come from column 5 in type 23 and from column 4 in type 10.
    if (row && type == 23) keys = KeyWords(ex.Item(row, 5));
    if (row && type == 10) keys = KeyWords(ex.Item(row, 4));
    for (const AcceptedForm& f : item.forms) {
      // The key-word test covers stored answers too; the refusal and short-form tests below cover
      // only rule-added forms.
      for (const QString& key : keys)
        if (!HoldsKeyWord(f.text, key))
          warn(item.line, QStringLiteral("%1 accepts %2, which lacks the key word %3")
                              .arg(item.label, Quoted(f.text), key));
      if (f.rule.isEmpty()) continue;
      // The answer alone, and in its sentence, where a form may join the word before it.
      for (const RefusedForm& r : refused.forms)
        if ((r.title.isEmpty() || r.title == title) &&
            (HoldsWords(f.text, r.form) || HoldsWords(f.sentence, r.form)) && ConditionHolds(r, ex, row))
          warn(item.line, QStringLiteral("%1 accepts %2 (%3), a form the course refuses: %4")
                              .arg(item.label, Quoted(f.text), f.rule, r.reason));
      if (!refused.shortFormsListed) continue;
      // The sentence is used when there is one, since a form may join the word before the gap.
      // Only the first short form not on the list is warned for each form.
      for (const QString& joined : JoinedShortForms(f.sentence.isEmpty() ? f.text : f.sentence))
        if (!refused.writtenShortForms.contains(joined)) {
          warn(item.line, QStringLiteral("%1 accepts %2 (%3), and \"%4\" is a short form written English "
                                         "does not use")
                              .arg(item.label, Quoted(f.text), f.rule, joined));
          break;
        }
    }
  }
  return out;
}
