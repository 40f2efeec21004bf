// The index page cache: a table from page number to buffer, the buffers of
// the running operation, and a clock over the others for making room.
#include "indexpagecache.h"

#include <algorithm>

// Pages are looked up by dividing their file offset by the page size, which gives an index into a
// table of buffer pointers. find() and add() stamp a buffer with the number of the running
// operation and list it as taken, and endOperation() decides for each listed buffer whether it
// stays, becomes held or is freed, then moves the number on. add() gets its buffer from the free
// list, from new memory below capacity, or from the clock, in that order.
IndexPageCache::IndexPageCache(size_t capacity) : mCapacity(capacity) {}

IndexPageCache::~IndexPageCache() = default;

IndexPageCache::Buffer*& IndexPageCache::slotOf(uint32_t offset) {
  size_t number = offset / indexPageSize;
  // Grows by half beyond the need: page 10 in an empty table makes 16 slots. Growing moves the
  // slots, so the returned reference holds only until the next call.
  if (number >= mPages.size()) mPages.resize(number + 1 + number / 2, nullptr);
  return mPages[number];
}

IndexPageCache::Buffer* IndexPageCache::find(uint32_t offset) {
  size_t number = offset / indexPageSize;
  Buffer* buffer = number < mPages.size() ? mPages[number] : nullptr;
  if (!buffer) return nullptr;
  buffer->referenced = true;
  // The stamp puts a page on the taken list once per operation, however often it is found.
  if (buffer->operation != mOperation) {
    buffer->operation = mOperation;
    mTaken.push_back(buffer);
  }
  return buffer;
}

IndexPageCache::Buffer const* IndexPageCache::peek(uint32_t offset) const {
  size_t number = offset / indexPageSize;
  return number < mPages.size() ? mPages[number] : nullptr;
}

IndexPageCache::Buffer* IndexPageCache::cached(uint32_t offset) {
  size_t number = offset / indexPageSize;
  return number < mPages.size() ? mPages[number] : nullptr;
}

IndexPageCache::Buffer* IndexPageCache::add(uint32_t offset) {
  Buffer* buffer = reusableBuffer();
  buffer->offset = offset;
  buffer->changed = false;
  buffer->written = false;
  buffer->held = false;
  buffer->saved = false;
  // An empty range, from above to, so that the first change sets both ends through min and max.
  buffer->changedFrom = indexPageSize;
  buffer->changedTo = 0;
  buffer->referenced = true;
  buffer->operation = mOperation;
  mTaken.push_back(buffer);
  slotOf(offset) = buffer;
  return buffer;
}

IndexPageCache::Buffer* IndexPageCache::reusableBuffer() {
  if (!mFree.empty()) {
    Buffer* buffer = mFree.back();
    mFree.pop_back();
    return buffer;
  }
  if (mBuffers.size() < mCapacity) return newBuffer();
  // A page taken since the hand last passed gets one more round; pages of
  // the running operation are never moved.
  size_t count = mBuffers.size();
  // Two rounds suffice: the first may only clear referenced marks, the second then meets a cleared
  // buffer. The free list is empty here, so each buffer passed still has its slot.
  for (size_t step = 0; step < 2 * count; ++step) {
    Buffer* buffer = &mBuffers[mHand];
    mHand = (mHand + 1) % count;
    if (buffer->operation == mOperation || buffer->held) continue;
    if (buffer->referenced) {
      buffer->referenced = false;
      continue;
    }
    slotOf(buffer->offset) = nullptr;
    return buffer;
  }
  // The running operation and the held pages take every buffer: the
  // cache may go beyond its capacity.
  return newBuffer();
}

IndexPageCache::Buffer* IndexPageCache::newBuffer() {
  mPageMemory.emplace_back(new unsigned char[bufferBytes]());
  // A deque keeps its elements in place when it grows at the end, so pointers to earlier buffers
  // stay valid.
  mBuffers.push_back(Buffer{});
  mBuffers.back().page = mPageMemory.back().get();
  return &mBuffers.back();
}

void IndexPageCache::drop(Buffer* buffer) {
  slotOf(buffer->offset) = nullptr;
  for (size_t i = mTaken.size(); i > 0; --i) {
    if (mTaken[i - 1] != buffer) continue;
    mTaken.erase(mTaken.begin() + static_cast<long>(i - 1));
    break;
  }
  // Operation numbers start at 1, so 0 matches no running operation.
  buffer->operation = 0;
  mFree.push_back(buffer);
}

void IndexPageCache::endOperation(bool changesWritten, bool holdChanges) {
  for (Buffer* buffer : mTaken) {
    buffer->saved = false;
    if (buffer->changed && !buffer->written && holdChanges) {
      if (!buffer->held) {
        buffer->held = true;
        ++mHeldCount;
        buffer->heldFrom = buffer->changedFrom;
        buffer->heldTo = buffer->changedTo;
      }
      // Ranges of successive operations merge: held 100 to 112 and changed 40 to 52 give 40 to
      // 112.
      buffer->heldFrom = std::min(buffer->heldFrom, buffer->changedFrom);
      buffer->heldTo = std::max(buffer->heldTo, buffer->changedTo);
    } else if (buffer->changed && !changesWritten && !buffer->held) {
      slotOf(buffer->offset) = nullptr;
      buffer->operation = 0;
      mFree.push_back(buffer);
    }
    buffer->changed = false;
    buffer->written = false;
    buffer->changedFrom = indexPageSize;
    buffer->changedTo = 0;
  }
  mTaken.clear();
  // Makes every buffer untaken at once, without visiting them.
  ++mOperation;
}

std::vector<IndexPageCache::Buffer*> IndexPageCache::heldPages() const {
  std::vector<Buffer*> held;
  if (mHeldCount == 0) return held;
  // Walking the table gives ascending page order.
  for (Buffer* buffer : mPages)
    if (buffer && buffer->held) held.push_back(buffer);
  return held;
}

void IndexPageCache::written(Buffer* buffer) {
  if (!buffer->held) return;
  buffer->held = false;
  --mHeldCount;
}

void IndexPageCache::clear() {
  std::fill(mPages.begin(), mPages.end(), nullptr);
  mTaken.clear();
  // Emptied first, or a buffer already free would be listed twice.
  mFree.clear();
  for (Buffer& buffer : mBuffers) {
    buffer.operation = 0;
    buffer.changed = false;
    buffer.written = false;
    buffer.held = false;
    mFree.push_back(&buffer);
  }
  mHeldCount = 0;
  ++mOperation;
}

void IndexPageCache::release() {
  // Swapping with an empty temporary frees the storage, which clear() on a vector need not do.
  std::vector<Buffer*>().swap(mPages);
  std::vector<Buffer*>().swap(mTaken);
  std::vector<Buffer*>().swap(mFree);
  std::deque<Buffer>().swap(mBuffers);
  std::vector<std::unique_ptr<unsigned char[]>>().swap(mPageMemory);
  mHand = 0;
  mHeldCount = 0;
}
