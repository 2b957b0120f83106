#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <array>

// The games' pictures, drawn here rather than shipped as files. `scale` is the device
// pixel ratio; the images carry it.

// Hangman figure sizes and places, in twips.
constexpr QSize kManSize{2085, 1995};
constexpr QPoint kManPlace{1005, 300};  // inside HangmanFrame
// The eight covers in the order wrong guesses remove them: head, body, left arm, right
// arm, left leg, right leg, left foot, right foot (inside the figure picture).
constexpr std::array<QRect, 8> kHangmanCovers{{{780, 345, 495, 420},
                                               {1020, 750, 60, 660},
                                               {360, 840, 660, 375},
                                               {1065, 840, 615, 375},
                                               {450, 1320, 615, 660},
                                               {1035, 1320, 615, 660},
                                               {300, 1710, 375, 255},
                                               {1410, 1710, 375, 255}}};

inline const QColor kGallowsColour{0x6B, 0x44, 0x23};
inline const QColor kRopeColour{0x00, 0x00, 0x00};
inline const QColor kFigureColour{0x20, 0x40, 0xD0};

// Man(0) hangs straight; Man(1) and Man(2) swing a little and fully to one side, Man(3)
// and Man(4) to the other. Each holds the rope down from the beam and the brace's end.
QImage HangmanPicture(int index, qreal scale = 1.0);

// The close mark of the list of words to find: a small red button with a white X.
constexpr QSize kCloseMarkSize{31, 17};  // pixels
QImage CloseMarkPicture(qreal scale = 1.0);
