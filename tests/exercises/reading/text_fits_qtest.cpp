#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "content/course_plan.h"
#include "exercises/exercise_window_harness.h"
#include "exercises/framework/exercise_window.h"

// Every line of every bundled text, letter and sentence completion is read in full at the
// program's own font: each text fits its label or box, stays inside the strips that hold
// it and is not covered by a box, a button, a mark or another text. Checked as the window
// first shows a text and again with every question revealed, since a finished line holds
// the whole sentence.
class TextFitsTest : public QObject, ExerciseWindowHarness {
  Q_OBJECT
  TempProgramFolder dir;
  QStringList problems;

  static QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  }
  static bool InScrolledPanel(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
  }

  // Where the widget's text stands, in the coordinates of `top`; a null rectangle for a
  // widget without text. `fault` says why the text does not fit the widget itself.
  static QRect TextPlace(const QWidget* w, const QWidget* top, QString* fault) {
    QRect place;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->text().isEmpty()) return {};
      const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
      if (label->wordWrap()) {
        if (label->heightForWidth(label->width()) > label->height()) *fault = "wraps below its label";
        place = inside;
      } else {
        const QSize size = label->fontMetrics().size(0, label->text());
        if (size.width() > inside.width())
          *fault = QStringLiteral("needs %1 px, has %2").arg(size.width()).arg(inside.width());
        else if (size.height() > inside.height())
          *fault = "taller than its label";
        place = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, inside);
      }
    } else if (auto* box = qobject_cast<const QLineEdit*>(w)) {
      if (box->text().isEmpty()) return {};
      // A line edit keeps two pixels of its own on either side of the text.
      const QMargins m = box->textMargins();
      const int room = box->contentsRect().width() - 4 - m.left() - m.right() -
                       (box->hasFrame() ? 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0);
      const int needed = box->fontMetrics().horizontalAdvance(box->text());
      if (needed > room) *fault = QStringLiteral("needs %1 px, has %2").arg(needed).arg(room);
      place = box->rect();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
      if (button->text().isEmpty()) return {};
      // A push button's size hint has a floor of its own; an option button's is its caption.
      const int needed = qobject_cast<const QPushButton*>(button)
                             ? button->fontMetrics().horizontalAdvance(button->text()) + 4
                             : button->sizeHint().width();
      if (needed > button->width()) *fault = "caption wider than its button";
      place = button->rect();
    } else {
      return {};
    }
    return QRect(w->mapTo(top, place.topLeft()), place.size());
  }

  void Report(const QWidget* w, const QString& when, const QString& fault) {
    problems << QStringLiteral("%1 (%2): %3 \"%4\" %5")
                    .arg(State().CurrentTitle, when, NameOf(w), w->property("text").toString(), fault);
  }

  // Every text of the shown window that is cut off, with the title and the moment.
  void Check(const QString& when) {
    QWidget* top = frameWindow();
    // The result panels lie over the questions by design; they are not what is read here.
    std::vector<QWidget*> panels;
    for (const char* name : {"AnotherPanel", "DonePanel", "PagePanel", "FinalPanel"})
      if (auto* panel = top->findChild<QWidget*>(name); panel && panel->isVisible()) {
        panel->hide();
        panels.push_back(panel);
      }
    struct Shown {
      QWidget* widget;
      QRect place;  // its text, or the whole control
    };
    std::vector<Shown> texts, all;
    for (QWidget* w : top->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(top) || InScrolledPanel(w)) continue;
      QString fault;
      const QRect place = TextPlace(w, top, &fault);
      if (!fault.isEmpty()) Report(w, when, fault);
      if (!place.isNull()) {
        all.push_back({w, place});
        if (qobject_cast<QLabel*>(w)) texts.push_back({w, place});
        // A holder cuts off whatever stands beyond it.
        for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
          if (!QRect(p->mapTo(top, QPoint()), p->size()).contains(place)) {
            Report(w, when, "runs out of " + NameOf(p));
            break;
          }
      } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                 w->objectName().startsWith("IconBox")) {
        all.push_back({w, QRect(w->mapTo(top, QPoint()), w->size())});
      }
    }
    for (const Shown& text : texts)
      for (const Shown& other : all)
        if (other.widget != text.widget && !text.widget->isAncestorOf(other.widget) &&
            !other.widget->isAncestorOf(text.widget) && text.place.intersects(other.place))
          Report(text.widget, when, "is covered by " + NameOf(other.widget));
    for (QWidget* panel : panels) panel->show();
  }

  void RevealAll(TextExerciseWindow* w) {
    for (int slot = 0; slot < static_cast<int>(w->Run.SlotState.size()); ++slot)
      if (!w->Run.IsFinished(slot)) w->RevealAnswer(slot);
    RunTimersUntilIdle();
  }

 private slots:
  void initTestCase() { QVERIFY(StartOnBundledCourse(dir, 5)); }
  void cleanupTestCase() { delete menu; }

  void everyTextIsReadInFull() {
    const QStringList captions = ExerciseCaptions();
    for (int n = 1; n <= captions.size(); ++n) {
      const int type = PlannedType(n).type;
      if (type != 15 && type < 18) continue;
      form = QStringLiteral("Exercise%1").arg(type);
      open(captions[n - 1]);
      if (type == 23) {
        // Pages of sentences: each page as drawn and with its sentences completed.
        do {
          Check("open");
          for (int slot = 0; slot < window()->Run.PageCount; ++slot) window()->RevealAnswer(slot);
          Check("revealed");
          if (window()->Run.LastPage()) break;
          window()->Command1->click();
          RunTimersUntilIdle();
        } while (true);
        continue;
      }
      Check("open");
      auto* next = frameWindow()->findChild<QPushButton*>("ComNext");
      if (type == 19 || type == 21) {
        // One question, or one board of gaps, at a time.
        for (int turn = 1; next->isEnabled() && turn < 10; ++turn) {
          next->click();
          Check(QStringLiteral("after Next %1").arg(turn));
        }
        continue;
      }
      RevealAll(textWindow());
      Check("revealed");
    }
    for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "some text is cut off (listed above)");
  }
};

QTEST_MAIN(TextFitsTest)
#include "text_fits_qtest.moc"
