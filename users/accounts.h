#pragma once

// Reads the teacher's password from "Teacher.txt" at start-up (empty when there is none).
void ReadTeacherPassword();
// Keeps the better of the stored and the new score of the exercise loaded last, and
// writes the user file unless it was already written since that exercise was loaded.
void StoreBestScore();
