// STRING ... DELIMITED BY SIZE INTO: the sending texts one after the
// other into the receiving area.
//
// Generated code calls concat (target, room, text, length, ..., 0): pairs
// of an address and a length, ended by a null address, which it writes
// as the number 0. A C variable argument list would read that int as a
// pointer, so the list is taken apart here by type instead: every address
// and every length arrives as what it is.
#ifndef CONCAT_H
#define CONCAT_H

#include <cstddef>
#include <type_traits>

namespace concatDetail {

// One argument of the list: an address, or an integer (a length, or the
// 0 that ends the list).
struct Argument {
  void const* address;
  long long number;
  bool isAddress;

  template <typename T>
  Argument(T* text) : address(text), number(0), isAddress(true) {}
  Argument(std::nullptr_t) : address(nullptr), number(0), isAddress(true) {}
  template <typename T, typename = typename std::enable_if<std::is_integral<T>::value>::type>
  Argument(T value) : address(nullptr), number(static_cast<long long>(value)), isAddress(false) {}
};

// Copies the (address, length) pairs of the list until its end, a null
// address, or until the room is used up. Returns the bytes copied.
int concatArguments(void* target, int room, Argument const* arguments, int count);

}  // namespace concatDetail

// Each text is cut to the room left; the rest of the target keeps its
// content. Returns the number of bytes copied, so a POINTER advances by
// exactly what was stored. A room of 0 or below copies nothing.
template <typename... Arguments>
int concat(void* target, int targetLength, Arguments... arguments) {
  static_assert(sizeof...(Arguments) % 2 == 1,
                "concat takes (address, length) pairs ended by a null address");
  concatDetail::Argument const list[] = {concatDetail::Argument(arguments)...};
  return concatDetail::concatArguments(target, targetLength, list,
                                       static_cast<int>(sizeof...(Arguments)));
}

#endif
