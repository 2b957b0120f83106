#pragma once
#include <QString>

#include "content/exercise_file.h"

// How many fields an item of `type` has under `title` (for types 18..22 a line of the text
// has one), and how many each question after the text has; 0 for a type without them.
int FieldsPerItem(int type, const QString& title);
int FieldsPerQuestion(int type);

// Reads the header and the fields before the items (QuestionCount and what follows it);
// throws FieldError.
void ReadExerciseHeader(FieldReader& in, ExerciseFile& ex, ExerciseLines& lines);
