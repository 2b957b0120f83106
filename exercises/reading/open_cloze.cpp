/*
 * Judges one typed gap: the capital help comes from option 1, then the trimmed text must equal
 * option 1 or a non-empty option 2 to 4.
 */
#include "exercises/reading/open_cloze.h"

#include "exercises/framework/answer_check.h"

OpenGapAnswer JudgeOpenGap(const QString& box, const std::array<QString, 5>& options) {
  OpenGapAnswer answer;
  answer.box = MatchInitialCapital(box, options[1]);
  const QString typed = NormaliseApostrophes(TrimBlanks(answer.box));
  for (int o = 1; o <= 4 && !answer.right; ++o)
    answer.right = (o == 1 || !options[o].isEmpty()) && typed == options[o];
  return answer;
}
