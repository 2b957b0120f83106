#include "content/catalog.h"

#include <QFileInfo>

#include "content/fields.h"
#include "ui/message.h"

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
                            .arg(name).arg(in.nextLine()).arg(cat.rows.size()).arg(kCatalogRows);
        break;
      }
      CatalogRow row;
      row.CatalogNumber = in.readInt();
      row.CatalogTitle = in.readText();
      row.MaxScore = in.readInt();
      cat.rows.push_back(row);
    }
  } catch (const FieldError& e) {
    cat.problems << QStringLiteral("%1:%2: %3").arg(name).arg(e.line).arg(e.message);
  }
  return cat;
}

QString CatalogProblemMessage(const ExerciseCatalog& catalog) {
  if (catalog.problems.isEmpty()) return {};
  return QStringLiteral("The course catalogue could not be read completely:") + kNewLine +
         catalog.problems.join(kNewLine) + kNewLine + kNewLine +
         QStringLiteral("Quorvane runs with the %1 exercises it could read; the best scores of the "
                        "others cannot be kept.").arg(catalog.rows.size());
}
