/*
 * Exercises interned strings: equal texts share one counted entry, found through a hash table
 * whose buckets are linked chains, while single bytes below 128 and the null string have fixed
 * entries outside it. The hash values come first because the later bucket and chain expectations
 * build on them. Table and counts are shared by the whole process, so exact expectations hold as
 * long as no other live string uses the same text or bucket. The statistics are therefore compared
 * in a process of their own.
 */
#include <sstream>
#include <string>

#include "comp_text.h"
#include "fresh_process.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

using Entry = CompactString::Entry;

std::string printed(const CompactString& s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

// The entries of a bucket's chain from its head, checking the back links.
std::string chain(int bucket) {
  std::string names;
  // The head's back link must be null; after that it must name the entry just visited. A wrong
  // link would let a later removal unhook the wrong neighbour.
  const Entry* previous = nullptr;
  for (const Entry* e = CompactString::hashTable[bucket]; e != nullptr; e = e->next) {
    EXPECT_EQ(e->previous, previous);
    names += std::string(e->data, e->length) + " ";
    previous = e;
  }
  return names;
}

}  // namespace

// ---------------------------------------------------------------------
// Hash function

TEST(CompactStringHashTest, KnownValues) {
  const struct {
    std::string bytes;
    std::uint32_t hash;
  } cases[] = {
      {"", 0},
      {"a", 130},
      {"\xff", 288},  // bytes count as unsigned
      {"abc", 218953},
      {"ABCDEFGH", 404645676u},
      {"ABCDEFGHI", 3491115670u},  // first sampled text, every byte used
      {"WORKING-STORAGE", 3639506834u},
      {"0123456789abcdef", 4126114324u},
      {"IDENTIFICATION DIVISION", 3000583910u},
  };
  for (const auto& c : cases) {
    // The short rows fit a start at the length, then times 33 plus a byte, last byte first: for
    // "abc", 3 * 33 + 99 = 198, 198 * 33 + 98 = 6632 and 6632 * 33 + 97 = 218953. Results wrap at
    // 32 bits.
    EXPECT_EQ(getHashValue(c.bytes.data(), static_cast<int>(c.bytes.size())), c.hash) << c.bytes;
  }
}

TEST(CompactStringHashTest, LongTextsAreSampledEveryLengthOverEightBytes) {
  // 16 bytes: step 2, so indices 15, 14, 12, ..., 2, 1 and 0 count.
  const std::string base = "0123456789abcdef";
  const std::uint32_t hash = getHashValue(base.data(), 16);
  for (int i = 0; i < 16; ++i) {
    std::string changed = base;
    changed[i] = '#';
    // The odd indices 3 to 13 are skipped, so changing byte 5 must leave the hash as it was, while
    // changing byte 4 or 15 must alter it.
    const bool sampled = i <= 2 || i >= 14 || i % 2 == 0;
    EXPECT_EQ(getHashValue(changed.data(), 16) != hash, sampled) << "byte " << i;
  }
  // Up to 15 bytes every byte counts.
  const std::string fifteen = "ABCDEFGHIJKLMNO";
  for (int i = 0; i < 15; ++i) {
    std::string changed = fifteen;
    changed[i] = '#';
    EXPECT_NE(getHashValue(changed.data(), 15), getHashValue(fifteen.data(), 15)) << "byte " << i;
  }
}

TEST(CompactStringHashTest, EntryKeepsLowTwelveBitsAsBucketAndNextSixteenAsHashHigh) {
  // 218953 is 53 * 4096 + 1865, which gives both expected fields.
  const CompactString abc("abc");
  EXPECT_EQ(abc.getEntry()->bucket, 1865);
  EXPECT_EQ(abc.getEntry()->hashHigh, 53);
  // 404645676 has bit 27 set: hashHigh is a signed 16-bit field.
  const CompactString letters("ABCDEFGH");
  EXPECT_EQ(letters.getEntry()->bucket, 1836);
  // Shifting out the 12 bucket bits of 404645676 leaves 98790, whose low 16 bits are 33254. That
  // exceeds 32767, so the signed field reads -32282.
  EXPECT_EQ(letters.getEntry()->hashHigh, 33254 - 65536);
}

// ---------------------------------------------------------------------
// Sharing and reference counts

TEST(CompactStringTest, EqualTextsShareOneCountedEntry) {
  auto* first = new CompactString("PROCEDURE");
  const CompactString second(Text("PROCEDURE"));
  const char* data = *first;
  EXPECT_EQ(static_cast<const char*>(second), data);
  EXPECT_EQ(second.getEntry()->referenceCount, 2);
  {
    const CompactString copy(second);
    CompactString assigned;
    assigned = copy;
    EXPECT_EQ(second.getEntry()->referenceCount, 4);
    // Self-assignment must leave the count at 4, for first, second, copy and assigned.
    assigned = assigned;
    EXPECT_EQ(second.getEntry()->referenceCount, 4);
  }
  delete first;
  EXPECT_EQ(second.getEntry()->referenceCount, 1);
  EXPECT_STREQ(second, "PROCEDURE");
  EXPECT_EQ(second.size(), 9);
}

TEST(CompactStringTest, ChainsKeepTheNewestFirstAndHealWhenAnEntryGoes) {
  // N0, N4900 and N7411 all hash into bucket 3840.
  const int bucket = 3840;
  auto* n0 = new CompactString("N0");
  const CompactString n4900("N4900");
  auto* n7411 = new CompactString("N7411");
  EXPECT_EQ(chain(bucket), "N7411 N4900 N0 ");
  // Removing the tail and then the head covers both ends of the chain: the first must clear its
  // neighbour's next link, the second must move the bucket's head and reset the new head's back
  // link.
  delete n0;  // the tail
  EXPECT_EQ(chain(bucket), "N7411 N4900 ");
  delete n7411;  // the head
  EXPECT_EQ(chain(bucket), "N4900 ");
  // Interned again, a text gets a fresh entry at the head of its chain.
  const CompactString again("N0");
  EXPECT_EQ(chain(bucket), "N0 N4900 ");
  EXPECT_EQ(again.getEntry()->referenceCount, 1);
}

TEST(CompactStringTest, SingleBytesBelow128UseTheirPresetEntryForever) {
  Entry* small = nullptr;
  {
    const CompactString a("A");
    const CompactString b(Text("A"));
    small = &CompactString::smallElements['A'];
    EXPECT_EQ(a.getEntry(), small);
    EXPECT_EQ(b.getEntry(), small);
    // Two strings plus one reference that belongs to the preset entry itself. That extra one keeps
    // the count from reaching 0 when both strings go.
    EXPECT_EQ(small->referenceCount, 3);
  }
  EXPECT_EQ(small->referenceCount, 1);
  EXPECT_STREQ(small->data, "A");
  EXPECT_EQ(small->next, nullptr);

  const CompactString high("\xc8");  // code 200 goes through the table
  const Entry* e = high.getEntry();
  EXPECT_FALSE(e >= CompactString::smallElements &&
               e < CompactString::smallElements + CompactString::smallCount);
  EXPECT_EQ(e->bucket, getHashValue("\xc8", 1) & 0xFFF);
  EXPECT_EQ(CompactString::hashTable[e->bucket], e);
}

TEST(CompactStringTest, NullStringIsSharedAndNeverCounted) {
  const CompactString byDefault;
  const CompactString fromNull(static_cast<const char*>(nullptr));
  CompactString assigned("X");
  assigned = static_cast<const char*>(nullptr);
  for (const CompactString* s : {&byDefault, &fromNull, static_cast<const CompactString*>(&assigned)}) {
    EXPECT_EQ(s->getEntry(), &CompactString::null);
    EXPECT_EQ(s->size(), 0);
    EXPECT_EQ(static_cast<const char*>(*s), nullptr);
    EXPECT_EQ(printed(*s), "<null>");
    // Ordering treats the null string like an empty one, yet the checks below keep the two
    // unequal, so a stringCmp result of 0 does not imply equality here.
    EXPECT_EQ(s->stringCmp(""), 0);
    EXPECT_TRUE(*s == nullptr);
  }
  const CompactString copy(byDefault);
  EXPECT_EQ(CompactString::null.referenceCount, 0);

  // The empty string is a text of its own, not the null string.
  const CompactString empty("");
  EXPECT_NE(empty.getEntry(), &CompactString::null);
  EXPECT_STREQ(empty, "");
  EXPECT_EQ(printed(empty), "");
  EXPECT_TRUE(empty != nullptr);
  EXPECT_TRUE(empty != byDefault);
}

TEST(CompactStringTest, TextWithEmbeddedNulKeepsItsFullLength) {
  // The explicit length 5 takes the NUL as an ordinary character, so c stands at index 3.
  const CompactString whole(Text("ab\0cd", 5));
  const CompactString cut("ab");
  EXPECT_EQ(whole.size(), 5);
  EXPECT_EQ(whole.getElement(3), 'c');
  EXPECT_NE(whole.getEntry(), cut.getEntry());
  EXPECT_EQ(printed(whole), std::string("ab\0cd", 5));
}

TEST(CompactStringTest, AssigningAStringItsOwnCharactersKeepsThem) {
  CompactString s("SECTION");
  // The argument points into the entry s is about to give up, and s holds its sole reference.
  // Releasing that entry before taking up the new text would mean reading freed characters.
  s = static_cast<const char*>(s);
  EXPECT_STREQ(s, "SECTION");
  EXPECT_EQ(s.getEntry()->referenceCount, 1);
  s = Text(static_cast<const char*>(s));
  EXPECT_STREQ(s, "SECTION");
  s.set("PARAGRAPH");
  EXPECT_STREQ(s, "PARAGRAPH");
}

TEST(CompactStringTest, GetElementOutsideTheStringPanics) {
  const CompactString s("ABC");
  EXPECT_EQ(s.getElement(0), 'A');
  EXPECT_EQ(s.getElement(2), 'C');
  const char* const message = "Accessing Text element out of bounds";
  // Valid indices run from 0 to size - 1, so 3 is refused for three characters, and the null
  // string with size 0 has no valid index at all.
  EXPECT_DEATH(s.getElement(3), panicMessage(message));
  EXPECT_DEATH(s.getElement(-1), panicMessage(message));
  EXPECT_DEATH(CompactString().getElement(0), panicMessage(message));
}

// ---------------------------------------------------------------------
// Comparing and appending

TEST(CompactStringTest, ComparesLikeText) {
  const CompactString abc("abc");
  const struct {
    const char* other;
    int sign;
  } cases[] = {{"abc", 0}, {"abd", -1}, {"abb", 1}, {"ab", 1}, {"abcd", -1}, {"", 1}, {nullptr, 1}};
  for (const auto& c : cases) {
    const int result = abc.stringCmp(c.other);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << (c.other ? c.other : "null");
    EXPECT_EQ(abc == c.other, c.sign == 0);
  }
  EXPECT_TRUE(abc == CompactString("abc"));

  const char* words[] = {"FIRST", "NEXT", "abc", nullptr};
  // The answer is 1 for a match and not its position, which would be 2 here. The null pointer ends
  // the list.
  EXPECT_EQ(abc.isOneOf(words), 1);
  EXPECT_EQ(CompactString("LAST").isOneOf(words), 0);
  EXPECT_EQ(abc.isOneOfF(3, "x", "abc", "y"), 1);
  EXPECT_EQ(abc.isOneOfF(3, "x", nullptr, "abc"), 0);  // a null argument ends the list
}

TEST(CompactStringTest, TextAppendsTheCharactersAndNothingForNull) {
  Text t("<");
  // A null string adds nothing here, although streaming one prints <null>. The nine bytes are <,
  // the four of NAME, the three around the NUL, and >.
  t << CompactString("NAME") << CompactString() << CompactString(Text("a\0b", 3)) << ">";
  EXPECT_EQ(std::string(t.getData(), t.size()), std::string("<NAMEa\0b>", 9));
}

// ---------------------------------------------------------------------
// Statistics, in a fresh process so the table holds only what the
// scenario interns.

namespace {

std::string statistics() {
  std::ostringstream out;
  CompactString::printStatistics(out);
  return out.str();
}

void statisticsScenario() {
  REQUIRE(statistics() ==
          "ComapctString small Strings:\nComapctString buckets:\n total: 0\n zero count: 4096\n");
  // A counts two strings plus the preset's own reference; tab, listed by its code 9, counts one
  // plus that. N0 and N4900 share bucket 3840 and abc takes 1865, so three entries fill two
  // buckets and 4096 - 2 = 4094 stay empty.
  const CompactString a1("A"), a2("A"), tab("\t"), n0("N0"), n4900("N4900"), abc("abc");
  const std::string expected =
      "ComapctString small Strings:\n"
      "9: 2\n"
      "A: 3\n"
      "ComapctString buckets:\n"
      "  1865: 1\n"
      "  3840: 2\n"
      " total: 3\n"
      " zero count: 4094\n";
  REQUIRE(statistics() == expected);
  // std::exit does not destroy the local strings, so no release runs after the comparison.
  std::exit(0);
}

}  // namespace

class CompactStringStatisticsTest : public FreshPoolTest {};

TEST_F(CompactStringStatisticsTest, ListsSmallStringsInUseAndTheChainLengths) {
  EXPECT_SCENARIO_PASSES(statisticsScenario);
}
