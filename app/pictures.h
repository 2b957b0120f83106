#pragma once
#include <QSize>
#include <QString>

class QPainter;

// The program's own pictures, drawn rather than shipped as files. They are painted straight
// onto their window whenever it is shown, so they are sharp at any screen scale and no
// full-window image is kept while the window is hidden. They are laid out at 100%: a window
// at another zoom scales the painter and passes its size at 100%.
void DrawSplashPicture(QPainter& p, QSize size);  // the small picture in the middle of the splash
void DrawHomePicture(QPainter& p, QSize size);    // the resting screen
void DrawStartPicture(QPainter& p, QSize size);   // the welcome shown over it at start

// What the home and welcome pictures say in words, for a screen reader.
QString HomePictureWords();
QString StartPictureWords();
