#pragma once
// What a screen reader needs beyond what Qt gives each widget by itself: news of a change
// sent to it, read-only text it can read as text, and windows named after their title line.
#include <QAccessible>
#include <QLabel>
#include <QString>
#include <functional>

class QWidget;

// Tells a screen reader that `control` changed: ValueChanged, or Alert (a box that appears
// with news; Orca hears of it only through what else changes, see Say).
void Announce(QObject* control, QAccessible::Event event);

// Set a control's accessible name or description, or a label's text (which a label without
// a name of its own is called by). Qt tells a screen reader of each change itself; the same
// text again is no change and is not told.
void Rename(QWidget* control, const QString& name);
void Describe(QWidget* control, const QString& description);
void SetLabelText(QLabel* label, const QString& text);

// Speaks `text` through a screen reader at once, wherever the focus is: a notice under
// `window` appears again with the text. Orca reads a notification as it appears; news of a
// changed name or description reaches it from Qt 6.4 in a form it cannot read, and Qt 6.4
// drops announcement events. The notice takes no room and never the focus.
void Say(QWidget* window, const QString& text);

// Tests watch what a screen reader is told (without a reader, Qt tells nobody).
using AnnouncementWatcher = std::function<void(QObject* control, QAccessible::Event event)>;
void WatchAnnouncements(AnnouncementWatcher watcher);

// A text as a listener should hear it: a numbered gap "3....(....)" reads "gap 3" (filled:
// "gap 3: word"), a gap drawn with dashes or underscores "...". WithGapsSpoken keeps the lines.
QString WithGapsSpoken(const QString& text);
// A text as a listener should hear it: a gap drawn with dashes or underscores reads "...".
QString Speakable(const QString& text);

// The text of the shown labels under `area`, top to bottom and left to right, as one line;
// "..." where `gap` (an answer box) stands before words on its line. A label reading `skip` is left out.
QString ShownText(const QWidget* area, const QWidget* gap = nullptr, const QString& skip = {});

// A label of reading text. A named plain label would hide its text behind the name; this
// one is read as a text of its own (accessible_interfaces_widget.h), with its accessible name
// saying what it is.
class ReadableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ReadableLabel(QWidget* parent = nullptr);
};

// A scroll area with the property "readsItsText" set before it is shown reads as the text
// of its label, a plain frame as the text of its shown labels (ShownText), so that the text
// itself is what takes the focus.
