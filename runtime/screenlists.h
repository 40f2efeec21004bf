// The lists behind the screen classes of generated code (cobolscreen.h),
// which name them only: the input fields that an ACCEPT edits and the
// sub-screens of a group.
#ifndef SCREENLISTS_H
#define SCREENLISTS_H

#include <vector>

#include "cobolscreen.h"

struct CobolScreenInputList : std::vector<CobolScreenItemInstance> {};

struct CobolScreenGroup::SubScreens : std::vector<CobolScreen*> {};

#endif
