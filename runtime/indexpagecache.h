// The index pages that an open indexed file keeps in memory between
// operations, so that a page is read from the file once, not once per
// operation.
//
// An operation takes its pages here and may change them in place; the
// file writes the changed ones when the operation succeeds, and asks the
// cache to forget them when it fails. A writer alone with the pair may
// instead hold the changed pages: they stay in memory, newer than the
// file, until the file writes them all. A page taken by the running
// operation, or held, stays where it is, so the pointers into it stay
// valid; the other pages make room in clock order.
#ifndef INDEXPAGECACHE_H
#define INDEXPAGECACHE_H

#include <cstddef>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

constexpr int indexPageSize = 4096;
// Room for one slot beyond a full node between an insertion and its split.
constexpr int indexSpareBytes = 264;

class IndexPageCache {
 public:
  struct Buffer {
    uint32_t offset;
    bool changed;        // changed by the running operation
    bool written;        // already written by the running operation's end
    uint16_t changedFrom, changedTo;  // the bytes changed, when changed
    bool referenced;     // taken since the clock hand last passed it
    bool held;           // newer than the file since an earlier operation
    bool saved;          // the running operation saved the whole page to undo
    uint16_t heldFrom, heldTo;  // the bytes that differ from the file, when held
    uint64_t operation;  // the operation that took it last
    // The page and the spare bytes after it, apart from the fields above
    // so that looking pages up stays within a few cache lines.
    unsigned char* page;
  };
  static constexpr size_t bufferBytes = indexPageSize + indexSpareBytes;

  // Pages beyond capacity are kept only while one operation needs them.
  explicit IndexPageCache(size_t capacity);
  ~IndexPageCache();
  IndexPageCache(IndexPageCache const&) = delete;
  IndexPageCache& operator=(IndexPageCache const&) = delete;

  // The page at offset, taken by the running operation; null when it is
  // not in memory.
  Buffer* find(uint32_t offset);
  // The page at offset without taking it; null when it is not in memory.
  Buffer const* peek(uint32_t offset) const;
  // A buffer for the page at offset, which is not in memory, taken by the
  // running operation; the caller fills it.
  Buffer* add(uint32_t offset);
  // Forgets a page, one that could not be read.
  void drop(Buffer* buffer);
  // The pages the running operation took, in the order it took them.
  std::vector<Buffer*> const& taken() const { return mTaken; }
  // The page at offset without taking it, to change it; null when it is
  // not in memory.
  Buffer* cached(uint32_t offset);
  // Ends the running operation. Its changed pages stay when they reached
  // the file or are to be held, else they are forgotten and read again
  // when needed.
  void endOperation(bool changesWritten, bool holdChanges = false);
  // The held pages; written, a page is no longer held (written).
  std::vector<Buffer*> heldPages() const;
  void written(Buffer* buffer);
  size_t heldCount() const { return mHeldCount; }
  size_t capacity() const { return mCapacity; }
  // Forgets every page: the file may have changed behind the cache. No
  // page may be held.
  void clear();
  // Gives all memory back.
  void release();

 private:
  Buffer* reusableBuffer();
  Buffer* newBuffer();
  Buffer*& slotOf(uint32_t offset);

  size_t mCapacity;
  uint64_t mOperation = 1;
  std::deque<Buffer> mBuffers;
  std::vector<std::unique_ptr<unsigned char[]>> mPageMemory;
  std::vector<Buffer*> mFree;
  std::vector<Buffer*> mTaken;
  // By page number; a page offset is below 2 GB, so this stays below
  // 524,288 entries.
  std::vector<Buffer*> mPages;
  size_t mHand = 0;
  size_t mHeldCount = 0;
};

#endif
