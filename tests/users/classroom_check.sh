#!/usr/bin/env bash
# The classroom set-up of docs/settings.md, tried with real computer accounts: a teacher and
# two learners in a group, and one account outside it. Run by hand as root on a test machine
# (it adds the accounts and the group, and removes them again):
#   sudo tests/users/classroom_check.sh build/tests/record_tool
# The folders go under a temporary folder instead of /srv, and the settings into a program
# folder's Quorvane.ini instead of /etc, so that the computer's own set-up is left alone.
set -uo pipefail
tool=$(readlink -f "${1:?the record_tool program}")
[ "$(id -u)" = 0 ] || { echo "run as root"; exit 2; }

suffix=$$
group=qvclass$suffix teacher=qvteach$suffix pupil1=qvpupa$suffix pupil2=qvpupb$suffix outsider=qvout$suffix
base=$(mktemp -d /tmp/qv-classroom.XXXXXX)
chmod 0755 "$base"
failures=0
cleanup() {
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
tool_as() { local who=$1; shift; as "$who" env HOME=/nonexistent "$tool" "$base/program" "$@"; }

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

echo
[ $failures = 0 ] && echo "classroom set-up: all checks passed" || echo "classroom set-up: $failures checks failed"
exit $((failures > 0))
