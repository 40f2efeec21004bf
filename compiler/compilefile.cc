// Compiling one source file: parse it, generate its code and its
// cross-reference listing when asked, and print its summary line.

#include "compilefile.h"

#include <cstdio>

#include "cgen.h"
#include "cgenprocedure.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "settings.h"
#include "xref.h"

namespace {

// "NO ERRORS; ", "1 ERROR; ", "3 ERRORS; ".
void printCount(int count, const char* singular, const char* plural) {
  if (count == 0) {
    std::printf("NO %s; ", plural);
  } else if (count == 1) {
    std::printf("1 %s; ", singular);
  } else {
    std::printf("%d %s; ", count, plural);
  }
}

// The constructs that could not be translated follow when there are
// any: they fail the run as errors do.
void printSummary(int errors, int warnings, int untranslated) {
  printCount(errors, "ERROR", "ERRORS");
  printCount(warnings, "WARNING", "WARNINGS");
  if (untranslated > 0) {
    printCount(untranslated, "CONSTRUCT NOT TRANSLATED", "CONSTRUCTS NOT TRANSLATED");
  }
  std::printf("\n");
}

// Where the code generator will be called: it writes the .cc and .h
// files of the group and returns false when it could not write them or
// met constructs it cannot translate, which fails the run. Until the
// generator exists nothing is generated, as under -N.
bool generateCode(Cobol::CompilationGroup* group, const char* sourceName, const char* outputDirectory) {
  return generateC(group, sourceName, outputDirectory);
}

// The cross-reference listing (-X); false when it could not be written
// or holds a unit it cannot list.
bool generateCrossReference(Cobol::CompilationGroup* group, const char* sourceName, const char* outputDirectory) {
  const int reportsBefore = unimplementedCount;
  if (!generateXref(group, sourceName, outputDirectory)) return false;
  return unimplementedCount == reportsBefore;
}

}  // namespace

bool compileFile(const char* name, const DriverOptions& options) {
  auto* box = new CobolFileInputBox(name);
  if (!*box) {
    std::fprintf(stderr, "Unable to open '%s'\n", name);
    delete box;
    return false;
  }
  if (verbose != 0) std::printf("Compiling '%s'\n", name);
  startFileSettings();

  CobolParser parser(box);
  parser.setWantList(options.wantList);
  parser.setDialect(dialect);
  parser.setMaxErrors(options.errorLimit);
  Cobol::CompilationGroup* group = parser.parseCompilationGroup();
  parser.checkAllSourceProcessed();
  // A source without a single unit would "compile" into files without a
  // program, and under -M into a .cc without main.
  if (parser.getNumErrors() == 0 && group->getUnitsCount() == 0) {
    parser.printError("no program in the source");
  }
  int errors = parser.getNumErrors();
  const int warnings = parser.getNumWarnings();

  bool succeeded = errors == 0;
  if (!succeeded && options.generate) removeGeneratedFiles(name, options.outputDirectory);
  int untranslated = 0;
  if (errors == 0 && options.generate) {
    startGeneratorFile();
    if (!generateCode(group, name, options.outputDirectory)) succeeded = false;
    // Errors only generation finds count like the parser's; constructs
    // the generator cannot translate fail the run.
    errors += generatorErrorCount;
    untranslated = unimplementedCount;
    if (generatorErrorCount > 0 || unimplementedCount > 0) succeeded = false;
  }
  if (errors == 0 && wantXref && !generateCrossReference(group, name, options.outputDirectory)) {
    succeeded = false;
  }
  printSummary(errors, warnings, untranslated);
  TreeNode::deleteTreeUnlessEnding(group);
  return succeeded;
}

