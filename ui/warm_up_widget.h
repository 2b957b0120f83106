#pragma once
#include <QFont>
#include <functional>
#include <vector>

class QObject;

// Work done ahead while the program waits for the learner, so that the first window to
// need it does not wait for it: fonts looked up, their glyphs drawn once, pictures read.

// Runs the steps one at a time from zero-length timers, the first after `delayMs`, so a
// click or key in between is handled at once. Nothing runs once `context` is gone.
void RunWhenIdle(QObject* context, std::vector<std::function<void()>> steps, int delayMs);

// Looks the font up and draws the characters of the course's text in it once; the font is
// held from then on, so its glyphs stay cached.
void WarmFont(const QFont& font);
