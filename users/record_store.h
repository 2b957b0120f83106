#pragma once
#include <QString>

#include "users/user_file.h"

// Saving one learner's record when other computers (or another program on this one) may
// save the same record at the same time: under the record's lock, the file is read as it
// is now, each score keeps the better of the file's and ours, our new password goes in
// only when we changed it, and the result replaces the file in one step. A file changed
// on disk is therefore never written over with older scores. A record that is not a plain
// file (a link, a pipe, a folder) or is far too large is left alone, as one that cannot be
// read. An older record's plain password is hashed as it is written, and what a save cut
// short left of this record (its temporary copies older than a minute) is swept away.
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
  UserFile written;    // Saved: what the file holds now
  QString problem;     // why, in words; Unreadable: "cannot be opened: ..." or "is damaged (...)"
  QString path;        // the record, or for Busy its lock
  int error = 0;       // Failed: the system's error number, when there was one
  bool stuck = false;  // Busy: the lock cannot be moved from this account, so waiting is no use
};
SaveResult SaveRecord(const RecordSave& save, const QString& filler);

// Mode of a new record: the folder's group may read and rewrite it when the folder is
// shared with a group; otherwise, and always for the teacher's, only its owner.
unsigned RecordMode(const QString& folder, bool isTeacher);

// Removes the temporary copies of one record (and of its lock) that a save cut short left:
// "<key>.txt.XXXXXX" in any case, plain files older than a minute. Returns how many went.
int RemoveLeftOversOf(const QString& folder, const QString& fileKey);
