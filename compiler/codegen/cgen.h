#ifndef CGEN_H
#define CGEN_H

// The code generator core: the C++ names of items, indexes and
// procedures, the types and offsets of generated data, the declaration
// text of each program in the generated header, the prototype tables of
// called programs, and the small services every later generator uses
// (compile-time constants, not-implemented reports, generator errors).
//
// Each program is prepared when its declaration text is generated: the
// names and offsets written into the syntax tree there are what the rest
// of the generation reads.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cobolmodule.h"
#include "comp_cclip.h"
#include "comp_text.h"

// ---------------------------------------------------------------------
// Process-wide generator state, reset per source file by
// startGeneratorFile.

extern unsigned int dataSequence;       // last number given to a data item
extern std::set<std::string> dataNames; // camel-case data, index and procedure names of the file
extern std::set<std::string> codeNames; // procedure names of the current program
extern int programCount;                // programs of the file already generated, nested ones included
// Whether the program being generated is called by another: all but the
// first program of a file translated with a main function.
bool isSubprogram();
extern int unimplementedCount;          // not-implemented reports of the file
extern int generatorErrorCount;         // generator errors of the file
// The declaration each C-linkage symbol got in the file so far (its
// return and parameter types): a second, different one is reported.
extern std::map<std::string, std::string> linkageSignatures;

// Empties the per-file state above before the first unit of a file.
void startGeneratorFile();

// ---------------------------------------------------------------------
// Constants, not-implemented reports and generator errors

// Reports a construct the generator cannot translate on standard error,
// at its source position, and counts it; the comment line marks the
// place in the output. A node without a position of its own, and the
// form without a node, are reported at the construct at hand.
CCommentLine* unimplemented(const char* what, const char* where);
CCommentLine* unimplemented(Cobol::CobolNode* node, const char* where);
// The same with the report's text given whole ("Not translated at
// L(C):text") and the comment " not implemented what".
CCommentLine* notTranslated(const Cobol::CobolNode* node, const char* text, const char* what);

// Whatever is reported not translated stops the built program when it
// gets there: a statement with a report in its code is replaced by its
// stop, and a report outside any statement (in the data, the program's
// declarations) stops the program before its first statement. The
// reports not yet placed so, with their comments and the line of the
// first (0: none).
struct UnplacedReports {
  std::vector<std::string> comments;
  int line = 0;
};
// Hands the unplaced reports over to the caller, which places them.
UnplacedReports takeUnplacedReports();
// Gives back reports taken before a nested construct was generated:
// they stay unplaced, ahead of any made since.
void putBackUnplacedReports(UnplacedReports earlier);
// The comments, then the run-time stop "unimplemented (line)", which
// reports "Unimplemented construct at line N" and ends the run.
CDummyBody* stopAt(int line, const std::vector<std::string>& comments);

// While one lives, the node (when it has a source position) is the
// construct at hand that reports of unplaced parts point to: the
// statement, or the unit, being generated.
class ConstructAtHand {
 public:
  explicit ConstructAtHand(const Cobol::CobolNode* node);
  ~ConstructAtHand();
  ConstructAtHand(const ConstructAtHand&) = delete;
  ConstructAtHand& operator=(const ConstructAtHand&) = delete;

 private:
  const Cobol::CobolNode* previous;
};

// A generator error in the parser's format, "<file>: Error at L(C):text",
// counted in generatorErrorCount; such a file gets no output.
void generatorError(const Cobol::CobolNode* node, const char* text);

// Reference modifications with constant positions outside their item,
// reported as generator errors (referencebounds.cc).
void checkReferenceModifications(Cobol::ProcedureDivision* division);
// Whether the constant positions of refmod lie outside size characters
// (size negative: unknown, only positions below 1 are outside).
bool liesOutside(Cobol::SubString* refmod, long long size);

// An integer literal, ZERO or an octal literal as value x 10^scale;
// false when that is no whole 64-bit number (a negative scale divides).
bool getIntValue(Cobol::CobolNode* node, long long& value, int scale);
bool isIntValue(Cobol::CobolNode* node);
bool isRealValue(Cobol::CobolNode* node);
bool isZero(Cobol::CobolNode* node);
Cobol::DataInfo* getDataInfo(Cobol::CobolNode* node);
Text numericConstantValue(const char* literalText);
TextClip* numericConstant(const char* literalText);

// Small pieces of declaration text: "text;" as a statement, and the
// preprocessor line "#define text".
CStatement* statementOf(const Text& text);
CPrepro* defineLine(const Text& text);

// ---------------------------------------------------------------------
// Generated identifiers

// Modes of makeCName.
typedef int charCastType;
const charCastType keepCase = 0;
const charCastType upperCase = 1;
const charCastType lowerCase = 2;

Text& makeCName(Text& text, charCastType mode);
Text niceName(const char* cobolName);
Text uniqueName(Text name, std::set<std::string>& names);
// A generated name made of a prefix and a number ("_tmp_" + 3).
Text numbered(const char* prefix, unsigned number);
// True for a name that a camel-case identifier must not take: C++
// keywords and the names the runtime header and generated code define.
bool isReservedCName(const char* name);

bool getProgramName(Cobol::ProgramDefinition* program, Text& result);
// The C-linkage symbol of a program, ENTRY point or CALL target named
// by name (a COBOL word or the text of a literal).
Text programLinkageName(const char* name);

Clip* dataName(Cobol::CobolNode* node);
Text codeName(Cobol::CobolNode* node);
Text codeCaseName(Cobol::CobolNode* node);

void prepare(Cobol::ProcedureDivision* division);
// The naming steps of prepare(Cobol::DataDivision*, bool).
void nameDataDivision(Cobol::DataDivision* division);
// Names, then lays out, every section of the division.
void prepare(Cobol::DataDivision* division, bool recursive);

// ---------------------------------------------------------------------
// Data types and storage layout

CName* cDataType(Cobol::DataInfo* info);
// The type of an item that may lie at any address (a LINKAGE item).
CName* cDataType(Cobol::DataInfo* info, bool anyAddress);
CName* cReturnDataType(Cobol::DataInfo* info);
// The alignment a native item's type needs: 1 for byte and CobInt items.
unsigned int nativeAlignment(Cobol::DataInfo* info);
// Lays out a record or a screen entry from its offset on; false when an
// entry of it is larger than generated code can hold (then reported).
bool prepare(Cobol::DataRecord* record);
bool prepare(Cobol::ScreenDescription* screen);
unsigned int setSubscriptCount(Cobol::DataLevel* item);
int getDecimalCount(Cobol::CobolNode* node);
int digitCount(int value);
int digitCount(long long value);
// Whether a numeric picture has P positions: decimals beyond its digits
// (PPP999, VPPP9) or below zero (999PPP).
bool hasScalingPositions(const Cobol::DataInfo* info);

// ---------------------------------------------------------------------
// Data declarations

CDummyBody* h(Cobol::CobolNode* item, Cobol::DataInfo* info, const char* base);
CDummyBody* h(Cobol::DataRecord* record, const char* base);
CDummyBody* h(Cobol::RenamesRecord* renames, const char* base);
CDummyBody* h(Cobol::ScreenDescription* screen, const char* base);
Clip* h(Cobol::Index* index, const char* prefix, const char* base);
CDummyBody* ownWsH(Cobol::DataRecord* record, const char* prefix, bool inUnion);
CDummyBody* ownWsH(Cobol::ScreenDescription* screen, const char* prefix);
CDummyBody* ownConditionNames(Cobol::DataRecord* record);
CDummyBody* screenDefH(Cobol::ScreenDescription* screen, const char* prefix);
CDummyBody* screenDefC(Cobol::ScreenDescription* screen, const char* qualifier);
Clip* ownWsC(Cobol::DataRecord* record, const char* qualifier);
Clip* ownWsC(Cobol::ScreenDescription* screen, const char* qualifier);

// ---------------------------------------------------------------------
// Program class declaration

Clip* h(Cobol::CompilationUnit* unit);
CDummyBody* h(Cobol::ProgramDefinition* program);
Clip* genWrapperFunctionHeader(const Text& name, Cobol::ProcedureDivision* division);
Clip* formalParameters(Cobol::FormalParameter* parameter);
// The parameters of an entry function, as its head lists them.
Text entryParameterList(const std::vector<Cobol::FormalParameter*>& groups);
// Whether each parameter of a program's entry function, in order, is
// passed BY VALUE; and whether the function returns a value.
std::vector<bool> entryValueParameters(Cobol::ProcedureDivision* division);
bool entryReturnsValue(Cobol::ProcedureDivision* division);
Clip* procedureHeader(Cobol::ProcedureDivision* division, const char* qualifier);

// The pointer member of an EXTERNAL or LINKAGE record and the entry
// parameter that passes it: a fixed prefix keeps it clear of C library
// macros and runtime names.
Text recordPointerName(const char* cobolName);

// ---------------------------------------------------------------------
// Prototype files

struct ProtoTypeDefinition {
  Text name;
  Text text;
  ProtoTypeDefinition* next = nullptr;
};

extern ProtoTypeDefinition* protoTypes;
extern ProtoTypeDefinition* intrinsics;
extern bool protoTypesRead;

void readProtoTypeFile(const char* path, ProtoTypeDefinition*& head);
// The first entry of the list named name (already through makeCName
// mode 2), or null.
ProtoTypeDefinition* findProtoType(ProtoTypeDefinition* head, const char* name);
// Frees a list; the compiler's own tables live until it ends.
void freeProtoTypes(ProtoTypeDefinition*& head);

#endif
