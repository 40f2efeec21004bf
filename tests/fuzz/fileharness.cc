#include "fileharness.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "fieldtypes.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "scratchdirectory.h"

namespace {

using F = CobolFile;

constexpr int recordSize = fuzzRecordSize;
constexpr int relativeSlotSize = recordSize + 4;
constexpr int indexedSlotSize = recordSize + 4;
constexpr int pageSize = 4096;

[[noreturn]] void fault(std::string const& what) {
  std::fprintf(stderr, "fuzz_files: %s\n", what.c_str());
  std::abort();
}

// ---------------------------------------------------------------------
// The input cut into files.

class InputReader {
 public:
  InputReader(uint8_t const* data, size_t size) : mData(data), mSize(size), mAt(0) {}

  std::string take(size_t count) {
    count = std::min(count, mSize - mAt);
    std::string bytes(reinterpret_cast<char const*>(mData + mAt), count);
    mAt += count;
    return bytes;
  }
  unsigned number(int bytes) {
    std::string raw = take(static_cast<size_t>(bytes));
    unsigned value = 0;
    for (size_t i = 0; i < raw.size(); ++i) value |= static_cast<unsigned>(static_cast<unsigned char>(raw[i])) << 8 * i;
    return value;
  }
  std::string sized() { return take(number(2)); }
  std::string rest() { return take(mSize - mAt); }
  bool atEnd() const { return mAt == mSize; }

 private:
  uint8_t const* mData;
  size_t mSize;
  size_t mAt;
};

FileImages splitInput(uint8_t const* data, size_t size) {
  InputReader in(data, size);
  FileImages images;
  images.sequential = in.sized();
  images.lineSequential = in.sized();
  images.relative = in.sized();
  images.random = in.sized();
  images.record = in.take(recordSize);
  images.record.resize(recordSize, '\0');
  unsigned pages = in.number(1);
  for (unsigned p = 0; p < pages && !in.atEnd(); ++p) {
    size_t length = std::min(in.number(2), static_cast<unsigned>(pageSize));
    std::string page = in.take(length);
    // A page cut short by the end of the input stays short: the index
    // file then ends inside it.
    if (page.size() == length) page.resize(pageSize, '\0');
    images.index += page;
  }
  images.data = in.rest();
  return images;
}

void appendNumber(std::string& out, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
}

void writeFile(std::string const& name, std::string const& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

long long fileSize(std::string const& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : 0;
}

// ---------------------------------------------------------------------
// Statuses.

std::string statusText() { return std::string(F::mLastStatus, 2); }

// Whether the status and its exception class are one of the documented
// outcomes of a file operation.
bool documented(std::string const& status, int exceptionClass) {
  struct Outcome {
    char const* status;
    int classes[2];
  };
  static Outcome const outcomes[] = {
      {"00", {0, 0}}, {"05", {0, 0}}, {"10", {1, 1}}, {"21", {2, 2}}, {"22", {2, 2}}, {"23", {2, 2}},
      {"24", {2, 2}}, {"30", {8, 8}}, {"34", {8, 8}}, {"35", {8, 8}}, {"37", {8, 8}}, {"39", {8, 8}},
      {"41", {8, 8}}, {"42", {8, 8}}, {"43", {8, 2}}, {"46", {8, 1}}, {"47", {8, 8}}, {"48", {8, 8}},
      {"49", {8, 8}},
  };
  for (Outcome const& outcome : outcomes)
    if (status == outcome.status) return exceptionClass == outcome.classes[0] || exceptionClass == outcome.classes[1];
  return false;
}

// One file of the harness: the handle, its SELECT and a record area of
// exactly one record, so that a write beyond the record shows.
class FileUnderTest {
 public:
  FileUnderTest(std::string const& name, int organization, char const* label, IndexedKeys const* keys = nullptr,
                int access = F::accessDynamic)
      : mSelect(name.c_str(), organization, access, recordSize, false),
        mKeys(keys),
        mLabel(label),
        mArea(new unsigned char[recordSize]) {}

  unsigned char* area() { return mArea.get(); }
  std::string record() const { return std::string(reinterpret_cast<char const*>(mArea.get()), recordSize); }
  bool succeeded() const { return F::mLastStatus[0] == '0'; }
  // A fresh area before each READ, so that what the READ leaves shows.
  void clearArea() { std::memset(mArea.get(), '~', recordSize); }

  // Runs one operation and checks its outcome: a documented status with
  // its class, or class -1 (the organisation lacks the operation) with
  // the status characters left as they were.
  template <typename Operation>
  void run(char const* what, Operation const& operation) {
    std::string before = statusText();
    operation(mFile);
    std::string after = statusText();
    int exceptionClass = F::getException();
    if (exceptionClass == -1 ? after == before : documented(after, exceptionClass)) return;
    fault(std::string(mLabel) + ": " + what + " gave status " + after + " with class " + std::to_string(exceptionClass));
  }

  bool open(int mode) {
    run("OPEN", [&](CobolFile& file) { file.open(mSelect, mode, F::sharingAll, mKeys); });
    return succeeded();
  }
  void close() {
    run("CLOSE", [](CobolFile& file) { file.close(F::closeNormal); });
  }
  int lastRecordSize() {
    int size = mFile.getLastRecordSize();
    if (size < 0 || size > recordSize) fault(std::string(mLabel) + ": record size " + std::to_string(size));
    return size;
  }

  // One READ NEXT or PREVIOUS into a fresh area.
  void readOne(bool previous) {
    clearArea();
    run(previous ? "READ PREVIOUS" : "READ NEXT",
        [&](CobolFile& file) { file.read(previous ? F::readPrevious : F::readNormal, area(), recordSize); });
  }
  // Up to count READs, fewer when one does not succeed.
  void readSome(bool previous, int count) {
    for (int n = 0; n < count; ++n) {
      readOne(previous);
      if (statusText() != "00") return;
    }
  }
  // READ NEXT or PREVIOUS until a status other than "00": the number of
  // records read. More successful READs than the file can hold records
  // means reading would never end. onRecord sees each record read.
  template <typename OnRecord>
  int readToEnd(bool previous, long long mostRecords, OnRecord const& onRecord) {
    for (long long n = 0; n <= mostRecords; ++n) {
      readOne(previous);
      if (statusText() != "00") return static_cast<int>(n);
      onRecord(static_cast<int>(n));
    }
    fault(std::string(mLabel) + ": READ " + (previous ? "PREVIOUS" : "NEXT") + " delivered more than " +
          std::to_string(mostRecords) + " records");
  }
  int readToEnd(bool previous, long long mostRecords) {
    return readToEnd(previous, mostRecords, [](int) {});
  }

 private:
  CobolFile mFile;
  CobolSelect mSelect;
  IndexedKeys const* mKeys;
  char const* mLabel;
  std::unique_ptr<unsigned char[]> mArea;
};

// The record of the input with its first byte changed, for a REWRITE
// that must differ from it.
std::string changedRecord(std::string record) {
  record[0] = static_cast<char>(record[0] ^ 1);
  return record;
}

unsigned inputNumber(FileImages const& images) {
  unsigned value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<unsigned>(static_cast<unsigned char>(images.record[recordSize - 4 + i])) << 8 * i;
  return value;
}

// ---------------------------------------------------------------------
// Sequential.

void exerciseSequential(std::string const& name, FileImages const& images) {
  writeFile(name, images.sequential);
  FileUnderTest file(name, F::organizationSequential, "sequential");
  std::string const& bytes = images.sequential;
  long long most = fileSize(name) / recordSize;
  if (file.open(F::openInput)) {
    int read = file.readToEnd(false, most, [&](int n) {
      if (file.record() != bytes.substr(static_cast<size_t>(n) * recordSize, recordSize))
        fault("sequential: record " + std::to_string(n + 1) + " differs from the file");
    });
    if (read != most) fault("sequential: " + std::to_string(read) + " records of " + std::to_string(most));
    file.readOne(true);
    file.run("START", [&](CobolFile& f) { f.start(F::isEqual, 1); });
    file.close();
  }
  if (file.open(F::openIO)) {
    file.readOne(false);
    file.run("REWRITE", [&](CobolFile& f) { f.rewrite(F::writeNormal, images.record.data(), recordSize); });
    file.run("DELETE", [&](CobolFile& f) { f.remove(); });
    file.run("WRITE", [&](CobolFile& f) { f.write(F::writeNormal, images.record.data(), recordSize); });
    file.close();
  }
  if (file.open(F::openExtend)) {
    file.run("WRITE", [&](CobolFile& f) { f.write(F::writeNormal, images.record.data(), recordSize); });
    file.close();
  }
  if (file.open(F::openInput)) {
    file.readToEnd(false, fileSize(name) / recordSize);
    file.close();
  }
}

// ---------------------------------------------------------------------
// Line sequential.

// The records that reading the text gives: each line cut to the record
// size and padded with blanks; a last line without its line feed counts.
// A CR right before the line feed, or right before the end of the text,
// is part of the line end (CR LF lines); a CR alone at the end is no line.
std::vector<std::string> expectedLines(std::string const& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (end == std::string::npos && line.empty()) break;
    line.resize(recordSize, ' ');
    lines.push_back(line);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

void exerciseLineSequential(std::string const& name, FileImages const& images) {
  writeFile(name, images.lineSequential);
  FileUnderTest file(name, F::organizationLineSequential, "line sequential");
  std::vector<std::string> lines = expectedLines(images.lineSequential);
  if (file.open(F::openInput)) {
    int read = file.readToEnd(false, static_cast<long long>(lines.size()), [&](int n) {
      if (file.record() != lines[static_cast<size_t>(n)])
        fault("line sequential: line " + std::to_string(n + 1) + " differs from the file");
    });
    if (read != static_cast<int>(lines.size())) fault("line sequential: lines missing");
    file.readOne(true);
    file.close();
  }
  if (file.open(F::openIO)) file.close();
  if (file.open(F::openExtend)) {
    file.run("WRITE", [&](CobolFile& f) { f.write(F::writeNormal, images.record.data(), recordSize); });
    file.run("REWRITE", [&](CobolFile& f) { f.rewrite(F::writeNormal, images.record.data(), recordSize); });
    file.close();
  }
  if (file.open(F::openInput)) {
    file.readToEnd(false, fileSize(name) + 1);
    file.close();
  }
}

// ---------------------------------------------------------------------
// Relative and random.

// What READ by number must deliver from the original bytes of a file of
// numbered records.
struct NumberedLayout {
  int organization;
  char const* label;
  int slotSize;       // bytes per record on disk
  int headerBytes;    // before the record in a slot
  unsigned firstNumber;  // the number of the first record
};

NumberedLayout const relativeLayout{F::organizationRelative, "relative", relativeSlotSize, 4, 1};
NumberedLayout const randomLayout{F::organizationRandom, "random", recordSize, 0, 0};

// The record of number n in the original bytes, as long as its slot says.
std::string storedRecord(NumberedLayout const& layout, std::string const& bytes, unsigned n) {
  size_t at = static_cast<size_t>(n - layout.firstNumber) * layout.slotSize;
  if (layout.headerBytes == 0) return bytes.substr(at, recordSize);
  unsigned word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])) << 8 * i;
  size_t length = std::min<size_t>(word >> 1, recordSize);
  return bytes.substr(at + 4, length);
}

void exerciseNumbered(NumberedLayout const& layout, std::string const& name, std::string const& bytes,
                      FileImages const& images) {
  writeFile(name, bytes);
  FileUnderTest file(name, layout.organization, layout.label);
  long long count = fileSize(name) / layout.slotSize;
  unsigned fuzzed = inputNumber(images);
  unsigned numbers[] = {0u, 1u, 2u, static_cast<unsigned>(count), static_cast<unsigned>(count + 1), fuzzed,
                        fuzzed % static_cast<unsigned>(count + 3)};
  std::string label = layout.label;

  if (file.open(F::openInput)) {
    file.readToEnd(false, count);
    file.readToEnd(true, count);
    file.readToEnd(true, count);
    for (unsigned n : numbers) {
      file.clearArea();
      file.run("READ by number", [&](CobolFile& f) { f.read(F::readNormal, file.area(), recordSize, n); });
      if (file.succeeded()) {
        if (n < layout.firstNumber || n - layout.firstNumber >= count)
          fault(label + ": READ of record " + std::to_string(n) + " outside the file succeeded");
        std::string expected = storedRecord(layout, bytes, n);
        if (file.record().compare(0, expected.size(), expected) != 0 ||
            file.lastRecordSize() != static_cast<int>(expected.size()))
          fault(label + ": READ of record " + std::to_string(n) + " differs from the file");
      }
    }
    for (int relation = F::isEqual; relation <= F::isLessEqual; ++relation) {
      file.run("START", [&](CobolFile& f) { f.start(relation, fuzzed % static_cast<unsigned>(count + 3)); });
      file.readToEnd(relation >= F::isLessThan, count);
    }
    file.close();
  }

  std::string const& record = images.record;
  if (file.open(F::openIO)) {
    file.readOne(false);
    file.run("REWRITE", [&](CobolFile& f) { f.rewrite(F::writeNormal, changedRecord(record).data(), recordSize); });
    file.run("DELETE", [&](CobolFile& f) { f.remove(); });
    // Numbers near the file's end: a number far beyond it would make a
    // sparse file that takes a READ per empty slot to read through.
    unsigned within = fuzzed % static_cast<unsigned>(count + 3);
    unsigned beyond = static_cast<unsigned>(count) + fuzzed % 64;
    file.run("WRITE by number", [&](CobolFile& f) { f.write(F::writeNormal, record.data(), recordSize, beyond); });
    file.run("WRITE by number", [&](CobolFile& f) { f.write(F::writeNormal, record.data(), recordSize, within); });
    file.run("REWRITE by number", [&](CobolFile& f) { f.rewrite(F::writeNormal, record.data(), recordSize, within); });
    file.run("READ by number", [&](CobolFile& f) { f.read(F::readNormal, file.area(), recordSize, within); });
    file.run("DELETE by number", [&](CobolFile& f) { f.remove(within); });
    file.run("START", [&](CobolFile& f) { f.start(F::isGreaterEqual, layout.firstNumber); });
    file.readToEnd(false, fileSize(name) / layout.slotSize);
    file.close();
  }
  if (file.open(F::openExtend)) {
    file.run("WRITE", [&](CobolFile& f) { f.write(F::writeNormal, record.data(), recordSize); });
    file.close();
  }
  if (file.open(F::openInput)) {
    long long now = fileSize(name) / layout.slotSize;
    file.readToEnd(false, now);
    file.readToEnd(true, now);
    file.close();
  }
}

// ---------------------------------------------------------------------
// Indexed.

constexpr int primeOffset = 0, primeLength = 8;
constexpr int alternateOffset = 8, alternateLength = 8;
constexpr int packedOffset = 16, packedLength = 4;

// Reads the pair's records the checker found, as its prime key chain
// lists them; empty when the pair is not sound.
struct SoundPair {
  bool sound = false;
  // The prime key is the harness's own, whose equal values are equal
  // bytes; a pair may define its keys otherwise.
  bool ownPrimeKey = false;
  std::vector<std::string> inKeyOrder;
};

SoundPair checkPair(std::string const& name, std::string const& index) {
  SoundPair result;
  IndexCheck check = checkIndexedPair(name, recordSize);
  if (!check.sound() || check.chains.empty()) return result;
  result.sound = true;
  for (unsigned n : check.chains[0]) result.inKeyOrder.push_back(check.records[n]);
  IndexedKey const& own = fuzzIndexedKeys().keys[0];
  IndexedKey prime;
  std::memcpy(&prime, index.data() + offsetof(IndexHeader, keys), sizeof prime);
  result.ownPrimeKey = prime.offset == own.offset && prime.length == own.length && prime.type == own.type;
  return result;
}

void exerciseIndexed(std::string const& name, FileImages const& images) {
  writeFile(name + ".index", images.index);
  writeFile(name + ".data", images.data);
  FileUnderTest file(name, F::organizationIndexed, "indexed", &fuzzIndexedKeys());
  std::string const& record = images.record;
  // Every live record has a slot of its own in the data file.
  auto mostRecords = [&] { return fileSize(name + ".data") / indexedSlotSize; };
  SoundPair before = checkPair(name, images.index);
  std::vector<std::string> keys;  // prime keys read

  if (file.open(F::openInput)) {
    int read = file.readToEnd(false, mostRecords(), [&](int n) {
      keys.push_back(file.record().substr(primeOffset, primeLength));
      if (!before.sound) return;
      std::string const& expected = before.inKeyOrder[static_cast<size_t>(n)];
      if (file.record().compare(0, expected.size(), expected) != 0 ||
          file.lastRecordSize() != static_cast<int>(expected.size()))
        fault("indexed: READ NEXT " + std::to_string(n + 1) + " differs from the record in key order");
    });
    if (before.sound && read != static_cast<int>(before.inKeyOrder.size()))
      fault("indexed: READ NEXT delivered " + std::to_string(read) + " of " +
            std::to_string(before.inKeyOrder.size()) + " records");
    file.readToEnd(true, mostRecords());
    keys.push_back(record.substr(primeOffset, primeLength));
    for (std::string const& key : {keys.front(), keys.back()}) {
      std::string wanted = record;
      wanted.replace(primeOffset, primeLength, key);
      std::memcpy(file.area(), wanted.data(), recordSize);
      file.run("READ by key", [&](CobolFile& f) {
        f.read(F::readNormal, file.area(), recordSize, primeOffset, primeLength);
      });
      if (before.ownPrimeKey && file.succeeded() && file.record().compare(primeOffset, primeLength, key) != 0)
        fault("indexed: READ by key delivered a record of another key");
      file.readSome(false, 2);
    }
    std::memcpy(file.area(), record.data(), recordSize);
    file.run("READ by alternate key", [&](CobolFile& f) {
      f.read(F::readNormal, file.area(), recordSize, alternateOffset, alternateLength);
    });
    for (int relation = F::isEqual; relation <= F::isLast; ++relation) {
      for (int length : {primeLength, 3}) {
        std::memcpy(file.area(), record.data(), recordSize);
        file.run("START", [&](CobolFile& f) { f.start(file.area(), recordSize, relation, primeOffset, static_cast<unsigned>(length)); });
        file.readSome(relation == F::isLessThan || relation == F::isLessEqual || relation == F::isLast, 3);
      }
      std::memcpy(file.area(), record.data(), recordSize);
      file.run("START", [&](CobolFile& f) {
        f.start(file.area(), recordSize, relation, packedOffset, packedLength);
      });
      file.readToEnd(false, mostRecords());
    }
    file.close();
  }

  if (file.open(F::openIO)) {
    file.run("WRITE", [&](CobolFile& f) { f.write(F::writeNormal, record.data(), recordSize); });
    std::string first = keys.empty() ? record.substr(primeOffset, primeLength) : keys.front();
    std::string wanted = record;
    wanted.replace(primeOffset, primeLength, first);
    std::memcpy(file.area(), wanted.data(), recordSize);
    file.run("READ by key", [&](CobolFile& f) { f.read(F::readNormal, file.area(), recordSize, 0, primeLength); });
    // The same prime key, other alternate keys: the record moves in
    // their chains.
    std::string rewritten = file.record();
    for (unsigned i = alternateOffset; i < recordSize; ++i) rewritten[i] = record[i];
    file.run("REWRITE", [&](CobolFile& f) { f.rewrite(F::writeNormal, rewritten.data(), recordSize); });
    file.readOne(false);
    file.run("DELETE", [&](CobolFile& f) { f.remove(); });
    file.run("REWRITE by key", [&](CobolFile& f) {
      f.rewrite(F::writeNormal, record.data(), recordSize, alternateOffset, alternateLength);
    });
    file.run("DELETE by key", [&](CobolFile& f) {
      f.remove(const_cast<char*>(wanted.data()), recordSize, primeOffset, primeLength);
    });
    file.readToEnd(true, mostRecords());
    file.close();
  }
  if (before.sound) {
    IndexCheck after = checkIndexedPair(name, recordSize);
    if (!after.sound()) fault("indexed: the operations left a sound pair damaged: " + after.report());
  }
  if (file.open(F::openInput)) {
    file.readToEnd(false, mostRecords());
    file.close();
  }

  // OPEN OUTPUT starts the pair afresh, whatever it held: what sequential
  // access then writes, in key order or not, leaves a sound pair.
  FileUnderTest loader(name, F::organizationIndexed, "indexed OUTPUT", &fuzzIndexedKeys(), F::accessSequential);
  if (loader.open(F::openOutput)) {
    for (std::string const& r : {record, changedRecord(record), record}) {
      loader.run("WRITE", [&](CobolFile& f) { f.write(F::writeNormal, r.data(), recordSize); });
    }
    loader.close();
    IndexCheck check = checkIndexedPair(name, recordSize);
    if (!check.sound()) fault("indexed: a pair written after OPEN OUTPUT is damaged: " + check.report());
  }
}

}  // namespace

// ---------------------------------------------------------------------

IndexedKeys const& fuzzIndexedKeys() {
  static IndexedKeys const keys = [] {
    IndexedKeys table{};
    table.count = 3;
    table.keys[0] = IndexedKey{primeOffset, primeLength, keyChar, 0, false};
    table.keys[1] = IndexedKey{alternateOffset, alternateLength, keyChar, 0, true};
    table.keys[2] = IndexedKey{packedOffset, packedLength, keyPacked, cobFlag(7, 0, cobSigned), true};
    return table;
  }();
  return keys;
}

std::string fuzzFilesInput(FileImages const& images) {
  std::string input;
  for (std::string const* file : {&images.sequential, &images.lineSequential, &images.relative, &images.random}) {
    appendNumber(input, static_cast<unsigned>(file->size()), 2);
    input += *file;
  }
  std::string record = images.record;
  record.resize(recordSize, '\0');
  input += record;
  size_t pages = (images.index.size() + pageSize - 1) / pageSize;
  appendNumber(input, static_cast<unsigned>(pages), 1);
  for (size_t p = 0; p < pages; ++p) {
    std::string page = images.index.substr(p * pageSize, pageSize);
    page.erase(page.find_last_not_of('\0') + 1);
    appendNumber(input, static_cast<unsigned>(page.size()), 2);
    input += page;
  }
  return input + images.data;
}

void fuzzFiles(uint8_t const* data, size_t size) {
  std::filesystem::path const& directory = scratchDirectory("fuzz_files");
  FileImages images = splitInput(data, size);
  exerciseSequential((directory / "sequential").string(), images);
  exerciseLineSequential((directory / "linesequential").string(), images);
  exerciseNumbered(relativeLayout, (directory / "relative").string(), images.relative, images);
  exerciseNumbered(randomLayout, (directory / "random").string(), images.random, images);
  exerciseIndexed((directory / "indexed").string(), images);
  emptyDirectory(directory);
}
