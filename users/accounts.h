#pragma once
#include <QString>
#include <functional>

struct RunScore;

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
// teacher's or the master password) and loads that user: UserName and the user's password
// as stored, WorkRecord slots 1..130. Reports every failure itself and leaves nobody logged
// in.
LoginResult ReadUserFile(const QString& typedPassword);
// Writes the current user's file, unless it is already written since the last exercise
// was loaded or nobody is logged in. A failed write tells the learner why and keeps
// everything in memory, still logged in, for the next save to carry.
void SaveUserFile();
// Keeps the better of the stored score of exercise `exerciseNumber` and the run's (its
// TotalScore or PageScore, by the number), and writes the user file unless it was already
// written since that exercise was loaded. Number 0 keeps nothing (slot 0 is never saved).
void StoreBestScore(int exerciseNumber, const RunScore& score);

// "OK" of the login dialog: the typed name trimmed, WorkRecord reset, ReadUserFile.
LoginResult LogIn(const QString& typedName, const QString& typedPassword);

enum class NewUserResult { Created, PasswordsDiffer, BadName, BadPassword, NameTaken, NotCreated };
// "OK" of the new-user dialog. A name of only spaces creates nobody (NotCreated, and the
// learner is asked to type a name), as does a file that cannot be written (with its message).
// "teacher" is a BadName where the teacher's folder cannot be used.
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

// Told whenever someone has logged in or been created: the exercise loaded before was done
// by someone else or by nobody, and is not the new user's to keep.
void SetNewLoginHandler(std::function<void()> handler);

// The passwords are held here and never handed out: a caller can only ask whether a text is
// one of them (a hash is checked as one; an empty text means that there is none).
enum class HeldPassword { User, Teacher, Master };
bool PasswordIs(HeldPassword which, const QString& text);

// Who may see the class: the teacher logged in sees it at once; nobody logged in must give
// the teacher's (or the master) password; a learner logged in never sees it.
enum class ClassAccess { Open, AskPassword, Refused };
ClassAccess ClassAccessNow();
bool OpensClass(const QString& typedPassword);
