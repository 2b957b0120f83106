#pragma once

// Layout is given in twips; 15 twips make one pixel at 96 dpi and 100% zoom (Qt scales for
// high DPI on top). Every place, size and font of a window goes through the one zoom factor
// here, so a window and everything in it grow and shrink together.
double Zoom();
// Only the zoom pass (ui/zoom_widget.h) sets it, as it re-places the windows built so far.
void SetZoom(double zoom);

// Twips to pixels at a zoom, rounded to the nearest pixel.
int PxAt(int twips, double zoom);
inline int Px(int twips) {
  return PxAt(twips, Zoom());
}
// Pixels back to twips at the present zoom, for rules that measure in twips.
int Twips(int pixels);
