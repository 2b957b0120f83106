#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "content/catalog.h"
#include "content/exercise_file.h"

constexpr int kWorkRecordSlots = 131;  // 0..130; slot 0 is never shown or saved

struct LoginState {
  QString UserName;  // empty: nobody logged in
  QString FileKey;
  QString UserPassword;
  QString TeacherPassword;
  QString MasterPassword;  // from the settings file; empty: switched off
  // The password as the user file held it when last read or written: a UserPassword that
  // differs from it is a change made here, which a save carries into the file.
  QString PasswordOnDisk;
  bool RecordSaved = false;
};

// What lives for the whole run and every window reads: the folders, the catalogue, the
// exercise loaded last, the login and the running exercise's two score counters.
struct ProgramState {
  QString ProgramFolder, ExercisesFolder, GraphicsFolder, NotesFolder, WordListsFolder, UsersFolder;
  QString TeacherFolder;  // the teacher's record, when kept apart from the learners'; else empty
  ExerciseCatalog Catalog;
  QString CurrentTitle;
  int CurrentExerciseNumber = 0;
  ExerciseFile Exercise;
  LoginState Login;
  std::array<std::int16_t, kWorkRecordSlots> WorkRecord{};
  std::int16_t PageScore = 0;
  std::int16_t TotalScore = 0;

  bool LoggedIn() const { return !Login.UserName.isEmpty(); }
};

ProgramState& State();

// Sets ProgramFolder (a separator is added when missing) and the five data folders.
void SetProgramFolder(const QString& folder);
// Start-of-run values: every work-record slot never done, no exercise loaded.
void ResetRunState();
