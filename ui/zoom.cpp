/*
 * Pure pixel arithmetic for choosing a zoom and placing the window. StepIn and StepOut walk the
 * ascending kSteps table, counting values within kSame as equal; PlaceFrame and KeepInside
 * position the decorated frame inside a work area.
 */
#include "ui/zoom.h"

#include <algorithm>
#include <cmath>

namespace ZoomRule {
namespace {
constexpr double kSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr double kSame = 0.005;  // zooms closer than half a percent are one
constexpr int kRaise = 8;        // pixels above the middle (120 twips)
}  // namespace

double FitZoom(Area available, double clientWidth, double clientHeight, Decoration decoration) {
  if (clientWidth <= 0 || clientHeight <= 0) return 1.0;
  const double across = (available.width - decoration.width) / clientWidth;
  const double down = (available.height - decoration.height) / clientHeight;
  // The 1e-6 stops floating error from losing a percent: 1150 / 1000 times 100 is just under 115,
  // which floors to 115 only with it.
  const double fit = std::floor(std::min(across, down) * 100.0 + 1e-6) / 100.0;
  return std::clamp(fit, kFloor, kLargest);
}

double ShownZoom(double chosen, double fit) {
  return chosen <= 0 ? fit : std::min(chosen, fit);
}

double StepIn(double zoom, double largest) {
  for (double s : kSteps)
    if (s > zoom + kSame) return std::max(zoom, std::min(s, largest));
  return std::max(zoom, std::min(kLargest, largest));
}

double StepOut(double zoom) {
  double below = zoom;
  for (double s : kSteps)
    if (s < zoom - kSame) below = s;
  return below;
}

Area PlaceFrame(Area available, int frameWidth, int frameHeight) {
  Area a;
  a.width = frameWidth;
  a.height = frameHeight;
  a.left = available.left + std::max(0, (available.width - frameWidth) / 2);
  a.top = available.top + std::max(0, (available.height - frameHeight) / 2 - kRaise);
  return a;
}

Area KeepInside(Area available, Area frame) {
  frame.left = std::max(available.left, std::min(frame.left, available.left + available.width - frame.width));
  frame.top = std::max(available.top, std::min(frame.top, available.top + available.height - frame.height));
  return frame;
}
}  // namespace ZoomRule
