// The place of sequential reading when another handle changes the file
// between a reader's statements: a second handle of the process, or a
// writer in another process. Random statements against a model of the
// README's rule: the place is the key value read and, along a key with
// duplicates, the order in which the entry read was given that value;
// READ NEXT reads the first entry beyond it, READ PREVIOUS the last one
// before it, after START the entry found counting as either, whatever
// has become of the records around it. The changes aim at the reader:
// the record read and its neighbours along the key followed are deleted,
// given the value read or given another one, and records of the value
// read are written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "childprocess.h"
#include "cobolfile.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

// A record: the prime key, a unique alternate key, an alternate key with
// duplicates.
struct Keys {
  long long values[3];
};

// An entry of a key: its record, and the order in which entries were
// given their values, which orders the duplicates of a value.
struct Entry {
  long long prime;
  long long order;
};

// Where sequential reading stands: nowhere ("46"), at the start of the
// file after OPEN, or at a place: a value of a key and, under the key
// with duplicates, the order of the entry there; inclusive after START,
// whose entry both READ NEXT and READ PREVIOUS return.
struct Place {
  enum Kind { none, openStart, at } kind = openStart;
  int key = 0;
  long long value = 0;
  long long order = 0;
  bool inclusive = false;
};

class PlaceModel {
 public:
  std::map<long long, Keys> records;
  // Per key, the values in key order; equal values in the order given.
  std::multimap<long long, Entry> chains[3];
  Place place;
  long long given = 0;

  static bool duplicates(int k) { return k == 2; }

  bool has(int k, long long value) const { return chains[k].count(value) > 0; }

  void link(int k, long long value, long long prime) { chains[k].emplace(value, Entry{prime, ++given}); }
  void unlink(int k, long long prime) {
    auto range = chains[k].equal_range(records.at(prime).values[k]);
    for (auto it = range.first; it != range.second; ++it)
      if (it->second.prime == prime) {
        chains[k].erase(it);
        return;
      }
  }

  void insert(Keys const& keys) {
    records[keys.values[0]] = keys;
    for (int k = 0; k < 3; ++k) link(k, keys.values[k], keys.values[0]);
  }
  void erase(long long prime) {
    for (int k = 0; k < 3; ++k) unlink(k, prime);
    records.erase(prime);
  }
  // A value changed goes to the end of the entries of its new value.
  void replace(Keys const& keys) {
    long long prime = keys.values[0];
    for (int k = 1; k < 3; ++k) {
      if (records.at(prime).values[k] == keys.values[k]) continue;
      unlink(k, prime);
      link(k, keys.values[k], prime);
    }
    records[prime] = keys;
  }

  // -1, 0 or 1: the entry against the place, by value and, among
  // duplicates, by order.
  int side(std::pair<long long const, Entry> const& entry) const {
    if (entry.first != place.value) return entry.first < place.value ? -1 : 1;
    if (!duplicates(place.key)) return 0;
    return entry.second.order < place.order ? -1 : entry.second.order > place.order ? 1 : 0;
  }

  // The entry a sequential READ returns, none at the end.
  std::optional<std::pair<long long, Entry>> next(bool previous) const {
    auto const& chain = chains[place.key];
    if (place.kind == Place::openStart) {
      if (chain.empty()) return std::nullopt;
      return previous ? *chain.rbegin() : *chain.begin();
    }
    if (!previous) {
      for (auto const& entry : chain)
        if (side(entry) > 0 || (place.inclusive && side(entry) == 0)) return entry;
    } else {
      for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (side(*it) < 0 || (place.inclusive && side(*it) == 0)) return *it;
    }
    return std::nullopt;
  }

  void setPlace(int k, std::pair<long long, Entry> const& entry, bool inclusive) {
    place.kind = Place::at;
    place.key = k;
    place.value = entry.first;
    place.order = entry.second.order;
    place.inclusive = inclusive;
  }

  // The entry START finds, the last of its value for LESS and NOT
  // GREATER.
  std::optional<std::pair<long long, Entry>> started(int k, int relation, long long value) const {
    auto const& chain = chains[k];
    auto last = [&](auto it) -> std::optional<std::pair<long long, Entry>> {
      if (it == chain.begin()) return std::nullopt;
      return *std::prev(it);
    };
    switch (relation) {
      case F::isEqual:
        if (chain.count(value)) return *chain.find(value);
        return std::nullopt;
      case F::isGreaterThan:
        if (chain.upper_bound(value) != chain.end()) return *chain.upper_bound(value);
        return std::nullopt;
      case F::isGreaterEqual:
        if (chain.lower_bound(value) != chain.end()) return *chain.lower_bound(value);
        return std::nullopt;
      case F::isLessThan: return last(chain.lower_bound(value));
      case F::isLessEqual: return last(chain.upper_bound(value));
      case F::isFirst:
        if (!chain.empty()) return *chain.begin();
        return std::nullopt;
      default: return last(chain.end());
    }
  }
};

// Makes the changes of the other side: a second handle, or a writer in
// another process; each returns the outcome, "status/class".
class Changer {
 public:
  virtual ~Changer() = default;
  virtual std::string write(std::string const& bytes) = 0;
  virtual std::string rewrite(std::string const& bytes) = 0;
  virtual std::string remove(std::string const& bytes) = 0;
};

class IndexedPlaceModelTest : public IndexFixture, public ::testing::WithParamInterface<KeyKind> {
 protected:
  void SetUp() override {
    IndexFixture::SetUp();
    useThreeKeys(GetParam());
  }

  std::string bytesOf(Keys const& keys) const { return recordBytes(kind_, keys.values, "R", recordSize_); }

  // A pair of primes lo to lo + 29, with few values of the key with
  // duplicates.
  void makePair() {
    CobolFile file;
    openFile(file, F::openOutput);
    ASSERT_EQ(outcome(), "00/0");
    for (long long i = 0; i < 30; ++i) {
      Keys keys{{kind_.lo + i, kind_.lo + 2 * i, dupValue()}};
      std::string bytes = bytesOf(keys);
      file.write(F::writeNormal, bytes.data(), recordSize_);
      ASSERT_EQ(outcome(), "00/0");
      model.insert(keys);
    }
    file.close(F::closeNormal);
  }

  // The test's random sequence, and the pair it starts from.
  void begin(unsigned seed) {
    random.seed(seed + static_cast<unsigned>(kind_.length) * 31u + static_cast<unsigned>(kind_.type));
    makePair();
  }
  int steps(int most) const { return kind_.length == 255 ? most / 2 : most; }

  long long pick(long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(random); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
  long long dupValue() { return kind_.lo + pick(0, 3); }

  // A record the change aims at: the one read last, one beside the place
  // along the key followed, or any.
  std::optional<long long> target() {
    if (model.records.empty()) return std::nullopt;
    Place const place = model.place;
    if (place.kind == Place::at && chance(70)) {
      std::vector<long long> near;
      for (bool previous : {false, true}) {
        Place saved = model.place;
        model.place.inclusive = true;
        // The entry at the place, and those one and two beyond it.
        for (int i = 0; i < 3; ++i) {
          auto entry = model.next(previous);
          if (!entry) break;
          near.push_back(entry->second.prime);
          model.setPlace(place.key, *entry, false);
        }
        model.place = saved;
      }
      if (!near.empty()) return near[static_cast<size_t>(pick(0, static_cast<long long>(near.size()) - 1))];
    }
    auto it = model.records.begin();
    std::advance(it, pick(0, static_cast<long long>(model.records.size()) - 1));
    return it->first;
  }

  // A value of the key with duplicates: often the one of the place, so
  // that records come into its run and leave it.
  long long aimedDupValue() {
    if (model.place.kind == Place::at && model.place.key == 2 && chance(60)) return model.place.value;
    return dupValue();
  }

  // One change by the other side, checked against the model.
  void change(Changer& changer, std::string const& what) {
    int roll = static_cast<int>(pick(1, 100));
    if (roll <= 30 || model.records.empty()) {
      Keys keys{{kind_.lo + pick(0, 59), kind_.lo + pick(0, 200), aimedDupValue()}};
      bool clash = model.records.count(keys.values[0]) || model.has(1, keys.values[1]);
      ASSERT_EQ(changer.write(bytesOf(keys)), clash ? "22/2" : "00/0") << what << " WRITE";
      if (!clash) model.insert(keys);
      return;
    }
    long long prime = *target();
    if (roll <= 70) {
      Keys keys = model.records.at(prime);
      keys.values[2] = aimedDupValue();
      if (chance(20)) keys.values[1] = kind_.lo + pick(0, 200);
      bool clash = keys.values[1] != model.records.at(prime).values[1] && model.has(1, keys.values[1]);
      ASSERT_EQ(changer.rewrite(bytesOf(keys)), clash ? "22/2" : "00/0") << what << " REWRITE";
      if (!clash) model.replace(keys);
      return;
    }
    ASSERT_EQ(changer.remove(bytesOf(model.records.at(prime))), "00/0") << what << " DELETE";
    model.erase(prime);
  }

  // One statement of the reader, checked against the model.
  void read(CobolFile& reader, std::string const& what) {
    std::string area(static_cast<size_t>(recordSize_), '\x5a');
    auto expectRecord = [&](long long prime, std::string const& statement) {
      ASSERT_EQ(primeOf(kind_, area), prime) << what << " " << statement << ": the prime key read";
      ASSERT_EQ(area, bytesOf(model.records.at(prime))) << what << " " << statement;
      ++delivered;
    };
    int roll = static_cast<int>(pick(1, 100));
    // Without a position the reader mostly takes one again.
    if (model.place.kind == Place::none && chance(80)) roll = static_cast<int>(pick(71, 100));
    if (roll <= 70) {
      bool previous = chance(40);
      std::string statement = previous ? "READ PREVIOUS" : "READ NEXT";
      reader.read(previous ? F::readPrevious : F::readNormal, area.data(), recordSize_);
      if (model.place.kind == Place::none) {
        ASSERT_EQ(outcome(), "46/8") << what << " " << statement;
        return;
      }
      auto entry = model.next(previous);
      if (!entry) {
        ASSERT_EQ(outcome(), "10/1") << what << " " << statement;
        model.place.kind = Place::none;
        return;
      }
      ASSERT_EQ(outcome(), "00/0") << what << " " << statement;
      expectRecord(entry->second.prime, statement);
      model.setPlace(model.place.key, *entry, false);
      return;
    }
    // Mostly along the key with duplicates.
    int k = chance(60) ? 2 : static_cast<int>(pick(0, 1));
    long long value = k == 2 ? dupValue() : kind_.lo + pick(0, k == 0 ? 59 : 200);
    long long keys[3] = {kind_.lo, kind_.lo, kind_.lo};
    keys[k] = value;
    std::string key = recordBytes(kind_, keys, "", recordSize_);
    if (roll <= 85) {
      std::memcpy(area.data(), key.data(), key.size());
      reader.read(F::readNormal, area.data(), recordSize_, keyOffset(k), kind_.length);
      auto found = model.started(k, F::isEqual, value);
      if (!found) {
        ASSERT_EQ(outcome(), "23/2") << what << " READ key " << k;
        model.place.kind = Place::none;
        return;
      }
      ASSERT_EQ(outcome(), "00/0") << what << " READ key " << k;
      expectRecord(found->second.prime, "READ key");
      model.setPlace(k, *found, false);
      return;
    }
    int relation = static_cast<int>(pick(F::isEqual, F::isLast));
    reader.start(key.data(), recordSize_, relation, keyOffset(k), kind_.length);
    auto found = model.started(k, relation, value);
    ASSERT_EQ(outcome(), found ? "00/0" : "23/2") << what << " START key " << k << " relation " << relation;
    if (found)
      model.setPlace(k, *found, true);
    else
      model.place.kind = Place::none;
  }

  // Reader statements and changes of the other side, in random turns;
  // the pair must hold the model's records at the end.
  void run(CobolFile& reader, Changer& changer, int count) {
    for (int step = 0; step < count; ++step) {
      std::string what = std::string(kind_.name) + " step " + std::to_string(step);
      if (chance(35))
        change(changer, what);
      else
        read(reader, what);
      if (HasFatalFailure()) return;
    }
    // A fair share of the statements read a record.
    EXPECT_GT(delivered, count / 4) << "records read";
  }

  void expectPairMatchesModel() {
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    ASSERT_TRUE(check.sound()) << check.report();
    ASSERT_EQ(check.records.size(), model.records.size());
    for (int k = 0; k < 3; ++k) {
      std::vector<long long> expected, actual;
      for (auto const& entry : model.chains[k]) expected.push_back(entry.second.prime);
      for (unsigned number : check.chains[k]) actual.push_back(primeOf(kind_, check.records.at(number)));
      EXPECT_EQ(actual, expected) << "chain of key " << k;
    }
  }

  PlaceModel model;
  std::mt19937 random;
  int delivered = 0;  // records the reader read
};

// The changes through a second handle of this process.
class HandleChanger : public Changer {
 public:
  HandleChanger(CobolFile& file, unsigned keyLength) : mFile(file), mKeyLength(keyLength) {}
  std::string write(std::string const& bytes) override {
    mFile.write(F::writeNormal, bytes.data(), static_cast<int>(bytes.size()));
    return outcome();
  }
  std::string rewrite(std::string const& bytes) override {
    mFile.rewrite(F::writeNormal, bytes.data(), static_cast<int>(bytes.size()), 0, mKeyLength);
    return outcome();
  }
  std::string remove(std::string const& bytes) override {
    std::string area = bytes;
    mFile.remove(area.data(), static_cast<int>(area.size()), 0, mKeyLength);
    return outcome();
  }

 private:
  static std::string outcome() {
    return std::string(CobolFile::mLastStatus, 2) + "/" + std::to_string(CobolFile::getException());
  }
  CobolFile& mFile;
  unsigned mKeyLength;
};

TEST_P(IndexedPlaceModelTest, ChangesOfASecondHandleLeaveThePlaceOfReading) {
  begin(4711u);
  if (HasFatalFailure()) return;
  CobolFile reader, writer;
  openFile(reader, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  openFile(writer, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  HandleChanger changer(writer, static_cast<unsigned>(kind_.length));
  run(reader, changer, steps(3000));
  reader.close(F::closeNormal);
  writer.close(F::closeNormal);
  expectPairMatchesModel();
}

// The reader changes the file itself now and then, between the other
// handle's changes: its own changes keep the entry to read next, the
// other's leave it to be found again from the place.
TEST_P(IndexedPlaceModelTest, OwnChangesAndThoseOfASecondHandleLeaveThePlaceOfReading) {
  begin(815u);
  if (HasFatalFailure()) return;
  CobolFile reader, writer;
  openFile(reader, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  openFile(writer, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  HandleChanger own(reader, static_cast<unsigned>(kind_.length));
  HandleChanger other(writer, static_cast<unsigned>(kind_.length));
  for (int step = 0; step < steps(3000) && !HasFatalFailure(); ++step) {
    std::string what = std::string(kind_.name) + " step " + std::to_string(step);
    int roll = static_cast<int>(pick(1, 100));
    if (roll <= 20)
      change(own, what + " own");
    else if (roll <= 40)
      change(other, what);
    else
      read(reader, what);
  }
  reader.close(F::closeNormal);
  writer.close(F::closeNormal);
  if (!HasFatalFailure()) expectPairMatchesModel();
}

// The changes made by a writer in another process, between two of the
// reader's statements: one command at a time through a pipe, answered
// with the outcome.
class ProcessChanger : public Changer {
 public:
  ProcessChanger(std::function<void(CobolFile&)> const& open, unsigned keyLength) {
    if (pipe(mCommands) != 0 || pipe(mAnswers) != 0) std::abort();
    mChild = inChild([&] {
      ::close(mCommands[1]);
      ::close(mAnswers[0]);
      CobolFile file;
      open(file);
      HandleChanger handle(file, keyLength);
      answer(std::string(CobolFile::mLastStatus, 2) + "/" + std::to_string(CobolFile::getException()));
      for (;;) {
        char op;
        std::string bytes;
        if (!receive(op, bytes)) break;
        answer(op == 'W' ? handle.write(bytes) : op == 'U' ? handle.rewrite(bytes) : handle.remove(bytes));
      }
      file.close(F::closeNormal);
      return 0;
    });
    ::close(mCommands[0]);
    ::close(mAnswers[1]);
    mOpened = awaitAnswer();
  }
  ~ProcessChanger() override { finish(); }

  // The writer closes the pair and ends: 0 when it ended well.
  int finish() {
    if (mChild <= 0) return mExit;
    ::close(mCommands[1]);
    int waited = 0;
    mExit = waitpid(mChild, &waited, 0) == mChild && WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    ::close(mAnswers[0]);
    mChild = 0;
    return mExit;
  }

  std::string const& opened() const { return mOpened; }
  std::string write(std::string const& bytes) override { return command('W', bytes); }
  std::string rewrite(std::string const& bytes) override { return command('U', bytes); }
  std::string remove(std::string const& bytes) override { return command('D', bytes); }

 private:
  std::string command(char op, std::string const& bytes) {
    std::string message{op, static_cast<char>(bytes.size() & 0xFF), static_cast<char>(bytes.size() >> 8)};
    message += bytes;
    if (::write(mCommands[1], message.data(), message.size()) != static_cast<ssize_t>(message.size())) return "lost";
    return awaitAnswer();
  }
  bool receive(char& op, std::string& bytes) {
    unsigned char head[3];
    if (!readAll(mCommands[0], head, 3)) return false;
    op = static_cast<char>(head[0]);
    bytes.assign(static_cast<size_t>(head[1] | head[2] << 8), '\0');
    return readAll(mCommands[0], reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
  }
  void answer(std::string const& outcome) {
    char line[8] = {};
    std::strncpy(line, outcome.c_str(), sizeof line - 1);
    if (::write(mAnswers[1], line, sizeof line) != static_cast<ssize_t>(sizeof line)) _exit(3);
  }
  std::string awaitAnswer() {
    char line[8];
    if (!readAll(mAnswers[0], reinterpret_cast<unsigned char*>(line), sizeof line)) return "lost";
    return std::string(line, strnlen(line, sizeof line));
  }
  static bool readAll(int fd, unsigned char* buffer, size_t count) {
    for (size_t done = 0; done < count;) {
      ssize_t got = ::read(fd, buffer + done, count - done);
      if (got <= 0) return false;
      done += static_cast<size_t>(got);
    }
    return true;
  }

  int mCommands[2];
  int mAnswers[2];
  pid_t mChild = 0;
  int mExit = -1;
  std::string mOpened;
};

TEST_P(IndexedPlaceModelTest, ChangesOfAnotherProcessLeaveThePlaceOfReading) {
  begin(1999u);
  if (HasFatalFailure()) return;
  CobolFile reader;
  openFile(reader, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  ProcessChanger changer([&](CobolFile& file) { openFile(file, F::openIO); }, static_cast<unsigned>(kind_.length));
  ASSERT_EQ(changer.opened(), "00/0");
  run(reader, changer, steps(1200));
  EXPECT_EQ(changer.finish(), 0);
  reader.close(F::closeNormal);
  if (!HasFatalFailure()) expectPairMatchesModel();
}

INSTANTIATE_TEST_SUITE_P(EveryKeyType, IndexedPlaceModelTest, ::testing::ValuesIn(allKeyKinds()),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
