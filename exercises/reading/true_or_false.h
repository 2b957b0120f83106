#pragma once

// The reading text with true-or-false statements. Statement q is column 2 of row q, its
// flag AnswerFlags(q): 1 true, 0 false. A statement with any other flag has no right choice
// and can only be revealed.

enum class TrueFalse { None, True, False };

TrueFalse RightChoice(int flag);
bool StatementRight(int flag, TrueFalse chosen);
