#pragma once
#include <QImage>
#include <QObject>
#include <functional>

class QLabel;
class QPixmap;

// Draws the whole program at a new zoom (ui/twips.h). Windows keep their state: every child
// widget built so far is re-placed from the place it was given in twips, its font and
// margins scaled, its pictures shown larger or smaller, each scroll area kept at the same
// point of its text. Windows built later simply use the new zoom through Px and UiFont.
void ApplyZoom(double zoom);

// Says when the zoom has changed, for the few widgets that keep pixel sizes of their own.
class ZoomNotifier : public QObject {
  Q_OBJECT
 signals:
  void zoomed();
};
ZoomNotifier* Zooms();

// A picture loaded at 100% drawn at the present zoom (its pixels are not resampled).
QPixmap ZoomedPixmap(QPixmap pixmap);

// Shows on `label` a picture that `draw` paints at a given number of pixels per pixel at
// 100%; it is painted afresh at every zoom, so it stays sharp.
void ShowDrawnPicture(QLabel* label, std::function<QImage(qreal scale)> draw);
