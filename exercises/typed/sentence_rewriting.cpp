#include "exercises/typed/sentence_rewriting.h"

#include "exercises/framework/answer_check.h"

QString NoSpaces(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'\'' || u == u',' || u == u'-' || u == u'.' || u == u'?') continue;
    out += (u >= u'A' && u <= u'Z') ? QChar(u + 32) : c;
  }
  return out;
}

namespace {
// Orders accepted besides the model's, both through NoSpaces: an article left as it stood
// before the words moved, and adverbs at the other end of the sentence.
const AnswerAlternatives& FixedOrders() {
  static const AnswerAlternatives table = {
      {"thatsahorriblepinkplasticornament", {"thatsanhorriblepinkplasticornament"}},
      {"wesawanamazingnewamericanfilm", {"wesawaamazingnewamericanfilm"}},
      {"wewentonanopentoppedtourbus", {"wewentonaopentoppedtourbus"}},
      {"theirshopisinanoldeighteenthcenturybuilding", {"theirshopisinaoldeighteenthcenturybuilding"}},
      {"therearepencilsinthatlittleredbox", {"therearelittleredpencilsinthatbox"}},
      {"shedrivesanoldredcar", {"shedrivesaoldredcar"}},
      {"wemetanamazinglittleoldchineseman", {"wemetaamazinglittleoldchineseman"}},
      {"weusuallyhavelunchatoneoclock", {"usuallywehavelunchatoneoclock"}},
      {"theboyranquicklytohismother", {"theboyrantohismotherquickly"}},
      {"weoccasionallygotothetheatre", {"wegotothetheatreoccasionally"}},
      {"sheslowlytoldusherstory", {"shetoldusherstoryslowly"}},
      {"iusuallygetupathalfpastsix", {"igetupathalfpastsixusually"}},
  };
  return table;
}
}  // namespace

bool RewrittenSentenceRight(const QString& typed, const QString& model, const QString& second) {
  // An empty second answer is no answer: an emptied box must not pass for it.
  const bool hasSecond = !second.isEmpty();
  const QString box = NormaliseApostrophes(typed);
  if (box == model || (hasSecond && box == second)) return true;
  const QString squeezed = NoSpaces(box), squeezedModel = NoSpaces(model);
  if (squeezed == squeezedModel || (hasSecond && squeezed == NoSpaces(second))) return true;
  return AcceptsAlternative(FixedOrders(), squeezedModel, squeezed);
}

QStringList RewritingFurtherOrders(const QString& model) {
  QStringList out;
  for (const auto& [key, orders] : FixedOrders())
    if (key == NoSpaces(model)) out << orders;
  return out;
}
