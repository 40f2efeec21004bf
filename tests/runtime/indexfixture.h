// What the indexed file tests share: key kinds with an order-preserving
// encoding of small integers, a file of three keys in a scratch
// directory, and the status of the last operation.
#ifndef INDEXFIXTURE_H
#define INDEXFIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "bufferedhandle.h"
#include "cobolfile.h"
#include "sidi.h"
#include "temp_dir.h"

// A key type and length, with the range of the values the tests use.
struct KeyKind {
  char const* name;
  int type;
  int length;
  unsigned word;
  long long lo, hi;
};

// Test names and failures show the kind by its name.
inline void PrintTo(KeyKind const& kind, std::ostream* out) { *out << kind.name; }

inline std::vector<KeyKind> allKeyKinds() {
  return {
      {"char1", keyChar, 1, 0, 0, 255},
      {"char10", keyChar, 10, 0, 0, 1999},
      {"char255", keyChar, 255, 0, 0, 399},
      {"signedBinary4", keySignedBinary, 4, cobFlag(9, 0, cobSigned), -1000, 999},
      {"signedBinary8", keySignedBinary, 8, cobFlag(18, 0, cobSigned), -1000, 999},
      {"unsignedBinary2", keyUnsignedBinary, 2, cobFlag(4, 0, 0), 0, 1999},
      {"packed", keyPacked, 3, cobFlag(5, 0, cobSigned), -1000, 999},
      {"zoned", keyZoned, 5, cobFlag(5, 0, cobSigned), -1000, 999},
  };
}

// The bytes of value as a key of that kind; equal values give equal
// bytes, and the key order is the order of the values.
inline std::string encodeKey(KeyKind const& kind, long long value) {
  std::string bytes(static_cast<size_t>(kind.length), '\0');
  unsigned char* p = reinterpret_cast<unsigned char*>(bytes.data());
  auto bigEndianTail = [&](char fill) {
    std::memset(p, fill, static_cast<size_t>(kind.length));
    for (int i = 0; i < 4; ++i) p[kind.length - 1 - i] = static_cast<unsigned char>(value >> 8 * i);
  };
  switch (kind.type) {
    case keyChar:
      if (kind.length == 1)
        p[0] = static_cast<unsigned char>(value);
      else
        bigEndianTail(kind.length == 10 ? '\xff' : 'x');
      break;
    case keySignedBinary:
    case keyUnsignedBinary:
      std::memcpy(p, &value, static_cast<size_t>(kind.length));  // little-endian host
      break;
    case keyPacked:
      cblException = 0;
      SIDI(value).move(reinterpret_cast<CobPchar*>(p), static_cast<int>(kind.word), 0);
      break;
    case keyZoned:
      cblException = 0;
      SIDI(value).move(reinterpret_cast<CobZchar*>(p), static_cast<int>(kind.word), 0);
      break;
  }
  return bytes;
}

inline long long decodeKey(KeyKind const& kind, unsigned char const* p) {
  switch (kind.type) {
    case keyChar: {
      if (kind.length == 1) return p[0];
      long long value = 0;
      for (int i = 4; i >= 1; --i) value = value << 8 | p[kind.length - i];
      return value;
    }
    case keySignedBinary: {
      long long value = 0;
      std::memcpy(&value, p, static_cast<size_t>(kind.length));
      int unused = 64 - 8 * kind.length;
      return unused ? static_cast<long long>(static_cast<unsigned long long>(value) << unused) >> unused : value;
    }
    case keyUnsignedBinary: {
      unsigned long long value = 0;
      std::memcpy(&value, p, static_cast<size_t>(kind.length));
      return static_cast<long long>(value);
    }
    case keyPacked: return integer(SIDI(reinterpret_cast<CobPchar const*>(p), static_cast<int>(kind.word)));
    default: return integer(SIDI(reinterpret_cast<CobZchar const*>(p), static_cast<int>(kind.word)));
  }
}

class IndexFixture : public ::testing::Test {
 protected:
  void SetUp() override { name_ = dir_ / "master"; }

  static std::string status() { return std::string(CobolFile::mLastStatus, 2); }
  // "status/class", so one comparison shows both in a failure.
  static std::string outcome() { return status() + "/" + std::to_string(CobolFile::getException()); }

  // The prime key at 0, a unique alternate key after it and an alternate
  // key with duplicates after that, all of one kind; 8 bytes follow.
  void useThreeKeys(KeyKind const& kind) {
    kind_ = kind;
    recordSize_ = 3 * kind.length + 8;
    keys_ = IndexedKeys();
    keys_.count = 3;
    for (int k = 0; k < 3; ++k)
      keys_.keys[k] = IndexedKey{k * kind.length, kind.length, kind.type, kind.word, k == 2};
  }

  unsigned keyOffset(int k) const { return static_cast<unsigned>(keys_.keys[k].offset); }

  void openFile(CobolFile& file, int mode, bool optional = false, int access = CobolFile::accessDynamic) {
    file.open(CobolSelect(name_.c_str(), CobolFile::organizationIndexed, access, recordSize_, optional), mode,
              CobolFile::sharingAll, &keys_);
  }

  // The record of three key values and a payload, cut to length.
  std::string recordBytes(KeyKind const& kind, long long const keys[3], std::string const& payload,
                          int length) const {
    std::string record;
    for (int k = 0; k < 3; ++k) record += encodeKey(kind, keys[k]);
    record += payload;
    record.resize(static_cast<size_t>(recordSize_), '\0');
    record.resize(static_cast<size_t>(length));
    return record;
  }

  static long long primeOf(KeyKind const& kind, std::string const& record) {
    return decodeKey(kind, reinterpret_cast<unsigned char const*>(record.data()));
  }

  static int stepsFor(KeyKind const& kind) { return kind.length == 255 ? 1500 : 2400; }

  // The files as the handles of this process would leave them at CLOSE:
  // the index pages a writer holds are written first.
  std::string indexBytes() const {
    BufferedHandle::writeAllHeld();
    return dir_.read("master.index");
  }
  std::string dataBytes() const {
    BufferedHandle::writeAllHeld();
    return dir_.read("master.data");
  }

  TempDir dir_;
  std::string name_;
  KeyKind kind_{};
  IndexedKeys keys_{};
  int recordSize_ = 0;
};

#endif
