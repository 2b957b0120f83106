#pragma once
// Deterministic damage to a data file, of the kinds an editor, a copy or a careless author
// does: flipped bits, a cut, a line doubled, dropped or swapped, a number made huge,
// negative or wordy, a stray quote or comma, NUL and 0x80..0x9F bytes, a very long line,
// other line ends. The readers' property tests feed the bundled course through it.
#include <QByteArray>
#include <QList>
#include <cctype>
#include <iterator>
#include <random>

inline QByteArray DamagedCopy(QByteArray b, std::mt19937& rng) {
  auto anywhere = [&] { return b.isEmpty() ? qsizetype(0) : static_cast<qsizetype>(rng() % (b.size() + 1)); };
  auto lines = [&] { return b.split('\n'); };
  switch (rng() % 12) {
    case 0:
      for (int i = 0, n = 1 + rng() % 4; i < n && !b.isEmpty(); ++i) {
        const qsizetype at = rng() % b.size();
        b[at] = static_cast<char>(b[at] ^ (1 << (rng() % 8)));
      }
      break;
    case 1:
      b.truncate(anywhere());
      break;
    case 2: {
      QList<QByteArray> l = lines();
      const qsizetype i = rng() % l.size();
      l.insert(i, l[i]);
      b = l.join('\n');
      break;
    }
    case 3: {
      QList<QByteArray> l = lines();
      l.removeAt(rng() % l.size());
      b = l.join('\n');
      break;
    }
    case 4: {
      QList<QByteArray> l = lines();
      std::swap(l[rng() % l.size()], l[rng() % l.size()]);
      b = l.join('\n');
      break;
    }
    case 5: {  // the k-th number, often the type or a count near the top
      static const char* const numbers[] = {"99999", "2147483648", "-1", "-32769", "32767", "0",
                                            "160",   "161",        "26", "+3",     "1e3",   "twelve"};
      const int k = rng() % 8;
      const char* replacement = numbers[rng() % std::size(numbers)];
      QByteArray out;
      int run = 0;
      for (qsizetype i = 0; i < b.size();) {
        if (!std::isdigit(static_cast<unsigned char>(b[i]))) {
          out += b[i++];
          continue;
        }
        qsizetype j = i;
        while (j < b.size() && std::isdigit(static_cast<unsigned char>(b[j]))) ++j;
        out += run++ == k ? QByteArray(replacement) : b.mid(i, j - i);
        i = j;
      }
      b = out;
      break;
    }
    case 6:
      b.insert(anywhere(), '"');
      break;
    case 7:
      b.insert(anywhere(), ',');
      break;
    case 8:
      b.insert(anywhere(), QByteArray(1, '\0'));
      break;
    case 9:
      b.insert(anywhere(), QByteArray(1, static_cast<char>(0x80 + rng() % 32)));
      break;
    case 10:
      b.insert(anywhere(), QByteArray(3000 + rng() % 3000, 'w'));
      break;
    case 11:
      b.replace("\r\n", rng() % 2 ? "\n" : "\r");
      break;
  }
  return b;
}
