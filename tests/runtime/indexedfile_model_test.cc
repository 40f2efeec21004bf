// Random operations on an indexed file against a model: one ordered
// multimap per key. Every status, every record read and, after every
// step, the whole pair as the checker sees it must agree with the model.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "cobolfile.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

// A record of the model: the three key values (prime, unique alternate,
// alternate with duplicates) and the bytes after the keys.
struct ModelRecord {
  long long keys[3];
  std::string payload;
  int length;  // as written
};

using Chain = std::multimap<long long, long long>;  // key value -> prime

// Where sequential reading stands.
struct Position {
  // at: the entry the next READ returns, either way (set by START and by
  // the first READ after OPEN); end: none is left there.
  // afterRead: a READ read the entry of a record whose value of the key
  // was placeValue, the seq-th entry linked into the chain: READ NEXT
  // returns the entry after that place, READ PREVIOUS the one before it,
  // whatever has changed since.
  enum Kind { none, end, at, afterRead } kind = none;
  int key = 0;
  Chain::const_iterator entry;  // kind at
  long long placeValue = 0;
  long long placeSeq = 0;
  // Set by a START: the entry found has gone, and the place is its value
  // placeValue, just before entry (or the end). An entry added there is
  // read next when its value is not below placeValue, and READ PREVIOUS
  // returns the entry before the place.
  bool gone = false;

  long long prime() const { return entry->second; }
};

class Model {
 public:
  explicit Model(bool duplicates[3]) {
    for (int k = 0; k < 3; ++k) mDuplicates[k] = duplicates[k];
  }

  std::map<long long, ModelRecord> records;
  Chain chains[3];
  // The order in which each record's entry was linked into each chain:
  // equal values of a key keep that order.
  std::map<long long, long long> seqOf[3];
  long long linked = 0;
  Position position;
  std::optional<long long> current;
  bool startOfFile = true;
  bool mDuplicates[3];

  bool has(int k, long long value) const { return chains[k].count(value) > 0; }

  Chain::const_iterator find(int k, long long prime) const {
    long long value = records.at(prime).keys[k];
    auto range = chains[k].equal_range(value);
    for (auto it = range.first; it != range.second; ++it)
      if (it->second == prime) return it;
    return chains[k].end();
  }

  // A READ of the record at entry of key k.
  void read(int k, Chain::const_iterator entry) {
    position = Position();
    position.kind = Position::afterRead;
    position.key = k;
    position.placeValue = entry->first;
    position.placeSeq = seqOf[k].at(entry->second);
  }

  // The entry a READ NEXT (PREVIOUS) returns after a READ: the first
  // (last) one beyond the place of the record read, by value and, among
  // duplicates, by the order linked; end() for none.
  Chain::const_iterator beyondPlace(bool backward) const {
    int k = position.key;
    Chain const& chain = chains[k];
    auto range = chain.equal_range(position.placeValue);
    if (!backward) {
      if (mDuplicates[k])
        for (auto it = range.first; it != range.second; ++it)
          if (seqOf[k].at(it->second) > position.placeSeq) return it;
      return range.second;
    }
    if (mDuplicates[k])
      for (auto it = range.second; it != range.first;)
        if (seqOf[k].at((--it)->second) < position.placeSeq) return it;
    return range.first == chain.begin() ? chain.end() : std::prev(range.first);
  }

  bool isNext(int k, Chain::const_iterator it) const {
    return position.kind == Position::at && position.key == k && position.entry == it;
  }

  // Adds an entry to key k; one just before the place where the entry
  // START found has gone is read next when its value is not below the
  // one found.
  Chain::const_iterator link(int k, long long value, long long prime) {
    Chain::const_iterator it = chains[k].emplace(value, prime);
    seqOf[k][prime] = ++linked;
    bool started = position.kind == Position::at || position.kind == Position::end;
    if (!started || position.key != k || !position.gone) return it;
    auto following = std::next(it);
    bool beside = following == chains[k].end() ? position.kind == Position::end : isNext(k, following);
    if (beside && value >= position.placeValue) {
      position.kind = Position::at;
      position.entry = it;
      // Without duplicates the value found is there again: the place.
      if (value == position.placeValue && !mDuplicates[k]) position.gone = false;
    }
    return it;
  }

  // Takes an entry out of key k; the entry START found leaves its value
  // as the place, just before the entry after it.
  void unlink(int k, Chain::const_iterator it) {
    if (isNext(k, it)) {
      auto following = std::next(it);
      position.kind = following == chains[k].end() ? Position::end : Position::at;
      position.entry = following;
      position.gone = true;
    }
    chains[k].erase(it);
  }

  void insert(ModelRecord const& record) {
    records[record.keys[0]] = record;
    for (int k = 0; k < 3; ++k) link(k, record.keys[k], record.keys[0]);
  }

  void erase(long long prime) {
    for (int k = 0; k < 3; ++k) unlink(k, find(k, prime));
    records.erase(prime);
  }

  // The new value goes in before the old one comes out.
  void replace(ModelRecord const& record) {
    long long prime = record.keys[0];
    ModelRecord const& old = records.at(prime);
    for (int k = 1; k < 3; ++k) {
      if (old.keys[k] == record.keys[k]) continue;
      Chain::const_iterator oldEntry = find(k, prime);
      link(k, record.keys[k], prime);
      unlink(k, oldEntry);
    }
    records[prime] = record;
  }
};

class IndexedModelTest : public IndexFixture, public ::testing::WithParamInterface<KeyKind> {
 protected:
  // Three keys of the parameter's kind, the second one unique, the third
  // with duplicates; random values from a generator seeded by seed and
  // the kind.
  void begin(unsigned seed) {
    KeyKind const& kind = GetParam();
    useThreeKeys(kind);
    random.seed(seed + static_cast<unsigned>(kind.length) * 31u + static_cast<unsigned>(kind.type));
    dupHigh = std::min(kind.lo + 19, kind.hi);
  }
  long long pick(long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(random); }

  std::string bytesOf(ModelRecord const& record) const {
    return recordBytes(kind_, record.keys, record.payload, record.length);
  }

  // Every chain of the pair holds the model's records in the model's order.
  void expectChainsMatch(IndexCheck const& check, std::string const& what) {
    for (int k = 0; k < 3; ++k) {
      std::vector<long long> expected, actual;
      for (auto const& entry : model.chains[k]) expected.push_back(entry.second);
      for (unsigned number : check.chains[k]) actual.push_back(primeOf(kind_, check.records.at(number)));
      ASSERT_EQ(actual, expected) << what << " chain of key " << k;
    }
  }

  // The pair is sound and holds the model's records as written, in the
  // model's order along every key.
  void expectPairMatches(std::string const& what) {
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    ASSERT_TRUE(check.sound()) << what << "\n" << check.report();
    ASSERT_EQ(check.records.size(), model.records.size()) << what;
    for (auto const& [number, bytes] : check.records) {
      long long prime = primeOf(kind_, bytes);
      ASSERT_TRUE(model.records.count(prime)) << what;
      ASSERT_EQ(bytes, bytesOf(model.records.at(prime))) << what;
    }
    expectChainsMatch(check, what);
  }

  // Values of every key from the kind's lowest up to valueSpan above it
  // (all of the kind's values for 0), those of the key with duplicates
  // up to dupHigh.
  void runRandomOperations(long long valueSpan = 0);

  bool duplicates[3] = {false, false, true};
  Model model{duplicates};
  std::mt19937 random;
  long long dupHigh = 0;
};

// Lowers the pages an indexed file keeps in memory while it lives.
class CachePages {
 public:
  explicit CachePages(size_t pages) : mSaved(IndexedFile::mCachePages) { IndexedFile::mCachePages = pages; }
  ~CachePages() { IndexedFile::mCachePages = mSaved; }

 private:
  size_t mSaved;
};

TEST_P(IndexedModelTest, RandomOperationsAgreeWithTheModel) { runRandomOperations(); }

// Three pages are fewer than most operations take: pages leave the cache
// all the time, and an operation goes beyond the limit while it runs.
TEST_P(IndexedModelTest, RandomOperationsAgreeWithTheModelThroughATinyCache) {
  CachePages tiny(3);
  runRandomOperations();
}

// Few values: records come back under a value just deleted or rewritten,
// and runs of duplicates are long, while reading turns back and forth.
TEST_P(IndexedModelTest, RandomOperationsOnFewValuesAgreeWithTheModel) { runRandomOperations(40); }

void IndexedModelTest::runRandomOperations(long long valueSpan) {
  begin(20261214u);
  KeyKind const& kind = GetParam();
  long long high = valueSpan > 0 ? std::min(kind.lo + valueSpan, kind.hi) : kind.hi;
  if (valueSpan > 0) dupHigh = std::min(kind.lo + 3, kind.hi);
  auto chance = [&](int percent) { return pick(1, 100) <= percent; };
  long long payloadCounter = 0;

  CobolFile file;
  openFile(file, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  openFile(file, F::openIO);
  ASSERT_EQ(outcome(), "00/0");

  auto newRecord = [&](long long prime) {
    ModelRecord record;
    record.keys[0] = prime;
    record.keys[1] = pick(kind.lo, high);
    record.keys[2] = pick(kind.lo, dupHigh);
    char text[16];
    std::snprintf(text, sizeof text, "P%07lld", ++payloadCounter % 10000000);
    record.payload = text;
    record.length = chance(20) ? static_cast<int>(pick(3 * kind.length, recordSize_)) : recordSize_;
    return record;
  };
  auto existingPrime = [&]() -> long long {
    if (model.records.empty() || chance(15)) return pick(kind.lo, high);
    auto it = model.records.begin();
    std::advance(it, pick(0, static_cast<long long>(model.records.size()) - 1));
    return it->first;
  };
  // READ copies the stored length and leaves the rest of the area alone.
  auto expectRead = [&](std::string const& area, long long prime, std::string const& what) {
    std::string stored = bytesOf(model.records.at(prime));
    ASSERT_EQ(area.substr(0, stored.size()), stored) << what;
    ASSERT_EQ(area.substr(stored.size()), std::string(recordSize_ - stored.size(), '\x5a')) << what;
  };
  auto keyArea = [&](int k, long long value) {
    long long keys[3] = {kind.lo, kind.lo, kind.lo};
    keys[k] = value;
    return recordBytes(kind, keys, "", recordSize_);
  };

  int steps = stepsFor(kind);
  int growth = steps / 2;
  std::optional<ModelRecord> lastGone;
  for (int step = 0; step < steps; ++step) {
    std::string what = std::string(kind.name) + " step " + std::to_string(step);
    int roll = static_cast<int>(pick(1, 100));
    int writeShare = step < growth ? 60 : 10;
    std::string area(recordSize_, '\x5a');

    if (roll <= writeShare) {
      ModelRecord record = newRecord(pick(kind.lo, high));
      // On few values, often the values of the record deleted or
      // rewritten last come back.
      if (valueSpan > 0 && lastGone && chance(75)) {
        for (int k = 0; k < 3; ++k)
          if (chance(70)) record.keys[k] = lastGone->keys[k];
        lastGone.reset();
      }
      std::string bytes = bytesOf(record);
      file.write(F::writeNormal, bytes.data(), record.length);
      model.current.reset();
      bool clash = model.has(0, record.keys[0]) || model.has(1, record.keys[1]);
      ASSERT_EQ(outcome(), clash ? "22/2" : "00/0") << what << " WRITE";
      if (!clash) model.insert(record);
    } else if (roll <= writeShare + 20) {
      bool previous = chance(40);
      file.read(previous ? F::readPrevious : F::readNormal, area.data(), recordSize_);
      Position& position = model.position;
      if (model.startOfFile) {
        model.startOfFile = false;
        position = Position();
        if (model.chains[0].empty()) {
          position.kind = Position::end;
        } else {
          position.kind = Position::at;
          position.entry = previous ? std::prev(model.chains[0].end()) : model.chains[0].begin();
        }
      }
      auto const& chain = model.chains[position.key];
      Position at = position;
      if (position.kind == Position::afterRead) {
        // Either way from the record read: a READ that turns gives its
        // neighbour.
        auto beyond = model.beyondPlace(previous);
        at.kind = beyond == chain.end() ? Position::end : Position::at;
        at.entry = beyond;
      } else if (previous && at.gone && at.kind != Position::none) {
        // Backward from the place of a START whose entry has gone.
        auto place = at.kind == Position::end ? chain.end() : at.entry;
        at.kind = place == chain.begin() ? Position::end : Position::at;
        if (at.kind == Position::at) at.entry = std::prev(place);
      }
      if (at.kind == Position::none) {
        ASSERT_EQ(outcome(), "46/8") << what << " READ sequential";
        model.current.reset();
      } else if (at.kind == Position::end) {
        // Past the end nothing is read, either way.
        ASSERT_EQ(outcome(), "10/1") << what << " READ sequential";
        position = Position();
        model.current.reset();
      } else {
        ASSERT_EQ(outcome(), "00/0") << what << " READ sequential " << (previous ? "PREVIOUS" : "NEXT");
        expectRead(area, at.prime(), what);
        model.current = at.prime();
        model.read(at.key, at.entry);
      }
    } else if (roll <= writeShare + 35) {
      int k = static_cast<int>(pick(0, 2));
      long long value = k == 0 ? existingPrime() : pick(kind.lo, k == 2 ? dupHigh : high);
      std::string key = keyArea(k, value);
      std::memcpy(area.data(), key.data(), key.size());
      file.read(F::readNormal, area.data(), recordSize_, keyOffset(k), kind.length);
      model.startOfFile = false;
      auto found = model.chains[k].find(value);
      if (found == model.chains[k].end()) {
        ASSERT_EQ(outcome(), "23/2") << what << " READ key " << k;
        model.current.reset();
        model.position = Position();
      } else {
        ASSERT_EQ(outcome(), "00/0") << what << " READ key " << k;
        long long prime = found->second;
        std::string expected = bytesOf(model.records.at(prime));
        ASSERT_EQ(area.substr(0, expected.size()), expected) << what;
        model.current = prime;
        model.read(k, found);
      }
    } else if (roll <= writeShare + 47) {
      int k = static_cast<int>(pick(0, 2));
      int relation = static_cast<int>(pick(F::isEqual, F::isLast));
      long long value = pick(kind.lo - 1, k == 2 ? dupHigh + 1 : high + 1);
      value = std::min(std::max(value, kind.lo), high);
      std::string key = keyArea(k, value);
      file.start(key.data(), recordSize_, relation, keyOffset(k), kind.length);
      model.startOfFile = false;
      model.current.reset();
      auto const& chain = model.chains[k];
      std::optional<Chain::const_iterator> hit;
      switch (relation) {
        case F::isEqual: if (chain.count(value)) hit = chain.find(value); break;
        case F::isGreaterThan: if (chain.upper_bound(value) != chain.end()) hit = chain.upper_bound(value); break;
        case F::isGreaterEqual: if (chain.lower_bound(value) != chain.end()) hit = chain.lower_bound(value); break;
        // Backwards START finds the last of the duplicates.
        case F::isLessThan: {
          auto it = chain.lower_bound(value);
          if (it != chain.begin()) hit = std::prev(it);
          break;
        }
        case F::isLessEqual: {
          auto it = chain.upper_bound(value);
          if (it != chain.begin()) hit = std::prev(it);
          break;
        }
        case F::isFirst: if (!chain.empty()) hit = chain.begin(); break;
        case F::isLast: if (!chain.empty()) hit = std::prev(chain.end()); break;
      }
      ASSERT_EQ(outcome(), hit ? "00/0" : "23/2") << what << " START key " << k << " relation " << relation;
      model.position = Position();
      if (hit) {
        model.position.kind = Position::at;
        model.position.key = k;
        model.position.entry = *hit;
        model.position.placeValue = (*hit)->first;
      }
    } else if (roll <= writeShare + 62) {
      bool byKey = chance(valueSpan > 0 ? 25 : 50);
      long long prime = byKey ? existingPrime() : model.current.value_or(kind.lo);
      ModelRecord record = newRecord(prime);
      if (!byKey && model.current && chance(5)) record.keys[0] = pick(kind.lo, high);
      std::string bytes = bytesOf(record);
      if (byKey)
        file.rewrite(F::writeNormal, bytes.data(), record.length, keyOffset(0), kind.length);
      else
        file.rewrite(F::writeNormal, bytes.data(), record.length);
      std::string expected;
      if (!byKey && !model.current)
        expected = "43/8";
      else if (byKey && !model.records.count(prime))
        expected = "23/2";
      else if (!byKey && record.keys[0] != *model.current)
        expected = "21/2";
      else if (record.keys[1] != model.records.at(prime).keys[1] && model.has(1, record.keys[1]))
        expected = "22/2";
      else
        expected = "00/0";
      ASSERT_EQ(outcome(), expected) << what << (byKey ? " REWRITE key" : " REWRITE");
      if (expected == "00/0") {
        lastGone = model.records.at(prime);
        model.replace(record);
      }
      model.current.reset();
    } else if (roll <= writeShare + 74) {
      bool byKey = chance(valueSpan > 0 ? 25 : 50);
      long long prime = byKey ? existingPrime() : model.current.value_or(0);
      if (byKey) {
        std::string key = keyArea(0, prime);
        file.remove(key.data(), recordSize_, keyOffset(0), kind.length);
      } else {
        file.remove();
      }
      std::string expected = !byKey && !model.current ? "43/8" : model.records.count(prime) ? "00/0" : "23/2";
      ASSERT_EQ(outcome(), expected) << what << (byKey ? " DELETE key" : " DELETE");
      if (expected == "00/0") {
        lastGone = model.records.at(prime);
        model.erase(prime);
      }
      model.current.reset();
    } else {
      file.close(F::closeNormal);
      ASSERT_EQ(outcome(), "00/0") << what;
      openFile(file, F::openIO);
      ASSERT_EQ(outcome(), "00/0") << what;
      model.startOfFile = true;
      model.current.reset();
      model.position = Position();
    }

    expectPairMatches(what);
    if (HasFatalFailure()) return;
  }
  file.close(F::closeNormal);
}

// Two handles of one pair in turn, by key only: each sees what the other
// wrote, rewrote and deleted, although both keep index pages in memory.
TEST_P(IndexedModelTest, TwoHandlesOfOnePairSeeEachOthersChanges) {
  begin(777u);
  KeyKind const& kind = GetParam();
  // Few prime values, so that most keyed operations find a record.
  long long primeHigh = std::min(kind.lo + 299, kind.hi);

  CobolFile handles[2];
  openFile(handles[0], F::openOutput);
  handles[0].close(F::closeNormal);
  for (CobolFile& handle : handles) {
    openFile(handle, F::openIO);
    ASSERT_EQ(outcome(), "00/0");
  }
  int steps = kind.length == 255 ? 1500 : 4000;
  for (int step = 0; step < steps; ++step) {
    std::string what = std::string(kind.name) + " step " + std::to_string(step);
    CobolFile& file = handles[pick(0, 1)];
    ModelRecord record{{pick(kind.lo, primeHigh), pick(kind.lo, kind.hi), pick(kind.lo, dupHigh)},
                       "S" + std::to_string(step), recordSize_};
    std::string bytes = bytesOf(record);
    long long prime = record.keys[0];
    bool exists = model.records.count(prime) > 0;
    int roll = static_cast<int>(pick(1, 100));
    if (roll <= 30) {
      file.write(F::writeNormal, bytes.data(), recordSize_);
      bool clash = exists || model.has(1, record.keys[1]);
      ASSERT_EQ(outcome(), clash ? "22/2" : "00/0") << what << " WRITE";
      if (!clash) model.insert(record);
    } else if (roll <= 55) {
      file.rewrite(F::writeNormal, bytes.data(), recordSize_, keyOffset(0), kind.length);
      bool clash = exists && record.keys[1] != model.records.at(prime).keys[1] && model.has(1, record.keys[1]);
      ASSERT_EQ(outcome(), !exists ? "23/2" : clash ? "22/2" : "00/0") << what << " REWRITE";
      if (exists && !clash) model.replace(record);
    } else if (roll <= 70) {
      file.remove(bytes.data(), recordSize_, keyOffset(0), kind.length);
      ASSERT_EQ(outcome(), exists ? "00/0" : "23/2") << what << " DELETE";
      if (exists) model.erase(prime);
    } else {
      // A READ by any key delivers the first record of the value.
      int k = static_cast<int>(pick(0, 2));
      std::string area = bytes;
      file.read(F::readNormal, area.data(), recordSize_, keyOffset(k), kind.length);
      auto found = model.chains[k].find(record.keys[k]);
      if (found == model.chains[k].end()) {
        ASSERT_EQ(outcome(), "23/2") << what << " READ key " << k;
      } else {
        ASSERT_EQ(outcome(), "00/0") << what << " READ key " << k;
        ASSERT_EQ(area, bytesOf(model.records.at(found->second))) << what << " READ key " << k;
      }
    }
  }
  for (CobolFile& handle : handles) handle.close(F::closeNormal);
  expectPairMatches(kind.name);
}

// Two handles of one pair that open and close in turn, in every open
// mode, one working alone after the other has written and closed: both
// work from one file, whichever closed last, and no record whose WRITE
// returned is lost or written over. EXTEND handles write in sequential
// access, above the last record written, first above every record there.
TEST_P(IndexedModelTest, TwoHandlesOpeningAndClosingInTurnWorkFromOneFile) {
  begin(4242u);
  KeyKind const& kind = GetParam();
  long long primeHigh = std::min(kind.lo + 199, kind.hi);

  CobolFile handles[2];
  int modes[2] = {0, 0};  // 0 while closed
  std::optional<long long> lastWritten[2];
  openFile(handles[0], F::openOutput);
  handles[0].close(F::closeNormal);
  int steps = kind.length == 255 ? 1500 : 4000;
  for (int step = 0; step < steps; ++step) {
    std::string what = std::string(kind.name) + " step " + std::to_string(step);
    int h = static_cast<int>(pick(0, 1));
    CobolFile& file = handles[h];
    int roll = static_cast<int>(pick(1, 100));
    if (modes[h] == 0) {
      int mode = roll <= 55 ? F::openIO : roll <= 80 ? F::openInput : roll <= 92 ? F::openExtend : F::openOutput;
      openFile(file, mode, false, mode == F::openExtend ? F::accessSequential : F::accessDynamic);
      ASSERT_EQ(outcome(), "00/0") << what << " OPEN " << mode;
      modes[h] = mode;
      lastWritten[h].reset();
      if (mode == F::openOutput) model = Model(duplicates);
      continue;
    }
    if (roll <= 8) {
      file.close(F::closeNormal);
      ASSERT_EQ(outcome(), "00/0") << what << " CLOSE";
      modes[h] = 0;
      if (modes[1 - h] == 0) {
        expectPairMatches(what);
        if (HasFatalFailure()) return;
      }
      continue;
    }
    ModelRecord record{{pick(kind.lo, primeHigh), pick(kind.lo, kind.hi), pick(kind.lo, dupHigh)},
                       "T" + std::to_string(step), recordSize_};
    std::string bytes = bytesOf(record);
    long long prime = record.keys[0];
    bool exists = model.records.count(prime) > 0;
    int mode = modes[h];
    if (mode == F::openExtend) {
      // Mostly above every record, so that most WRITEs add one.
      if (roll <= 70) {
        long long highest = model.records.empty() ? kind.lo : model.records.rbegin()->first;
        record.keys[0] = prime = std::min(primeHigh, highest + pick(1, 3));
      }
      bytes = bytesOf(record);
      exists = model.records.count(prime) > 0;
      file.write(F::writeNormal, bytes.data(), recordSize_);
      std::optional<long long> bound = lastWritten[h];
      if (!bound && !model.records.empty()) bound = model.records.rbegin()->first;
      bool clash = exists || model.has(1, record.keys[1]);
      std::string expected = bound && prime <= *bound ? "21/2" : clash ? "22/2" : "00/0";
      ASSERT_EQ(outcome(), expected) << what << " WRITE in EXTEND";
      if (expected == "00/0") {
        model.insert(record);
        lastWritten[h] = prime;
      }
    } else if (roll <= 40) {
      file.write(F::writeNormal, bytes.data(), recordSize_);
      bool clash = exists || model.has(1, record.keys[1]);
      ASSERT_EQ(outcome(), mode == F::openInput ? "48/8" : clash ? "22/2" : "00/0") << what << " WRITE";
      if (mode != F::openInput && !clash) model.insert(record);
    } else if (roll <= 60) {
      file.rewrite(F::writeNormal, bytes.data(), recordSize_, keyOffset(0), kind.length);
      bool clash = exists && record.keys[1] != model.records.at(prime).keys[1] && model.has(1, record.keys[1]);
      bool allowed = mode == F::openIO;
      ASSERT_EQ(outcome(), !allowed ? "49/8" : !exists ? "23/2" : clash ? "22/2" : "00/0") << what << " REWRITE";
      if (allowed && exists && !clash) model.replace(record);
    } else if (roll <= 72) {
      file.remove(bytes.data(), recordSize_, keyOffset(0), kind.length);
      bool allowed = mode == F::openIO;
      ASSERT_EQ(outcome(), !allowed ? "49/8" : exists ? "00/0" : "23/2") << what << " DELETE";
      if (allowed && exists) model.erase(prime);
    } else {
      int k = static_cast<int>(pick(0, 2));
      std::string area = bytes;
      file.read(F::readNormal, area.data(), recordSize_, keyOffset(k), kind.length);
      auto found = model.chains[k].find(record.keys[k]);
      if (mode == F::openOutput) {
        ASSERT_EQ(outcome(), "47/8") << what << " READ key " << k;
      } else if (found == model.chains[k].end()) {
        ASSERT_EQ(outcome(), "23/2") << what << " READ key " << k;
      } else {
        ASSERT_EQ(outcome(), "00/0") << what << " READ key " << k;
        ASSERT_EQ(area, bytesOf(model.records.at(found->second))) << what << " READ key " << k;
      }
    }
  }
  for (CobolFile& handle : handles) handle.close(F::closeNormal);
  expectPairMatches(std::string(kind.name) + " at the end");
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_FALSE(check.updateMarkSet);
}

INSTANTIATE_TEST_SUITE_P(EveryKeyType, IndexedModelTest, ::testing::ValuesIn(allKeyKinds()),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
