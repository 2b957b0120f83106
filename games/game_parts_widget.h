#pragma once
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <functional>

// Pieces both game windows are built from. Places and sizes are in twips.

inline const QString kChooseTopic = QStringLiteral("Choose a topic");

QFont GameFont(const QString& family, qreal points, bool bold = false);
void PlaceTwips(QWidget* w, int left, int top, int width, int height);
// A plain box of one colour.
QWidget* ColourBox(QWidget* parent, const QString& name, const QColor& colour);
QLabel* GameLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                  Qt::Alignment align = Qt::AlignCenter);
// The teal buttons of the games ("Start", "Stop", "Exit", ...).
QPushButton* TealButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip,
                        qreal points);
// The frame both games share: the window, white, 13830 x 10560 twips; the title band with its
// white centred line; the white band under it; and the grey Background under the bands, which
// holds the game.
constexpr int kGameWindowWidth = 13830;
constexpr int kGameWindowHeight = 10560;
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
