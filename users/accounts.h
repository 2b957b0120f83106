#pragma once
#include <QString>

// Start-up: the teacher's password from "Teacher.txt" in UsersFolder (empty when there is
// none) and the master password from the settings file. An empty one never matches.
void ReadTeacherPassword();
// Removes what saves cut short left in Users (temporary files such as "bob.txt.CfyQsm",
// which hold a scrambled password) once they are older than any save in progress could
// be; never a user file. Returns how many went.
int RemoveStaleSaves();

// BadName also when the name is "teacher" and the teacher's folder cannot be used here.
enum class LoginResult { LoginOk, NoSuchUser, WrongPassword, Unreadable, BadName };

// Checks a typed password against the file named by FileKey (the user's own, the
// teacher's or the master password) and loads that user: UserName and UserPassword as
// stored, WorkRecord slots 1..130; the exercise loaded before is not this user's, so its
// number is dropped. Reports every failure itself and leaves nobody logged in.
LoginResult ReadUserFile(const QString& typedPassword);
// Writes the current user's file, unless it is already written since the last exercise
// was loaded or nobody is logged in. A failed write tells the learner why and keeps
// everything in memory, still logged in, for the next save to carry.
void SaveUserFile();
// Keeps the better of the stored and the new score of the exercise loaded last, and
// writes the user file unless it was already written since that exercise was loaded.
void StoreBestScore();

// "OK" of the login dialog: the typed name trimmed, WorkRecord reset, ReadUserFile.
LoginResult LogIn(const QString& typedName, const QString& typedPassword);

enum class NewUserResult { Created, PasswordsDiffer, BadName, BadPassword, NameTaken, NotCreated };
// "OK" of the new-user dialog. A name of only spaces creates nobody (NotCreated, no
// message), as does a file that cannot be written (with its message). "teacher" is a
// BadName where the teacher's folder cannot be used.
NewUserResult CreateUser(const QString& typedName, const QString& password, const QString& reentered);

enum class PasswordChange { Changed, PresentWrong, NewDiffer, BadPassword };
// "OK" of the change-password dialog; the present password is the user's own even after
// a login with the teacher's or the master password.
PasswordChange ChangeUserPassword(const QString& present, const QString& password, const QString& reentered);

void LogOut();

// What a save that did not happen tells the learner: what was being saved, what went wrong
// in words (the CD-ROM text only for a read-only disk), and that the work waits in the
// program for the next save (a new user simply is not made).
struct SaveResult;
enum class SaveKind { Score, Password, NewUser };
QString SaveProblemMessage(const SaveResult& result, SaveKind kind, const QString& name,
                           const QString& folder);
