// The index page cache: a table from page number to buffer, the buffers of
// the running operation, and a clock over the others for making room.
#include "indexpagecache.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The write counts of the index files open in this process, by device
// and inode, so that two names of one file count as one.
template <typename Shared>
std::map<std::pair<dev_t, ino_t>, Shared>& openIndexes() {
  static std::map<std::pair<dev_t, ino_t>, Shared> indexes;
  return indexes;
}

}  // namespace

IndexPageCache::IndexPageCache(size_t capacity) : mCapacity(capacity) {}

IndexPageCache::~IndexPageCache() { detach(); }

void IndexPageCache::attach(int fd) {
  detach();
  struct stat info;
  if (fstat(fd, &info) != 0) return;
  mDevice = info.st_dev;
  mInode = info.st_ino;
  mShared = &openIndexes<SharedWrites>()[{mDevice, mInode}];
  ++mShared->handles;
  mSeenWrites = mShared->writes;
}

void IndexPageCache::detach() {
  if (!mShared) return;
  if (--mShared->handles == 0) openIndexes<SharedWrites>().erase({mDevice, mInode});
  mShared = nullptr;
}

void IndexPageCache::forgetOthersWrites() {
  if (mShared && mShared->writes == mSeenWrites) return;
  clear();
  if (mShared) mSeenWrites = mShared->writes;
}

void IndexPageCache::noteWrite() {
  if (!mShared) return;
  mSeenWrites = ++mShared->writes;
}

IndexPageCache::Buffer*& IndexPageCache::slotOf(uint32_t offset) {
  size_t number = offset / indexPageSize;
  if (number >= mPages.size()) mPages.resize(number + 1 + number / 2, nullptr);
  return mPages[number];
}

IndexPageCache::Buffer* IndexPageCache::find(uint32_t offset) {
  size_t number = offset / indexPageSize;
  Buffer* buffer = number < mPages.size() ? mPages[number] : nullptr;
  if (!buffer) return nullptr;
  buffer->referenced = true;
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

IndexPageCache::Buffer* IndexPageCache::add(uint32_t offset) {
  Buffer* buffer = reusableBuffer();
  buffer->offset = offset;
  buffer->changed = false;
  buffer->written = false;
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
  if (mBuffers.size() < mCapacity) {
    mBuffers.emplace_back(new Buffer());
    return mBuffers.back().get();
  }
  // A page taken since the hand last passed gets one more round; pages of
  // the running operation are never moved.
  size_t count = mBuffers.size();
  for (size_t step = 0; step < 2 * count; ++step) {
    Buffer* buffer = mBuffers[mHand].get();
    mHand = (mHand + 1) % count;
    if (buffer->operation == mOperation) continue;
    if (buffer->referenced) {
      buffer->referenced = false;
      continue;
    }
    slotOf(buffer->offset) = nullptr;
    return buffer;
  }
  // The running operation holds every page: it may go beyond the capacity.
  mBuffers.emplace_back(new Buffer());
  return mBuffers.back().get();
}

void IndexPageCache::drop(Buffer* buffer) {
  slotOf(buffer->offset) = nullptr;
  for (size_t i = mTaken.size(); i > 0; --i) {
    if (mTaken[i - 1] != buffer) continue;
    mTaken.erase(mTaken.begin() + static_cast<long>(i - 1));
    break;
  }
  buffer->operation = 0;
  mFree.push_back(buffer);
}

void IndexPageCache::endOperation(bool changesWritten) {
  for (Buffer* buffer : mTaken) {
    if (buffer->changed && !changesWritten) {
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
  ++mOperation;
}

void IndexPageCache::clear() {
  std::fill(mPages.begin(), mPages.end(), nullptr);
  mTaken.clear();
  mFree.clear();
  for (auto& buffer : mBuffers) {
    buffer->operation = 0;
    buffer->changed = false;
    buffer->written = false;
    mFree.push_back(buffer.get());
  }
  ++mOperation;
}

void IndexPageCache::release() {
  detach();
  std::vector<Buffer*>().swap(mPages);
  std::vector<Buffer*>().swap(mTaken);
  std::vector<Buffer*>().swap(mFree);
  std::vector<std::unique_ptr<Buffer>>().swap(mBuffers);
  mHand = 0;
}
