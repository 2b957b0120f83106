/*
 * Drives the three account dialogs and the user menu through keys and clicks, against a fresh
 * program folder per test that holds Anna's record (password "rose") and a master password read
 * from the settings file. Each slot opens a dialog, fills it with Type and Enter, and checks
 * focus, whether "OK" is enabled, the recorder's messages and beeps, and the login state or record
 * files afterwards. Timers are manual, so each Open is followed by AdvanceTimers(20). Modal
 * dialogs started by RunUserCommand are driven by WhenModal callbacks, which must be queued before
 * the command blocks.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/menu_window.h"
#include "app/user_commands_window.h"
#include "content/fields.h"
#include "content/program_state.h"
#include "support/test_support.h"
#include "ui/frame_widget.h"
#include "ui/timer.h"
#include "users/accounts.h"
#include "users/change_password_dialog.h"
#include "users/get_name_dialog.h"
#include "users/new_user_form_dialog.h"
#include "users/password_hash.h"
#include "users/user_file.h"

namespace {
void Enter(QLineEdit* field) {
  QTest::keyClick(field, Qt::Key_Return);
}

// Clears first, so the field ends up holding only the typed text and not what an earlier step left
// there.
void Type(QLineEdit* field, const QString& text) {
  field->clear();
  QTest::keyClicks(field, text);
}

// Runs f inside the next modal loop; the dialog is cancelled afterwards if f left it open.
void WhenModal(UserDialog* dialog, std::function<void()> f) {
  // A zero-delay timer fires only once an event loop runs, and here that is the modal loop the
  // next command starts. Using the dialog as the context object drops the call if the dialog is
  // destroyed first.
  QTimer::singleShot(0, dialog, [dialog, f] {
    AdvanceTimers(20);
    f();
    if (dialog->isVisible()) dialog->Cancel();
  });
}

QString UserCaption() {
  // Menu texts treat "&" as a mnemonic marker, so a name containing "&" shows doubled here.
  return TheMenu()->Entry("MenuLevel1_9")->text();
}

// One character per entry MenuUser_0 to MenuUser_3, for example "1000" when logged out (only
// logging in) and "0111" when logged in.
QString EnabledUserEntries() {
  QString s;
  for (int i = 0; i < 4; ++i) s += MenuEnabled(QStringLiteral("MenuUser_%1").arg(i)) ? '1' : '0';
  return s;
}
}  // namespace

class LoginDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Set once for the whole run, so dialog timers move only when a test calls AdvanceTimers.
  void initTestCase() { UseManualTimers(true); }

  void init() {
    folder = std::make_unique<TempProgramFolder>();
    folder->activate();
    ResetWorkRecord();
    State().Login = LoginState{};
    UserFile anna;
    anna.Password = "rose";
    anna.Name = "Anna";
    folder->write("Users/anna.txt", UserFileBytes(anna, DrawFiller()));
    // The master password opens any record, which changePasswordAsksForTheOwnPassword relies on
    // when it logs Anna in with it.
    folder->write("Quorvane.ini", "[Accounts]\r\nMasterPassword=quillfen\r\n");  // as shipped
    ReadTeacherPassword();
    menu = std::make_unique<MainMenuWindow>();
    // Created after the menu, so anything the menu reports while being built is not counted in
    // messages or beeps.
    rec = std::make_unique<MessageRecorder>();
  }

  void cleanup() {
    // Released in the reverse order of init, so the folder outlives the menu and recorder.
    rec.reset();
    menu.reset();
    folder.reset();
  }

  // "OK" follows the fields; Enter moves on from a filled field and beeps on an empty one.
  void okAndEnterFollowTheFields() {
    const QList<UserDialog*> dialogs = {GetNameForm(), NewUserForm(), ChangePasswordForm()};
    for (UserDialog* d : dialogs) {
      const QString name = d->objectName();
      d->Open();
      AdvanceTimers(20);
      // The test takes findChildren's order as the order in which Enter moves through the fields.
      const QList<QLineEdit*> fields = d->findChildren<QLineEdit*>();
      QVERIFY2(fields.size() >= 2, qPrintable(name));
      for (QLineEdit* f : fields) f->clear();
      QVERIFY2(!d->Command1->isEnabled(), qPrintable(name));

      fields[0]->setFocus();
      const int beeps = rec->beeps;
      Enter(fields[0]);
      // An empty field gets exactly one beep and keeps the focus.
      QCOMPARE(rec->beeps, beeps + 1);
      QCOMPARE(d->focusWidget(), fields[0]);
      for (qsizetype i = 0; i < fields.size(); ++i) {
        QVERIFY2(!d->Command1->isEnabled(), qPrintable(name));
        QTest::keyClicks(fields[i], "x");
        if (i + 1 < fields.size()) {
          Enter(fields[i]);
          QCOMPARE(d->focusWidget(), fields[i + 1]);
          QCOMPARE(fields[i]->text(), QString("x"));  // Enter inserts nothing
        }
      }
      QVERIFY2(d->Command1->isEnabled(), qPrintable(name));
      fields[0]->clear();
      QVERIFY2(!d->Command1->isEnabled(), qPrintable(name));
      QCOMPARE(rec->messages.size(), 0);
      d->Cancel();
      QVERIFY(!d->isVisible());
      // Cancel empties every field, so the next Open starts blank.
      for (QLineEdit* f : fields) QVERIFY2(f->text().isEmpty(), qPrintable(name));
    }
  }

  void getNameRunsOkFromTheLastFieldAndKeepsWhatCanBeRetyped() {
    GetNameDialog* d = GetNameForm();
    d->Open();
    AdvanceTimers(20);
    // Enter in the filled password field runs "OK" although the empty name keeps it disabled.
    Type(d->Text2, "rose");
    QVERIFY(!d->Command1->isEnabled());
    // With the name empty, the attempt fails as an unknown user. Only the password is cleared, and
    // focus returns to the name.
    Enter(d->Text2);
    QCOMPARE(rec->last(), QString("\r\nUser doesn't exist."));
    QVERIFY(d->Text2->text().isEmpty());
    QCOMPARE(d->focusWidget(), d->Text1);
    QVERIFY(d->isVisible());

    Type(d->Text1, " anna ");
    Type(d->Text2, "Rose");
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    // " anna " with the wrong case in the password gets as far as the password check. The name is
    // kept while the password is cleared, so "OK" is disabled again.
    QCOMPARE(rec->last(), QString("Incorrect password"));
    QCOMPARE(d->Text1->text(), QString(" anna "));
    QVERIFY(d->Text2->text().isEmpty());
    QCOMPARE(d->focusWidget(), d->Text2);
    QVERIFY(!d->Command1->isEnabled());
    // Each of the two failed attempts so far accounts for one beep.
    QCOMPARE(rec->beeps, 2);

    Type(d->Text2, "rose");
    Enter(d->Text2);
    QVERIFY(!d->isVisible());
    // The stored name comes from the record, not the typed " anna ".
    QCOMPARE(State().Login.UserName, QString("Anna"));
    QVERIFY(d->Text1->text().isEmpty() && d->Text2->text().isEmpty());
  }

  void newUserFormReportsAndClearsAsItShould() {
    NewUserFormDialog* d = NewUserForm();
    Type(d->Text1, "Kim");
    State().Login.RecordSaved = true;
    d->Open();
    AdvanceTimers(20);
    // Open resets RecordSaved, which was set to true just before.
    QVERIFY(!State().Login.RecordSaved);
    QCOMPARE(d->focusWidget(), d->Text2);  // the name came from the login dialog

    Type(d->Text2, "pw");
    Type(d->Text3, "pW");
    Enter(d->Text3);
    QCOMPARE(rec->last(), QString("Passwords don't match"));
    QCOMPARE(d->Text1->text() + d->Text2->text() + d->Text3->text(), QString("KimpwpW"));

    Type(d->Text1, "ANNA");
    Type(d->Text3, "pw");
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    // "ANNA" collides with anna.txt despite the case. All three fields are emptied, not just the
    // name.
    QCOMPARE(rec->last(), QString("User name already in use"));
    QVERIFY(d->Text1->text().isEmpty() && d->Text2->text().isEmpty() && d->Text3->text().isEmpty());
    QVERIFY(d->isVisible());

    Type(d->Text1, "a/b");
    Type(d->Text2, "pw");
    Type(d->Text3, "pw");
    Enter(d->Text3);
    QVERIFY(rec->last().startsWith("A user name cannot hold"));
    QCOMPARE(d->Text1->text(), QString("a/b"));
    // The rejected name creates no file, not even one in a subfolder.
    QVERIFY(!QFile::exists(folder->path() + "Users/a/b.txt"));

    Type(d->Text1, "Kim");
    // The passwords still hold "pw" from the previous attempt, so only the name needed retyping.
    Enter(d->Text3);
    QVERIFY(!d->isVisible());
    QCOMPARE(State().Login.UserName, QString("Kim"));
    QVERIFY(QFile::exists(folder->path() + "Users/kim.txt"));
    // One beep per rejected attempt: mismatch, name in use, bad characters.
    QCOMPARE(rec->beeps, 3);
  }

  void changePasswordAsksForTheOwnPassword() {
    // Logging in with the master password succeeds, yet the dialog below still wants Anna's own
    // password.
    QCOMPARE(LogIn("Anna", "quillfen"), LoginResult::LoginOk);
    ChangePasswordDialog* d = ChangePasswordForm();
    d->Open();
    AdvanceTimers(20);
    QCOMPARE(d->focusWidget(), d->Text1);

    Type(d->Text1, "quillfen");
    Type(d->Text2, "lily");
    Type(d->Text3, "lily");
    Enter(d->Text3);
    QCOMPARE(rec->last(), QString("Present password incorrect"));
    // All three go: a new password typed again must not land after a hidden one.
    QVERIFY(d->Text1->text().isEmpty() && d->Text2->text().isEmpty() && d->Text3->text().isEmpty());
    QCOMPARE(d->focusWidget(), d->Text1);

    Type(d->Text1, "rose");
    Type(d->Text2, "lily");
    Type(d->Text3, "lilly");
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(rec->last(), QString("New passwords don't match"));
    QCOMPARE(d->Text1->text(), QString("rose"));
    // On a mismatch only the two new passwords are cleared, and focus goes to the first of them.
    QVERIFY(d->Text2->text().isEmpty() && d->Text3->text().isEmpty());
    QCOMPARE(d->focusWidget(), d->Text2);

    Type(d->Text2, "lily");
    Type(d->Text3, "lily");
    Enter(d->Text3);
    QVERIFY(!d->isVisible());
    QByteArray bytes;
    QVERIFY(ReadFileBytes(folder->path() + "Users/anna.txt", &bytes));
    // Reads the password back from the saved file, so this checks the record itself and not just
    // the held state.
    QVERIFY(PasswordOpens("lily", PasswordOfUserFile(bytes).value_or(QString())));
    // Only the two failures report anything; the successful change adds no message.
    QCOMPARE(rec->messages.size(), 2);
  }

  // Enter on a focused button presses it, as Space does, in every dialog.
  void enterPressesTheFocusedButton() {
    QCOMPARE(LogIn("Anna", "rose"), LoginResult::LoginOk);
    GetNameDialog* getName = GetNameForm();
    NewUserFormDialog* newUser = NewUserForm();
    ChangePasswordDialog* change = ChangePasswordForm();
    const struct {
      UserDialog* dialog;
      QPushButton* button;
      bool wantNewUser;
    } cases[] = {
        {getName, getName->Command2, true},  // "New User"
        {getName, getName->Command3, false},
        {newUser, newUser->Command2, false},
        {change, change->Command2, false},
    };
    // Order matters: the second case reopens the name dialog and its Command3 resets WantNewUser
    // to false. The last two cases never touch that dialog, so the flag stays false.
    for (const auto& c : cases) {
      c.dialog->Open();
      AdvanceTimers(20);
      c.button->setFocus();
      QTest::keyClick(c.button, Qt::Key_Return);
      QVERIFY2(!c.dialog->isVisible(), qPrintable(c.button->text()));
      QCOMPARE(getName->WantNewUser, c.wantNewUser);
    }

    change->Open();
    AdvanceTimers(20);
    Type(change->Text1, "rose");
    Type(change->Text2, "lily");
    Type(change->Text3, "lily");
    change->Command1->setFocus();
    QTest::keyClick(change->Command1, Qt::Key_Return);
    QVERIFY(!change->isVisible());
    // The held user password follows the change without the user logging in again.
    QVERIFY(PasswordIs(HeldPassword::User, "lily"));
    QVERIFY(rec->messages.isEmpty());
  }

  void userMenuLogsInOutAndCreatesUsers() {
    QCOMPARE(EnabledUserEntries(), QString("1000"));
    GetNameDialog* getName = GetNameForm();
    // Queued before RunUserCommand(0), because that call does not return until the modal name
    // dialog closes.
    WhenModal(getName, [getName] {
      QVERIFY(getName->isModal());
      Type(getName->Text1, "anna");
      Type(getName->Text2, "rose");
      QTest::mouseClick(getName->Command1, Qt::LeftButton);
    });
    RunUserCommand(0);
    QCOMPARE(UserCaption(), QString("Anna"));
    QCOMPARE(EnabledUserEntries(), QString("0111"));

    RunUserCommand(2);
    QVERIFY(ChangePasswordForm()->isVisible());
    // Unlike the login dialog, password changing is opened non-modal, so it can be cancelled
    // directly.
    QVERIFY(!ChangePasswordForm()->isModal());
    ChangePasswordForm()->Cancel();

    RunUserCommand(1);
    QCOMPARE(State().CurrentTitle, QString("Work record"));

    RunUserCommand(3);
    QVERIFY(!State().LoggedIn());
    // Logging out also clears the held user password.
    QVERIFY(PasswordIs(HeldPassword::User, QString()));
    QCOMPARE(UserCaption(), QString("User"));
    QCOMPARE(EnabledUserEntries(), QString("1000"));

    // "New User", then "Cancel": nobody, and the caption stays "User".
    NewUserFormDialog* newUser = NewUserForm();
    WhenModal(getName, [getName, newUser] {
      Type(getName->Text1, "someone");
      QTest::mouseClick(getName->Command2, Qt::LeftButton);
      // Queued after the click, so it runs in the next modal loop, that of the new-user form that
      // "New User" leads to.
      WhenModal(newUser, [newUser] { QTest::mouseClick(newUser->Command2, Qt::LeftButton); });
    });
    RunUserCommand(0);
    QVERIFY(!State().LoggedIn());
    QCOMPARE(UserCaption(), QString("User"));
    QCOMPARE(EnabledUserEntries(), QString("1000"));

    WhenModal(getName, [getName, newUser] {
      QTest::mouseClick(getName->Command2, Qt::LeftButton);
      WhenModal(newUser, [newUser] {
        // No name was typed in the login dialog, so focus starts at the name field.
        QCOMPARE(newUser->focusWidget(), newUser->Text1);
        Type(newUser->Text1, "Tom & Jo");
        Type(newUser->Text2, "pw");
        Type(newUser->Text3, "pw");
        Enter(newUser->Text3);
      });
    });
    RunUserCommand(0);
    QCOMPARE(State().Login.UserName, QString("Tom & Jo"));
    QCOMPARE(UserCaption(), QString("Tom && Jo"));
    QCOMPARE(EnabledUserEntries(), QString("0111"));
    // The record's file name is the lower-cased user name, with its spaces and "&" kept.
    QVERIFY(QFile::exists(folder->path() + "Users/tom & jo.txt"));
    // The only notice: the new user's work record, opened above, has nothing in it yet.
    QCOMPARE(rec->messages, QStringList{"Nothing to show"});
  }

 private:
  std::unique_ptr<TempProgramFolder> folder;
  // Held by unique_ptr so that init can build a fresh menu, folder and recorder for each test
  // slot.
  std::unique_ptr<MainMenuWindow> menu;
  std::unique_ptr<MessageRecorder> rec;
};

// QtTest's main creates the application and runs every private slot, calling init and cleanup
// around each one.
QTEST_MAIN(LoginDialogsTest)
#include "login_dialogs_qtest.moc"
