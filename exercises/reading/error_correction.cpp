/*
 * Judges a corrected line of an error-correction text against its model line: both have every
 * space removed and must then match exactly, or the pair must appear in a fixed table of accepted
 * second wordings. WithoutBlanks serves both ErrorLineRight and ErrorLineSecondWordings. The table
 * entries are stored without blanks, so they compare directly with the stripped strings.
 */
#include "exercises/reading/error_correction.h"

#include <utility>

// Only the space character is removed; tabs and other whitespace stay, and case is untouched, so a
// changed capital still fails.
QString WithoutBlanks(const QString& text) {
  QString out = text;
  out.remove(u' ');
  return out;
}

namespace {
// Known second wordings of model lines: (accepted, model), both without blanks.
const std::pair<const char*, const char*> kSecondWordings[] = {
    {"consistingofelevenplayers.Itisknownasfieldhockeytoo,especially",
     "consistingofelevenplayers.Itisalsoknownasfieldhockey,especially"},
    {"AgamelikehockeywasplayedbytheancientGreeksaround",
     "AgamesimilartohockeywasplayedbytheancientGreeksaround"},
    {"Todayhockeyisplayedinoverahundredcountries.Ahockey",
     "Todayhockeyisplayedinmorethanahundredcountries.Ahockey"},
    {"places.Youwereright!Thiscityreallydoeshaveeverythingforyoungpeople.",
     "places.Youwereright!Thiscityreallyhaseverythingforyoungpeople."},
    {"havebeenhere.And,asIhavetoldyoualready,youaremostwelcome",
     "havebeenhere.And,asIhavetoldyoubefore,youaremostwelcome"},
    {"alsobeCrystalPalacesupporters.", "alsobecomeCrystalPalacesupporters."},
    {"hobbieswhichcostalot,somypassionforfootballisn'tthatmuchofa",
     "hobbieswhichcostalot,somypassionforfootballisn'ttoomuchofa"},
    {"Thejigsawpuzzle,asweknowittoday,wasinventednotasagame,but",
     "Thejigsawpuzzle,asweknowittoday,wasnotinventedasagame,but"},
};
}  // namespace

// A second wording counts only against its own model: the typed line and the model must both match
// the same pair.
bool ErrorLineRight(const QString& typed, const QString& model) {
  const QString t = WithoutBlanks(typed), m = WithoutBlanks(model);
  if (t == m) return true;
  for (const auto& [accepted, modelLine] : kSecondWordings)
    if (t == QLatin1String(accepted) && m == QLatin1String(modelLine)) return true;
  return false;
}

// Every accepted entry paired with this model, in table order; empty when the model has none.
QStringList ErrorLineSecondWordings(const QString& model) {
  QStringList out;
  const QString m = WithoutBlanks(model);
  for (const auto& [accepted, modelLine] : kSecondWordings)
    if (m == QLatin1String(modelLine)) out << QString::fromLatin1(accepted);
  return out;
}
