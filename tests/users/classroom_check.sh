#!/usr/bin/env bash
# The classroom set-up of docs/settings.md, tried with real computer accounts: a teacher and
# two learners in a group, and one account outside it. Run by hand as root on a test machine
# (it adds the accounts and the group, and removes them again):
#   sudo tests/users/classroom_check.sh build/tests/record_tool
# The folders go under a temporary folder instead of /srv, and the settings into a program
# folder's Quorvane.ini instead of /etc, so that the computer's own set-up is left alone.
set -uo pipefail
tool=$(readlink -f "${1:?the record_tool program}")
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
[ "$(id -u)" = 0 ] || { echo "run as root"; exit 2; }

suffix=$$
group=qvclass$suffix teacher=qvteach$suffix pupil1=qvpupa$suffix pupil2=qvpupb$suffix outsider=qvout$suffix
base=$(mktemp -d /tmp/qv-classroom.XXXXXX)
chmod 0755 "$base"
failures=0
cleanup() {
  umount "$base/small" "$base/ro" 2>/dev/null
  for u in "$teacher" "$pupil1" "$pupil2" "$outsider"; do userdel "$u" 2>/dev/null; done
  groupdel "$group" 2>/dev/null
  rm -rf "$base"
}
trap cleanup EXIT
ok() { echo "ok:   $*"; }
bad() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() {  # expect 0|1 "what" command...  (0: must succeed, 1: must fail)
  local want=$1 what=$2; shift 2
  local out; out=$("$@" 2>&1); local rc=$?
  if { [ "$want" = 0 ] && [ $rc = 0 ]; } || { [ "$want" = 1 ] && [ $rc != 0 ]; }; then ok "$what"
  else bad "$what (status $rc)"; fi
  [ -n "$out" ] && sed 's/^/        /' <<<"$out"
}
as() { local who=$1; shift; runuser -u "$who" -- "$@"; }
# Every run of the program has a time limit: a hang fails the check instead of stopping it.
tool_as() { local who=$1; shift; as "$who" env HOME=/nonexistent timeout 30 "$tool" "$base/program" "$@"; }
says() {  # says "what" "expected text" command...  (the output must hold the text, in time)
  local what=$1 text=$2; shift 2
  local out; out=$("$@" 2>&1); local rc=$?
  if [ $rc = 124 ]; then bad "$what (did not end)"
  elif [ $rc -gt 1 ]; then bad "$what (status $rc)"
  elif grep -qF -- "$text" <<<"$out"; then ok "$what"
  else bad "$what (no \"$text\")"; fi
  sed 's/^/        /' <<<"$out"
}
first_line() { head -1 "$1" | tr -d '\r'; }

# Step 1: the group, the teacher and the learners in it; one account outside it.
groupadd "$group"
useradd -M -N -s /usr/sbin/nologin -G "$group" "$teacher"
useradd -M -N -s /usr/sbin/nologin -G "$group" "$pupil1"
useradd -M -N -s /usr/sbin/nologin -G "$group" "$pupil2"
useradd -M -N -s /usr/sbin/nologin "$outsider"
# Steps 2 and 3, as the docs write them.
mkdir -p "$base/srv/Users" "$base/srv/Teacher" "$base/program"
chown root:"$group" "$base/srv/Users"; chmod 2770 "$base/srv/Users"
chown "$teacher" "$base/srv/Teacher"; chmod 0700 "$base/srv/Teacher"
chmod 0755 "$base/srv"
cp "$tool" "$base/program/"
# Step 4.
printf '[Accounts]\nMasterPassword=\n\n[Folders]\nUsers=%s\nTeacher=%s\n' "$base/srv/Users" "$base/srv/Teacher" \
  > "$base/program/Quorvane.ini"
chmod 0644 "$base/program/Quorvane.ini"
users=$base/srv/Users

# Step 5: the teacher makes the teacher.
expect 0 "the teacher's account creates the teacher" tool_as "$teacher" create teacher chalk
[ -f "$base/srv/Teacher/teacher.txt" ] && ok "teacher.txt is in the teacher's folder" || bad "no teacher.txt"

# Learners and the teacher saving one learner's record from different accounts.
expect 0 "learner 1 creates Anna and saves slot 1" tool_as "$pupil1" create Anna rose
expect 0 "learner 1 saves Anna's slot 1" tool_as "$pupil1" store Anna rose 1 10
expect 0 "learner 2's account saves Anna's slot 2" tool_as "$pupil2" store Anna rose 2 20
expect 0 "the teacher opens Anna with the teacher's password and saves slot 3" tool_as "$teacher" store Anna chalk 3 30
expect 0 "learner 1 saves slot 4 into the file the teacher rewrote" tool_as "$pupil1" store Anna rose 4 40
scores=$(sed -n '3,6p' "$users/anna.txt" | tr -d '\r' | paste -sd' ')
[ "$scores" = "10 20 30 40" ] && ok "every score kept: $scores" || bad "scores of slots 1..4: $scores"
perm=$(stat -c '%a %G' "$users/anna.txt")
[ "$perm" = "660 $group" ] && ok "Anna's record is $perm" || bad "Anna's record is $perm"

# What a learner's account in the group can still do, and what it cannot.
expect 0 "learner 2 can read Anna's record (as the docs say)" as "$pupil2" head -c 0 "$users/anna.txt"
expect 1 "learner 2 cannot read the teacher's record" as "$pupil2" cat "$base/srv/Teacher/teacher.txt"
expect 1 "learner 2 cannot delete the teacher's record" as "$pupil2" rm -f "$base/srv/Teacher/teacher.txt"
as "$pupil2" cp "$users/anna.txt" "$users/forged.tmp"
expect 1 "learner 2 cannot put a file over the teacher's record" \
  as "$pupil2" mv -f "$users/forged.tmp" "$base/srv/Teacher/teacher.txt"
expect 1 "learner 2 cannot make a teacher of its own" tool_as "$pupil2" create Teacher forged
says "... and is told why" "can be created and opened only in the teacher's own computer account" \
  tool_as "$pupil2" create Teacher forged
expect 0 "learner 2 can put a teacher.txt among the learners' records" tool_as "$pupil2" create Bob forged
as "$pupil2" cp "$users/bob.txt" "$users/teacher.txt"
expect 1 "... but its password opens nobody, for learner 2" tool_as "$pupil2" store Anna forged 5 1
expect 1 "... nor for the teacher" tool_as "$teacher" store Anna forged 5 1
expect 1 "in a learner's account the teacher's password opens nothing" tool_as "$pupil1" store Anna chalk 5 1
expect 0 "the teacher's record is whole and still the teacher's" \
  bash -c "[ \$(grep -c . '$base/srv/Teacher/teacher.txt') = 132 ] && [ \$(stat -c %U '$base/srv/Teacher/teacher.txt') = $teacher ]"

# Outside the group: nothing.
expect 1 "an account outside the group cannot read Anna's record" as "$outsider" cat "$users/anna.txt"
expect 1 "an account outside the group cannot list the folder" as "$outsider" ls "$users"
expect 1 "... and the program says it has no permission" tool_as "$outsider" store Anna rose 6 1
notice=$(tool_as "$outsider" store Anna rose 6 1)
grep -q "no permission" <<<"$notice" && ok "the notice names the cause" || bad "the notice does not say 'no permission'"

# Passwords: hashes only, and an older record's scrambled line is replaced at its next save.
line=$(first_line "$users/anna.txt")
[[ $line == '"$argon2id$'* ]] && ok "Anna's password is kept as a hash" || bad "Anna's password line: $line"
line=$(first_line "$base/srv/Teacher/teacher.txt")
[[ $line == '"$argon2id$'* ]] && ok "the teacher's password is kept as a hash" || bad "the teacher's password line: $line"
install -o "$pupil1" -g "$group" -m 0660 "$fixtures/anna.txt" "$users/olga.txt"
old=$(first_line "$users/olga.txt")
expect 0 "an older record opens with its password and is saved by another learner's account" \
  tool_as "$pupil2" store Olga Rose12 2 9
line=$(first_line "$users/olga.txt")
[[ $line == '"$argon2id$'* ]] && ! grep -qF "$old" "$users/olga.txt" && ok "... and now holds a hash" \
  || bad "the older record's line after its save: $line"
expect 0 "... which opens with the same password" tool_as "$pupil1" login Olga Rose12
says "... and no other" "Incorrect password" tool_as "$pupil1" login Olga rose12

# What a learner's account may put in the shared folder in place of a record.
teacher_sum=$(sha256sum < "$base/srv/Teacher/teacher.txt")
teacher_hash=$(first_line "$base/srv/Teacher/teacher.txt")
expect 0 "learner 2 creates Cara" tool_as "$pupil2" create Cara pear
as "$pupil2" ln -sf "$base/srv/Teacher/teacher.txt" "$users/cara.txt"
says "Cara's record made a link to the teacher's: the teacher's own account is told, not let in" \
  "cannot be opened: it is a link to another file" tool_as "$teacher" store Cara chalk 1 1
[ "$(sha256sum < "$base/srv/Teacher/teacher.txt")" = "$teacher_sum" ] && [ -L "$users/cara.txt" ] \
  && ok "... the teacher's record is untouched and the link still a link" || bad "the link or the teacher's record changed"
grep -rlF -- "$teacher_hash" "$users" >/dev/null && bad "the teacher's password line is among the learners' records" \
  || ok "... and the teacher's password line is nowhere among the learners' records"
as "$pupil2" ln -sf /dev/zero "$users/dora.txt"
says "a record linked to /dev/zero: a message, no crash" "cannot be opened: it is a link to another file" \
  tool_as "$pupil1" login Dora pear
as "$pupil2" mkfifo -m 0660 "$users/eve.txt"
says "a named pipe for a record: a message, no hang" "cannot be opened: it is not a plain file" \
  tool_as "$pupil1" login Eve pear
as "$pupil2" mkdir -m 0700 "$users/finn.txt"
says "a folder for a record: a message" "cannot be opened: it is a folder" tool_as "$pupil1" login Finn pear
as "$pupil2" bash -c "head -c 10485760 /dev/zero | tr '\\0' 7 > '$users/gus.txt'"
says "a 10 MB record: a message" "cannot be opened: it is larger than 64 KB" tool_as "$pupil1" login Gus pear
says "the class window lists them all as unread and reads the rest" "unread: eve.txt: cannot be opened: it is not a plain file" \
  tool_as "$teacher" class
tool_as "$teacher" class | grep -q "^read: anna.txt" && ok "... Anna's record among those read" || bad "the class window lost Anna"
as "$pupil2" rm -rf "$users/cara.txt" "$users/dora.txt" "$users/eve.txt" "$users/finn.txt" "$users/gus.txt"

# Locks a learner's account may leave or put there.
as "$pupil2" mkdir -m 0700 "$users/anna.txt.lock"
as "$pupil2" touch "$users/anna.txt.lock/inside"
says "a lock that is a folder: busy at once, and which file to delete" "is left over and this computer account cannot remove it" \
  tool_as "$pupil1" store Anna rose 7 1
as "$pupil2" rm -rf "$users/anna.txt.lock"
ended_lock() {  # a lock of a program of learner 2's account that has ended
  as "$pupil2" bash -c "echo \"\$(hostname | tr ' ' _) \$\$ 1.0 1\" > '$users/anna.txt.lock'"
}
ended_lock
expect 0 "a lock of an ended program of another account is taken over at once" tool_as "$pupil1" store Anna rose 7 2
[ -e "$users/anna.txt.lock" ] && bad "... but the lock is still there" || ok "... and gone afterwards"
chmod 3770 "$users"
ended_lock
says "in a folder with the sticky bit it cannot be: busy at once, saying which file" \
  "is left over and this computer account cannot remove it" tool_as "$pupil1" store Anna rose 7 3
chmod 2770 "$users"
as "$pupil2" rm -f "$users/anna.txt.lock"

# What a killed save left: swept by the next save of that learner once a minute old.
as "$pupil2" bash -c "cp '$users/anna.txt' '$users/anna.txt.Ab12Cd' && touch -d '2 minutes ago' '$users/anna.txt.Ab12Cd'"
as "$pupil2" bash -c "cp '$users/anna.txt' '$users/anna.txt.Yz98Xw'"
as "$pupil2" bash -c "cp '$users/bob.txt' '$users/bob.txt.Ab12Cd' && touch -d '2 minutes ago' '$users/bob.txt.Ab12Cd'"
expect 0 "learner 1 saves Anna" tool_as "$pupil1" store Anna rose 8 1
[ ! -e "$users/anna.txt.Ab12Cd" ] && [ -e "$users/anna.txt.Yz98Xw" ] && [ -e "$users/bob.txt.Ab12Cd" ] \
  && ok "... which sweeps Anna's old copy only" || bad "the sweep: $(ls "$users" | paste -sd' ')"
as "$pupil2" rm -f "$users/anna.txt.Yz98Xw" "$users/bob.txt.Ab12Cd"

# A full disk and a read-only one (where this machine lets root mount).
mkdir -p "$base/small" "$base/ro"
if mount -t tmpfs -o size=64k,mode=2770,gid="$(getent group "$group" | cut -d: -f3)" qvsmall "$base/small" 2>/dev/null; then
  printf '[Folders]\nUsers=%s\n' "$base/small" > "$base/program/Quorvane.ini"
  expect 0 "a learner is made on a small disk" tool_as "$pupil1" create Hal pear
  head -c 200000 /dev/zero > "$base/small/filler" 2>/dev/null
  says "the disk full: said so, and the learner stays" "there is no space left on the disk that holds the records" \
    tool_as "$pupil1" store Hal pear 1 5
  umount "$base/small"
  mount --bind "$users" "$base/ro" && mount -o remount,ro,bind "$base/ro"
  printf '[Folders]\nUsers=%s\n' "$base/ro" > "$base/program/Quorvane.ini"
  says "a read-only disk: the CD-ROM message" "Cannot write to CD-ROM." tool_as "$pupil1" store Anna rose 9 1
  umount "$base/ro"
else
  echo "skipped: a full and a read-only disk (this machine does not let root mount)"
fi

echo
[ $failures = 0 ] && echo "classroom set-up: all checks passed" || echo "classroom set-up: $failures checks failed"
exit $((failures > 0))
