// The checker reads both files whole and checks, in order: the header,
// the data slots and their free list, the free pages, each key's tree,
// the free tags and each key's chain with the order stamps of its tags,
// the stamp pages, and last that every page and every tag of a tag page
// has exactly one use. Only key comparison is borrowed
// from the runtime; every walk is bounded.
#include "indexcheck.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

#include "bufferedhandle.h"
#include "indexedfile.h"

namespace {

// A file that cannot be opened gives an empty string with found false. The flag is needed because
// an empty data file is a valid state: checkData expects length 0 while the record counter is 0.
std::string readAll(std::string const& name, bool& found) {
  std::ifstream in(name, std::ios::binary);
  found = static_cast<bool>(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

enum class Use { none, header, node, tags, stamps, freePage };

// Claims pages and tags while walking the structures, so the order of the steps matters.
// checkHeader fills mHeader and sizes mUses; checkData collects the live records and checkTree the
// tree slots, and checkChain compares both with the chains. Stamp pages can be judged only once
// the tag pages are claimed, and checkUses can look for leftovers only when every claim is in. The
// checker keeps references to both file strings, which must outlive it.
class Checker {
 public:
  Checker(std::string const& index, std::string const& data, int recordSize, IndexCheck& out)
      : mIndex(index), mData(data), mRecordSize(recordSize), mSlotSize(recordSize + 4), mOut(out) {}

  void run() {
    if (!checkHeader()) return;
    checkData();
    checkFreePages();
    // Runs over every possible key, not just those in use: an unused key still owns a root page
    // and an anchor tag, which must be claimed here and in checkChain, or checkUses would report
    // them.
    for (int k = 0; k < maxNumberOfIndexedKeys; ++k) checkTree(k);
    checkFreeTags();
    // The key count is known to be in range here. A negative one, cast to size_t, would ask for a
    // huge vector.
    mOut.chains.resize(static_cast<size_t>(mHeader.keyCount));
    mOut.stamps.resize(static_cast<size_t>(mHeader.keyCount));
    for (int k = 0; k < maxNumberOfIndexedKeys; ++k) checkChain(k);
    checkStampPages();
    checkUses();
  }

 private:
  // Records a finding and lets the check go on; a caller that cannot continue after it has to
  // return by itself.
  template <typename... Parts>
  void problem(Parts const&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    mOut.problems.push_back(text.str());
  }

  // Does no bounds check of its own. An offset taken from the file must first pass isPage or
  // isTag; fixed offsets in page 0 are covered by the length test that opens checkHeader.
  unsigned word(uint32_t offset) const { return load32(reinterpret_cast<unsigned char const*>(mIndex.data()) + offset); }
  unsigned char const* bytes(uint32_t offset) const {
    return reinterpret_cast<unsigned char const*>(mIndex.data()) + offset;
  }
  uint32_t pageCount() const { return static_cast<uint32_t>(mIndex.size() / indexPageSize); }
  // Page 0 is refused because it is the header, which leaves offset 0 free to mean the end of a
  // list or no link.
  bool isPage(uint32_t offset) const {
    return offset % indexPageSize == 0 && offset >= static_cast<uint32_t>(indexPageSize) && offset < mIndex.size();
  }
  // Rounds down to the page, then wants a whole number of tags from its start. With pages of 4096
  // bytes, 4100 lies 4 bytes into a page and is refused, as a tag has three words. The last test
  // refuses the tail behind the last tag.
  bool isTag(uint32_t offset) const {
    uint32_t inPage = offset % indexPageSize;
    return isPage(offset - inPage) && inPage % recordTagSize == 0 && inPage / recordTagSize < tagsPerPage;
  }
  // Many tags share a page, so claiming it again for tags is no fault. Any other second claim is
  // reported, and the later use then replaces the earlier one.
  void use(uint32_t page, Use how, char const* what) {
    Use& current = mUses[page / indexPageSize];
    if (current == how && how == Use::tags) return;
    if (current != Use::none) problem(what, ": page ", page, " already has another use");
    current = how;
  }

  // Returns false where the later walks would have no sound ground, such as a bad length or key
  // row. Other findings are only recorded, and the check goes on.
  bool checkHeader() {
    if (mIndex.size() < static_cast<size_t>(emptyIndexPages * indexPageSize) || mIndex.size() % indexPageSize != 0) {
      problem("index length ", mIndex.size(), " is not a whole number of pages of an index");
      return false;
    }
    if (std::memcmp(mIndex.data(), IndexHeader::MAGIC, 8) != 0) {
      problem("index magic missing");
      return false;
    }
    // Looks at the raw bytes, so that mHeader is never filled from a row with another value there.
    // Rows start at 160 and take 20 bytes with this byte at 16, so key 1 has it at 196.
    for (int k = 0; k < maxNumberOfIndexedKeys; ++k)
      if (bytes(160 + 20 * k + 16)[0] > 1) problem("key ", k, ": duplicates byte not 0 or 1");
    if (!mOut.problems.empty()) return false;
    std::memcpy(static_cast<void*>(&mHeader), mIndex.data(), sizeof mHeader);
    // The change counter may hold anything. The update mark is 0, 1 or 2
    // (left by a rebuild that stopped), and the record size known or not
    // yet.
    if (word(updateMarkOffset) > markRebuilding) problem("update mark ", word(updateMarkOffset));
    mOut.updateMarkSet = word(updateMarkOffset) != markClosed;
    uint32_t writtenSize = word(recordSizeOffset);
    if (writtenSize != 0 && writtenSize != static_cast<uint32_t>(mRecordSize))
      problem("record size ", writtenSize, " in page 0, not ", mRecordSize);
    mStampCounter = mOut.stampCounter = load64(bytes(stampCounterOffset));
    for (size_t i = stampCounterOffset + stampSize; i < static_cast<size_t>(indexPageSize); ++i)
      if (mIndex[i] != 0) {
        problem("page 0 not zero after the stamp counter at ", i);
        break;
      }
    if (mHeader.keyCount < 0 || mHeader.keyCount > maxNumberOfIndexedKeys) {
      problem("key count ", mHeader.keyCount);
      return false;
    }
    // Not a reason to stop: later bounds come from the real length of the index, not from this
    // field.
    if (static_cast<size_t>(mHeader.nextPageOffset) != mIndex.size())
      problem("next page offset ", mHeader.nextPageOffset, " but index length ", mIndex.size());
    for (int k = 0; k < mHeader.keyCount; ++k) {
      IndexedKey const& key = mHeader.keys[k];
      // Keeps key comparisons inside a record, since checkChain reads the value at key.offset of a
      // full record. With a record size of 37, a key of length 10 at offset 30 is refused, because
      // 40 is above 37.
      if (key.offset < 0 || key.length < 1 || key.length > maxIndexedKeySize || key.offset + key.length > mRecordSize ||
          key.type < keyChar || key.type > keyZoned) {
        problem("key ", k, ": row out of the record or of unknown type");
        return false;
      }
    }
    if (mHeader.recordCounter < 0 || mHeader.freeRecordHead < 0 || mHeader.freeRecordHead > mHeader.recordCounter) {
      problem("record counter ", mHeader.recordCounter, " free record head ", mHeader.freeRecordHead);
      return false;
    }
    mUses.assign(pageCount(), Use::none);
    mUses[0] = Use::header;
    return true;
  }

  // Slots 1 to the counter: live with a sound word and zero tail, or on
  // the free list, exactly one of the two.
  void checkData() {
    // Slot 0 takes room too, though it holds no record. With a record size of 100 a slot has 104
    // bytes, so a counter of 3 means 4 * 104 = 416 bytes. The counter covers free slots as well as
    // live ones.
    size_t expected = mHeader.recordCounter == 0 ? 0 : static_cast<size_t>(mHeader.recordCounter + 1) * mSlotSize;
    if (mData.size() != expected) {
      problem("data length ", mData.size(), " expected ", expected);
      // Extra bytes are only reported, but in a file that is too short the slot reads below would
      // run past its end.
      if (mData.size() < expected) return;
    }
    // The region of slot 0: the generation, then zeros. An index closed
    // cleanly describes the data file's generation, when both know it.
    if (mData.size() >= static_cast<size_t>(mSlotSize)) {
      for (int i = 4; i < mSlotSize; ++i)
        if (mData[static_cast<size_t>(i)] != 0) {
          problem("slot 0 not zero after the generation at ", i);
          break;
        }
      uint32_t generation = load32(reinterpret_cast<unsigned char const*>(mData.data()));
      uint32_t described = word(dataGenerationOffset);
      if (!mOut.updateMarkSet && described != 0 && generation != 0 && generation != described)
        problem("the index describes generation ", described, " of the data file, which has ", generation);
    }
    std::set<unsigned> freeSlots;
    for (int32_t n = mHeader.freeRecordHead; n != 0;) {
      if (n < 0 || n > mHeader.recordCounter || !freeSlots.insert(static_cast<unsigned>(n)).second) {
        problem("free record list broken at ", n);
        break;
      }
      // The low bit marks a live slot. The rest is its length or, in a free slot, the number of
      // the next free one: 21 is a live record of 10 bytes, 14 a free slot followed by slot 7, and
      // 0 a free slot that ends the list.
      unsigned slotWord = slotWordOf(static_cast<unsigned>(n));
      if (slotWord & 1) {
        problem("free record list reaches live slot ", n);
        break;
      }
      n = static_cast<int32_t>(slotWord >> 1);
    }
    for (unsigned n = 1; n <= static_cast<unsigned>(mHeader.recordCounter); ++n) {
      unsigned slotWord = slotWordOf(n);
      if (!(slotWord & 1)) {
        if (!freeSlots.count(n)) problem("free slot ", n, " is on no list");
        continue;
      }
      unsigned length = slotWord >> 1;
      if (length > static_cast<unsigned>(mRecordSize)) {
        problem("slot ", n, " length ", length, " above the record size");
        continue;
      }
      char const* record = mData.data() + static_cast<size_t>(n) * mSlotSize + 4;
      for (int i = static_cast<int>(length); i < mRecordSize; ++i)
        if (record[i] != 0) {
          problem("slot ", n, " not zero after its length");
          break;
        }
      mOut.records[n] = std::string(record, length);
      // Kept at full size beside the cut copy, because a key may reach beyond the written length,
      // where its bytes are the zero tail. A slot skipped above is in neither map, so a chain that
      // names it is reported.
      mFull[n] = std::string(record, static_cast<size_t>(mRecordSize));
    }
  }

  unsigned slotWordOf(unsigned n) const {
    return load32(reinterpret_cast<unsigned char const*>(mData.data()) + static_cast<size_t>(n) * mSlotSize);
  }

  void checkFreePages() {
    uint32_t steps = 0;
    for (uint32_t page = static_cast<uint32_t>(mHeader.freePageHead); page != 0; page = word(page)) {
      if (!isPage(page) || ++steps > pageCount()) {
        problem("free page list broken at ", page);
        return;
      }
      use(page, Use::freePage, "free page");
      if (mUses[page / indexPageSize] != Use::freePage) return;
    }
  }

  // The tree of key k: levels, counts, children and ascending values; its
  // slots in order go to mTreeSlots.
  void checkTree(int k) {
    uint32_t root = mHeader.roots[k];
    if (!isPage(root)) {
      problem("key ", k, ": root ", root, " is no page");
      return;
    }
    if (k >= mHeader.keyCount) {
      use(root, Use::node, "unused root");
      // The first word holds both level and count, so one test for zero covers the two; the second
      // word is the leftmost child.
      if (word(root) != 0 || word(root + 4) != 0) problem("key ", k, ": unused root not an empty leaf");
      return;
    }
    mTreeSlots[k].clear();
    // Level -1 accepts whatever level the root has; the levels below are then fixed by it.
    checkNode(k, root, -1, true);
    IndexedKey const& key = mHeader.keys[k];
    auto const& slots = mTreeSlots[k];
    for (size_t i = 1; i < slots.size(); ++i)
      if (compare(key, slots[i - 1].second, slots[i].second) >= 0) problem("key ", k, ": tree values not ascending at ", i);
  }

  // Walks in value order: the leftmost child, then each slot followed by its own child. Values in
  // inner nodes are entries themselves, so a slot must be added before its child is entered. The
  // pointers stored in mTreeSlots lead into mIndex.
  void checkNode(int k, uint32_t page, int level, bool isRoot) {
    IndexedKey const& key = mHeader.keys[k];
    use(page, Use::node, "node");
    unsigned char const* node = bytes(page);
    int nodeLevel = node[0] | node[1] << 8;
    int count = node[2] | node[3] << 8;
    uint32_t leftmost = load32(node + 4);
    int slotSize = keySlotSize(key);
    if ((level >= 0 && nodeLevel != level) || nodeLevel > maxTreeLevel) {
      problem("key ", k, ": node ", page, " level ", nodeLevel, " expected ", level);
      return;
    }
    // Must come before any slot is read, as a larger count would lead beyond the page.
    if (count > maxSlots(key)) {
      problem("key ", k, ": node ", page, " holds ", count, " slots");
      return;
    }
    if (!isRoot && count < maxSlots(key) / 2) problem("key ", k, ": node ", page, " holds only ", count, " slots");
    if (isRoot && count == 0 && nodeLevel != 0) problem("key ", k, ": empty root is not a leaf");
    // Slots follow an 8-byte node head, each with a child, a tag and the key value. With a
    // slotSize of 20, slot 2 starts at 48, its tag is at 52 and its value at 56.
    auto child = [&](int i) { return load32(node + 8 + i * slotSize); };
    if (nodeLevel == 0) {
      if (leftmost != 0) problem("key ", k, ": leaf ", page, " has a leftmost child");
      for (int i = 0; i < count; ++i) {
        if (child(i) != 0) problem("key ", k, ": leaf ", page, " slot ", i, " has a child");
        mTreeSlots[k].emplace_back(load32(node + 8 + i * slotSize + 4), node + 8 + i * slotSize + 8);
      }
      return;
    }
    auto descend = [&](uint32_t below) {
      // A node claims its page before it looks at its children, so a child that is its own parent,
      // or hangs under two nodes, is refused here and the recursion ends.
      if (!isPage(below) || mUses[below / indexPageSize] != Use::none) {
        problem("key ", k, ": node ", page, " child ", below, " is no unused page");
        return;
      }
      checkNode(k, below, nodeLevel - 1, false);
    };
    descend(leftmost);
    for (int i = 0; i < count; ++i) {
      mTreeSlots[k].emplace_back(load32(node + 8 + i * slotSize + 4), node + 8 + i * slotSize + 8);
      descend(child(i));
    }
  }

  void checkFreeTags() {
    size_t limit = static_cast<size_t>(pageCount()) * tagsPerPage;
    for (uint32_t tag = static_cast<uint32_t>(mHeader.freeTagHead); tag != 0; tag = word(tag)) {
      if (!isTag(tag) || mTagUse.size() > limit) {
        problem("free tag list broken at ", tag);
        return;
      }
      // A list that loops ends here, at the first tag it meets twice.
      if (!claimTag(tag, "free tag")) return;
      if (stampOf(tag) != 0) problem("free tag ", tag, " has a stamp");
    }
  }

  // The stamp of a tag, as its page's link leads to it; the links are
  // checked with the stamp pages.
  uint64_t stampOf(uint32_t tag) const {
    // Stamps lie in the order of the tags: the third tag of a page has index 2, so its stamp is 2
    // * stampSize into the stamp page. Without a usable link the answer is 0, the same as no
    // stamp.
    uint32_t inPage = tag % indexPageSize;
    uint32_t link = word(tag - inPage + stampPageLinkOffset);
    if (link == 0 || !isPage(link)) return 0;
    return load64(bytes(link + inPage / recordTagSize * stampSize));
  }

  // Claims the tag and its page together. The caller must have checked the offset with isTag, and
  // should end its walk on false.
  bool claimTag(uint32_t tag, char const* what) {
    if (!mTagUse.insert(tag).second) {
      problem(what, " ", tag, " already in use");
      return false;
    }
    use(tag - tag % indexPageSize, Use::tags, what);
    return true;
  }

  // The chain of key k, from its anchor backwards, checked both ways
  // against the live records and the tree.
  void checkChain(int k) {
    uint32_t anchor = mHeader.anchors[k];
    if (!isTag(anchor)) {
      problem("key ", k, ": anchor ", anchor, " is no tag");
      return;
    }
    if (!claimTag(anchor, "anchor")) return;
    if (word(anchor) != 0 || word(anchor + 8) != 0) problem("key ", k, ": anchor has a next link or a record");
    if (stampOf(anchor) != 0) problem("key ", k, ": anchor has a stamp");
    if (k >= mHeader.keyCount) {
      if (word(anchor + 4) != 0) problem("key ", k, ": unused key has a chain");
      return;
    }
    std::vector<uint32_t> tags;
    // Follows the previous links from the last tag to the first, hence the reversal below. The
    // next links are compared afterwards, with the last tag expected to lead back to the anchor.
    for (uint32_t tag = word(anchor + 4); tag != 0; tag = word(tag + 4)) {
      if (!isTag(tag) || tags.size() > mOut.records.size()) {
        problem("key ", k, ": chain broken at ", tag);
        return;
      }
      if (!claimTag(tag, "chain tag")) return;
      tags.push_back(tag);
    }
    std::reverse(tags.begin(), tags.end());
    IndexedKey const& key = mHeader.keys[k];
    std::set<unsigned> seen;
    std::vector<unsigned>& chain = mOut.chains[static_cast<size_t>(k)];
    std::vector<std::pair<uint32_t, unsigned char const*>> runs;
    uint64_t runStamp = 0;
    for (size_t i = 0; i < tags.size(); ++i) {
      uint32_t expectedNext = i + 1 < tags.size() ? tags[i + 1] : anchor;
      if (word(tags[i]) != expectedNext) problem("key ", k, ": tag ", tags[i], " next link does not match");
      unsigned record = word(tags[i] + 8);
      chain.push_back(record);
      auto full = mFull.find(record);
      if (full == mFull.end() || !seen.insert(record).second) {
        problem("key ", k, ": chain names record ", record, " which is not live or named twice");
        return;
      }
      unsigned char const* value = reinterpret_cast<unsigned char const*>(full->second.data()) + key.offset;
      // The first record gets -1, so it opens a run like any larger value. Comparing with the
      // first record of the current run is enough, since the run shares one value.
      int order = runs.empty() ? -1 : compare(key, runs.back().second, value);
      if (order > 0) problem("key ", k, ": chain out of order at record ", record);
      if (order == 0 && !key.duplicates) problem("key ", k, ": duplicate value at record ", record);
      // Stamps rise along a run, up to the counter; an index without
      // stamps (counter 0) has none yet.
      uint64_t stamp = stampOf(tags[i]);
      mOut.stamps[static_cast<size_t>(k)].push_back(stamp);
      if (!key.duplicates && stamp != 0) problem("key ", k, ": tag ", tags[i], " of a key without duplicates has a stamp");
      if (key.duplicates && mStampCounter != 0 && (stamp == 0 || stamp > mStampCounter))
        problem("key ", k, ": tag ", tags[i], " has stamp ", stamp, " with the counter at ", mStampCounter);
      // Only neighbours in one run are compared. Stamps 4 and 9 for one value followed by 2 for
      // the next are fine; 4 and 4 within one value are not.
      if (key.duplicates && mStampCounter != 0 && order == 0 && stamp <= runStamp)
        problem("key ", k, ": stamps do not rise at record ", record);
      runStamp = stamp;
      // Only the first tag of a run is kept, because the tree has one slot per distinct value and
      // it names that tag.
      if (runs.empty() || order != 0) runs.emplace_back(tags[i], value);
    }
    // The chain's records are known to be live and distinct here, so equal counts prove that no
    // live record is missing.
    if (seen.size() != mOut.records.size()) problem("key ", k, ": chain holds ", seen.size(), " of ", mOut.records.size(), " records");
    auto const& slots = mTreeSlots[k];
    if (slots.size() != runs.size()) {
      problem("key ", k, ": tree holds ", slots.size(), " values, chain ", runs.size());
      return;
    }
    for (size_t i = 0; i < runs.size(); ++i) {
      if (slots[i].first != runs[i].first) problem("key ", k, ": tree value ", i, " names tag ", slots[i].first, " not the first of its run");
      if (compare(key, slots[i].second, runs[i].second) != 0) problem("key ", k, ": tree value ", i, " differs from its records");
    }
  }

  // A tag page's stamp page names it back, and holds nothing but the
  // stamps of its tags.
  void checkStampPages() {
    for (uint32_t p = 1; p < pageCount(); ++p) {
      if (mUses[p] != Use::tags) continue;
      uint32_t tagPage = p * indexPageSize;
      uint32_t link = word(tagPage + stampPageLinkOffset);
      if (link == 0) continue;
      // Being still unused also keeps two tag pages from sharing a stamp page: the first claims
      // it, the second is reported.
      if (!isPage(link) || mUses[link / indexPageSize] != Use::none || word(link + stampPageLinkOffset) != tagPage) {
        problem("tag page ", tagPage, ": stamp page ", link, " is no unused page that names it back");
        continue;
      }
      use(link, Use::stamps, "stamp page");
      for (uint32_t i = tagsPerPage * stampSize; i < static_cast<uint32_t>(stampPageLinkOffset); ++i)
        if (mIndex[link + i] != 0) {
          problem("stamp page ", link, " not zero after its stamps");
          break;
        }
    }
  }

  // Every page has one use, and every tag of a tag page one use.
  void checkUses() {
    for (uint32_t p = 1; p < pageCount(); ++p) {
      // A page counts as a tag page only once one of its tags was claimed, so one with none
      // claimed is reported here as a whole, not tag by tag.
      if (mUses[p] == Use::none) problem("page ", p * indexPageSize, " has no use");
      if (mUses[p] != Use::tags) continue;
      for (int i = 0; i < tagsPerPage; ++i)
        if (!mTagUse.count(p * indexPageSize + i * recordTagSize)) {
          problem("tag ", p * indexPageSize + i * recordTagSize, " is lost");
          break;
        }
    }
  }

  std::string const& mIndex;
  std::string const& mData;
  int mRecordSize;
  int mSlotSize;
  IndexCheck& mOut;
  IndexHeader mHeader;
  uint64_t mStampCounter = 0;
  std::vector<Use> mUses;
  std::set<uint32_t> mTagUse;
  std::map<unsigned, std::string> mFull;
  std::vector<std::pair<uint32_t, unsigned char const*>> mTreeSlots[maxNumberOfIndexedKeys];
};

}  // namespace

std::string IndexCheck::report() const {
  std::string text;
  for (auto const& line : problems) text += line + "\n";
  return text;
}

IndexCheck checkIndexedPair(std::string const& name, int recordSize) {
  // The pair as the handles of this process would leave it at CLOSE:
  // the index pages a writer holds are written first.
  BufferedHandle::writeAllHeld();
  IndexCheck out;
  bool indexFound, dataFound;
  std::string index = readAll(name + ".index", indexFound);
  std::string data = readAll(name + ".data", dataFound);
  if (!indexFound || !dataFound) {
    out.problems.push_back("the pair is incomplete");
    return out;
  }
  Checker(index, data, recordSize, out).run();
  return out;
}
