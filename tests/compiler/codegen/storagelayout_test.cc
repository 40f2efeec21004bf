#include "codegen_fixture.h"
