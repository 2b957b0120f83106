/*
 * Checks the Hangman figure pictures by counting bluish pixels. Picture 0 must be hidden entirely
 * by the covers, each of which must lie over part of the figure, and pictures 1 to 4 must swing
 * the figure first to the left, then to the right, staying inside the 139-pixel width.
 */
#include "games/game_pictures.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {
// A pixel of the figure's solid colour: blue above red by more than 100, so grey or white never
// counts.
bool FigurePixel(QRgb c) {
  return qBlue(c) - qRed(c) > 100;
}
// Any trace of the figure's blue, its smoothed edges included.
bool FigureTint(QRgb c) {
  return qBlue(c) > qRed(c);
}

// Cover rectangles are held in twips, 15 to a pixel; integer division truncates, so a cover at x
// 1507 starts at pixel 100.
QRect Pixels(const QRect& twips) {
  return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
}

int FigurePixels(const QImage& img, const QRect& area, bool (*is)(QRgb) = FigurePixel) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += is(img.pixel(x, y));
  return n;
}

// Left and right ends of the figure.
std::pair<int, int> FigureSpan(const QImage& img) {
  // With no figure pixel at all the result stays {width, -1}, which would fail the swing checks.
  int left = img.width(), right = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (FigurePixel(img.pixel(x, y))) left = std::min(left, x), right = std::max(right, x);
  return {left, right};
}

TEST(HangmanPictures, TheCoversHideTheWholeFigureAndEachHidesAPart) {
  QImage man = HangmanPicture(0).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(man.size(), QSize(139, 133));
  // More than 10 figure pixels under each cover, so none of them hides only background.
  for (const QRect& cover : kHangmanCovers) EXPECT_GT(FigurePixels(man, Pixels(cover)), 10) << cover.x();
  QPainter p(&man);
  for (const QRect& cover : kHangmanCovers) p.fillRect(Pixels(cover), Qt::white);
  p.end();
  // After every cover is painted white, not even a pixel with the faintest blue may remain,
  // smoothed edges included.
  EXPECT_EQ(FigurePixels(man, man.rect(), FigureTint), 0);  // not even a faint dot
}

// Pictures 1 and 2 move the left end further left each time; pictures 3 and 4 move the right end
// further right, and neither leaves the image.
TEST(HangmanPictures, TheFigureSwingsALittleThenFullyToEachSide) {
  const auto [left0, right0] = FigureSpan(HangmanPicture(0).convertToFormat(QImage::Format_RGB32));
  const auto [left1, right1] = FigureSpan(HangmanPicture(1).convertToFormat(QImage::Format_RGB32));
  const auto [left2, right2] = FigureSpan(HangmanPicture(2).convertToFormat(QImage::Format_RGB32));
  const auto [left3, right3] = FigureSpan(HangmanPicture(3).convertToFormat(QImage::Format_RGB32));
  const auto [left4, right4] = FigureSpan(HangmanPicture(4).convertToFormat(QImage::Format_RGB32));
  EXPECT_LT(left1, left0);
  EXPECT_LT(left2, left1);
  EXPECT_GT(right3, right0);
  EXPECT_GT(right4, right3);
  EXPECT_GE(left2, 0);
  EXPECT_LT(right4, 139);
}
}  // namespace
