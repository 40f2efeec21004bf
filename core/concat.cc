/*
 * Walks the type-tagged list pair by pair, packing each text directly behind the one before, until
 * a null address, the list's end or a full receiving area stops it.
 */
#include "concat.h"

#include <cstring>

namespace concatDetail {

int concatArguments(void* target, int room, Argument const* arguments, int count) {
  char* next = static_cast<char*>(target);
  int copied = 0;
  for (int i = 0; i + 1 < count && copied < room; i += 2) {
    Argument const& text = arguments[i];
    Argument const& length = arguments[i + 1];
    if (!text.isAddress || text.address == nullptr) break;
    // Skips only this pair; later texts still follow.
    if (length.isAddress || length.number <= 0) continue;
    long long left = room - copied;
    int chunk = static_cast<int>(length.number < left ? length.number : left);
    std::memmove(next + copied, text.address, chunk);
    copied += chunk;
  }
  return copied;
}

}  // namespace concatDetail
