#include "users/accounts.h"

#include "content/program_state.h"

void ReadTeacherPassword() { State().Login.TeacherPassword.clear(); }

void StoreBestScore() {}
