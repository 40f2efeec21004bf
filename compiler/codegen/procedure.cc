// The definitions of a program class in the generated source: its
// storage, its cancel and initialisation members, and its procedure,
// in one of the two PERFORM layouts.
#include <vector>

#include "alteredgoto.h"
#include "cgen.h"
#include "cgencall.h"
#include "cgeniostmnt.h"
#include "cgenmove.h"
#include "cgenprocedure.h"
#include "cgenstmnt.h"
#include "debugsupport.h"
#include "nestedprograms.h"
#include "performfunctions.h"
#include "settings.h"

namespace {

template <typename Node>
std::vector<Node*> nodesUnder(SyntaxNode* root) {
  std::vector<Node*> found;
  for (TreeNode* node = root; node != nullptr; node = node->getNextDeepLimited(root)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->isKindOf(Node::classNumber)) found.push_back(static_cast<Node*>(cobol));
  }
  return found;
}

Text memberHead(const Text& type, const Text& className, const char* member) {
  Text text(type);
  text.add(className);
  text.add("::");
  text.add(member);
  return text;
}

// A label, or a case of the sections dispatcher: control may come here
// by a jump, whatever ended the code before.
void addLabel(Clip* body, const Text& name) {
  body->add(new CLabel(name.getData()));
  lastSentenceJumped = false;
}

// The case of a procedure in the sections dispatcher. The code before
// it runs on into it, as control passes from one procedure to the next.
void addCase(Clip* body, const Text& name) {
  body->add(statementOf(Text("[[fallthrough]]")));
  body->add(new CCase(name.getData()));
  lastSentenceJumped = false;
}

// The label of a procedure. Only a GO TO surely jumps to it; a PERFORM
// head may wait for a statement that performs it.
void addProcedureLabel(Clip* body, Cobol::Procedure* procedure) {
  addLabel(body, codeName(procedure));
  if (procedure->getGoneToCount() == 0) body->add(statementOf(Text("__attribute__ ((unused))")));
}

// A procedure needs a label when something jumps to it or takes its
// address: a GO TO or ALTER, or the PERFORM macros.
// The head of a perform function is called, not jumped to. A section
// lends its label to a paragraph without a name that ends a range.
bool needsLabel(Cobol::Procedure* procedure) {
  if (procedure->getCName() == nullptr) return false;
  if (procedure->getGoneToCount() > 0) return true;
  if (!performCall || procedure->getCanBeFunction()) return false;
  if (procedure->getPerformHead() || procedure->getPerformTail()) return true;
  if (!procedure->isKindOf(Cobol::ProcedureSection::classNumber)) return false;
  for (Cobol::ProcedureParagraph* paragraph : static_cast<Cobol::ProcedureSection*>(procedure)->getParagraphs()) {
    if (paragraph->getCName() == nullptr && paragraph->getPerformTail()) return true;
  }
  return false;
}

// The procedure whose label ends the paragraph's ranges.
Cobol::Procedure* namedProcedure(Cobol::ProcedureParagraph* paragraph) {
  if (paragraph->getCName() != nullptr) return paragraph;
  auto* section = static_cast<Cobol::Procedure*>(paragraph->getParent(Cobol::ProcedureSection::classNumber));
  return section != nullptr ? section : paragraph;
}

// The end of the PERFORM ranges that end with the procedure: the
// innermost PERFORM in progress returns when it ends here.
void addRangeEnd(Clip* body, Cobol::Procedure* procedure) {
  Text tail;
  if (performCall) {
    // A perform function ends at its closing brace; the macros need the
    // label, which such a head has not.
    if (!needsLabel(procedure)) return;
    tail.add("EXIT (");
    tail.add(codeName(procedure));
    tail.add(')');
  } else {
    tail.add("if (endLabel == ");
    tail.add(codeCaseName(procedure));
    tail.add(") return");
  }
  body->add(statementOf(tail));
}

}  // namespace

CDummyBody* genParagraph(Cobol::ProcedureParagraph* paragraph) {
  auto* body = new CDummyBody;
  exitParagraphLabel = 0;
  body->add(debugLocation(paragraph));
  if (!performCall && paragraph->getCName() != nullptr) {
    addCase(body, codeCaseName(paragraph));
  }
  if (needsLabel(paragraph)) addProcedureLabel(body, paragraph);
  for (Cobol::ProcedureSentence* sentence : paragraph->getSentences()) {
    nextSentenceLabel = 0;
    declareLoopVariables(sentence);
    for (Cobol::ProcedureStatement* statement : sentence->getStatements()) body->add(c(statement));
    if (nextSentenceLabel != 0) addLabel(body, newLabelName(nextSentenceLabel));
  }
  if (exitParagraphLabel != 0) addLabel(body, newLabelName(exitParagraphLabel));
  // EXIT SECTION goes to the end of the section, which is still inside
  // a range that ends with its last paragraph.
  auto* section = static_cast<Cobol::ProcedureSection*>(paragraph->getParent(Cobol::ProcedureSection::classNumber));
  if (section != nullptr && section->getParagraphs().back() == paragraph) placeExitSectionLabel(body);
  if (paragraph->getPerformTail()) addRangeEnd(body, namedProcedure(paragraph));
  return body;
}

void placeExitSectionLabel(Clip* body) {
  if (exitSectionLabel == 0) return;
  addLabel(body, newLabelName(exitSectionLabel));
  exitSectionLabel = 0;
}

CDummyBody* genSectionHead(Cobol::ProcedureSection* section) {
  auto* head = new CDummyBody;
  if (!performCall && section->getCName() != nullptr) addCase(head, codeCaseName(section));
  if (needsLabel(section)) addProcedureLabel(head, section);
  // A section without paragraphs ends where it starts.
  if (section->getParagraphs().empty() && section->getPerformTail()) addRangeEnd(head, section);
  return head;
}

namespace {

void addSections(Clip* body, const std::vector<Cobol::ProcedureSection*>& sections) {
  // Control enters at the first section, whatever ended the code
  // generated before.
  lastSentenceJumped = false;
  FallThrough fallThrough;
  for (Cobol::ProcedureSection* section : sections) {
    // EXIT SECTION of the section before goes here; each section asks
    // for a label of its own.
    placeExitSectionLabel(body);
    if (section->getEmitted()) {
      // Its code lies in a perform function: falling into it calls that.
      if (Clip* call = fallThrough.into(section)) body->add(call);
    } else {
      body->add(genSectionHead(section));
    }
    for (Cobol::ProcedureParagraph* paragraph : section->getParagraphs()) {
      if (paragraph->getEmitted()) {
        if (Clip* call = fallThrough.into(paragraph)) body->add(call);
        continue;
      }
      body->add(genParagraph(paragraph));
    }
  }
  placeExitSectionLabel(body);
}

// The start of the procedure code: the jump over the declaratives and
// the jump to the ENTRY the program was called by.
void addPreamble(Clip* body, Cobol::ProcedureDivision* division) {
  // The declaratives run only when a file statement performs one of
  // them: their code comes first and is jumped over.
  if (Cobol::Declaratives* declaratives = division->getDeclaratives()) {
    body->add(statementOf(Text("goto _start_proc_div")));
    addSections(body, declaratives->getSections());
    addLabel(body, Text("_start_proc_div"));
  }
  std::vector<Cobol::EntryStatement*> entries = nodesUnder<Cobol::EntryStatement>(division);
  if (entries.empty()) return;
  auto* entrySwitch = new CSwitch;
  entrySwitch->setCondition(new TextClip("entryCount"));
  for (Cobol::EntryStatement* entry : entries) {
    Text number;
    number.add(static_cast<int>(entry->getSequence()));
    auto* branch = new CCase(number.getData());
    Text jump("goto _E_");
    jump.add(number);
    branch->addStatement(statementOf(jump));
    entrySwitch->addCase(branch);
  }
  entrySwitch->addDefault(statementOf(Text("break")));
  body->add(entrySwitch);
}

// The SPECIAL-NAMES settings the program's statements run under.
void addSpecialNames(Clip* body, Cobol::ProgramDefinition* program) {
  Cobol::SpecialNames* names = specialNamesOf(program);
  if (names == nullptr) return;
  if (names->getDecimalPointIsComma()) body->add(statementOf(Text("_cobEnv.setDecimalPointIsComma ()")));
  if (names->getCurrencySigns().empty()) return;
  Cobol::CurrencySign* sign = names->getCurrencySigns().front();
  const char* currency = sign->getCurrency() != nullptr ? sign->getCurrency() : "";
  const char* symbol = sign->getPictureSymbol() != nullptr ? sign->getPictureSymbol() : currency;
  auto* call = new CCallStatement("_cobEnv.setCurrencySign");
  call->addArgument(new CCharLiteral(*symbol));
  call->addArgument(new CStringLiteral(currency));
  body->add(call);
}

bool isInitialProgram(Cobol::ProgramDefinition* program) {
  Cobol::IdentificationDivision* idDiv = program->getIdDiv();
  Cobol::CompilationUnitId* id = idDiv != nullptr ? idDiv->getId() : nullptr;
  return id != nullptr && id->isKindOf(Cobol::ProgramId::classNumber) && static_cast<Cobol::ProgramId*>(id)->getInitial();
}

Text procedureHead(Cobol::ProcedureDivision* division, const Text& className) {
  Text head("void ");
  head.add(className);
  head.add(hasEntryStatement(division) ? "::procedure (int entryCount)" : "::procedure ()");
  head.add(" noexcept");  // as the class declares it (programclass.cc)
  return head;
}

}  // namespace

FunctionText newFunction(const Text& head) { return newFunction(new TextClip(head)); }

FunctionText newFunction(Clip* head) {
  auto* clip = new Clip;
  clip->add(head);
  CBody* body = new CBody;
  clip->add(body);
  return FunctionText{clip, body};
}

bool hasEntryStatement(Cobol::ProcedureDivision* division) {
  return division != nullptr && !nodesUnder<Cobol::EntryStatement>(division).empty();
}

bool isRecursiveProgram(Cobol::ProgramDefinition* program) {
  if (wantRecursive) return true;
  // The main program runs once and is never called, so its storage may
  // be its object's alone; but the programs it contains reach its
  // GLOBAL items, files and USE sections through its class, which needs
  // them static. The test is on the program itself, whichever program
  // is being generated when it is asked.
  if (wantRecursiveMain && isMainProgram(program) && !hasNestedPrograms(program)) return true;
  Cobol::ProgramId* id = programIdOf(program);
  return id != nullptr && id->getRecursive();
}

CDummyBody* genProcedure(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  Text name;
  if (!getProgramName(program, name)) return result;
  Text className("C_");
  className.add(name);
  const bool recursive = isRecursiveProgram(program);
  Cobol::ProcedureDivision* division = program->getProcDiv();

  result->add(genStorageDefinitions(program, className, recursive));
  result->add(genInitialize(program));
  if (!recursive) {
    FunctionText cancel = newFunction(memberHead(Text("void "), className, "cancel ()"));
    cancel.body->add(statementOf(Text("initialize_ws ()")));
    cancel.body->add(resetAlteredGoTos(division));
    cancel.body->add(closeFilesOnCancel(program));
    cancel.body->add(genCancelContained(program));
    cancel.clip->newlinesBefore = 2;
    result->add(cancel.clip);
  }

  // The code first: its reports decide whether the procedure starts
  // with a stop. Perform functions come first, so the procedure's own
  // code sees which procedures they hold.
  forgetJumpsNeverMade(division);
  startLoopNumbers();
  if (performCall) {
    Text prefix(className);
    prefix.add("::");
    result->add(genProcedureFunctions(prefix, division));
  }
  Clip* loopVariables = openLoopVariables();
  auto* code = new CDummyBody;
  exitSectionLabel = 0;
  addPreamble(code, division);
  addSections(code, division->getSections());

  result->add(debugLocation(division));
  FunctionText procedure = newFunction(procedureHead(division, className));
  procedure.clip->newlinesBefore = 2;
  result->add(procedure.clip);
  procedure.body->add(statementOf(Text("CobolEnvironment _cobEnv")));
  addSpecialNames(procedure.body, program);
  // A GOBACK inside a range performed by the macros leaves its entry.
  procedure.body->add(statementOf(Text("performStack.top = 0")));
  const UnplacedReports outsideStatements = takeUnplacedReports();
  if (outsideStatements.line != 0) procedure.body->add(stopAt(outsideStatements.line, {}));
  if (recursive || isInitialProgram(program)) {
    procedure.body->add(statementOf(Text("initialize_ws ()")));
  } else {
    procedure.body->add(statementOf(Text("if (!is_initialized) initialize_ws ()")));
    procedure.body->add(statementOf(Text("is_initialized = true")));
  }
  if (performCall) {
    procedure.body->add(loopVariables);
    procedure.body->add(code);
    return result;
  }
  procedure.body->add(statementOf(Text("_goback = false")));
  procedure.body->add(statementOf(Text(hasEntryStatement(division) ? "sections (0, 0, entryCount)" : "sections (0, 0)")));

  Text head("void ");
  head.add(className);
  head.add("::sections (int startLabel, int endLabel, int entryCount)");
  FunctionText sections = newFunction(head);
  sections.clip->newlinesBefore = 2;
  result->add(sections.clip);
  // A range of one procedure may be given by its start alone.
  sections.body->add(statementOf(Text("if (endLabel == 0) endLabel = startLabel")));
  sections.body->add(statementOf(Text("(void) entryCount")));
  sections.body->add(loopVariables);
  auto* dispatch = new CSwitch;
  dispatch->setCondition(new TextClip("startLabel"));
  auto* start = new CCase("_s_s0");
  start->addStatement(code);
  // Control that runs off the end of the procedure code ends the
  // program, also from inside a performed range that a GO TO left.
  // Also what follows a label that ends the code.
  start->addStatement(statementOf(Text("_goback = true; return")));
  dispatch->addCase(start);
  sections.body->add(dispatch);
  return result;
}
