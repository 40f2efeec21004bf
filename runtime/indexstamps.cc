// The order stamps of the entries of keys with duplicates: the counter
// in page 0, the stamp pages beside the tag pages, and the stamping of
// an index written before stamps were kept.
//
// A run of equal values holds its entries in the order they were linked
// in, and an entry's stamp is the counter moved on when it was linked
// in: the stamps of a run rise along it. No stamp is given twice, and an
// entry linked in later gets a greater one. The counter is kept when OPEN
// OUTPUT empties the pair and when the index is built anew, so a place
// among duplicates that a reader took before stays before the entries
// linked in since, and no stamp it holds comes back.
#include <algorithm>
#include <cstddef>

#include "indexedfile.h"

namespace {

[[noreturn]] void damaged() { throw IndexedException{8, {'3', '0'}}; }

// Pages an index without stamps keeps taken while its tags are stamped,
// before they are written and the stamping goes on.
constexpr size_t stampingPagesAtOnce = 1024;

}  // namespace

uint64_t IndexedFile::stampCounter() { return load64(getPage(0, false) + stampCounterOffset); }

uint64_t IndexedFile::firstStampCounter() {
  int32_t handedOut;
  std::memcpy(&handedOut, getPage(0, false) + offsetof(IndexHeader, recordCounter), sizeof handedOut);
  return static_cast<uint64_t>(std::max<int32_t>(handedOut, 1));
}

uint64_t IndexedFile::newStamp() {
  uint64_t counter = stampCounter();
  // The first entry of a key with duplicates in an index without stamps,
  // whose runs are empty.
  if (counter == 0) counter = firstStampCounter();
  store64(changeBytes(stampCounterOffset, stampSize), ++counter);
  return counter;
}

unsigned IndexedFile::stampPageOf(unsigned tagPage) {
  unsigned stamps = load32(getPage(tagPage, false) + stampPageLinkOffset);
  if (stamps == 0) return 0;
  if (!isPageOffset(stamps) || load32(getPage(stamps, false) + stampPageLinkOffset) != tagPage) damaged();
  return stamps;
}

uint64_t IndexedFile::tagStamp(unsigned tag) {
  if (!isTagOffset(tag)) damaged();
  unsigned inPage = tag % indexPageSize;
  unsigned stamps = stampPageOf(tag - inPage);
  if (stamps == 0) return 0;
  return load64(getPage(stamps, false) + inPage / recordTagSize * stampSize);
}

void IndexedFile::setTagStamp(unsigned tag, uint64_t stamp) {
  if (!isTagOffset(tag)) damaged();
  unsigned inPage = tag % indexPageSize;
  unsigned tagPage = tag - inPage;
  unsigned stamps = stampPageOf(tagPage);
  if (stamps == 0) {
    // A tag without a stamp page has stamp 0 already.
    if (stamp == 0) return;
    stamps = getNewPage();
    store32(changeBytes(stamps + stampPageLinkOffset, 4), tagPage);
    store32(changeBytes(tagPage + stampPageLinkOffset, 4), stamps);
  }
  store64(changeBytes(stamps + inPage / recordTagSize * stampSize, stampSize), stamp);
}

void IndexedFile::stampRanks() {
  if (stampCounter() != 0) return;
  std::vector<int> keys;
  for (int k = 0; k < mHeader.keyCount; ++k)
    if (mHeader.keys[k].duplicates && tagPrevious(mHeader.anchors[k]) != 0) keys.push_back(k);
  // Without records under such a key the first entry linked in starts
  // the counter.
  if (keys.empty()) return;
  for (int k : keys) {
    // The tree names the first entry of every run.
    std::vector<unsigned> firsts;
    std::vector<std::pair<unsigned, int>> pages{{mHeader.roots[k], -1}};
    while (!pages.empty()) {
      auto [page, level] = pages.back();
      pages.pop_back();
      IndexNode at = node(page, k, false, level);
      for (int i = 0; i < at.count(); ++i) firsts.push_back(at.tag(i));
      if (at.level() == 0) continue;
      int below = static_cast<int>(at.level()) - 1;
      pages.emplace_back(at.leftmost(), below);
      for (int i = 0; i < at.count(); ++i) pages.emplace_back(at.child(i), below);
      if (firsts.size() > static_cast<size_t>(mHeader.recordCounter)) damaged();
    }
    std::sort(firsts.begin(), firsts.end());
    unsigned anchor = mHeader.anchors[k];
    uint64_t rank = 0;
    unsigned steps = 0;
    for (unsigned tag = firstTagOf(k, false); tag != anchor; tag = tagNext(tag)) {
      if (tag == 0 || ++steps > static_cast<unsigned>(mHeader.recordCounter)) damaged();
      rank = std::binary_search(firsts.begin(), firsts.end(), tag) ? 1 : rank + 1;
      setTagStamp(tag, rank);
      // The counter, which says that the index keeps stamps, comes last:
      // a writer stopped before it leaves the stamping to the next OPEN.
      if (mCache.taken().size() >= stampingPagesAtOnce) commitPart();
    }
  }
  // A rank is at most the number of records in its run.
  store64(changeBytes(stampCounterOffset, stampSize), firstStampCounter());
  // The stamp pages came from the header's lists.
  writeHeader();
}
