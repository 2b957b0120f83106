#pragma once
#include <QString>
#include <array>

// The open cloze text (type 22): the learner types the word of each numbered gap. The
// accepted answers of gap q are options 1..4 of OptionTable row q: the model answer, then
// up to three further answers or empty.

constexpr int kOpenClozeStrips = 18;

struct OpenGapAnswer {
  QString box;  // the box after the capital help: what the box shows and the gap receives
  bool right = false;
};

// Judges the text of a gap's answer box. A small first letter becomes its capital when the
// model answer starts with one; blanks at either end are not counted against the answer,
// but stay in what is written into the text. Otherwise the answer must match an accepted
// one exactly, capitals included.
OpenGapAnswer JudgeOpenGap(const QString& box, const std::array<QString, 5>& options);
