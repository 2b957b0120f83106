#pragma once
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <functional>

#include "ui/house_style.h"

// Pieces both game windows are built from. Places and sizes are in twips.

inline const QString kChooseTopic = QStringLiteral("Choose a topic");

QFont GameFont(const QString& family, qreal points, bool bold = false);
void PlaceTwips(QWidget* w, int left, int top, int width, int height);
// A plain box of one colour.
QWidget* ColourBox(QWidget* parent, const QString& name, const QColor& colour);
QLabel* GameLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                  Qt::Alignment align = Qt::AlignCenter);
// The teal buttons of the games ("Start", "Stop", "Exit", ...). The tooltip is the game's
// own (French); a screen reader hears the English `description` instead. Enter presses a
// focused one, as Space does.
QPushButton* TealButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip,
                        const QString& description, qreal points);
// The frame both games share: the bands of every window (ui/window_bands_widget.h), with a
// taller instruction band; the grey Background under them holds the game.
constexpr int kGameWindowWidth = House::kWindowWidth;
constexpr int kGameWindowHeight = House::kWindowHeight;
constexpr int kGameBandsHeight = 1200;
struct GameFrame {
  QLabel* title;
  QWidget* background;
};
GameFrame BuildGameFrame(QWidget* window, const QString& titleLabelName);

// The topic list: the twenty word-list topics. It shows "Choose a topic" until one is
// chosen, and takes no typing (the arrow keys and the drop-down still work).
class TopicList : public QComboBox {
 public:
  explicit TopicList(QWidget* parent);
  QString Text() const { return currentIndex() < 0 ? kChooseTopic : currentText(); }
  void ShowChooseTopic() { setCurrentIndex(-1); }
  std::function<void()> OnFocus;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
};
