#include "exercises/typed/sentence_rewriting.h"

#include <utility>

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
// Orders accepted besides the model's (typed, model), both through NoSpaces: an article
// left as it stood before the words moved, and adverbs at the other end of the sentence.
bool FixedPair(const QString& typed, const QString& model) {
  static const std::pair<const char*, const char*> kPairs[] = {
      {"thatsanhorriblepinkplasticornament", "thatsahorriblepinkplasticornament"},
      {"wesawaamazingnewamericanfilm", "wesawanamazingnewamericanfilm"},
      {"wewentonaopentoppedtourbus", "wewentonanopentoppedtourbus"},
      {"theirshopisinaoldeighteenthcenturybuilding", "theirshopisinanoldeighteenthcenturybuilding"},
      {"therearelittleredpencilsinthatbox", "therearepencilsinthatlittleredbox"},
      {"shedrivesaoldredcar", "shedrivesanoldredcar"},
      {"wemetaamazinglittleoldchineseman", "wemetanamazinglittleoldchineseman"},
      {"usuallywehavelunchatoneoclock", "weusuallyhavelunchatoneoclock"},
      {"theboyrantohismotherquickly", "theboyranquicklytohismother"},
      {"wegotothetheatreoccasionally", "weoccasionallygotothetheatre"},
      {"shetoldusherstoryslowly", "sheslowlytoldusherstory"},
      {"igetupathalfpastsixusually", "iusuallygetupathalfpastsix"},
  };
  for (const auto& [t, m] : kPairs)
    if (typed == QLatin1String(t) && model == QLatin1String(m)) return true;
  return false;
}
}  // namespace

bool RewrittenSentenceRight(const QString& typed, const QString& model, const QString& second) {
  // An empty second answer is no answer: an emptied box must not pass for it.
  const bool hasSecond = !second.isEmpty();
  const QString box = NormaliseApostrophes(typed);
  if (box == model || (hasSecond && box == second)) return true;
  const QString squeezed = NoSpaces(box), squeezedModel = NoSpaces(model);
  if (squeezed == squeezedModel || (hasSecond && squeezed == NoSpaces(second))) return true;
  return FixedPair(squeezed, squeezedModel);
}
