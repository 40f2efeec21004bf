// Indexed files through the file handle: the bytes of the pair, the
// statuses of every operation, positioning, and the key comparison.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

// Reads four bytes at a byte offset into a file image. Nothing here checks bounds, so the caller
// must have made sure that offset + 4 lies within bytes; that is why tests assert the size of the
// image before they look into it.
uint32_t wordAt(std::string const& bytes, size_t offset) {
  return load32(reinterpret_cast<unsigned char const*>(bytes.data()) + offset);
}
// Joins two bytes, low byte first. The casts matter because plain char may be signed: a count of
// 204 is stored as CC 00, and without the cast the CC would extend to a negative number and spoil
// the result.
unsigned halfAt(std::string const& bytes, size_t offset) {
  return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8;
}

KeyKind const char10{"char10", keyChar, 10, 0, 0, 1999};

class IndexedFileTest : public IndexFixture {
 protected:
  // Three character keys of 10 bytes; records of 38 bytes.
  void SetUp() override {
    // The base fixture must be set up before the keys are described. Tests that need another
    // layout change keys_ and recordSize_ after this point and before their first OPEN, since
    // openFile and the checks work from these members.
    IndexFixture::SetUp();
    useThreeKeys(char10);
  }

  // The three numbers are the keys in table order, so the k of readByKey and start picks prime
  // (0), alternate (1) or duplicate (2). The default payload and the "CHANGED" used by rewriting
  // tests have the same length, so a rewritten record keeps its size.
  std::string record(long long prime, long long alternate, long long duplicate, std::string const& payload = "PAYLOAD") {
    long long keys[3] = {prime, alternate, duplicate};
    return recordBytes(kind_, keys, payload, recordSize_);
  }

  // A new file opened I-O holding the records with prime keys 1 to count
  // (alternate key 1000 + n, duplicate key n % 3).
  void filled(CobolFile& file, int count) {
    // With count 0 the result is an existing but empty file. An ASSERT that fails in here leaves
    // this helper, not the calling test, which then goes on with whatever state the file has.
    openFile(file, F::openOutput);
    ASSERT_EQ(outcome(), "00/0");
    for (int n = 1; n <= count; ++n) {
      std::string r = record(n, 1000 + n, n % 3);
      file.write(F::writeNormal, r.data(), recordSize_);
      ASSERT_EQ(outcome(), "00/0");
    }
    // Closing and opening again gives the tests a fresh position: no record has been read yet,
    // READ starts at the first record and READ PREVIOUS at the last. Records were written in
    // ascending order into a new pair, so record n sits in slot n.
    file.close(F::closeNormal);
    openFile(file, F::openIO);
    ASSERT_EQ(outcome(), "00/0");
  }

  // The prime key of the record that a READ puts into the area.
  long long readPrime(CobolFile& file, int mode) {
    // Gives -1 for any status other than "00", so at end, not found and a refused operation look
    // alike here. A caller that cares which one it was asks outcome() afterwards.
    std::string area(recordSize_, ' ');
    file.read(mode, area.data(), recordSize_);
    return status() == "00" ? primeOf(kind_, area) : -1;
  }

  // Puts value into key k and leaves the other keys at 0, as the file picks the key by the offset
  // and length passed and not by k. After a successful call the sequential reads go on along that
  // same key: readByKey(file, 2, 7) is followed by the next record whose duplicate key is 7.
  long long readByKey(CobolFile& file, int k, long long value) {
    long long keys[3] = {0, 0, 0};
    keys[k] = value;
    std::string area = recordBytes(kind_, keys, "", recordSize_);
    file.read(F::readNormal, area.data(), recordSize_, keyOffset(k), kind_.length);
    return status() == "00" ? primeOf(kind_, area) : -1;
  }

  // Sets the position without delivering a record; the caller checks outcome() and then reads. A
  // negative length stands for the whole key, while a smaller length than the key's makes START
  // compare leading bytes.
  void start(CobolFile& file, int k, long long value, int relation, int length = -1) {
    long long keys[3] = {0, 0, 0};
    keys[k] = value;
    std::string area = recordBytes(kind_, keys, "", recordSize_);
    file.start(area.data(), recordSize_, relation, keyOffset(k), length < 0 ? kind_.length : length);
  }

  // Checks the files on disk against the current recordSize_, so a test that has changed that
  // member must have built the file with the new value. The failure is not fatal and prints the
  // checker's report.
  void expectSound() {
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    EXPECT_TRUE(check.sound()) << check.report();
  }
};

// ---------------------------------------------------------------------
// What a program that ends without CLOSE leaves.

// Every WRITE, REWRITE and DELETE has reached the data file when it
// returns: a process that exits or aborts with the file open loses none
// of them. The exit closes the file cleanly; after the abort, which
// leaves the index pages the writer held unwritten, the next OPEN builds
// the index anew.
TEST_F(IndexedFileTest, RecordsReachTheDataFileBeforeTheStatementReturns) {
  for (bool aborts : {false, true}) {
    // The updates run in a process of their own because the way that process ends is what is
    // tested. The second round starts over the pair that the first one left, which OPEN OUTPUT
    // empties.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Destroyed by the exit, after the statics that the OPEN made.
      static CobolFile file;
      openFile(file, F::openOutput);
      // The pair is first made and closed, then opened I-O, the mode in which WRITE, REWRITE and
      // DELETE can all be done on one open file.
      file.close(F::closeNormal);
      openFile(file, F::openIO);
      // No outcome is asserted in the child, as a failed assertion there would not count in the
      // parent's process. The parent judges the statements by what it later reads from the files.
      for (int n = 1; n <= 600; ++n) {
        std::string r = record(n, 1000 + n, n % 3);
        file.write(F::writeNormal, r.data(), recordSize_);
      }
      // Passing the key's offset 0 and length 10 makes this a REWRITE by key, which needs no READ
      // before it. The alternate key moves too, for record 4 from 1004 to 5004, so the index
      // changes along with the data.
      for (int n = 2; n <= 600; n += 2) {
        std::string r = record(n, 5000 + n, n % 3, "CHANGED");
        file.rewrite(F::writeNormal, r.data(), recordSize_, 0, 10);
      }
      // Takes away 200 of the 600 records, among them ones just rewritten, such as 6. What is left
      // is 200 even records with "CHANGED" and 200 odd ones as first written.
      for (int n = 3; n <= 600; n += 3) {
        std::string key = encodeKey(kind_, n);
        file.remove(key.data(), 10, 0, 10);
      }
      // abort() raises SIGABRT and runs no destructors, so the file is left open. std::exit()
      // destroys static objects but does not unwind the stack, which is why the file is static: as
      // an automatic variable it would not be closed by either path.
      if (aborts) abort();
      std::exit(0);
    }
    int wait = 0;
    // The parent must wait for the end of the child before it looks at the pair; otherwise it
    // would see the files halfway through the updates.
    ASSERT_EQ(waitpid(child, &wait, 0), child);
    if (aborts)
      ASSERT_TRUE(WIFSIGNALED(wait) && WTERMSIG(wait) == SIGABRT);
    else
      ASSERT_TRUE(WIFEXITED(wait) && WEXITSTATUS(wait) == 0) << "the exit closed the open file cleanly";
    // Only the exit closed the file, and wrote the index pages it held;
    // after the abort the data file holds every record, and the next OPEN
    // builds the index anew.
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    // The update mark tells a pair that was closed from one that was not. Soundness is asserted
    // just for the clean exit, because after the abort the index on disk need not match the data.
    EXPECT_EQ(check.updateMarkSet, aborts);
    if (!aborts) {
      EXPECT_TRUE(check.sound()) << check.report();
    }
    CobolFile file;
    // The rebuild is announced on stderr, so the capture has to enclose the OPEN. The text must
    // appear after the abort and must be absent after the clean exit, which shows that a good
    // index is not rebuilt needlessly.
    testing::internal::CaptureStderr();
    openFile(file, F::openInput);
    std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(outcome(), "00/0");
    EXPECT_EQ(said.find("the index was rebuilt") != std::string::npos, aborts) << said;
    // The file is still open for INPUT here, so the rebuilt index has already reached the disk
    // with its mark cleared; even an OPEN that will not update repairs the pair.
    check = checkIndexedPair(name_, recordSize_);
    EXPECT_TRUE(check.sound()) << check.report();
    EXPECT_FALSE(check.updateMarkSet);
    for (int n = 1; n <= 600; ++n) {
      // The area starts with the alternate and duplicate keys at 0. A READ that reported success
      // without filling the area would therefore fail the comparison below, even for odd records,
      // whose payload is the same as the default.
      std::string area = record(n, 0, 0);
      file.read(F::readNormal, area.data(), recordSize_, 0, 10);
      if (n % 3 == 0) {
        EXPECT_EQ(outcome(), "23/2") << n;
        continue;
      }
      ASSERT_EQ(outcome(), "00/0") << n;
      EXPECT_EQ(area, n % 2 == 0 ? record(n, 5000 + n, n % 3, "CHANGED") : record(n, 1000 + n, n % 3)) << n;
    }
    file.close(F::closeNormal);
  }
}

// ---------------------------------------------------------------------
// Bytes.

TEST_F(IndexedFileTest, NewPairIsEighteenPagesOfIndexAndNoData) {
  CobolFile file;
  openFile(file, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  std::string index = indexBytes();
  // 18 pages of 4096 bytes: the header at 0, sixteen root pages from 0x1000 to 0x10000, and the
  // tag page at 0x11000. The next page offset, 0x12000, equals this file size.
  ASSERT_EQ(index.size(), 73728u);
  EXPECT_EQ(dataBytes().size(), 0u);
  EXPECT_EQ(index.substr(0, 8), "ZRVOINDX");
  EXPECT_EQ(wordAt(index, 8), 0u);        // record counter
  EXPECT_EQ(wordAt(index, 12), 0u);       // free record head
  EXPECT_EQ(wordAt(index, 16), 0u);       // free page head
  EXPECT_EQ(wordAt(index, 20), 0x12000u);  // next page offset
  EXPECT_EQ(wordAt(index, 24), 0x110C0u);  // free tag head: the 17th tag
  // Sixteen roots and sixteen anchors are laid out even though the table has three keys. The roots
  // fill bytes 28 to 91 and the anchors 92 to 155, so the key count follows at 156 and the key
  // rows at 160.
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(wordAt(index, 28 + 4 * k), 0x1000u * (k + 1)) << "root " << k;
    EXPECT_EQ(wordAt(index, 92 + 4 * k), 0x11000u + 12 * k) << "anchor " << k;
  }
  EXPECT_EQ(wordAt(index, 156), 3u);
  // Rows are 20 bytes, so the sixteen of them end at 480, where the change counter begins. Rows
  // beyond the third are compared too, against the entries of keys_ that are not in use. The last
  // word is compared whole, so the bytes beside the duplicates flag must be zero.
  for (int k = 0; k < 16; ++k) {
    size_t row = 160 + 20 * k;
    IndexedKey const& key = keys_.keys[k];
    EXPECT_EQ(wordAt(index, row), static_cast<uint32_t>(key.offset));
    EXPECT_EQ(wordAt(index, row + 4), static_cast<uint32_t>(key.length));
    EXPECT_EQ(wordAt(index, row + 8), static_cast<uint32_t>(key.type));
    EXPECT_EQ(wordAt(index, row + 12), key.attributes);
    EXPECT_EQ(wordAt(index, row + 16), key.duplicates ? 1u : 0u) << "flag and zero padding";
  }
  EXPECT_EQ(wordAt(index, 480), 1u) << "change counter: one change, the making";
  EXPECT_EQ(wordAt(index, 484), 0u) << "update mark: closed";
  EXPECT_EQ(wordAt(index, 488), static_cast<uint32_t>(recordSize_)) << "the record size";
  EXPECT_EQ(wordAt(index, 492), 0u) << "the data file's generation: none while it is empty";
  // The stamp counter is 64 bits wide, low word first. The high word has to be widened before the
  // shift, since shifting a 32-bit value by 32 is undefined.
  EXPECT_EQ(wordAt(index, 496) | uint64_t{wordAt(index, 500)} << 32, 1u) << "stamp counter: above no record";
  // Covers the rest of the header page and the sixteen root pages. A page of zeros is thus a valid
  // empty leaf: level 0 with a count of 0.
  EXPECT_EQ(index.substr(504, 0x11000 - 504), std::string(0x11000 - 504, '\0'));
  // Anchors are zero; the other tags of the page form the free list in
  // ascending order.
  EXPECT_EQ(index.substr(0x11000, 16 * 12), std::string(16 * 12, '\0'));
  // A page holds 341 tags of 12 bytes (4092 of 4096). Tags 0 to 15 are the anchors, so the free
  // list runs from tag 16 at 0x110C0, which links to 0x110CC, up to tag 340, whose link of 0 ends
  // the list.
  for (int i = 16; i < 341; ++i) {
    size_t tag = 0x11000 + 12 * i;
    EXPECT_EQ(wordAt(index, tag), i == 340 ? 0u : tag + 12) << "tag " << i;
    EXPECT_EQ(wordAt(index, tag + 4), 0u);
    EXPECT_EQ(wordAt(index, tag + 8), 0u);
  }
  expectSound();
}

// OPEN OUTPUT of a pair keeps nothing of it, also bytes that only follow
// the header in its first page.
TEST_F(IndexedFileTest, OutputOverAnOldPairGivesTheBytesOfANewPair) {
  CobolFile file;
  openFile(file, F::openOutput);
  file.close(F::closeNormal);
  std::string fresh = indexBytes();
  std::string old = fresh;
  // The 20 bytes keep the file length and run over the change counter, update mark, record size,
  // generation and the low word of the stamp counter. The magic stays, so that OPEN still takes
  // the file for an index.
  old.replace(480, 20, "OLD BYTES AFTER HEAD");
  dir_.write("master.index", old);
  // One slot of data in which no word is valid; OPEN OUTPUT must drop it without reading sense
  // into it.
  dir_.write("master.data", std::string(static_cast<size_t>(recordSize_) + 4, 'D'));
  openFile(file, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  // Only the change counter goes on from the old one, and the stamp
  // counter stays, so that no stamp of the old pair is given again.
  std::string index = indexBytes();
  EXPECT_EQ(wordAt(index, 480), wordAt(old, 480) + 1);
  EXPECT_EQ(index.substr(496, 8), old.substr(496, 8));
  // Puts the two counters back to the fresh values in place and then compares the whole image, so
  // a leftover byte anywhere else shows up, including those at 484 to 495. EXPECT_TRUE is used so
  // that a mismatch does not print two images of 73728 bytes.
  EXPECT_TRUE(index.replace(480, 4, fresh, 480, 4).replace(496, 8, fresh, 496, 8) == fresh);
  EXPECT_EQ(dataBytes().size(), 0u);
  expectSound();
}

TEST_F(IndexedFileTest, FirstRecordTakesSlotOneAndShortRecordsAreZeroFilled) {
  CobolFile file;
  openFile(file, F::openOutput);
  std::string r = record(7, 1007, 1);
  // 32 bytes are given for a record size of 38. A slot is 42 bytes, 4 for its word and 38 for the
  // record, and the file is 84 bytes long: slot 0, which holds no record, and slot 1.
  file.write(F::writeNormal, r.data(), 32);
  ASSERT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  std::string data = dataBytes();
  int slot = recordSize_ + 4;
  ASSERT_EQ(data.size(), 2u * slot);
  // The region of slot 0: the data file's generation, which the index
  // closed with it describes, then zeros.
  EXPECT_NE(wordAt(data, 0), 0u);
  EXPECT_EQ(wordAt(indexBytes(), 492), wordAt(data, 0));
  EXPECT_EQ(data.substr(4, slot - 4), std::string(slot - 4, '\0'));
  // The word in front of a record holds its length shifted left by one, with the low bit set for a
  // slot in use: 32 gives 65. The true length is thus kept although the slot is filled up to the
  // record size.
  EXPECT_EQ(wordAt(data, slot), 32u << 1 | 1);
  EXPECT_EQ(data.substr(slot + 4, 32), r.substr(0, 32));
  EXPECT_EQ(data.substr(slot + 4 + 32), std::string(recordSize_ - 32, '\0'));

  openFile(file, F::openInput);
  // The '#' filling shows how far READ writes. Bytes 32 to 37 must keep it, because the zeros that
  // fill the slot are not part of the record.
  std::string area(recordSize_, '#');
  file.read(F::readNormal, area.data(), recordSize_);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(area, r.substr(0, 32) + std::string(recordSize_ - 32, '#'));
  EXPECT_EQ(file.getLastRecordSize(), 32);
}

TEST_F(IndexedFileTest, LongerRecordsAreCutToTheRecordSize) {
  CobolFile file;
  openFile(file, F::openOutput);
  // 538 bytes are offered for a record of 38. The length word must be that of the cut record, 38
  // << 1 | 1 = 77, or a later READ would run past the slot.
  std::string r = record(7, 1007, 1) + std::string(500, 'Z');
  file.write(F::writeNormal, r.data(), static_cast<int>(r.size()));
  ASSERT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  std::string data = dataBytes();
  ASSERT_EQ(data.size(), 2u * (recordSize_ + 4));
  EXPECT_EQ(wordAt(data, recordSize_ + 4), static_cast<uint32_t>(recordSize_) << 1 | 1);
  expectSound();

  openFile(file, F::openIO);
  // This REWRITE names no key, so a READ must come just before it. The read replaces the first 38
  // bytes of r but leaves its size at 538, so the REWRITE is again given a record that is too
  // long.
  file.read(F::readNormal, r.data(), recordSize_);
  file.rewrite(F::writeNormal, r.data(), static_cast<int>(r.size()));
  ASSERT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  EXPECT_EQ(dataBytes().size(), 2u * (recordSize_ + 4));
  expectSound();
}

TEST_F(IndexedFileTest, AscendingKeysSplitTheRootLeafInTheMiddle) {
  // With one key of 10 bytes and records of the same length, the record is the key itself, and the
  // first tree is the only one whose pages change.
  keys_.count = 1;
  recordSize_ = 10;
  CobolFile file;
  openFile(file, F::openOutput);
  for (int n = 1; n <= 205; ++n) {
    std::string key = encodeKey(kind_, n);
    file.write(F::writeNormal, key.data(), 10);
    ASSERT_EQ(outcome(), "00/0");
    // Looks at the index just before the page overflows: the root is still the leaf at 0x1000,
    // level 0, and full. The next WRITE brings the 205th value and forces the split.
    if (n == 204) {
      std::string index = indexBytes();
      EXPECT_EQ(halfAt(index, 0x1000), 0u);
      EXPECT_EQ(halfAt(index, 0x1002), 204u) << "204 values fit the root leaf";
    }
  }
  file.close(F::closeNormal);
  std::string index = indexBytes();
  uint32_t root = wordAt(index, 28);
  // The old leaf stays at 0x1000 as the left child and the root moves to a new page. The 205
  // values divide into 102 on the left (1 to 102), the value 103 in the root, and 102 on the right
  // (104 to 205). The middle value lives in the root alone and is not repeated in a leaf.
  ASSERT_NE(root, 0x1000u);
  EXPECT_EQ(halfAt(index, root), 1u);      // level
  EXPECT_EQ(halfAt(index, root + 2), 1u);  // one slot
  EXPECT_EQ(wordAt(index, root + 4), 0x1000u);
  EXPECT_EQ(index.substr(root + 16, 10), encodeKey(kind_, 103));
  uint32_t right = wordAt(index, root + 8);
  EXPECT_EQ(halfAt(index, 0x1002), 102u);
  EXPECT_EQ(halfAt(index, right + 2), 102u);
  EXPECT_EQ(index.substr(right + 16, 10), encodeKey(kind_, 104));
  expectSound();

  // Deleting from the left leaf merges both leaves and the root goes.
  openFile(file, F::openIO);
  for (int n = 1; n <= 2; ++n) {
    std::string key = encodeKey(kind_, n);
    file.remove(key.data(), 10, 0, 10);
    ASSERT_EQ(outcome(), "00/0");
  }
  file.close(F::closeNormal);
  index = indexBytes();
  EXPECT_EQ(wordAt(index, 28), 0x1000u) << "the merged leaf is the root";
  EXPECT_EQ(halfAt(index, 0x1000), 0u);
  // 205 values less the two deleted leave 203. The separating value 103 has come down from the
  // root into the merged leaf, where it would otherwise be lost with the old root.
  EXPECT_EQ(halfAt(index, 0x1002), 203u);
  EXPECT_EQ(wordAt(index, 16), root) << "the old root is a free page";
  expectSound();
}

// The prime key 5000 is new, and the clash is found on the second key. The refusal has to come
// before any tree, slot or counter is touched, otherwise the prime key would be left pointing at a
// record that was not written.
TEST_F(IndexedFileTest, WriteRefusedByAnAlternateKeyChangesNoByte) {
  CobolFile file;
  filled(file, 300);
  std::string indexBefore = indexBytes();
  std::string dataBefore = dataBytes();
  std::string clash = record(5000, 1007, 1);  // alternate value of record 7
  file.write(F::writeNormal, clash.data(), recordSize_);
  EXPECT_EQ(outcome(), "22/2");
  EXPECT_TRUE(indexBytes() == indexBefore);
  EXPECT_TRUE(dataBytes() == dataBefore);
  // The same after a REWRITE that would change the alternate key into
  // another record's.
  EXPECT_EQ(readByKey(file, 0, 9), 9);
  std::string changed = record(9, 1010, 0);
  file.rewrite(F::writeNormal, changed.data(), recordSize_);
  EXPECT_EQ(outcome(), "22/2");
  EXPECT_TRUE(indexBytes() == indexBefore);
  EXPECT_TRUE(dataBytes() == dataBefore);
}

// ---------------------------------------------------------------------
// OPEN.

TEST_F(IndexedFileTest, OpenOfAnIncompleteOrForeignPair) {
  struct Case {
    char const* what;
    char const* dataContent;   // null: absent
    char const* indexContent;  // null: absent
    int mode;
    char const* expected;
  };
  std::string slot(recordSize_ + 4, '\0');
  Case cases[] = {
      {"index missing", "", nullptr, F::openIO, "35/8"},
      {"data missing", nullptr, "", F::openInput, "35/8"},
      {"both absent, I-O", nullptr, nullptr, F::openIO, "35/8"},
      {"both absent, INPUT", nullptr, nullptr, F::openInput, "35/8"},
      {"wrong magic, OUTPUT", "", "NOTINDEX", F::openOutput, "35/8"},
      {"wrong magic, INPUT", "", "NOTINDEX", F::openInput, "35/8"},
  };
  for (Case const& c : cases) {
    // A new directory for each case, so no file of an earlier case can stand in for one that
    // should be absent.
    TempDir dir;
    name_ = dir / "pair";
    if (c.dataContent) dir.write("pair.data", c.dataContent);
    // The zeros make the index longer than a page, so the outcome is not owed to a short file. In
    // the "data missing" case the index begins with zeros, yet the missing data file decides: the
    // status is "35" and not the "30" of a damaged index.
    if (c.indexContent) dir.write("pair.index", std::string(c.indexContent) + std::string(8192, '\0'));
    CobolFile file;
    openFile(file, c.mode);
    EXPECT_EQ(outcome(), c.expected) << c.what;
  }
}

// An index whose first page has become zeros (the whole file, or that
// page alone) is the index of the pair, damaged: OPEN gives "30" in every
// mode and changes neither file, where an index with other bytes than
// the magic at its start is a file of another kind ("35").
TEST_F(IndexedFileTest, AnIndexWhoseFirstPageIsZerosIsDamaged) {
  CobolFile file;
  filled(file, 30);
  file.close(F::closeNormal);
  std::string index = indexBytes(), data = dataBytes();
  std::string firstPageZeroed = std::string(4096, '\0') + index.substr(4096);
  struct Case {
    char const* what;
    std::string damaged;
    char const* expected;
  };
  // The third case marks the border between the two statuses: zeros in the magic alone are not
  // enough, since the rest of the header still has content. The page as a whole must be zero for
  // "30".
  Case cases[] = {{"every byte zero", std::string(index.size(), '\0'), "30/8"},
                  {"the first page zero", firstPageZeroed, "30/8"},
                  {"the magic zero, the header there", std::string(8, '\0') + index.substr(8), "35/8"}};
  for (Case const& c : cases) {
    for (int mode : {F::openInput, F::openIO, F::openExtend, F::openOutput}) {
      // The damaged image is written again before each OPEN, so that a mode which did change the
      // file could not influence the next one. Comparing afterwards matters most for OUTPUT, which
      // empties a pair it accepts.
      dir_.write("master.index", c.damaged);
      openFile(file, mode);
      EXPECT_EQ(outcome(), c.expected) << c.what << ", mode " << mode;
      EXPECT_TRUE(dir_.read("master.index") == c.damaged && dir_.read("master.data") == data) << c.what;
    }
  }
}

TEST_F(IndexedFileTest, OpenOfADirectoryOrWithoutKeyTable) {
  dir_.makeDir("master.data");
  CobolFile file;
  // A folder where a file of the pair should be written is refused as
  // permission is; OPEN INPUT finds no file there.
  openFile(file, F::openOutput);
  EXPECT_EQ(outcome(), "37/8");
  openFile(file, F::openIO);
  EXPECT_EQ(outcome(), "37/8");
  openFile(file, F::openInput);
  EXPECT_EQ(outcome(), "35/8");
  // A null key table is refused even for OUTPUT, which has no existing file to take the keys from.
  // Another name is used so that the folder made above plays no part.
  file.open(CobolSelect((dir_ / "other").c_str(), F::organizationIndexed, F::accessDynamic, recordSize_, false),
            F::openOutput, F::sharingAll, nullptr);
  EXPECT_EQ(outcome(), "35/8");
}

TEST_F(IndexedFileTest, OptionalFiles) {
  CobolFile file;
  // An absent optional file opens with "05" and then behaves as an empty one: the first READ is at
  // end and not an error.
  openFile(file, F::openInput, true);
  EXPECT_EQ(outcome(), "05/0");
  std::string area(recordSize_, ' ');
  file.read(F::readNormal, area.data(), recordSize_);
  EXPECT_EQ(outcome(), "10/1");
  file.close(F::closeNormal);
  struct stat info;
  EXPECT_NE(stat((name_ + ".index").c_str(), &info), 0) << "INPUT creates nothing";

  // I-O does create the absent pair, at the size of a new index. The second OPEN therefore finds
  // it and answers "00" where the first said "05".
  openFile(file, F::openIO, true);
  EXPECT_EQ(outcome(), "05/0");
  file.close(F::closeNormal);
  EXPECT_EQ(indexBytes().size(), 73728u);
  openFile(file, F::openIO, true);
  EXPECT_EQ(outcome(), "00/0");
}

// Ten records give 11 slots of 42 bytes, 462 in total. A view with records of 40 bytes has slots
// of 44, which do not divide 462, and is refused with "39".
TEST_F(IndexedFileTest, OpenChecksTheDataLengthAgainstTheRecordSize) {
  CobolFile file;
  filled(file, 10);
  file.close(F::closeNormal);
  recordSize_ += 2;  // another program's view of the same file
  openFile(file, F::openInput);
  EXPECT_EQ(outcome(), "39/8");
  recordSize_ -= 2;
  // recordSize_ must be back at 38 here, as it sets the cut: 5 slots of 42 bytes are 210, enough
  // for slots 0 to 4, while the index still counts ten records.
  dir_.write("master.data", dataBytes().substr(0, 5 * (recordSize_ + 4)));
  openFile(file, F::openInput);
  EXPECT_EQ(outcome(), "39/8") << "fewer slots than the counter";
  recordSize_ -= 2;
  openFile(file, F::openOutput);
  EXPECT_EQ(outcome(), "00/0") << "OUTPUT builds the file anew";
}

// ---------------------------------------------------------------------
// Sequential reading.

TEST_F(IndexedFileTest, EndOfFileIsReportedAsAtEndInBothDirections) {
  CobolFile file;
  filled(file, 0);
  // The first READ past the end is the at end condition, "10". It also leaves no valid position,
  // so a second one is an error, "46", and no longer a condition a program can loop on.
  EXPECT_EQ(readPrime(file, F::readNormal), -1);
  EXPECT_EQ(outcome(), "10/1") << "an empty file";
  EXPECT_EQ(readPrime(file, F::readNormal), -1);
  EXPECT_EQ(outcome(), "46/8") << "after the end";
  file.close(F::closeNormal);

  filled(file, 3);
  EXPECT_EQ(readPrime(file, F::readPrevious), 3);
  EXPECT_EQ(readPrime(file, F::readPrevious), 2);
  EXPECT_EQ(readPrime(file, F::readPrevious), 1);
  EXPECT_EQ(readPrime(file, F::readPrevious), -1);
  EXPECT_EQ(outcome(), "10/1") << "before the first record";
  EXPECT_EQ(readPrime(file, F::readPrevious), -1);
  EXPECT_EQ(outcome(), "46/8");
}

// A READ that turns reads the neighbour of the record read in its own
// direction.
TEST_F(IndexedFileTest, ATurnReadsTheNeighbourOfTheRecordRead) {
  CobolFile file;
  filled(file, 5);
  EXPECT_EQ(readPrime(file, F::readNormal), 1);
  EXPECT_EQ(readPrime(file, F::readNormal), 2);
  EXPECT_EQ(readPrime(file, F::readNormal), 3);
  EXPECT_EQ(readPrime(file, F::readPrevious), 2);
  EXPECT_EQ(readPrime(file, F::readPrevious), 1);
  EXPECT_EQ(readPrime(file, F::readNormal), 2);
  file.close(F::closeNormal);

  // WRITE, REWRITE and DELETE leave the position that OPEN set: the
  // first record, or the last one reading backwards, as the file holds
  // them when the READ comes.
  openFile(file, F::openIO);
  std::string r = record(99, 1099, 0);
  file.write(F::writeNormal, r.data(), recordSize_);
  EXPECT_EQ(readPrime(file, F::readNormal), 1) << "WRITE after OPEN";
  file.close(F::closeNormal);
  openFile(file, F::openIO);
  std::string key = encodeKey(kind_, 1);
  // OPEN has placed the file at its first record without fixing which one that is. Record 1 is
  // then deleted and record 2 rewritten, both by key, and the READ looks up the first record as it
  // is now, which is 2.
  file.remove(key.data(), 10, 0, 10);
  r = record(2, 1002, 1);
  file.rewrite(F::writeNormal, r.data(), recordSize_, 0, 10);
  EXPECT_EQ(readPrime(file, F::readNormal), 2) << "DELETE and REWRITE after OPEN";
  file.close(F::closeNormal);
  openFile(file, F::openIO);
  file.write(F::writeNormal, record(100, 1100, 0).data(), recordSize_);
  EXPECT_EQ(readPrime(file, F::readPrevious), 100) << "WRITE after OPEN, then READ PREVIOUS";
}

TEST_F(IndexedFileTest, SequentialReadingSurvivesAKeyedDeleteOfTheNextRecord) {
  CobolFile file;
  filled(file, 5);
  EXPECT_EQ(readPrime(file, F::readNormal), 1);
  std::string key = encodeKey(kind_, 2);
  file.remove(key.data(), 10, 0, 10);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(readPrime(file, F::readNormal), 3);

  // A REWRITE by key that moves the next record in the followed chain.
  start(file, 1, 1004, F::isEqual);
  ASSERT_EQ(outcome(), "00/0");
  std::string moved = record(4, 1500, 1);
  file.rewrite(F::writeNormal, moved.data(), recordSize_, 0, 10);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(readPrime(file, F::readNormal), 5);
  EXPECT_EQ(readPrime(file, F::readNormal), 4);
  EXPECT_EQ(readPrime(file, F::readNormal), -1);
  EXPECT_EQ(outcome(), "10/1");
  expectSound();
}

// After a READ, reading goes on beyond the key value read, in the
// direction read: a record that WRITE or REWRITE puts just beyond it is
// the next one, and a DELETE of the next one passes it in that
// direction.
TEST_F(IndexedFileTest, UpdatesBetweenReadsLeaveThePlaceAtTheKeyRead) {
  CobolFile file;
  filled(file, 0);
  auto write = [&](long long prime) {
    std::string r = record(prime, 1000 + prime, prime % 3);
    file.write(F::writeNormal, r.data(), recordSize_);
    ASSERT_EQ(outcome(), "00/0") << prime;
  };
  for (long long prime : {10, 20, 30, 40, 50}) write(prime);

  // The place is just above 20. The 25 written afterwards falls between it and 30, so it is
  // delivered first; a READ that had remembered 30 as the next record would pass it over.
  EXPECT_EQ(readByKey(file, 0, 20), 20);
  write(25);
  EXPECT_EQ(readPrime(file, F::readNormal), 25);
  EXPECT_EQ(readPrime(file, F::readNormal), 30);

  // The value 0 plays no part for isLast. After START the record it found is still to be read, so
  // READ PREVIOUS gives 50 itself. With 40 deleted the next is 30, and 27, written below it, comes
  // before 25.
  start(file, 0, 0, F::isLast);
  EXPECT_EQ(readPrime(file, F::readPrevious), 50);
  std::string key = encodeKey(kind_, 40);
  file.remove(key.data(), 10, 0, 10);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(readPrime(file, F::readPrevious), 30);
  write(27);
  EXPECT_EQ(readPrime(file, F::readPrevious), 27);
  EXPECT_EQ(readPrime(file, F::readPrevious), 25);

  // Along the alternate key: the next record, moved just beyond its old
  // value, is still the next one above the value read.
  start(file, 1, 1010, F::isEqual);
  EXPECT_EQ(readPrime(file, F::readNormal), 10);
  // Record 20 moves from 1020 to 1021, still above the 1010 just read and below the 1025 of record
  // 25, so it keeps its turn.
  std::string moved = record(20, 1021, 2);
  file.rewrite(F::writeNormal, moved.data(), recordSize_, 0, 10);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(readPrime(file, F::readNormal), 20);
  EXPECT_EQ(readPrime(file, F::readNormal), 25);
  expectSound();
}

TEST_F(IndexedFileTest, DuplicatesComeBackInTheOrderWritten) {
  CobolFile file;
  filled(file, 0);
  // The prime keys are written out of order on purpose: along the duplicate key they must come
  // back as 30, 10, 20, in order of arrival and not sorted by prime key.
  for (int n : {30, 10, 20}) {
    std::string r = record(n, 1000 + n, 7);
    file.write(F::writeNormal, r.data(), recordSize_);
  }
  EXPECT_EQ(readByKey(file, 2, 7), 30);
  EXPECT_EQ(readPrime(file, F::readNormal), 10);
  EXPECT_EQ(readPrime(file, F::readNormal), 20);
  // Deleting the first of the run hands the tree slot to the next one.
  std::string key = encodeKey(kind_, 30);
  file.remove(key.data(), 10, 0, 10);
  expectSound();
  EXPECT_EQ(readByKey(file, 2, 7), 10);
  // Once the last record with the value 7 goes, the value itself must leave the index, so the READ
  // is "23". Writing 40 then has to start a new run rather than join the old one.
  for (int n : {10, 20}) {
    key = encodeKey(kind_, n);
    file.remove(key.data(), 10, 0, 10);
    ASSERT_EQ(outcome(), "00/0");
  }
  EXPECT_EQ(readByKey(file, 2, 7), -1);
  EXPECT_EQ(outcome(), "23/2");
  expectSound();
  std::string r = record(40, 1040, 7);
  file.write(F::writeNormal, r.data(), recordSize_);
  EXPECT_EQ(readByKey(file, 2, 7), 40);
  expectSound();
}

// ---------------------------------------------------------------------
// WRITE, REWRITE, DELETE.

TEST_F(IndexedFileTest, SequentialAccessWritesAscendingPrimeKeys) {
  CobolFile file;
  openFile(file, F::openOutput, false, F::accessSequential);
  // Under sequential access a prime key must be higher than the last one written. After 3, both 2
  // and a second 3 give "21", so the repeated key is reported as out of sequence and not as the
  // duplicate "22". The refused records leave no trace, hence two records at the end.
  std::vector<std::pair<int, char const*>> steps = {{1, "00/0"}, {3, "00/0"}, {2, "21/2"}, {3, "21/2"}};
  for (auto const& [prime, expected] : steps) {
    std::string r = record(prime, 1000 + prime * 7, 0);
    file.write(F::writeNormal, r.data(), recordSize_);
    EXPECT_EQ(outcome(), expected) << "prime " << prime;
  }
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
  EXPECT_EQ(check.records.size(), 2u);
}

TEST_F(IndexedFileTest, DeletedSlotsAreReusedFirst) {
  CobolFile file;
  filled(file, 10);
  std::string key = encodeKey(kind_, 5);
  file.remove(key.data(), 10, 0, 10);
  ASSERT_EQ(outcome(), "00/0");
  // The free record head in the index now names slot 5, whose word in the data file is 0, as no
  // other free slot follows it.
  EXPECT_EQ(wordAt(indexBytes(), 12), 5u);
  EXPECT_EQ(wordAt(dataBytes(), 5 * (recordSize_ + 4)), 0u) << "free slot ending the list";
  // The first WRITE takes the free slot 5. With the free list empty again, the second goes to slot
  // 11, behind the ten slots that filled used.
  for (int n : {50, 51}) {
    std::string r = record(n, 1000 + n, 0);
    file.write(F::writeNormal, r.data(), recordSize_);
    ASSERT_EQ(outcome(), "00/0");
  }
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  ASSERT_TRUE(check.sound()) << check.report();
  EXPECT_EQ(primeOf(kind_, check.records.at(5)), 50);
  EXPECT_EQ(primeOf(kind_, check.records.at(11)), 51);
}

TEST_F(IndexedFileTest, RewriteAndDeleteNeedARecordJustRead) {
  CobolFile file;
  filled(file, 3);
  std::string r = record(2, 1002, 2, "CHANGED");
  // OPEN alone makes no record current, so a REWRITE without a key is "43".
  file.rewrite(F::writeNormal, r.data(), recordSize_);
  EXPECT_EQ(outcome(), "43/8");
  EXPECT_EQ(readByKey(file, 0, 2), 2);
  file.rewrite(F::writeNormal, r.data(), recordSize_);
  EXPECT_EQ(outcome(), "00/0");
  // The REWRITE above has used up the record that was read. DELETE needs another READ even though
  // the same record is meant.
  file.remove();
  EXPECT_EQ(outcome(), "43/8") << "DELETE right after REWRITE";
  EXPECT_EQ(readByKey(file, 0, 2), 2);
  // A REWRITE without a key must keep the prime key of the record just read, here 2; the 9 is
  // taken as a sequence error, "21".
  std::string other = record(9, 1002, 2);
  file.rewrite(F::writeNormal, other.data(), recordSize_);
  EXPECT_EQ(outcome(), "21/2") << "prime key changed";
  EXPECT_EQ(readByKey(file, 0, 3), 3);
  file.remove();
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(readByKey(file, 0, 3), -1);
  EXPECT_EQ(outcome(), "23/2");
  expectSound();
}

TEST_F(IndexedFileTest, WrongOpenModes) {
  CobolFile file;
  filled(file, 2);
  file.close(F::closeNormal);
  std::string r = record(1, 1001, 1);
  struct Case {
    int mode;
    char const* what;
    std::function<void()> operation;
    char const* expected;
  };
  Case cases[] = {
      {F::openOutput, "READ", [&] { file.read(F::readNormal, r.data(), recordSize_); }, "47/8"},
      {F::openOutput, "READ key", [&] { file.read(F::readNormal, r.data(), recordSize_, 0, 10); }, "47/8"},
      {F::openOutput, "START", [&] { file.start(r.data(), recordSize_, F::isEqual, 0, 10); }, "47/8"},
      {F::openInput, "WRITE", [&] { file.write(F::writeNormal, r.data(), recordSize_); }, "48/8"},
      {F::openInput, "REWRITE", [&] { file.rewrite(F::writeNormal, r.data(), recordSize_, 0, 10); }, "49/8"},
      {F::openExtend, "DELETE", [&] { file.remove(r.data(), recordSize_, 0, 10); }, "49/8"},
  };
  // The first OPEN OUTPUT empties the pair, so the later cases run on an empty file. The refusal
  // must come from the mode alone: READ gives "47" and not "10", and DELETE gives "49" and not
  // "23".
  for (Case const& c : cases) {
    openFile(file, c.mode);
    ASSERT_EQ(outcome(), "00/0");
    c.operation();
    EXPECT_EQ(outcome(), c.expected) << c.what;
    file.close(F::closeNormal);
  }
}

// ---------------------------------------------------------------------
// START and keys.

TEST_F(IndexedFileTest, StartRelations) {
  CobolFile file;
  filled(file, 0);
  // Two records share the duplicate key 2, so the table below can tell which end of a run START
  // picks: the first written, 20, for the relations that look upwards, and the last, 21, for those
  // that look downwards.
  for (int n : {10, 20, 21, 30}) {
    std::string r = record(n, 1000 + n, n / 10);  // duplicates 1, 2, 2, 3
    file.write(F::writeNormal, r.data(), recordSize_);
  }
  struct Case {
    int key;
    long long value;
    int relation;
    long long expected;  // prime key read next, -1 for "23"
  };
  Case cases[] = {
      {0, 20, F::isEqual, 20},       {0, 25, F::isEqual, -1},      {0, 30, F::isGreaterThan, -1},
      {0, 20, F::isGreaterThan, 21}, {0, 22, F::isGreaterEqual, 30}, {0, 10, F::isLessEqual, 10},
      {0, 9, F::isLessEqual, -1},    {0, 10, F::isLessThan, -1},   {2, 9, F::isLessEqual, 30},
      {2, 2, F::isFirst, 10},        {2, 0, F::isLast, 30},        {1, 1021, F::isEqual, 21},
      // Backwards: the last of the duplicates, so that READ PREVIOUS
      // delivers them all.
      {2, 3, F::isLessThan, 21},     {2, 2, F::isLessEqual, 21},   {2, 1, F::isLessThan, -1},
      {2, 2, F::isGreaterEqual, 20}, {2, 1, F::isGreaterThan, 20},
  };
  for (Case const& c : cases) {
    start(file, c.key, c.value, c.relation);
    EXPECT_EQ(outcome(), c.expected < 0 ? "23/2" : "00/0") << c.key << " " << c.value << " " << c.relation;
    // READ after a successful START delivers the record START found, not the one behind it. It is
    // done after a failed START as well, to show that the former position is gone.
    long long read = readPrime(file, F::readNormal);
    if (c.expected >= 0)
      EXPECT_EQ(read, c.expected) << c.key << " " << c.value << " " << c.relation;
    else
      EXPECT_EQ(outcome(), "46/8") << "a failed START leaves nothing to read";
  }
  start(file, 2, 2, F::isLessEqual);
  // Starting at the last duplicate lets backward reading deliver 21, then 20, then 10. Had START
  // stopped at 20, record 21 would be missed.
  for (long long expected : {21, 20, 10}) EXPECT_EQ(readPrime(file, F::readPrevious), expected);
  // A relation outside those START accepts is answered with "30" and must not be taken for one of
  // them.
  start(file, 0, 10, 7);
  EXPECT_EQ(outcome(), "30/8");
  start(file, 0, 10, F::isEqual);
  // A key is recognised by its offset and length; no key begins at offset 3, so the READ is
  // refused even though the area is null and has no length.
  file.read(F::readNormal, nullptr, 0, 3, 10);
  EXPECT_EQ(outcome(), "22/2") << "no key at that offset";
}

TEST_F(IndexedFileTest, StartWithAShorterKeyComparesLeadingBytes) {
  keys_.count = 1;
  recordSize_ = 10;
  CobolFile file;
  openFile(file, F::openOutput);
  for (char const* key : {"AB00000000", "AC00000001", "B000000000"}) {
    file.write(F::writeNormal, key, 10);
    ASSERT_EQ(outcome(), "00/0");
  }
  file.close(F::closeNormal);
  openFile(file, F::openInput);
  std::string area = "ACZZZZZZZZ";
  // Only "AC" is compared, so AC00000001 satisfies the relation. Over all 10 bytes the area
  // ACZZZZZZZZ would lie above it, and the answer would be B000000000.
  file.start(area.data(), 10, F::isGreaterEqual, 0, 2);
  ASSERT_EQ(outcome(), "00/0");
  file.read(F::readNormal, area.data(), 10);
  EXPECT_EQ(area, "AC00000001");
  // The area that the last READ filled is the key for the next START, so the order of these steps
  // matters: here it holds AC00000001, and over one byte the first key with A is AB00000000.
  file.start(area.data(), 10, F::isEqual, 0, 1);
  file.read(F::readNormal, area.data(), 10);
  EXPECT_EQ(area, "AB00000000") << "EQUAL over one byte";
  file.start(area.data(), 10, F::isGreaterThan, 0, 1);
  file.read(F::readNormal, area.data(), 10);
  EXPECT_EQ(area, "B000000000");
  // NOT GREATER over one byte: the last key that starts with A.
  area = "AZZZZZZZZZ";
  file.start(area.data(), 10, F::isLessEqual, 0, 1);
  file.read(F::readPrevious, area.data(), 10);
  EXPECT_EQ(area, "AC00000001");
  // The area again begins with A after the READ, and no key begins with a lower byte.
  file.start(area.data(), 10, F::isLessThan, 0, 1);
  EXPECT_EQ(outcome(), "23/2");
}

TEST_F(IndexedFileTest, EmptyFileStartFirstAndLast) {
  CobolFile file;
  filled(file, 0);
  start(file, 0, 0, F::isFirst);
  EXPECT_EQ(outcome(), "23/2");
  start(file, 1, 0, F::isLast);
  EXPECT_EQ(outcome(), "23/2");
}

TEST_F(IndexedFileTest, AKeyAtTheSameOffsetIsFoundByItsLength) {
  // The alternate key is the first 4 bytes of the prime key.
  keys_.count = 2;
  // Offset 0 and length 4, with duplicates allowed. Both keys begin at byte 0, so the length
  // passed to READ is what tells them apart.
  keys_.keys[1] = IndexedKey{0, 4, keyChar, 0, true};
  recordSize_ = 10;
  CobolFile file;
  openFile(file, F::openOutput);
  for (char const* key : {"BBBB000002", "AAAA000003", "BBBB000001"}) file.write(F::writeNormal, key, 10);
  std::string area = "BBBB";
  file.close(F::closeNormal);
  openFile(file, F::openInput);
  // READ puts a record of 10 bytes into the area, so it must have that size, although the key
  // looked for takes just 4 bytes.
  area.resize(10, ' ');
  file.read(F::readNormal, area.data(), 10, 0, 4);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(area, "BBBB000002") << "first written of the alternate value";
  file.read(F::readNormal, area.data(), 10);
  EXPECT_EQ(area, "BBBB000001");
  area = "AAAA000003";
  file.read(F::readNormal, area.data(), 10, 0, 10);
  ASSERT_EQ(outcome(), "00/0");
  // AAAA000003 is first under either key, and the next READ shows which one is followed: the prime
  // key leads to BBBB000001, while the alternate key would lead to BBBB000002, the first written
  // of its value.
  file.read(F::readNormal, area.data(), 10);
  EXPECT_EQ(area, "BBBB000001") << "prime key order";
}

TEST(IndexedKeyCompare, ByType) {
  IndexedKey chars{0, 2, keyChar, 0, false};
  // 0x7F must sort below 0x80. As signed chars the second would be -128 and the order would turn
  // round.
  EXPECT_LT(compare(chars, "A\x7f", "A\x80"), 0) << "unsigned bytes";
  EXPECT_GT(compare(chars, "B", "A\xff"), 0);
  EXPECT_LT(compare(chars, "AB", "AC", 1) + 1, 2);
  EXPECT_EQ(compare(chars, "AB", "AC", 1), 0) << "leading byte only";

  IndexedKey odd{0, 3, keySignedBinary, cobFlag(6, 0, cobSigned), false};
  EXPECT_EQ(compare(odd, "\x01\x00\x00", "\x7f\x00\x00"), 0) << "binary of 3 bytes: all equal";

  IndexedKey binary{0, 2, keySignedBinary, cobFlag(4, 0, cobSigned), false};
  // The same two bytes serve both keys. Read as signed, -5 is below 3; read as unsigned they are
  // 65531, which is above it.
  int16_t minus = -5, plus = 3;
  EXPECT_LT(compare(binary, &minus, &plus), 0);
  IndexedKey unsignedBinary{0, 2, keyUnsignedBinary, cobFlag(4, 0, 0), false};
  EXPECT_GT(compare(unsignedBinary, &minus, &plus), 0);

  // The last half byte is the sign: 12 3C and 12 3F are both 123, 00 1D is -1, 00 0C is 0 and 99
  // 9D is -999. Comparing the bytes would get the order of each of these pairs wrong.
  IndexedKey packed{0, 2, keyPacked, cobFlag(3, 0, cobSigned), false};
  EXPECT_EQ(compare(packed, "\x12\x3c", "\x12\x3f"), 0) << "signs C and F";
  EXPECT_LT(compare(packed, "\x00\x1d", "\x00\x0c"), 0) << "negative below zero";
  EXPECT_GT(compare(packed, "\x12\x3c", "\x99\x9d"), 0);

  IndexedKey zoned{0, 3, keyZoned, cobFlag(3, 0, cobSigned), false};
  // The last character carries a digit and the sign together: { is 0 with plus and } is 0 with
  // minus.
  EXPECT_LT(compare(zoned, "12}", "12{"), 0) << "-120 below 120";
}

template <typename T>
SIDI binaryAt(unsigned char const* value, int word) {
  // Copies the bytes into a variable of the right type, as the byte arrays of the test need not be
  // aligned for a T and must not be read through a pointer to one.
  T field;
  std::memcpy(&field, value, sizeof field);
  return SIDI(&field, word);
}

// Numeric keys compare plain values without building numbers; every
// value, plain or not, must compare exactly as the two numbers do.
TEST(IndexedKeyCompare, AgreesWithTheNumbersOnRandomBytes) {
  struct Case {
    char const* name;
    int type;
    int length;
    unsigned word;
  };
  // Lengths and digits are chosen to meet the layouts that differ: a separate sign takes a byte of
  // its own (4 digits in 5 bytes), an even count of packed digits leaves a half byte over (4
  // digits in 3 bytes), and one key is longer than its number (4 digits in 6 bytes).
  std::vector<Case> const cases = {
      {"zoned unsigned", keyZoned, 9, cobFlag(9, 0, 0)},
      {"zoned trailing", keyZoned, 5, cobFlag(5, 2, cobSigned)},
      {"zoned leading", keyZoned, 4, cobFlag(4, 0, cobSigned | cobSignLeading)},
      {"zoned separate", keyZoned, 5, cobFlag(4, 1, cobSigned | cobSignSeparate)},
      {"zoned separate leading", keyZoned, 4, cobFlag(3, 0, cobSigned | cobSignSeparate | cobSignLeading)},
      {"zoned in a longer key", keyZoned, 6, cobFlag(4, 0, 0)},
      {"packed odd", keyPacked, 3, cobFlag(5, 0, cobSigned)},
      {"packed even", keyPacked, 3, cobFlag(4, 2, cobSigned)},
      {"packed unsigned", keyPacked, 2, cobFlag(3, 0, 0)},
      {"binary 1", keySignedBinary, 1, cobFlag(2, 0, cobSigned)},
      {"binary 2 unsigned", keyUnsignedBinary, 2, cobFlag(4, 1, 0)},
      {"binary 4", keySignedBinary, 4, cobFlag(9, 0, cobSigned)},
      {"binary 8", keySignedBinary, 8, cobFlag(18, 3, cobSigned)},
      {"binary 8 unsigned", keyUnsignedBinary, 8, cobFlag(18, 0, 0)},
  };
  std::string const zonedBytes = "0123456789012345678901234567890123456789{}AIJRpy -+\x00\xff:";
  // The seed is fixed, so a failure comes again at the same case and round with the same library.
  std::mt19937 random(3141u);
  auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random)); };
  // Builds the number through the runtime's own number type, independently of compare, and so
  // gives the answer that compare is held to. Types other than zoned and packed fall through to
  // the binary part, where the length picks the field type.
  auto numberOf = [](Case const& c, unsigned char const* value) {
    int word = static_cast<int>(c.word);
    switch (c.type) {
      case keyZoned: return SIDI(reinterpret_cast<CobZchar const*>(value), word);
      case keyPacked: return SIDI(reinterpret_cast<CobPchar const*>(value), word);
    }
    bool isSigned = c.type == keySignedBinary;
    switch (c.length) {
      case 1: return isSigned ? binaryAt<CobInt8>(value, word) : binaryAt<CobUnt8>(value, word);
      case 2: return isSigned ? binaryAt<CobInt16>(value, word) : binaryAt<CobUnt16>(value, word);
      case 4: return isSigned ? binaryAt<CobInt32>(value, word) : binaryAt<CobUnt32>(value, word);
      default: return isSigned ? binaryAt<CobInt64>(value, word) : binaryAt<CobUnt64>(value, word);
    }
  };
  for (Case const& c : cases) {
    IndexedKey key{0, c.length, c.type, c.word, false};
    // One round in four uses irregular bytes and the other three use digits, so both the plain
    // comparison and the one for odd values get many tries.
    for (int round = 0; round < 4000; ++round) {
      unsigned char a[16], b[16];  // room for the longest key of the cases
      for (int i = 0; i < c.length; ++i) {
        // Mostly plain values, often equal in their leading bytes.
        bool plain = round % 4 != 0;
        if (c.type == keyZoned)
          a[i] = static_cast<unsigned char>(plain ? '0' + pick(10) : zonedBytes[pick(static_cast<int>(zonedBytes.size()))]);
        else if (c.type == keyPacked)
          a[i] = static_cast<unsigned char>(plain ? pick(10) << 4 | pick(10) : pick(256));
        else
          a[i] = static_cast<unsigned char>(pick(256));
        // Keeps b close to a: one byte in three is copied, the others differ in one of the three
        // lowest bits, so '5' becomes '4', '7' or '1'. Wholly independent bytes would nearly
        // always differ at once and leave the later bytes untested. A digit can also turn into
        // something else, as '8' into ':'.
        b[i] = pick(3) == 0 ? a[i] : a[i] ^ static_cast<unsigned char>(1 << pick(3));
      }
      // The digits picked above leave no sign in the last half byte, so one is put there. The
      // signs of a and b are drawn separately, which gives pairs with equal digits and opposite
      // signs.
      if (c.type == keyPacked && round % 4 != 0) {
        unsigned char const signs[] = {0xC, 0xF, 0xD, 0xA};
        a[c.length - 1] = static_cast<unsigned char>((a[c.length - 1] & 0xF0) | signs[pick(4)]);
        b[c.length - 1] = static_cast<unsigned char>((b[c.length - 1] & 0xF0) | signs[pick(4)]);
      }
      // Whatever building the numbers from odd bytes does to cblException is undone, so that it
      // reaches neither compare nor the tests that follow.
      int saved = cblException;
      SIDI x = numberOf(c, a), y = numberOf(c, b);
      cblException = saved;
      int expected = x < y ? -1 : x > y ? 1 : 0;
      // The result must be exactly -1, 0 or 1, not merely of the right sign. The message passes
      // the lengths because the values may hold zero bytes.
      ASSERT_EQ(compare(key, a, b), expected)
          << c.name << " round " << round << ": " << std::string(reinterpret_cast<char*>(a), c.length) << " vs "
          << std::string(reinterpret_cast<char*>(b), c.length);
    }
  }
}

}  // namespace
