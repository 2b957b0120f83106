#pragma once
#include <QImage>
#include <QSize>

// The program's own pictures, drawn rather than shipped as files.
QImage SplashPicture(QSize size);  // the small picture in the middle of the splash
QImage HomePicture(QSize size);    // the resting screen
QImage StartPicture(QSize size);   // the welcome shown over it at start
