#pragma once
#include <QString>

#include "users/user_file.h"

// Saving one learner's record when other computers (or another program on this one) may
// save the same record at the same time: under the record's lock, the file is read as it
// is now, each score keeps the better of the file's and ours, our new password goes in
// only when we changed it, and the result replaces the file in one step. A file changed
// on disk is therefore never written over with older scores.
struct RecordSave {
  QString folder;                // where the record lives, ends in '/'
  QString fileKey;               // the record's base name in small letters
  UserFile mine;                 // what this program holds
  bool passwordChanged = false;  // mine.Password replaces the file's
  bool creating = false;         // a new user: a file that is already there is not ours
  bool isTeacher = false;        // the teacher's record is kept from every other account
};

enum class SaveOutcome { Saved, Taken, Unreadable, Busy, Failed };
struct SaveResult {
  SaveOutcome outcome = SaveOutcome::Failed;
  UserFile written;  // Saved: what the file holds now
  QString problem;   // Unreadable, Busy, Failed: why, in words
};
SaveResult SaveRecord(const RecordSave& save, const QString& filler);

// Mode of a new record: the folder's group may read and rewrite it when the folder is
// shared with a group; otherwise, and always for the teacher's, only its owner.
unsigned RecordMode(const QString& folder, bool isTeacher);
