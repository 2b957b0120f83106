#pragma once
#include <QString>
#include <QStringList>
#include <vector>

constexpr int kCatalogRows = 130;

struct CatalogRow {
  int CatalogNumber = 0;
  QString CatalogTitle;
  int MaxScore = 0;
  int Line = 0;  // where the row begins in the file
};

// The rows of "Exercise List.txt", index 0 = catalogue row 1.
struct ExerciseCatalog {
  std::vector<CatalogRow> rows;
  // Lines of trouble, each "file:line: message"; empty when all 130 rows were read, each
  // numbered by its place. A row numbered out of place gets the number 0: it keeps no score.
  QStringList problems;

  // Number of the last row titled `title` or "Phrasal Verbs (" + title + ")"; `previous`
  // when none matches.
  int Lookup(const QString& title, int previous) const;
  const CatalogRow* Row(int number) const;  // by catalogue number, null when absent
};

ExerciseCatalog ReadCatalogFile(const QString& path);

// The start-up notice for a catalogue that could not be read whole; empty when it was.
QString CatalogProblemMessage(const ExerciseCatalog& catalog);
