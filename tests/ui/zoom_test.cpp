/*
 * Pins how twips become pixels and how the zoom is chosen. PxAt converts at a given zoom, while Px
 * uses the program-wide zoom set by SetZoom. ZoomRule's static functions work in sequence: one
 * finds the zoom that fits the work area, one caps it at the learner's choice, one steps it in or
 * out, and one places and keeps the frame on screen. A test that changes the program zoom holds a
 * ZoomRestorer so later tests start at 100%.
 */
#include "ui/zoom.h"

#include <gtest/gtest.h>

#include "ui/twips.h"

namespace {
// Resets the program zoom when the test ends, even after a failed assertion.
struct ZoomRestorer {
  ~ZoomRestorer() { SetZoom(1.0); }
};

TEST(TwipsToPixels, AtOneHundredPercentEveryLayoutStaysAsItWas) {
  // At 100% this rounds twips/15 to the nearest pixel: 7 twips gives (7+7)/15 = 0 and 8 gives 1.
  for (int twips = 0; twips <= 20000; ++twips) ASSERT_EQ(PxAt(twips, 1.0), (twips + 7) / 15) << twips;
}

TEST(TwipsToPixels, ScaleWithTheZoom) {
  struct Case {
    int twips;
    double zoom;
    int pixels;
  } cases[] = {
      {13845, 1.0, 923},  {13845, 0.5, 462},  {13845, 0.75, 692}, {13845, 1.5, 1385},
      {13845, 2.0, 1846}, {13845, 3.0, 2769}, {405, 1.5, 41},     {405, 2.0, 54},
      {240, 0.67, 11},    {7, 2.0, 1},        {0, 3.0, 0},
  };
  // For example, 13845 × 0.75 / 15 = 692.25 gives 692, and 405 × 1.5 / 15 = 40.5 gives 41.
  for (const Case& c : cases) EXPECT_EQ(PxAt(c.twips, c.zoom), c.pixels) << c.twips << " at " << c.zoom;
}

TEST(TwipsToPixels, PxFollowsTheProgramZoomAndTwipsComeBack) {
  ZoomRestorer restore;
  for (double zoom : {0.5, 0.9, 1.0, 1.25, 2.0, 3.0}) {
    SetZoom(zoom);
    EXPECT_EQ(Px(10560), PxAt(10560, zoom));
    // The tolerance is half a pixel counted in twips at this zoom (7.5/zoom) plus half a twip; at
    // 50% that is 15.5 twips.
    for (int twips : {15, 240, 405, 2990, 13830})
      EXPECT_NEAR(Twips(Px(twips)), twips, 7.5 / zoom + 0.5) << twips << " at " << zoom;
  }
}

// The main window's client area at 100%: 923 pixels by the children's 704 and a menu bar.
constexpr double kClientWidth = 923, kClientHeight = 704 + 22;

TEST(FitZoom, TheWindowAndItsTitleBarFitTheWorkArea) {
  struct Case {
    const char* screen;
    ZoomRule::Area workArea;
    double fit;
  } cases[] = {
      {"1366x768, 40-pixel panel below", {0, 0, 1366, 728}, 0.94},
      {"1280x720, 40-pixel panel above", {0, 40, 1280, 680}, 0.88},
      {"1920x1080 at 150%", {0, 0, 1280, 693}, 0.89},
      {"1920x1080 at 200%", {0, 0, 960, 520}, 0.66},
      {"1600x1000 at 150%", {0, 0, 1067, 640}, 0.82},
      {"1920x1080", {0, 0, 1920, 1040}, 1.37},
      {"3840x2160", {0, 0, 3840, 2120}, 2.86},
      {"7680x4320: no more than 300%", {0, 0, 7680, 4280}, 3.0},
      {"a tiny screen: below 50% rather than off it", {0, 0, 480, 300}, 0.35},
      {"no room at all", {0, 0, 10, 10}, ZoomRule::kFloor},
  };
  for (const Case& c : cases) {
    // The empty braces give the default decoration. For a 1366×728 area this yields 0.94.
    const double fit = ZoomRule::FitZoom(c.workArea, kClientWidth, kClientHeight, {});
    EXPECT_DOUBLE_EQ(fit, c.fit) << c.screen;
    // At the floor the window may still overflow, so the fit is checked only above it.
    if (fit > ZoomRule::kFloor) {
      EXPECT_LE(fit * kClientWidth + ZoomRule::Decoration{}.width, c.workArea.width) << c.screen;
      EXPECT_LE(fit * kClientHeight + ZoomRule::Decoration{}.height, c.workArea.height) << c.screen;
    }
  }
  // A window manager's larger frame leaves less room.
  EXPECT_LT(ZoomRule::FitZoom({0, 0, 1366, 728}, kClientWidth, kClientHeight, {20, 80}), 0.94);
}

TEST(FitZoom, TheLearnersChoiceIsNeverExceeded) {
  // ShownZoom gives the smaller of the chosen and fitting zooms, and a choice of 0 means "to fit".
  EXPECT_DOUBLE_EQ(ZoomRule::ShownZoom(1.0, 0.94), 0.94);
  EXPECT_DOUBLE_EQ(ZoomRule::ShownZoom(1.0, 1.37), 1.0);
  EXPECT_DOUBLE_EQ(ZoomRule::ShownZoom(0.75, 1.37), 0.75);
  EXPECT_DOUBLE_EQ(ZoomRule::ShownZoom(0, 1.37), 1.37);  // "to fit"
}

TEST(ZoomSteps, InAndOutWalkTheStepsWithinTheirBounds) {
  struct Case {
    double from, largest, in, out;
  } cases[] = {
      {1.0, 3.0, 1.1, 0.9}, {0.94, 3.0, 1.0, 0.9}, {1.25, 1.37, 1.37, 1.1},  {1.37, 1.37, 1.37, 1.25},
      {3.0, 3.0, 3.0, 2.5}, {0.5, 3.0, 0.67, 0.5}, {0.35, 0.35, 0.35, 0.35}, {2.0, 1.37, 2.0, 1.75},
  };
  for (const Case& c : cases) {
    // StepIn never passes largest, yet a zoom already above it (2.0 against 1.37) is left where it
    // is.
    EXPECT_DOUBLE_EQ(ZoomRule::StepIn(c.from, c.largest), c.in) << c.from;
    EXPECT_DOUBLE_EQ(ZoomRule::StepOut(c.from), c.out) << c.from;
  }
}

TEST(FramePlace, CentredAtStartAndKeptInsideAfterwards) {
  const ZoomRule::Area work{0, 40, 1280, 680};
  // The frame is centred: (1280 − 820) / 2 = 230. Its centred top would be 0, which is then raised
  // to the work area's top of 40. On the 1920×1040 area, the centred top (1040 − 766) / 2 = 137
  // comes out as 129.
  const ZoomRule::Area centred = ZoomRule::PlaceFrame(work, 820, 680);
  EXPECT_EQ(centred.left, 230);
  EXPECT_EQ(centred.top, 40);  // never above the work area, whatever the raise
  EXPECT_EQ(ZoomRule::PlaceFrame({0, 0, 1920, 1040}, 931, 766).top, 129);

  struct Case {
    ZoomRule::Area frame;
    int left, top;
  } cases[] = {
      {{100, 100, 800, 500}, 100, 100},  // inside: stays
      {{900, 300, 800, 500}, 480, 220},  // hanging out right and below: pulled in
      {{-50, -5, 800, 500}, 0, 40},      // above the top and left of the screen
      {{300, 300, 2000, 900}, 0, 40},    // larger than the area: its top-left corner inside
  };
  for (const Case& c : cases) {
    // A frame hanging out is pulled in: 1280 − 800 = 480 and 40 + 680 − 500 = 220.
    const ZoomRule::Area a = ZoomRule::KeepInside(work, c.frame);
    EXPECT_EQ(a.left, c.left);
    EXPECT_EQ(a.top, c.top);
  }
}
}  // namespace
