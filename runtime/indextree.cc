// The B-tree of each key and its chain of record tags: searches, START
// relations, insertion with splits, deletion with borrowing and merges.
//
// Every page comes from the operation's cache; a page that is changed is
// taken marked changed. Links read from the file are checked as they are
// followed, and node levels must fall by one at each step down, so a
// damaged index cannot lead a walk in circles.
#include <algorithm>

#include "indexedfile.h"

namespace {

[[noreturn]] void fail(int exceptionClass, char first, char second) {
  throw IndexedException{exceptionClass, {first, second}};
}
[[noreturn]] void damaged() { fail(8, '3', '0'); }
[[noreturn]] void notFound() { fail(CobolFile::invalidKey, '2', '3'); }

unsigned load16(unsigned char const* p) { return static_cast<unsigned>(p[0] | p[1] << 8); }
void store16(unsigned char* p, unsigned value) {
  p[0] = static_cast<unsigned char>(value);
  p[1] = static_cast<unsigned char>(value >> 8);
}

constexpr int tagNextField = 0;
constexpr int tagPreviousField = 4;
constexpr int tagRecordField = 8;

}  // namespace

// ---------------------------------------------------------------------
// IndexNode.

unsigned IndexNode::level() const { return load16(mPage); }
int IndexNode::count() const { return static_cast<int>(load16(mPage + 2)); }
unsigned IndexNode::leftmost() const { return load32(mPage + 4); }
void IndexNode::setLevel(unsigned level) { store16(mPage, level); }
void IndexNode::setCount(int count) { store16(mPage + 2, static_cast<unsigned>(count)); }
void IndexNode::setLeftmost(unsigned child) { store32(mPage + 4, child); }
unsigned IndexNode::child(int i) const { return load32(getKeySlot(i)); }
unsigned IndexNode::tag(int i) const { return load32(getKeySlot(i) + 4); }
void IndexNode::setChild(int i, unsigned child) { store32(getKeySlot(i), child); }
void IndexNode::setTag(int i, unsigned tag) { store32(getKeySlot(i) + 4, tag); }

void IndexNode::copySlot(int i, IndexNode const& from, int fromSlot) {
  std::memmove(getKeySlot(i), from.getKeySlot(fromSlot), static_cast<size_t>(mSlotSize));
}

void IndexNode::insertKey(KeyHolder const& holder, int i, unsigned child) {
  int n = count();
  std::memmove(getKeySlot(i + 1), getKeySlot(i), static_cast<size_t>((n - i) * mSlotSize));
  setCount(n + 1);
  unsigned char* slot = getKeySlot(i);
  std::memset(slot, 0, static_cast<size_t>(mSlotSize));
  store32(slot, child);
  store32(slot + 4, holder.tag);
  std::memcpy(slot + 8, holder.bytes, static_cast<size_t>(mKey.length));
}

void IndexNode::deleteKey(int i) {
  int n = count();
  std::memmove(getKeySlot(i), getKeySlot(i + 1), static_cast<size_t>((n - i - 1) * mSlotSize));
  std::memset(getKeySlot(n - 1), 0, static_cast<size_t>(mSlotSize));
  setCount(n - 1);
}

int IndexNode::compareSlot(KeyHolder const& holder, int i) const {
  return compare(mKey, holder.bytes, key(i));
}

int IndexNode::compareSlotOverLength(KeyHolder const& holder, int i) const {
  return compare(mKey, holder.bytes, key(i), holder.length);
}

int IndexNode::searchLeKeySlot(KeyHolder const& holder, bool& match) const {
  match = false;
  int n = count();
  bool plain = isPlainValue(mKey, holder.bytes);
  if (n == 0) return -1;
  int first = compareSlot(holder, plain, 0);
  if (first < 0) return -1;
  if (first == 0) {
    match = true;
    return 0;
  }
  // Slot lo is known to be less than the holder's value.
  int lo = 0, hi = n - 1;
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    int c = compareSlot(holder, plain, mid);
    if (c == 0) {
      match = true;
      return mid;
    }
    if (c < 0)
      hi = mid - 1;
    else
      lo = mid;
  }
  return lo;
}

int IndexNode::searchLtKeySlot(KeyHolder const& holder) const {
  int n = count();
  if (n == 0 || compareSlotOverLength(holder, 0) <= 0) return -1;
  int lo = 0, hi = n - 1;
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    if (compareSlotOverLength(holder, mid) > 0)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

int IndexNode::searchGtKeySlot(KeyHolder const& holder) const {
  int n = count();
  if (n == 0 || compareSlotOverLength(holder, n - 1) >= 0) return n;
  int lo = 0, hi = n - 1;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (compareSlotOverLength(holder, mid) < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// ---------------------------------------------------------------------
// Nodes and tags of the index file, checked as they are reached.

IndexNode IndexedFile::node(unsigned offset, int keyNumber, bool changed, int level) {
  IndexedKey const& key = mHeader.keys[keyNumber];
  IndexNode result(getPage(offset, changed), key);
  int nodeLevel = static_cast<int>(result.level());
  if (result.count() > maxSlots(key) || nodeLevel > maxTreeLevel || (level >= 0 && nodeLevel != level))
    damaged();
  // Only a root may be without slots: deletions merge any other node
  // before it empties. A node below the root without them is a page that
  // no writer left so (a page of zeros, say); taken as an empty leaf it
  // would hide its records from READ by key and let WRITE add a key
  // again.
  if (result.count() == 0 && level >= 0) damaged();
  return result;
}

void IndexedFile::checkEmptyRoot(IndexNode const& root, int keyNumber) {
  // An empty tree has an empty chain: a root without slots over a chain
  // of records was lost (zeroed, say).
  if (root.count() == 0 && (root.level() != 0 || tagPrevious(mHeader.anchors[keyNumber]) != 0)) damaged();
}

unsigned char* IndexedFile::tagPointer(unsigned tag, bool changed) {
  if (!isTagOffset(tag)) damaged();
  return getCachePointer(tag, changed);
}

unsigned IndexedFile::tagNext(unsigned tag) { return load32(tagPointer(tag, false) + tagNextField); }
unsigned IndexedFile::tagPrevious(unsigned tag) { return load32(tagPointer(tag, false) + tagPreviousField); }

unsigned IndexedFile::tagRecord(unsigned tag) {
  unsigned record = load32(tagPointer(tag, false) + tagRecordField);
  if (record > static_cast<unsigned>(mHeader.recordCounter)) damaged();
  return record;
}

void IndexedFile::setTagNext(unsigned tag, unsigned next) { store32(tagPointer(tag, true) + tagNextField, next); }
void IndexedFile::setTagPrevious(unsigned tag, unsigned previous) {
  store32(tagPointer(tag, true) + tagPreviousField, previous);
}

// ---------------------------------------------------------------------
// Searches.

void IndexedFile::readDescend(KeyHolder& holder, unsigned root) {
  unsigned page = root;
  int level = -1;
  for (;;) {
    IndexNode current = node(page, holder.keyNumber, false, level);
    if (level < 0) checkEmptyRoot(current, holder.keyNumber);
    bool match;
    int b = current.searchLeKeySlot(holder, match);
    if (match) {
      holder.tag = current.tag(b);
      return;
    }
    if (current.level() == 0) notFound();
    level = static_cast<int>(current.level()) - 1;
    page = b < 0 ? current.leftmost() : current.child(b);
  }
}

void IndexedFile::findDescend(KeyHolder& holder, unsigned root, int relation, unsigned char* foundValue) {
  if (relation < CobolFile::isEqual || relation > CobolFile::isLessEqual) damaged();
  // LESS and NOT GREATER position at the last record below the bound, so
  // that READ PREVIOUS delivers every duplicate of its key value: the
  // record just before the first record above the bound, or the last
  // record when none lies above it.
  bool backward = relation == CobolFile::isLessThan || relation == CobolFile::isLessEqual;
  if (backward)
    relation = relation == CobolFile::isLessThan ? CobolFile::isGreaterEqual : CobolFile::isGreaterThan;
  bool upward = relation == CobolFile::isGreaterThan;
  auto search = [&](IndexNode const& n) {
    return upward ? n.searchGtKeySlot(holder) : n.searchLtKeySlot(holder);
  };
  std::vector<ParentInfo> path;
  unsigned page = root;
  int level = -1;
  int p;
  // Backward: the greatest value met so far that satisfies the relation;
  // the deepest one is the greatest of all.
  unsigned lowerPage = 0;
  int lowerSlot = -1;
  for (;;) {
    IndexNode current = node(page, holder.keyNumber, false, level);
    if (level < 0) checkEmptyRoot(current, holder.keyNumber);
    p = search(current);
    int below = upward ? p - 1 : p;
    if (backward && below >= 0) {
      lowerPage = page;
      lowerSlot = below;
    }
    if (current.level() == 0) break;
    path.push_back({page, p});
    level = static_cast<int>(current.level()) - 1;
    if (upward)
      page = p == 0 ? current.leftmost() : current.child(p - 1);
    else
      page = p == -1 ? current.leftmost() : current.child(p);
  }

  // The answer in the leaf, else in the nearest ancestor that has one.
  auto answerAt = [&](int q, int count) {
    if (upward) return q < count ? q : -1;
    return q + 1 < count ? q + 1 : -1;
  };
  unsigned answerPage = page;
  int answer = answerAt(p, node(page, holder.keyNumber, false).count());
  for (size_t i = path.size(); answer < 0 && i > 0; --i) {
    answerPage = path[i - 1].page;
    answer = answerAt(path[i - 1].position, node(answerPage, holder.keyNumber, false).count());
  }
  if (backward) {
    unsigned above = answer < 0 ? mHeader.anchors[holder.keyNumber]
                                : node(answerPage, holder.keyNumber, false).tag(answer);
    holder.tag = tagPrevious(above);
    if (holder.tag == 0) notFound();
    if (tagNext(holder.tag) != above) damaged();
    // A record below the value above stands for a value of the tree.
    if (lowerSlot < 0) damaged();
    if (foundValue)
      std::memcpy(foundValue, node(lowerPage, holder.keyNumber, false).key(lowerSlot),
                  static_cast<size_t>(holder.key.length));
    return;
  }
  if (answer < 0) notFound();
  IndexNode found = node(answerPage, holder.keyNumber, false);
  if (relation == CobolFile::isEqual && compare(holder.key, holder.bytes, found.key(answer), holder.length) != 0)
    notFound();
  holder.tag = found.tag(answer);
  if (foundValue) std::memcpy(foundValue, found.key(answer), static_cast<size_t>(holder.key.length));
}

unsigned IndexedFile::firstTagOf(int keyNumber, bool last) {
  if (last) {
    unsigned anchor = mHeader.anchors[keyNumber];
    unsigned tag = tagPrevious(anchor);
    return tag;
  }
  unsigned page = mHeader.roots[keyNumber];
  int level = -1;
  for (;;) {
    IndexNode current = node(page, keyNumber, false, level);
    if (level < 0) checkEmptyRoot(current, keyNumber);
    if (current.level() == 0) return current.count() == 0 ? 0 : current.tag(0);
    level = static_cast<int>(current.level()) - 1;
    page = current.leftmost();
  }
}

// ---------------------------------------------------------------------
// Insertion.

unsigned IndexedFile::addRecordKey(int keyNumber, unsigned recordNumber, unsigned char const* record) {
  IndexedKey const& key = mHeader.keys[keyNumber];
  // Sequential reading along the key may meet the record again.
  if (keyNumber == mRead.followedKey) mRead.chainSteps = 0;
  unsigned tag = getNewRecordTag();
  store32(tagPointer(tag, true) + tagRecordField, recordNumber);
  // The stamp is the last of the run the entry joins: a run holds its
  // entries in the order linked in.
  if (key.duplicates) setTagStamp(tag, newStamp());
  KeyHolder holder{keyNumber, key, tag, key.length, record + key.offset};
  unsigned root = mHeader.roots[keyNumber];
  IndexNode rootNode = node(root, keyNumber, false);

  if (rootNode.count() == 0) {
    // An empty tree, whose root is an empty leaf: the record is the whole
    // chain.
    if (rootNode.level() != 0) damaged();
    getPage(root, true);
    rootNode.insertKey(holder, 0, 0);
    unsigned anchor = mHeader.anchors[keyNumber];
    if (tagPrevious(anchor) != 0) damaged();
    setTagNext(tag, anchor);
    setTagPrevious(tag, 0);
    setTagPrevious(anchor, tag);
    return tag;
  }

  std::vector<ParentInfo> path;
  if (!addDescend(holder, tag, root, path)) return tag;
  // The root split: a new root above the two halves.
  unsigned middleTag;
  std::vector<unsigned char> middleKey;
  unsigned right = splitPage(root, keyNumber, middleTag, middleKey);
  unsigned newRoot = getNewPage();
  IndexNode top(getPage(newRoot, true), key);
  top.setLevel(rootNode.level() + 1);
  top.setCount(0);
  top.setLeftmost(root);
  KeyHolder middle{keyNumber, key, middleTag, key.length, middleKey.data()};
  top.insertKey(middle, 0, right);
  mHeader.roots[keyNumber] = newRoot;
  return tag;
}

bool IndexedFile::addDescend(KeyHolder& holder, unsigned newTag, unsigned page, std::vector<ParentInfo>& path) {
  int keyNumber = holder.keyNumber;
  int expectedLevel = -1;
  if (!path.empty()) expectedLevel = static_cast<int>(node(path.back().page, keyNumber, false).level()) - 1;
  IndexNode current = node(page, keyNumber, false, expectedLevel);
  int limit = maxSlots(holder.key);
  bool match;
  int b = current.searchLeKeySlot(holder, match);

  if (!match && current.level() > 0) {
    path.push_back({page, b});
    unsigned child = b < 0 ? current.leftmost() : current.child(b);
    bool overfull = false;
    if (addDescend(holder, newTag, child, path)) {
      unsigned middleTag;
      std::vector<unsigned char> middleKey;
      unsigned right = splitPage(child, keyNumber, middleTag, middleKey);
      getPage(page, true);
      KeyHolder middle{keyNumber, holder.key, middleTag, holder.key.length, middleKey.data()};
      current.insertKey(middle, b + 1, right);
      overfull = current.count() > limit;
    }
    path.pop_back();
    return overfull;
  }

  bool overfull = false;
  int successorPosition;
  if (!match) {
    getPage(page, true);
    current.insertKey(holder, b + 1, 0);
    overfull = current.count() > limit;
    successorPosition = b + 1;
  } else {
    if (!holder.key.duplicates) fail(CobolFile::invalidKey, '2', '2');
    successorPosition = b;
  }

  // The new tag goes before the first record of the next larger value,
  // so that it follows every earlier record of its own value.
  unsigned successor;
  if (match && current.level() > 0) {
    unsigned below = current.child(b);
    int level = static_cast<int>(current.level()) - 1;
    for (;;) {
      IndexNode step = node(below, keyNumber, false, level);
      if (step.level() == 0) {
        if (step.count() == 0) damaged();
        successor = step.tag(0);
        break;
      }
      --level;
      below = step.leftmost();
    }
  } else {
    successor = successorTag(keyNumber, current, successorPosition, path);
  }
  linkBefore(newTag, successor);
  return overfull;
}

unsigned IndexedFile::successorTag(int keyNumber, IndexNode const& at, int position,
                                   std::vector<ParentInfo> const& path) {
  if (position + 1 < at.count()) return at.tag(position + 1);
  for (size_t i = path.size(); i > 0; --i) {
    IndexNode ancestor = node(path[i - 1].page, keyNumber, false);
    int q = path[i - 1].position;
    if (q + 1 < ancestor.count()) return ancestor.tag(q + 1);
  }
  return mHeader.anchors[keyNumber];
}

void IndexedFile::linkBefore(unsigned newTag, unsigned successor) {
  unsigned previous = tagPrevious(successor);
  setTagNext(newTag, successor);
  setTagPrevious(newTag, previous);
  setTagPrevious(successor, newTag);
  if (previous != 0) setTagNext(previous, newTag);
}

unsigned IndexedFile::splitPage(unsigned page, int keyNumber, unsigned& middleTag,
                                std::vector<unsigned char>& middleKey) {
  IndexedKey const& key = mHeader.keys[keyNumber];
  int limit = maxSlots(key);
  int mid = (limit + 1) / 2;
  IndexNode left(getPage(page, true), key);
  unsigned right = getNewPage();
  IndexNode rightNode(getPage(right, true), key);
  rightNode.setLevel(left.level());
  rightNode.setCount(limit - mid);
  rightNode.setLeftmost(left.child(mid));
  for (int i = mid + 1; i <= limit; ++i) rightNode.copySlot(i - mid - 1, left, i);
  middleTag = left.tag(mid);
  middleKey.assign(left.key(mid), left.key(mid) + key.length);
  left.setCount(mid);
  // What lay beyond the kept slots is cleared, spare bytes included.
  unsigned char* end = left.getKeySlot(mid);
  std::memset(end, 0, static_cast<size_t>(getPage(page, true) + indexPageSize + indexSpareBytes - end));
  return right;
}

// ---------------------------------------------------------------------
// Deletion.

void IndexedFile::deleteDescend(KeyHolder& holder, unsigned root, unsigned recordNumber) {
  int keyNumber = holder.keyNumber;
  std::vector<ParentInfo> path;
  unsigned page = root;
  int level = -1;
  int b;
  for (;;) {
    IndexNode current = node(page, keyNumber, false, level);
    bool match;
    b = current.searchLeKeySlot(holder, match);
    if (match) break;
    if (current.level() == 0) notFound();
    path.push_back({page, b});
    level = static_cast<int>(current.level()) - 1;
    page = b < 0 ? current.leftmost() : current.child(b);
  }
  IndexNode found = node(page, keyNumber, false);
  unsigned slotTag = found.tag(b);

  // The record's own tag in the run of its value; a walk no longer than
  // the number of records.
  unsigned tag = slotTag;
  if (holder.key.duplicates) {
    unsigned steps = 0;
    while (tagRecord(tag) != recordNumber) {
      tag = tagNext(tag);
      if (tag == 0 || ++steps > static_cast<unsigned>(mHeader.recordCounter)) damaged();
    }
  } else if (tagRecord(tag) != recordNumber) {
    damaged();
  }

  unsigned next = tagNext(tag);
  unsigned previous = tagPrevious(tag);
  setTagPrevious(next, previous);
  if (previous != 0) setTagNext(previous, next);
  // Sequential reading that was to return this tag goes on beyond it,
  // in the direction it reads. Once another handle has changed the
  // index, the entry to read is found again from the place anyway.
  if (mRead.nextTag == tag && mRead.view == mView) {
    bool backward = mRead.backward;
    keepNext(!backward ? next : previous != 0 ? previous : mHeader.anchors[keyNumber], backward);
  }
  // A freed tag has no stamp: its next entry gets its own.
  if (holder.key.duplicates) setTagStamp(tag, 0);
  freeTag(tag);

  if (holder.key.duplicates) {
    if (tag != slotTag) return;
    unsigned nextRecord = tagRecord(next);
    // The record's own new entry follows when its new value is the next
    // larger one; its slot still holds the old value.
    if (nextRecord != 0 && nextRecord != recordNumber) {
      readSlot(nextRecord, mSecondRecord.data());
      if (compare(holder.key, holder.bytes, mSecondRecord.data() + 4 + holder.key.offset) == 0) {
        getPage(page, true);
        found.setTag(b, next);
        return;
      }
    }
  }
  removeSlot(keyNumber, page, b, path);
}

void IndexedFile::removeSlot(int keyNumber, unsigned page, int position, std::vector<ParentInfo>& path) {
  IndexedKey const& key = mHeader.keys[keyNumber];
  IndexNode current = node(page, keyNumber, true);
  unsigned shrunk = page;
  if (current.level() == 0) {
    current.deleteKey(position);
  } else {
    // An inner slot takes the next larger value, from the leftmost leaf of
    // its right subtree.
    path.push_back({page, position});
    unsigned below = current.child(position);
    int level = static_cast<int>(current.level()) - 1;
    for (;;) {
      IndexNode step = node(below, keyNumber, false, level);
      if (step.level() == 0) break;
      path.push_back({below, -1});
      --level;
      below = step.leftmost();
    }
    IndexNode leaf = node(below, keyNumber, true, 0);
    if (leaf.count() == 0) damaged();
    current.setTag(position, leaf.tag(0));
    std::memcpy(current.getKeySlot(position) + 8, leaf.key(0), static_cast<size_t>(key.length));
    leaf.deleteKey(0);
    shrunk = below;
  }
  rebalance(keyNumber, shrunk, path);

  unsigned root = mHeader.roots[keyNumber];
  IndexNode rootNode = node(root, keyNumber, false);
  if (rootNode.level() > 0 && rootNode.count() == 0) {
    mHeader.roots[keyNumber] = rootNode.leftmost();
    freePage(root);
  }
}

void IndexedFile::rebalance(int keyNumber, unsigned page, std::vector<ParentInfo>& path) {
  IndexedKey const& key = mHeader.keys[keyNumber];
  int limit = maxSlots(key);
  while (!path.empty()) {
    IndexNode current = node(page, keyNumber, true);
    if (current.count() >= limit / 2) return;
    unsigned parentPage = path.back().page;
    int p = path.back().position;
    IndexNode parent = node(parentPage, keyNumber, true);
    if (parent.count() == 0) damaged();
    int level = static_cast<int>(current.level());

    if (p < parent.count() - 1) {
      // The right sibling: the separator comes down to the node.
      int separator = p + 1;
      unsigned rightPage = parent.child(separator);
      IndexNode right = node(rightPage, keyNumber, true, level);
      int n = current.count();
      current.setCount(n + 1);
      current.copySlot(n, parent, separator);
      current.setChild(n, right.leftmost());
      if (current.count() + right.count() <= limit) {
        for (int i = 0; i < right.count(); ++i) current.copySlot(current.count() + i, right, i);
        current.setCount(current.count() + right.count());
        freePage(rightPage);
        parent.deleteKey(separator);
        path.pop_back();
        page = parentPage;
        continue;
      }
      parent.setTag(separator, right.tag(0));
      std::memcpy(parent.getKeySlot(separator) + 8, right.key(0), static_cast<size_t>(key.length));
      right.setLeftmost(right.child(0));
      right.deleteKey(0);
      return;
    }

    // The left sibling: the separator comes down in front of the node.
    int separator = p;
    unsigned leftPage = p == 0 ? parent.leftmost() : parent.child(p - 1);
    IndexNode left = node(leftPage, keyNumber, true, level);
    if (left.count() == 0) damaged();
    int n = current.count();
    std::memmove(current.getKeySlot(1), current.getKeySlot(0), static_cast<size_t>(n * keySlotSize(key)));
    current.setCount(n + 1);
    current.copySlot(0, parent, separator);
    current.setChild(0, current.leftmost());
    current.setLeftmost(left.child(left.count() - 1));
    if (left.count() + current.count() <= limit) {
      for (int i = 0; i < current.count(); ++i) left.copySlot(left.count() + i, current, i);
      left.setCount(left.count() + current.count());
      freePage(page);
      parent.deleteKey(separator);
      path.pop_back();
      page = parentPage;
      continue;
    }
    int last = left.count() - 1;
    parent.setTag(separator, left.tag(last));
    std::memcpy(parent.getKeySlot(separator) + 8, left.key(last), static_cast<size_t>(key.length));
    left.deleteKey(last);
    return;
  }
}
