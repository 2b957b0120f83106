#pragma once
#include <QColor>

// The house colours and the size of every window inside the main frame, in one place.
namespace House {
inline const QColor kNavy{0x3D, 0x4D, 0x7F};  // title bands, Help box, frames of boxes
inline const QColor kGrey{0xE0, 0xE0, 0xE0};  // Background and other resting areas
inline const QColor kCyan{0xC0, 0xFF, 0xFF};  // result panels and the opening screens

// The child windows fill the main frame's client area (twips).
constexpr int kWindowWidth = 13830;
constexpr int kWindowHeight = 10560;
}  // namespace House
