/*
 * Holds the one zoom factor and converts twips to pixels and back at 15 twips a pixel.
 */
#include "ui/twips.h"

#include <cmath>

namespace {
double g_zoom = 1.0;
}

double Zoom() {
  return g_zoom;
}
void SetZoom(double zoom) {
  g_zoom = zoom;
}

int PxAt(int twips, double zoom) {
  return static_cast<int>(std::floor(twips * zoom / 15.0 + 0.5));
}

int Twips(int pixels) {
  return static_cast<int>(std::lround(pixels * 15.0 / g_zoom));
}
