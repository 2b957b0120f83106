#include "games/game_pictures.h"

#include <QPainter>

namespace {
constexpr int kTwipsPerPixel = 15;
// The rope hangs from the beam, 60 twips above the picture (x as the gallows' rope).
constexpr QPointF kPivot{1035, -60};
constexpr qreal kSwingDegrees[5] = {0, 4, 8, -4, -8};

QImage Canvas(QSize pixels, qreal scale) {
  QImage img(QSize(qRound(pixels.width() * scale), qRound(pixels.height() * scale)),
             QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(scale);
  return img;
}

QPen Pen(const QColor& colour, qreal pixels) {
  return QPen(colour, pixels * kTwipsPerPixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
}  // namespace

QImage HangmanPicture(int index, qreal scale) {
  QImage img = Canvas(kManSize / kTwipsPerPixel, scale);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);

  // The end of the brace, which runs from (1200, 240) to (600, 840) on the gallows.
  p.setPen(QPen(kGallowsColour, 8 * kTwipsPerPixel, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(195, -60), QPointF(-405, 540));

  p.translate(kPivot);
  p.rotate(kSwingDegrees[qBound(0, index, 4)]);
  p.translate(-kPivot);

  p.setPen(Pen(kRopeColour, 5));
  p.drawLine(QPointF(1035, -60), QPointF(1035, 375));

  p.setPen(Pen(kFigureColour, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(1028, 555), 190, 175);  // head
  // The hip sits inside the leg covers with the whole width of the pen: a leg starting
  // higher shows its smoothed edge beside the narrow body cover before any guess.
  p.drawLine(QPointF(1050, 752), QPointF(1050, 1345));   // body
  p.drawLine(QPointF(1025, 885), QPointF(405, 1175));    // left arm
  p.drawLine(QPointF(1075, 885), QPointF(1640, 1175));   // right arm
  p.drawLine(QPointF(1050, 1345), QPointF(645, 1815));   // left leg
  p.drawLine(QPointF(1050, 1345), QPointF(1440, 1815));  // right leg
  p.drawLine(QPointF(645, 1815), QPointF(340, 1880));    // left foot
  p.drawLine(QPointF(1440, 1815), QPointF(1745, 1880));  // right foot
  return img;
}

QImage CloseMarkPicture(qreal scale) {
  QImage img = Canvas(kCloseMarkSize, scale);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0.5, 0.5, kCloseMarkSize.width() - 1, kCloseMarkSize.height() - 1);
  p.setPen(QPen(QColor(0x80, 0x10, 0x10), 1));
  p.setBrush(QColor(0xD0, 0x20, 0x20));
  p.drawRoundedRect(r, 3, 3);
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  const QPointF c = r.center();
  p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
  p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
  return img;
}
