#pragma once

// How large the program is drawn: the steps of the zoom keys, and the largest zoom at which
// the main window fits a screen's work area (the screen less its panels). All in pixels.
namespace ZoomRule {
constexpr double kSmallest = 0.5;  // the keys go no smaller
constexpr double kLargest = 3.0;   // and no larger
constexpr double kFloor = 0.25;    // a fit may go below kSmallest on a tiny screen, not below this

struct Area {
  int left = 0, top = 0, width = 0, height = 0;
};

// What the desktop puts around the window: borders and a title bar. Until the window manager
// has said, room for a usual one is kept.
struct Decoration {
  int width = 8;    // both side borders
  int height = 40;  // title bar and the borders above and below
};

// The largest zoom, at most kLargest, at which a window whose client area is clientWidth x
// clientHeight at 100% fits `available` with its decoration. Rounded down to a whole percent.
double FitZoom(Area available, double clientWidth, double clientHeight, Decoration decoration);

// The zoom to show: the learner's choice (0 = whatever fits), never above what fits.
double ShownZoom(double chosen, double fit);

// The next step up (at most `largest`) and down (at least kSmallest, or where it is if it is
// already below that). A zoom between steps goes to the neighbouring step.
double StepIn(double zoom, double largest);
double StepOut(double zoom);

// Where the window's outer frame (decoration included) goes: centred in the work area and a
// little above the middle, never beyond its top or left edge.
Area PlaceFrame(Area available, int frameWidth, int frameHeight);
// The frame moved as little as it takes to lie inside the work area (its top-left corner
// inside when it is larger).
Area KeepInside(Area available, Area frame);
}  // namespace ZoomRule
