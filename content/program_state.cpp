/*
 * Holds the one program-wide state, made on the first State() call, and sets its folder paths and
 * clears its work record.
 */
#include "content/program_state.h"

ProgramState& State() {
  static ProgramState state;
  return state;
}

void SetProgramFolder(const QString& folder) {
  ProgramState& s = State();
  // "C:/Quiz" and "C:/Quiz/" both become "C:/Quiz/", so each data folder below joins on with one
  // separator.
  s.ProgramFolder = folder.endsWith(u'/') ? folder : folder + u'/';
  s.ExercisesFolder = s.ProgramFolder + QStringLiteral("Exercises/");
  s.GraphicsFolder = s.ProgramFolder + QStringLiteral("Graphics/");
  s.NotesFolder = s.ProgramFolder + QStringLiteral("Notes/");
  s.WordListsFolder = s.ProgramFolder + QStringLiteral("Word_lists/");
  s.UsersFolder = s.ProgramFolder + QStringLiteral("Users/");
  s.TeacherFolder.clear();
}

void ResetWorkRecord() {
  ProgramState& s = State();
  s.WorkRecord.fill(-1);
  s.Login.RecordSaved = false;
}
