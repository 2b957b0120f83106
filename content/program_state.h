#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "content/catalog.h"

constexpr int kWorkRecordSlots = 131;  // 0..130; slot 0 is never shown or saved

// Who is logged in. The passwords are kept by the accounts (users/accounts.h), never here,
// where every window could read them.
struct LoginState {
  QString UserName;  // empty: nobody logged in
  QString FileKey;
  bool RecordSaved = false;
};

// What is truly program-wide: the folders, the catalogue, the menu entry chosen last, the
// login and its work record. An exercise's tables and score belong to its run (run_state.h).
struct ProgramState {
  QString ProgramFolder, ExercisesFolder, GraphicsFolder, NotesFolder, WordListsFolder, UsersFolder;
  QString TeacherFolder;  // the teacher's record, when kept apart from the learners'; else empty
  ExerciseCatalog Catalog;
  QString CurrentTitle;  // the caption of the menu entry chosen last; the text pages go by it
  LoginState Login;
  std::array<std::int16_t, kWorkRecordSlots> WorkRecord{};

  bool LoggedIn() const { return !Login.UserName.isEmpty(); }
};

ProgramState& State();

// Sets ProgramFolder (a separator is added when missing) and the five data folders.
void SetProgramFolder(const QString& folder);
// Start-up values of the login's record: every work-record slot never done, nothing saved.
void ResetWorkRecord();
