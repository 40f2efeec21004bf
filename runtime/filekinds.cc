#include "filekinds.h"

namespace {

// Constant-initialised, so it is ready before any FileKind registers.
constexpr int organizationCount = CobolFile::organizationPrint + 1;
FileMaker makers[organizationCount];

}  // namespace

FileMaker setFileMaker(int organization, FileMaker maker) {
  if (organization < 0 || organization >= organizationCount) return nullptr;
  FileMaker previous = makers[organization];
  makers[organization] = maker;
  return previous;
}

ImplCobolFile* makeFile(CobolSelect const& select, int mode, int sharing, void const* keys) {
  int organization = select.organization;
  if (organization < 0 || organization >= organizationCount || !makers[organization]) return nullptr;
  return makers[organization](select, mode, sharing, keys);
}
