/*
 * Argon2id hashing through libsodium: HashPassword makes the string form, IsPasswordHash
 * recognises it by its prefix, and PasswordOpens verifies a hash or compares an older plain
 * password directly.
 */
#include "users/password_hash.h"

#include <sodium.h>

namespace {
// About a tenth of a second on a school computer, and little enough memory for an old one.
constexpr unsigned long long kOpsLimit = 2;
constexpr size_t kMemLimit = 19 * 1024 * 1024;
const QString kPrefix = QStringLiteral(crypto_pwhash_argon2id_STRPREFIX);

bool Ready() {
  // A function-local static, so sodium_init runs once; it returns 1 when already initialised,
  // hence the test for >= 0.
  static const bool ready = sodium_init() >= 0;
  return ready;
}
}  // namespace

bool IsPasswordHash(const QString& stored) {
  return stored.startsWith(kPrefix);
}

std::optional<QString> HashPassword(const QString& plain) {
  if (!Ready()) return std::nullopt;
  const QByteArray bytes = plain.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), kOpsLimit,
                            kMemLimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return std::nullopt;
  return QString::fromLatin1(out);
}

bool PasswordOpens(const QString& typed, const QString& stored) {
  if (typed.isEmpty() || stored.isEmpty()) return false;
  if (!IsPasswordHash(stored)) return typed == stored;
  const QByteArray hash = stored.toLatin1();
  // The hash string must fit, with its terminating zero, in crypto_pwhash_STRBYTES bytes; a longer
  // one is refused before verification.
  if (!Ready() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  const QByteArray bytes = typed.toUtf8();
  return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                  static_cast<unsigned long long>(bytes.size())) == 0;
}
