#pragma once
#include <QString>
#include <optional>

// A password is kept as a salted, slow Argon2id hash in libsodium's string form
// ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"), so that a record that others can read
// gives nobody the password. Records of older versions hold the plain password (scrambled
// in the file); such a stored form still opens the account and is hashed at the next save.

// The stored form is a hash (not the plain password of an older record).
bool IsPasswordHash(const QString& stored);
// A new hash of a plain password; empty when it cannot be made (out of memory).
std::optional<QString> HashPassword(const QString& plain);
// The typed password opens the stored one (a hash, or an older record's plain password).
// An empty typed or stored password never opens anything.
bool PasswordOpens(const QString& typed, const QString& stored);
