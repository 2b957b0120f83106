#include "content/catalog.h"

#include <QFileInfo>
#include <algorithm>

#include "content/fields.h"
#include "content/text_form.h"

int ExerciseCatalog::Lookup(const QString& title, int previous) const {
  const QString phrasal = QStringLiteral("Phrasal Verbs (") + title + u')';
  int found = previous;
  for (const CatalogRow& row : rows)
    if (row.CatalogTitle == title || row.CatalogTitle == phrasal) found = row.CatalogNumber;
  return found;
}

const CatalogRow* ExerciseCatalog::Row(int number) const {
  for (const CatalogRow& row : rows)
    if (row.CatalogNumber == number) return &row;
  return nullptr;
}

ExerciseCatalog ReadCatalogFile(const QString& path) {
  ExerciseCatalog cat;
  const QString name = QFileInfo(path).fileName();
  QByteArray bytes;
  if (!ReadFileBytes(path, &bytes)) {
    cat.problems << QStringLiteral("%1: the file is missing or cannot be opened").arg(name);
    return cat;
  }
  FieldReader in(bytes);
  try {
    while (static_cast<int>(cat.rows.size()) < kCatalogRows) {
      if (in.atEnd()) {
        cat.problems << QStringLiteral("%1:%2: only %3 of the %4 rows are there")
                            .arg(name)
                            .arg(in.nextLine())
                            .arg(cat.rows.size())
                            .arg(kCatalogRows);
        break;
      }
      CatalogRow row;
      const int place = static_cast<int>(cat.rows.size()) + 1;
      row.CatalogNumber = in.readInt();
      const int line = in.line();
      row.Line = line;
      row.CatalogTitle = in.readText();
      row.MaxScore = in.readInt();
      // Scores are kept under the number but shown beside the row's place, so a number out
      // of place would file one exercise's score under another's title: such a row keeps none.
      if (row.CatalogNumber != place) {
        cat.problems << QStringLiteral("%1:%2: row %3 has the number %4; it must be %3")
                            .arg(name)
                            .arg(line)
                            .arg(place)
                            .arg(row.CatalogNumber);
        row.CatalogNumber = 0;
      }
      cat.rows.push_back(row);
    }
  } catch (const FieldError& e) {
    // A number that does not read is most often one behind a byte-order mark.
    const QString hint =
        Utf8Line(bytes) ? QStringLiteral(" (the text %1)").arg(QString::fromLatin1(kUtf8Advice)) : QString();
    cat.problems << QStringLiteral("%1:%2: %3%4").arg(name).arg(e.line).arg(e.message, hint);
  }
  return cat;
}

QString CatalogProblemMessage(const ExerciseCatalog& catalog) {
  if (catalog.problems.isEmpty()) return {};
  // A list shifted by one row would name every row after it; the first few tell enough.
  constexpr int kShown = 8;
  QStringList shown = catalog.problems.mid(0, kShown);
  if (catalog.problems.size() > kShown)
    shown << QStringLiteral("... and %1 more").arg(catalog.problems.size() - kShown);
  const auto kept = std::count_if(catalog.rows.begin(), catalog.rows.end(),
                                  [](const CatalogRow& row) { return row.CatalogNumber != 0; });
  return QStringLiteral("The course catalogue could not be read completely:") + kNewLine +
         shown.join(kNewLine) + kNewLine + kNewLine +
         QStringLiteral(
             "Quorvane runs with the %1 exercises it could read; the best scores of the "
             "others cannot be kept.")
             .arg(kept);
}
