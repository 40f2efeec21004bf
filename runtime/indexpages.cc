// The indexed file's formats: key comparison, the header, the page cache
// with its all-or-nothing rule per operation, free pages and tags, data
// slots, and the making and opening of a pair.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <ctime>

#include "fieldlayout.h"
#include "filelock.h"
#include "indexedfile.h"
#include "openfailure.h"
#include "sidi.h"

namespace {

[[noreturn]] void fail(int exceptionClass, char first, char second) {
  throw IndexedException{exceptionClass, {first, second}};
}
// A pair whose contents contradict themselves.
[[noreturn]] void damaged() { fail(8, '3', '0'); }
// A file of the pair cannot be opened, or is no index.
[[noreturn]] void openError() { fail(8, '3', '5'); }
// The system refuses a read or a write: a permanent error.
[[noreturn]] void ioError() { fail(8, '3', '0'); }
// The system refuses to open the file name of the pair (errno tells why).
[[noreturn]] void refused(std::string const& name, int flags) {
  refuseOpen(errno, flags & O_CREAT, (flags & O_ACCMODE) == O_RDONLY, name);
  fail(CobolFile::getException(), CobolFile::mLastStatus[0], CobolFile::mLastStatus[1]);
}

// Offset of the duplicates byte in a key row.
constexpr int duplicatesByte = 16;
constexpr int keyRowsOffset = 160;
// Pages are addressed by signed 32-bit offsets.
constexpr int32_t lastPageOffset = INT32_MAX - indexPageSize + 1 - indexPageSize;

template <typename T>
SIDI binaryNumber(void const* value, int word) {
  return SIDI(static_cast<T const*>(value), word);
}

// The value of a numeric key; a binary key of an odd length and an
// unknown type give zero, so that all their values compare equal.
SIDI numberOf(IndexedKey const& key, void const* value) {
  int word = static_cast<int>(key.attributes);
  bool isSigned = key.type == keySignedBinary;
  switch (key.type) {
    case keySignedBinary:
    case keyUnsignedBinary:
      switch (key.length) {
        case 1: return isSigned ? binaryNumber<CobInt8>(value, word) : binaryNumber<CobUnt8>(value, word);
        case 2: return isSigned ? binaryNumber<CobInt16>(value, word) : binaryNumber<CobUnt16>(value, word);
        case 4: return isSigned ? binaryNumber<CobInt32>(value, word) : binaryNumber<CobUnt32>(value, word);
        case 8: return isSigned ? binaryNumber<CobInt64>(value, word) : binaryNumber<CobUnt64>(value, word);
      }
      return SIDI();
    case keyPacked: return SIDI(static_cast<CobPchar const*>(value), word);
    case keyZoned: return SIDI(static_cast<CobZchar const*>(value), word);
  }
  return SIDI();
}

// Unsigned byte order, eight bytes at a time: most keys are short, and a
// call of memcmp costs more than comparing them.
int byteCompare(void const* a, void const* b, int length) {
  unsigned char const* x = static_cast<unsigned char const*>(a);
  unsigned char const* y = static_cast<unsigned char const*>(b);
  if (length < 8) {
    for (int i = 0; i < length; ++i)
      if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    return 0;
  }
  auto compareEight = [&](int at) {
    uint64_t first, second;
    std::memcpy(&first, x + at, sizeof first);
    std::memcpy(&second, y + at, sizeof second);
    if (first == second) return 0;
    // The first byte in memory decides: swapped, it is the highest.
    first = __builtin_bswap64(first);
    second = __builtin_bswap64(second);
    return first < second ? -1 : 1;
  };
  for (int i = 0; i + 8 < length; i += 8)
    if (int result = compareEight(i)) return result;
  // The last eight bytes, which may overlap equal ones before them.
  return compareEight(length - 8);
}

// Most key comparisons are of two plain non-negative values; those compare
// digit by digit without building numbers. The digits go to out as
// characters '0'-'9'; false when the value is negative or holds a byte
// that is no digit, which the general comparison handles.
bool zonedDigits(IndexedKey const& key, unsigned char const* value, char* out) {
  ZonedLayout layout = zonedLayout(key.attributes);
  if (layout.digits < 1 || layout.digits > 31) return false;
  if (layout.signOffset >= 0 && value[layout.signOffset] == '-') return false;
  for (int i = 0; i < layout.digits; ++i) {
    unsigned char c = value[layout.firstDigit + i];
    if (c >= '0' && c <= '9') {
      out[i] = static_cast<char>(c);
    } else if (i + layout.firstDigit == layout.overpunch && (c == '{' || (c >= 'A' && c <= 'I'))) {
      out[i] = static_cast<char>(c == '{' ? '0' : '1' + (c - 'A'));
    } else {
      return false;
    }
  }
  return true;
}

// The same for packed values: the digit half-bytes, the leading pad of an
// even digit count left out.
bool packedDigits(IndexedKey const& key, unsigned char const* value, char* out) {
  int digits = digitsFromFlag(key.attributes);
  if (digits < 1 || digits > 31) return false;
  int size = packedSize(digits);
  int sign = value[size - 1] & 0xF;
  if (sign == 0xB || sign == 0xD) return false;
  int first = packedPadding(digits);
  for (int i = 0; i < digits; ++i) {
    int half = first + i;
    int nibble = half % 2 == 0 ? value[half / 2] >> 4 : value[half / 2] & 0xF;
    if (nibble > 9) return false;
    out[i] = static_cast<char>('0' + nibble);
  }
  return true;
}

// Whether the 8 bytes at p are all '0' to '9'.
inline bool eightDigits(unsigned char const* p) {
  constexpr uint64_t highNibbles = 0xF0F0F0F0F0F0F0F0ull;
  constexpr uint64_t threes = 0x3030303030303030ull;
  constexpr uint64_t sixes = 0x0606060606060606ull;
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  // Each byte is 0x3z with z at most 9: adding 6 to z carries for 10-15.
  return (word & highNibbles) == threes && !(((word & ~highNibbles) + sixes) & highNibbles);
}

// Whether the n bytes at p are all '0' to '9', eight at a time; the last
// eight may overlap the ones before.
bool allDigits(unsigned char const* p, int n) {
  if (n < 8) {
    for (int i = 0; i < n; ++i)
      if (p[i] < '0' || p[i] > '9') return false;
    return true;
  }
  for (int i = 0; i + 8 < n; i += 8)
    if (!eightDigits(p + i)) return false;
  return eightDigits(p + n - 8);
}

template <typename T>
int binaryCompare(void const* a, void const* b) {
  T x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x < y ? -1 : x > y ? 1 : 0;
}

// Whether the fast paths above decide the comparison; result then holds it.
bool compareDirectly(IndexedKey const& key, void const* a, void const* b, int& result) {
  bool isSigned = key.type == keySignedBinary;
  switch (key.type) {
    case keySignedBinary:
    case keyUnsignedBinary:
      // Both values scale by the same decimals, which keeps their order.
      switch (key.length) {
        case 1: result = isSigned ? binaryCompare<int8_t>(a, b) : binaryCompare<uint8_t>(a, b); return true;
        case 2: result = isSigned ? binaryCompare<int16_t>(a, b) : binaryCompare<uint16_t>(a, b); return true;
        case 4: result = isSigned ? binaryCompare<int32_t>(a, b) : binaryCompare<uint32_t>(a, b); return true;
        case 8: result = isSigned ? binaryCompare<int64_t>(a, b) : binaryCompare<uint64_t>(a, b); return true;
      }
      return false;
    case keyZoned:
      // Plain digit characters, without a separate sign, order as bytes.
      if (!(key.attributes & cobSignSeparate)) {
        int digits = digitsFromFlag(key.attributes);
        unsigned char const* first = static_cast<unsigned char const*>(a);
        unsigned char const* second = static_cast<unsigned char const*>(b);
        if (digits >= 1 && digits <= std::min(key.length, 31)) {
          // The same characters are the same number, whatever they are.
          result = byteCompare(first, second, digits);
          if (result == 0 || (allDigits(first, digits) && allDigits(second, digits))) return true;
        }
      }
      [[fallthrough]];
    case keyPacked: {
      auto digitsOf = key.type == keyZoned ? zonedDigits : packedDigits;
      char first[32], second[32];
      if (!digitsOf(key, static_cast<unsigned char const*>(a), first) ||
          !digitsOf(key, static_cast<unsigned char const*>(b), second))
        return false;
      result = byteCompare(first, second, digitsFromFlag(key.attributes));
      return true;
    }
  }
  return false;
}

// Whether the bytes that the attribute word describes lie within the key.
bool numberFits(IndexedKey const& key) {
  if (key.type == keyPacked) return packedSize(digitsFromFlag(key.attributes)) <= key.length;
  if (key.type == keyZoned) {
    ZonedLayout layout = zonedLayout(key.attributes);
    return layout.firstDigit + layout.digits <= key.length && layout.signOffset < key.length;
  }
  return true;
}

bool validKey(IndexedKey const& key, int recordSize) {
  return key.offset >= 0 && key.length >= 1 && key.length <= maxIndexedKeySize &&
         key.offset <= recordSize - key.length && key.type >= keyChar && key.type <= keyZoned &&
         numberFits(key);
}

ssize_t readPage(int fd, unsigned char* page, off_t offset) { return readAt(fd, page, indexPageSize, offset); }

}  // namespace

// In one call where the system allows.
ssize_t readAt(int fd, unsigned char* buffer, size_t count, off_t offset) {
  size_t done = 0;
  while (done < count) {
    ssize_t got = pread(fd, buffer + done, count - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

bool writeAt(int fd, unsigned char const* buffer, size_t count, off_t offset) {
  if (IndexedFile::mBeforeEachWrite) IndexedFile::mBeforeEachWrite();
  size_t done = 0;
  while (done < count) {
    ssize_t put = pwrite(fd, buffer + done, count - done, offset + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

bool truncateTo(int fd, off_t length) {
  if (IndexedFile::mBeforeEachWrite) IndexedFile::mBeforeEachWrite();
  return ftruncate(fd, length) == 0;
}

constexpr char const IndexHeader::MAGIC[9];

IndexHeader::IndexHeader() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

IndexHeader::IndexHeader(IndexedKeys const& table) : IndexHeader() {
  std::memcpy(magic, MAGIC, sizeof magic);
  keyCount = table.count;
  // Field by field, so that the padding of the rows is stored as zeros.
  for (int k = 0; k < maxNumberOfIndexedKeys; ++k) {
    IndexedKey const& row = table.keys[k];
    keys[k].offset = row.offset;
    keys[k].length = row.length;
    keys[k].type = row.type;
    keys[k].attributes = row.attributes;
    keys[k].duplicates = row.duplicates;
  }
}

int compare(IndexedKey const& key, void const* a, void const* b) {
  if (key.type == keyChar) return byteCompare(a, b, key.length);
  int result;
  if (compareDirectly(key, a, b, result)) return result;
  // Reading a damaged number may set decimal exception bits; they belong
  // to the program's own statements.
  int savedException = cblException;
  SIDI first = numberOf(key, a);
  SIDI second = numberOf(key, b);
  cblException = savedException;
  return first < second ? -1 : first > second ? 1 : 0;
}

bool isPlainValue(IndexedKey const& key, void const* value) {
  if (key.type == keyChar) return true;
  if (key.type != keyZoned || (key.attributes & cobSignSeparate)) return false;
  int digits = digitsFromFlag(key.attributes);
  return digits >= 1 && digits <= std::min(key.length, 31) && allDigits(static_cast<unsigned char const*>(value), digits);
}

int compareFromPlain(IndexedKey const& key, void const* plain, void const* b) {
  if (key.type == keyChar) return byteCompare(plain, b, key.length);
  // As in compareDirectly: the same characters are the same number, and
  // two values of plain digits order as their bytes.
  int digits = digitsFromFlag(key.attributes);
  int result = byteCompare(plain, b, digits);
  if (result == 0 || allDigits(static_cast<unsigned char const*>(b), digits)) return result;
  return compare(key, plain, b);
}

int compare(IndexedKey const& key, void const* a, void const* b, int length) {
  if (length == key.length) return compare(key, a, b);
  return byteCompare(a, b, length);
}

// ---------------------------------------------------------------------
// Page cache.

bool IndexedFile::isPageOffset(uint32_t offset) const {
  return offset % indexPageSize == 0 && offset >= static_cast<uint32_t>(indexPageSize) &&
         offset < static_cast<uint32_t>(mHeader.nextPageOffset);
}

bool IndexedFile::isTagOffset(uint32_t offset) const {
  uint32_t inPage = offset % indexPageSize;
  return isPageOffset(offset - inPage) && inPage % recordTagSize == 0 && inPage / recordTagSize < tagsPerPage;
}

IndexPageCache::Buffer* IndexedFile::pageBuffer(unsigned offset) {
  if (offset != 0 && !isPageOffset(offset)) damaged();
  IndexPageCache::Buffer* buffer = mCache.find(offset);
  if (!buffer) {
    buffer = mCache.add(offset);
    ssize_t got = readPage(mIndexFd, buffer->page, offset);
    if (got < 0) {
      mCache.drop(buffer);
      ioError();
    }
    // Past the end of the file a page reads as zeros.
    std::memset(buffer->page + got, 0, IndexPageCache::bufferBytes - static_cast<size_t>(got));
  }
  return buffer;
}

unsigned char* IndexedFile::changeBytes(unsigned offset, int count) {
  unsigned inPage = offset % indexPageSize;
  IndexPageCache::Buffer* buffer = pageBuffer(offset - inPage);
  if (buffer->held && !buffer->saved) saveForUndo(buffer, inPage, count);
  buffer->changed = true;
  buffer->changedFrom = static_cast<uint16_t>(std::min<unsigned>(buffer->changedFrom, inPage));
  buffer->changedTo = static_cast<uint16_t>(std::max<unsigned>(buffer->changedTo, inPage + count));
  return buffer->page + inPage;
}

unsigned char* IndexedFile::getPage(unsigned offset, bool changed) {
  if (changed) return changeBytes(offset, indexPageSize);
  return pageBuffer(offset)->page;
}

unsigned char* IndexedFile::getCachePointer(unsigned offset, bool changed) {
  if (changed) return changeBytes(offset, recordTagSize);
  unsigned inPage = offset % indexPageSize;
  return pageBuffer(offset - inPage)->page + inPage;
}

// Pages are written in three rounds: those that extend the file, the
// other changed pages, and last the header. When the device is full the
// first round fails before anything the header leads to has changed, so
// the index stays as it was.
void IndexedFile::writeCachedPage(IndexPageCache::Buffer* buffer, bool whole) {
  markForUpdate();
  if (buffer->offset < mIndexEnd) mOldBytesWritten = true;
  size_t from = whole ? 0 : buffer->changedFrom;
  size_t to = whole ? indexPageSize : buffer->changedTo;
  if (!writeAt(mIndexFd, buffer->page + from, to - from, static_cast<off_t>(buffer->offset + from))) ioError();
  buffer->written = true;
}

void IndexedFile::writeNewPages() {
  if (mHolding) return;
  for (IndexPageCache::Buffer* buffer : mCache.taken()) {
    if (!buffer->changed || buffer->written || buffer->offset < mIndexEnd) continue;
    mIndexGrown = true;
    writeCachedPage(buffer, true);
  }
}

void IndexedFile::countChange() {
  bool changed = false;
  for (IndexPageCache::Buffer const* buffer : mCache.taken())
    if (buffer->changed) {
      changed = true;
      break;
    }
  if (!changed) return;
  // The counter lies in page 0 next to the header, so the write of the
  // header carries it; when only other pages changed it goes alone.
  unsigned char* counter = changeBytes(changeCounterOffset, 4);
  store32(counter, load32(counter) + 1);
}

void IndexedFile::doAll() {
  if (mHolding) {
    // The counter moves on when the pages are written.
    mCache.endOperation(true, true);
    mUndo.clear();
    mUndoBytes.clear();
    mOldBytesWritten = false;
    return;
  }
  countChange();
  writeNewPages();
  IndexPageCache::Buffer* header = nullptr;
  for (IndexPageCache::Buffer* buffer : mCache.taken()) {
    if (!buffer->changed || buffer->written) continue;
    if (buffer->offset == 0)
      header = buffer;
    else
      writeCachedPage(buffer, false);
  }
  if (header) writeCachedPage(header, false);
  mCache.endOperation(true);
  mOldBytesWritten = false;
  noteCounter();
}

void IndexedFile::noteCounter() {
  if (IndexPageCache::Buffer const* first = mCache.peek(0)) mCounterSeen = load32(first->page + changeCounterOffset);
}

void IndexedFile::undoAll() {
  // Held pages get back the bytes the operation changed, latest first.
  for (size_t i = mUndo.size(); i > 0; --i) {
    UndoEntry const& entry = mUndo[i - 1];
    std::memcpy(entry.buffer->page + entry.inPage, mUndoBytes.data() + entry.at, entry.count);
  }
  mUndo.clear();
  mUndoBytes.clear();
  mCache.endOperation(false);
  if (mOldBytesWritten) {
    // The pair may now be half old, half new: the update mark stays set
    // at CLOSE, so the next OPEN builds the index anew.
    markFlags() |= markMustStay;
    // Pages this operation wrote before it failed may lie in the caches
    // of other handles, here or in another process, when they were pages
    // they can read: moving the change counter on makes them read them
    // again.
    unsigned char counter[4];
    if (readAt(mIndexFd, counter, sizeof counter, changeCounterOffset) == sizeof counter) {
      store32(counter, load32(counter) + 1);
      if (!writeAt(mIndexFd, counter, sizeof counter, changeCounterOffset)) {
        // The status already reports the failure.
      }
    }
  }
  mOldBytesWritten = false;
  // Pages already added at the end are cut off again, so the index is
  // byte for byte what it was.
  if (mIndexGrown && mIndexEnd != 0 && !truncateTo(mIndexFd, mIndexEnd)) {
    // The pages beyond the header's end are never read; nothing is lost.
  }
  mIndexGrown = false;
}

bool IndexedFile::mayHoldPages() {
  // No other process writes the pair, no other handle of this one reads
  // or writes it, and no reader of another process has it open: nothing
  // else needs the pages before CLOSE.
  return mDataLock.held() && !readersPresent() && !fileShared();
}

bool IndexedFile::readersPresent() {
  // A read of the coarse clock costs next to nothing; the question to the
  // file is one system call.
  constexpr long long askEvery = 2;  // milliseconds
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  long long milliseconds = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  if (mReadersAskedAt >= 0 && milliseconds - mReadersAskedAt < askEvery) return mReadersSeen;
  mReadersAskedAt = milliseconds;
  bool seen = readersMarked(mIndexFd);
  // Said before the statement's first write, which takes the lock.
  if (seen != mReadersSeen) markReadersSeen(mIndexFd, seen);
  mReadersSeen = seen;
  return mReadersSeen;
}

void IndexedFile::saveForUndo(IndexPageCache::Buffer* buffer, unsigned inPage, int count) {
  // A whole page is saved once; a part of one each time, put back in
  // the reverse order.
  if (count >= indexPageSize) {
    inPage = 0;
    buffer->saved = true;
  }
  size_t bytes = static_cast<size_t>(std::min<int>(count, indexPageSize - static_cast<int>(inPage)));
  mUndo.push_back(UndoEntry{buffer, inPage, bytes, mUndoBytes.size()});
  mUndoBytes.insert(mUndoBytes.end(), buffer->page + inPage, buffer->page + inPage + bytes);
}

bool IndexedFile::writeHeldPages() {
  if (mCache.heldCount() == 0) return true;
  StatementScope statement(*this);
  try {
    markForUpdate();
    // Past the counter in the file, which an operation that failed half
    // way may have moved on.
    unsigned char counter[4];
    if (readAt(mIndexFd, counter, sizeof counter, changeCounterOffset) != sizeof counter) ioError();
    store32(counter, load32(counter) + 1);
    IndexPageCache::Buffer* header = nullptr;
    for (IndexPageCache::Buffer* buffer : mCache.heldPages()) {
      if (buffer->offset == 0) {
        header = buffer;
        continue;
      }
      if (!writeAt(mIndexFd, buffer->page + buffer->heldFrom, buffer->heldTo - buffer->heldFrom,
                   static_cast<off_t>(buffer->offset + buffer->heldFrom)))
        ioError();
      mCache.written(buffer);
    }
    mCounterSeen = load32(counter);
    if (!header) {
      if (!writeAt(mIndexFd, counter, sizeof counter, changeCounterOffset)) ioError();
      if (IndexPageCache::Buffer* first = mCache.cached(0)) std::memcpy(first->page + changeCounterOffset, counter, 4);
      return true;
    }
    std::memcpy(header->page + changeCounterOffset, counter, 4);
    unsigned from = std::min<unsigned>(header->heldFrom, changeCounterOffset);
    unsigned to = std::max<unsigned>(header->heldTo, changeCounterOffset + 4);
    if (!writeAt(mIndexFd, header->page + from, to - from, from)) ioError();
    mCache.written(header);
    return true;
  } catch (IndexedException const&) {
    markFlags() |= markMustStay;
    return false;
  }
}

unsigned IndexedFile::getNewPage() {
  unsigned offset;
  if (mHeader.freePageHead != 0) {
    offset = static_cast<unsigned>(mHeader.freePageHead);
    unsigned char const* page = getPage(offset, true);
    uint32_t next = load32(page);
    // A free page is zero after its link: a page in use reached through a
    // damaged list must not be handed out twice.
    if (next == offset || (next != 0 && !isPageOffset(next))) damaged();
    for (int i = 4; i < indexPageSize; ++i)
      if (page[i] != 0) damaged();
    mHeader.freePageHead = static_cast<int32_t>(next);
  } else {
    if (mHeader.nextPageOffset > lastPageOffset) damaged();
    offset = static_cast<unsigned>(mHeader.nextPageOffset);
    mHeader.nextPageOffset += indexPageSize;
  }
  unsigned char* page = getPage(offset, true);
  std::memset(page, 0, indexPageSize);
  return offset;
}

void IndexedFile::freePage(unsigned offset) {
  unsigned char* page = getPage(offset, true);
  std::memset(page, 0, indexPageSize);
  store32(page, static_cast<uint32_t>(mHeader.freePageHead));
  mHeader.freePageHead = static_cast<int32_t>(offset);
}

unsigned IndexedFile::getNewRecordTag() {
  if (mHeader.freeTagHead != 0) {
    unsigned tag = static_cast<unsigned>(mHeader.freeTagHead);
    unsigned char const* bytes = getCachePointer(tag, true);
    uint32_t next = load32(bytes);
    // A free tag links the next one and holds nothing else; a tag in use
    // or an anchor reached through a damaged list must not be reused.
    if (next == tag || (next != 0 && !isTagOffset(next)) || load32(bytes + 4) != 0 || load32(bytes + 8) != 0)
      damaged();
    for (int k = 0; k < mHeader.keyCount; ++k)
      if (mHeader.anchors[k] == tag) damaged();
    mHeader.freeTagHead = static_cast<int32_t>(next);
    return tag;
  }
  // A new tag page: its first tag is taken, the others go on the free
  // list so that it runs through them in ascending order.
  unsigned page = getNewPage();
  unsigned char* bytes = getPage(page, true);
  for (int i = tagsPerPage - 1; i >= 1; --i) {
    store32(bytes + i * recordTagSize, static_cast<uint32_t>(mHeader.freeTagHead));
    mHeader.freeTagHead = static_cast<int32_t>(page + i * recordTagSize);
  }
  return page;
}

void IndexedFile::freeTag(unsigned tag) {
  unsigned char* bytes = getCachePointer(tag, true);
  std::memset(bytes, 0, recordTagSize);
  store32(bytes, static_cast<uint32_t>(mHeader.freeTagHead));
  mHeader.freeTagHead = static_cast<int32_t>(tag);
}

// ---------------------------------------------------------------------
// The header.

void IndexedFile::readHeader() {
  // Nothing but this handle changes a pair whose pages it holds, once it
  // has seen what the other handles of the process wrote before.
  if (mHolding && mWritesSeen == mDataLock.sharedWrites()) {
    if (IndexPageCache::Buffer const* first = mCache.peek(0)) {
      std::memcpy(static_cast<void*>(&mHeader), first->page, sizeof mHeader);
      mIndexEnd = static_cast<uint32_t>(mHeader.nextPageOffset);
      mIndexGrown = false;
      return;
    }
  }
  // Pages held until another handle came are written before the file
  // is compared with the cache.
  if (mCache.heldCount() > 0 && !writeHeldPages()) ioError();
  // Another handle, in this process or another, may have changed the pair
  // since the cache last saw it; it then moved the change counter on.
  // Without the header in memory the counter last seen tells whether the
  // other pages are current.
  IndexPageCache::Buffer const* cached = mCache.peek(0);
  // The update mark comes with it, as a reader checks entries while a
  // writer is at work, with the record size and the data file's
  // generation after it.
  unsigned char current[dataGenerationOffset + 4];
  bool fresh = readAt(mIndexFd, current, sizeof current, 0) == static_cast<ssize_t>(sizeof current);
  bool changed = !fresh || (cached ? std::memcmp(current, cached->page, headerCheckBytes) != 0
                                   : load32(current + changeCounterOffset) != mCounterSeen);
  if (changed) forgetPages();
  unsigned char* page = getPage(0, false);
  // Those words change without the counter (the mark at a writer's first
  // write, at CLOSE, at a rebuild): the cached page takes them as they are.
  if (fresh)
    std::memcpy(page + updateMarkOffset, current + updateMarkOffset,
                sizeof current - static_cast<size_t>(updateMarkOffset));
  mCounterSeen = load32(page + changeCounterOffset);
  mWritesSeen = mDataLock.sharedWrites();
  mWriterAtWork = load32(page + updateMarkOffset) != 0;
  int32_t count;
  std::memcpy(&count, page + offsetof(IndexHeader, keyCount), sizeof count);
  // The duplicates flag is a bool: only 0 and 1 may be read as one.
  for (int k = 0; k < std::min(std::max(count, 0), maxNumberOfIndexedKeys); ++k)
    if (page[keyRowsOffset + k * sizeof(IndexedKey) + duplicatesByte] > 1) damaged();
  std::memcpy(static_cast<void*>(&mHeader), page, sizeof mHeader);
  checkHeader();
  mIndexEnd = static_cast<uint32_t>(mHeader.nextPageOffset);
  mIndexGrown = false;
}

void IndexedFile::checkHeader() const {
  IndexHeader const& h = mHeader;
  if (std::memcmp(h.magic, IndexHeader::MAGIC, sizeof h.magic) != 0) damaged();
  if (h.keyCount < 0 || h.keyCount > maxNumberOfIndexedKeys) damaged();
  if (h.nextPageOffset % indexPageSize != 0 || h.nextPageOffset < emptyIndexPages * indexPageSize ||
      h.nextPageOffset > lastPageOffset + indexPageSize)
    damaged();
  if (h.recordCounter < 0 || h.recordCounter == INT32_MAX) damaged();
  if (h.freeRecordHead < 0 || h.freeRecordHead > h.recordCounter) damaged();
  if (h.freePageHead != 0 && !isPageOffset(static_cast<uint32_t>(h.freePageHead))) damaged();
  if (h.freeTagHead != 0 && !isTagOffset(static_cast<uint32_t>(h.freeTagHead))) damaged();
  for (int k = 0; k < h.keyCount; ++k) {
    if (!validKey(h.keys[k], mRecordSize)) damaged();
    if (!isPageOffset(h.roots[k]) || !isTagOffset(h.anchors[k])) damaged();
  }
}

void IndexedFile::writeHeader() {
  // An unchanged header is not written again.
  if (std::memcmp(getPage(0, false), &mHeader, sizeof mHeader) != 0)
    std::memcpy(changeBytes(0, sizeof mHeader), &mHeader, sizeof mHeader);
}

// ---------------------------------------------------------------------
// Data slots.

off_t IndexedFile::slotOffset(unsigned n) const { return static_cast<off_t>(n) * mSlotSize; }

unsigned IndexedFile::getRecordNumber() {
  if (mHeader.freeRecordHead != 0) return static_cast<unsigned>(mHeader.freeRecordHead);
  return static_cast<unsigned>(++mHeader.recordCounter);
}

void IndexedFile::readSlot(unsigned n, unsigned char* buffer) {
  if (!readLiveSlot(n, buffer)) damaged();
}

bool IndexedFile::readLiveSlot(unsigned n, unsigned char* buffer) {
  if (n == 0 || n > static_cast<unsigned>(mHeader.recordCounter)) damaged();
  if (mHolding && n == mKnownSlot) {
    std::memcpy(buffer, mKnownSlotBytes.data(), static_cast<size_t>(mSlotSize));
  } else {
    if (readAt(mDataFd, buffer, static_cast<size_t>(mSlotSize), slotOffset(n)) != mSlotSize) return false;
    if (mWriterAtWork && !mDataLock.held() && !readSlotAgain(n, buffer)) return false;
    if (mHolding) {
      std::memcpy(mKnownSlotBytes.data(), buffer, static_cast<size_t>(mSlotSize));
      mKnownSlot = n;
    }
  }
  uint32_t word = load32(buffer);
  return (word & 1) && (word >> 1) <= static_cast<uint32_t>(mRecordSize);
}

bool IndexedFile::readSlotAgain(unsigned n, unsigned char* buffer) {
  // A read that meets the write of the same slot may return part of the
  // old record and part of the new one; the write is over long before a
  // second read.
  size_t size = static_cast<size_t>(mSlotSize);
  mSlotAgain.resize(size);
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (readAt(mDataFd, mSlotAgain.data(), size, slotOffset(n)) != mSlotSize) return false;
    if (std::memcmp(mSlotAgain.data(), buffer, size) == 0) return true;
    std::memcpy(buffer, mSlotAgain.data(), size);
  }
  return false;
}

uint32_t IndexedFile::readSlotWord(unsigned n) {
  unsigned char bytes[4];
  if (readAt(mDataFd, bytes, sizeof bytes, slotOffset(n)) != sizeof bytes) damaged();
  return load32(bytes);
}

void IndexedFile::writeSlot(unsigned n, bool appended) {
  markForUpdate();
  moveDataGeneration();
  if (!appended) mOldBytesWritten = true;
  if (n == mKnownSlot) mKnownSlot = 0;
  if (writeAt(mDataFd, mRecord.data(), static_cast<size_t>(mSlotSize), slotOffset(n))) {
    if (mHolding) {
      std::memcpy(mKnownSlotBytes.data(), mRecord.data(), static_cast<size_t>(mSlotSize));
      mKnownSlot = n;
    }
    return;
  }
  // A slot added at the end that could not be written whole is cut off
  // again, so the data file keeps the length its index expects.
  if (appended) {
    off_t before = n == 1 ? 0 : slotOffset(n);
    struct stat info;
    if (fstat(mDataFd, &info) == 0 && info.st_size > before && !truncateTo(mDataFd, before)) {
      // Nothing more can be done; the status reports the failure.
    }
    // An empty data file has no generation: the next write gives it one.
    if (before == 0) markFlags() &= ~generationMoved;
  }
  ioError();
}

void IndexedFile::writeSlotWord(unsigned n, uint32_t word) {
  unsigned char bytes[4];
  store32(bytes, word);
  markForUpdate();
  moveDataGeneration();
  mOldBytesWritten = true;
  if (n == mKnownSlot) mKnownSlot = 0;
  if (!writeAt(mDataFd, bytes, sizeof bytes, slotOffset(n))) ioError();
}

bool IndexedFile::indexLengthFits() const {
  struct stat info;
  return fstat(mIndexFd, &info) == 0 && info.st_size >= mHeader.nextPageOffset;
}

bool IndexedFile::dataLengthFits() const {
  struct stat info;
  if (fstat(mDataFd, &info) != 0) return false;
  if (info.st_size == 0) return true;
  return info.st_size % mSlotSize == 0 &&
         info.st_size / mSlotSize >= static_cast<off_t>(mHeader.recordCounter) + 1;
}

// ---------------------------------------------------------------------
// Making and opening a pair.

void IndexedFile::erase() {
  if (mProgramKeys.count < 0 || mProgramKeys.count > maxNumberOfIndexedKeys) damaged();
  for (int k = 0; k < mProgramKeys.count; ++k)
    if (!validKey(mProgramKeys.keys[k], mRecordSize)) damaged();
  // Every page of the old index is written anew.
  mIndexEnd = 0;
  resetIndex(IndexHeader(mProgramKeys), markWriting);
  // The new page 0, with the update mark set, goes first, in one write,
  // before the data file is emptied: a writer stopped before it leaves
  // the old pair as it was, one stopped after it a pair that the next
  // OPEN builds anew from whatever the data file has come to hold. Until
  // the new pair is whole, the mark must stay. The operation's end
  // writes the page again with the change counter moved on.
  markFlags() |= markIsSet | markMustStay;
  if (!writeAt(mIndexFd, getPage(0, false), indexPageSize, 0)) ioError();
  if (!truncateTo(mDataFd, 0)) ioError();
  // The records that other handles of the run read are gone.
  BufferedHandle::noteRecordsGone(mDataFd, 0);
  // The empty data file has no generation; its first write gives it one.
  markFlags() &= ~generationMoved;
}

void IndexedFile::resetIndex(IndexHeader const& header, uint32_t mark) {
  // Page 0 keeps its change counter, so that a process still holding
  // pages of the old index does not take the new one for it. Nothing
  // else of the old index may survive behind the new header.
  unsigned char* first = getPage(0, true);
  uint32_t changes = load32(first + changeCounterOffset);
  // So does the stamp counter: stamps of the old index that readers
  // hold stay below those of the entries of the new one.
  uint64_t stamps = stampCounter();
  if (stamps == 0) stamps = firstStampCounter();
  std::memset(first, 0, indexPageSize);
  store32(first + changeCounterOffset, changes);
  store64(first + stampCounterOffset, stamps);
  store32(first + updateMarkOffset, mark);
  store32(first + recordSizeOffset, static_cast<uint32_t>(mRecordSize));
  mHeader = header;
  std::memset(mHeader.roots, 0, sizeof mHeader.roots);
  std::memset(mHeader.anchors, 0, sizeof mHeader.anchors);
  mHeader.freePageHead = 0;
  mHeader.freeTagHead = 0;
  mHeader.nextPageOffset = indexPageSize;
  for (int k = 0; k < maxNumberOfIndexedKeys; ++k) {
    mHeader.roots[k] = static_cast<uint32_t>(mHeader.nextPageOffset);
    mHeader.nextPageOffset += indexPageSize;
    std::memset(getPage(mHeader.roots[k], true), 0, indexPageSize);
  }
  for (int k = 0; k < maxNumberOfIndexedKeys; ++k) {
    mHeader.anchors[k] = getNewRecordTag();
    std::memset(getCachePointer(mHeader.anchors[k], true), 0, recordTagSize);
  }
  writeHeader();
}

void IndexedFile::trimIndex() {
  struct stat info;
  if (fstat(mIndexFd, &info) == 0 && info.st_size > mHeader.nextPageOffset &&
      !truncateTo(mIndexFd, mHeader.nextPageOffset))
    ioError();
}

bool IndexedFile::openFiles(std::string const& dataName, std::string const& indexName, int flags, bool writer) {
  mDataFd = ::open(dataName.c_str(), flags | O_CLOEXEC, 0666);
  if (mDataFd < 0) refused(dataName, flags);
  mIndexFd = ::open(indexName.c_str(), flags | O_CLOEXEC, 0666);
  if (mIndexFd < 0) refused(indexName, flags);
  if (!writer) return false;
  // Before anything is read: a pair that another process writes is left
  // as it is.
  auto anotherWrites = [this] {
    noteOpenFailure(anotherWriter);
    fail(8, '6', '1');
  };
  // A writer at work is found without waiting for the statements of its
  // readers: asked under a reader's statement lock, which waits only for
  // a writer's statement or OPEN under way, or a rebuild. A reader that
  // builds the index holds the writer's lock too, but only with the
  // statement lock to itself, so it is never found here: it is waited
  // for below.
  if (beginStatement(mIndexFd, false)) {
    bool anotherThere = WriterLock::otherProcessWrites(mDataFd);
    endStatement(mIndexFd, false);
    if (anotherThere) anotherWrites();
  }
  // Readers' statements end first, and those of readers that come wait
  // until this OPEN, with the rebuild it may do, is over: a reader that
  // holds the statement lock and finds a writer finds one at work.
  enterStatement(true);
  WriterLock::Outcome data = mDataLock.take(mDataFd);
  if (data == WriterLock::busy) anotherWrites();
  return data == WriterLock::taken;
}

void IndexedFile::checkMagic() {
  unsigned char const* page = getPage(0, false);
  if (std::memcmp(page, IndexHeader::MAGIC, 8) == 0) return;
  // The runtime never leaves the header page without its magic: zeros
  // there are an index that lost its bytes (an error of the device, a
  // crash of the system), not a file of another kind.
  if (std::all_of(page, page + indexPageSize, [](unsigned char c) { return c == 0; })) {
    noteOpenFailure(mName + ".index is damaged: its first page is zeros");
    damaged();
  }
  noteOpenFailure(mName + ".index: not an index file");
  openError();
}

int IndexedFile::getKeyNumber(unsigned keyOffset, unsigned keyLength) const {
  // Two keys may start at the same byte: the one of the same length wins.
  int found = -1;
  for (int k = 0; k < mHeader.keyCount; ++k) {
    if (static_cast<unsigned>(mHeader.keys[k].offset) != keyOffset) continue;
    if (static_cast<unsigned>(mHeader.keys[k].length) == keyLength) return k;
    if (found < 0) found = k;
  }
  if (found < 0) fail(CobolFile::invalidKey, '2', '2');
  return found;
}
