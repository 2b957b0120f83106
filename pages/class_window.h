#pragma once
#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <optional>

#include "pages/class_record.h"
#include "ui/child_window_widget.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class RecordChartWidget;

// A class table as a table model: sorted and filtered by the rules in pages/class_record.
class ClassTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setTable(ClassTable table);
  void setFilter(const QString& filter);
  // The rows shown, in their order.
  const ClassTable& table() const { return table_; }
  const std::vector<int>& shownRows() const { return shown_; }
  int sourceOf(int shownRow) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  ClassTable table_;
  QString filter_;
  std::vector<int> shown_;
};

// "Class": the teacher's view of every learner's record in the records folder. Read once at
// each opening; nothing is written but an export the teacher asks for.
class ClassWindow : public ChildWindow {
  Q_OBJECT
 public:
  explicit ClassWindow(QWidget* parent);
  ~ClassWindow() override;

  QLabel* Label3;       // the title
  QLabel* FolderLabel;  // where the records are, how many
  QTabWidget* Tabs;
  QLineEdit* NameFilter;
  QTableView* LearnersView;
  QTableView* ExercisesView;
  QListWidget* UnreadList;
  QPushButton* ExportButton;
  QPushButton* PrintButton;
  QPushButton* CloseButton;
  // One learner's work record, opened from the learners table.
  QWidget* LearnerPage;
  QLabel* LearnerTitle;
  QTableView* LearnerRecordView;
  RecordChartWidget* LearnerChart;
  QPushButton* PrintRecordButton;
  QPushButton* BackButton;

  ClassTableModel* Learners() const { return learners_; }
  ClassTableModel* Exercises() const { return exercises_; }
  const ClassRecords& Records() const { return records_; }

  void OpenLearner(int learner);
  void BackToClass();
  void ExportCsv();
  void Print();
  void PrintLearnerRecord();
  void Close();

  // Seams, so that tests never wait on a dialog. The print dialog returns false when
  // cancelled; the file dialog an empty name; the password prompt nothing.
  static std::function<bool(QPrinter&, QWidget*)> RunPrintDialog;
  static std::function<QString(QWidget*, const QString& suggested)> AskSaveFileName;
  static std::function<std::optional<QString>(QWidget*)> AskTeacherPassword;

 protected:
  void OnTimer1() override;

 private:
  QPrinter& printer();
  QString folderName() const;

  ClassRecords records_;
  ClassTableModel* learners_;
  ClassTableModel* exercises_;
  QStandardItemModel* learnerRecord_;
  int learner_ = -1;
  std::unique_ptr<QPrinter> printer_;
};

// The "User" menu's "Class": asks for the teacher's password unless the teacher is logged
// in, refuses a learner, then opens the window.
void RunClassCommand();
