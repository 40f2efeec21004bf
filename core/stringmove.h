// The moves from a std::string, for code that holds its texts in one:
// the runtime and the plug-ins. The runtime header leaves them out, and
// <string> with them, which spares every generated program the string
// code it would otherwise compile; generated code moves texts through
// their address and length (movefamily.h).
#ifndef STRINGMOVE_H
#define STRINGMOVE_H

#include <string>

#include "movefamily.h"

inline void moveJustified(char* target, int targetLength, std::string const& text) {
  moveJustified(target, targetLength, text.data(), static_cast<int>(text.size()));
}

template <typename Target>
void move0(Target* target, int word, std::string const& text) {
  moveDetail::generalMove(target, word, moveDetail::sendText(text.data(), static_cast<int>(text.size())));
}

template <typename Edited>
typename std::enable_if<moveDetail::isEdited<Edited>>::type move0(Edited* target, char const* program, int word,
                                                                  std::string const& text) {
  moveDetail::generalMove(target, program, word, moveDetail::sendText(text.data(), static_cast<int>(text.size())));
}

#endif
