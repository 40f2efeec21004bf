// Accessors, adoption and freeing of syntax-tree nodes.  Run under the
// sanitizer build, the freeing tests also prove every node is freed once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolmodule.h"

namespace {

// Nodes in the subtree of root, root included, in pre-order.
int countSubtree(SyntaxNode* root) {
  // The walk starts at root and takes parent and child links, bounded by root, so siblings of root
  // are not counted. A node that is merely referred to from a member adds nothing, which is what
  // lets the totals below tell owned nodes from references.
  int count = 0;
  for (SyntaxNode* n = root; n != nullptr; n = n->getNextDeepLimited(root)) ++count;
  return count;
}

}  // namespace

// The setter's result is compared as a pointer, the getter's as text, so the test fixes what the
// caller gets back without requiring the getter to return the same pointer. Null is an ordinary
// value for text: setting it clears the member, unlike node setters, which ignore null.
TEST(NodeAccessors, TextReadsNullUntilSetAndSetReturnsItsArgument) {
  Cobol::CodeIdentifier id;
  EXPECT_EQ(id.getName(), nullptr);
  EXPECT_EQ(id.getQualifier(), nullptr);
  const char* name = "PARA-1";
  EXPECT_EQ(id.setName(name), name);
  EXPECT_STREQ(id.getName(), "PARA-1");
  EXPECT_EQ(id.setName(nullptr), nullptr);
  EXPECT_EQ(id.getName(), nullptr);
}

TEST(NodeAccessors, ScalarSettersReturnTheStoredValue) {
  Cobol::DataInfo info;
  EXPECT_EQ(info.setDecimals(-3), -3);
  EXPECT_EQ(info.getDecimals(), -3);
  EXPECT_EQ(info.setUsage(22), 22);
  // The largest 32-bit unsigned value would come back changed if the setter or the field narrowed
  // it or cut it short.
  EXPECT_EQ(info.setOccursCount(4294967295u), 4294967295u);
  EXPECT_EQ(info.setIsPointer(1), 1);
  EXPECT_EQ(info.isPointer, 1);
}

TEST(NodeAccessors, EveryMemberStartsEmpty) {
  Cobol::DataRecord record;
  EXPECT_EQ(record.getLevel(), 0);
  EXPECT_EQ(record.getRedefines(), nullptr);  // null, never ""
  EXPECT_EQ(record.getUsage(), nullptr);
  EXPECT_EQ(record.getSubRecordsCount(), 0);
  EXPECT_EQ(record.getDataInfo(), nullptr);
  Cobol::AcceptChronological accept;
  EXPECT_EQ(accept.getFormat(), nullptr);
}

// A reference held by ReportCounter and the one it inherits are two fields.
TEST(NodeAccessors, ReportCounterNameHidesTheInheritedOne) {
  Cobol::ReportCounter counter;
  counter.setName("PAGE-COUNTER");
  EXPECT_STREQ(counter.getName(), "PAGE-COUNTER");
  // The cast selects the getter of the base, which reads the inherited field. It is still null
  // because setName on a ReportCounter fills the field declared in ReportCounter itself.
  EXPECT_EQ(static_cast<Cobol::DataReference&>(counter).getName(), nullptr);
}

// The counter saturates instead of wrapping as a plain unsigned would: 0 decremented stays 0, 2
// goes to 1, and 1 minus 5 gives 0. Both decrement forms and the subtraction are covered, since
// each is a separate operation.
TEST(NodeAccessors, GoneToCountStopsAtZero) {
  Cobol::ProcedureSection section;
  section.goneToCount--;
  EXPECT_EQ(section.getGoneToCount(), 0u);
  section.goneToCount = 2;
  --section.goneToCount;
  EXPECT_EQ(section.goneToCount, 1u);
  section.goneToCount -= 5;
  EXPECT_EQ(section.getGoneToCount(), 0u);
  EXPECT_EQ(section.setGoneToCount(7), 7u);
}

// The nodes are on the heap because deleteTree frees the whole tree from its root. Children are
// appended in the order of the setter calls, so the condition is the first child and the THEN
// branch the last.
TEST(NodeAdoption, SetterLinksAFreshNodeAsLastChild) {
  Cobol::IfStatement* statement = new Cobol::IfStatement;
  Cobol::ClassCondition* condition = new Cobol::ClassCondition;
  Cobol::ImperativeStatement* then = new Cobol::ImperativeStatement;
  EXPECT_EQ(statement->setExpression(condition), condition);
  EXPECT_EQ(statement->setThenStatement(then), then);
  EXPECT_EQ(statement->getExpression(), condition);
  EXPECT_EQ(condition->getParent(), statement);
  EXPECT_EQ(statement->getChild(), condition);
  EXPECT_EQ(statement->getLastChild(), then);
  Cobol::CobolNode::deleteTree(statement);
}

// Passing null changes nothing but is still returned, so the result of a node setter does not tell
// what the member now holds. The condition stays owned and goes with the statement.
TEST(NodeAdoption, SetterGivenNullKeepsTheEarlierValue) {
  Cobol::IfStatement* statement = new Cobol::IfStatement;
  Cobol::SignCondition* condition = new Cobol::SignCondition;
  statement->setExpression(condition);
  EXPECT_EQ(statement->setExpression(nullptr), nullptr);
  EXPECT_EQ(statement->getExpression(), condition);
  Cobol::CobolNode::deleteTree(statement);
}

// A node that already hangs elsewhere is only referred to.
TEST(NodeAdoption, SetterRefersToANodeThatHasAParent) {
  Cobol::DataDivision* division = new Cobol::DataDivision;
  Cobol::FileSection* files = new Cobol::FileSection;
  Cobol::FileDescription* fd = new Cobol::FileDescription;
  division->setFile(files);
  // The description must get its parent here, before the SELECT sees it; set into the SELECT
  // first, it would become the child of the SELECT and be freed with it.
  files->addFiles(fd);
  Cobol::Select* select = new Cobol::Select;
  EXPECT_EQ(select->setFileDescription(fd), fd);
  EXPECT_EQ(select->getFileDescription(), fd);
  EXPECT_EQ(fd->getParent(), files);
  EXPECT_EQ(select->getChild(), nullptr);
  Cobol::CobolNode::deleteTree(select);
  EXPECT_EQ(files->getFilesCount(), 1);  // the description outlives the SELECT
  Cobol::CobolNode::deleteTree(division);
}

TEST(NodeAdoption, FirstAdopterOwnsANodeSetIntoTwoNodes) {
  Cobol::CompilationUnit* first = new Cobol::ProgramDefinition;
  Cobol::CompilationUnit* second = new Cobol::ProgramDefinition;
  Cobol::DataDivision* division = new Cobol::DataDivision;
  first->setDataDiv(division);
  second->setDataDiv(division);
  EXPECT_EQ(second->getDataDiv(), division);
  EXPECT_EQ(division->getParent(), first);
  EXPECT_EQ(second->getChild(), nullptr);
  // The referring program goes first, while the division it points to still exists under the first
  // program. Freeing it must leave that division alone, or the next call would free it again.
  Cobol::CobolNode::deleteTree(second);
  Cobol::CobolNode::deleteTree(first);
}

// Replacing a member neither unlinks nor frees the node it held.
TEST(NodeAdoption, ReplacedChildStaysInTheTree) {
  Cobol::All* all = new Cobol::All;
  Cobol::FigurativeSpace* spaces = new Cobol::FigurativeSpace;
  Cobol::FigurativeZero* zeros = new Cobol::FigurativeZero;
  all->setLiteral(spaces);
  all->setLiteral(zeros);
  EXPECT_EQ(all->getLiteral(), zeros);
  EXPECT_EQ(spaces->getParent(), all);
  // The three are the ALL node and both literals. The spaces can no longer be reached through
  // getLiteral, only through the tree links, and those are what deleteTree follows to free them.
  EXPECT_EQ(countSubtree(all), 3);
  Cobol::CobolNode::deleteTree(all);
}

TEST(NodeAdoption, AdderAppendsInOrderAndIgnoresNull) {
  Cobol::Subscripts* subscripts = new Cobol::Subscripts;
  Cobol::ExpressionSubscript* i = new Cobol::ExpressionSubscript;
  Cobol::AllSubscript* all = new Cobol::AllSubscript;
  EXPECT_EQ(subscripts->addSubscripts(i), i);
  // The null is added between two real nodes to show that it takes no slot: the count is 2
  // afterwards and the second node sits at index 1.
  EXPECT_EQ(subscripts->addSubscripts(nullptr), nullptr);
  EXPECT_EQ(subscripts->addSubscripts(all), all);
  EXPECT_EQ(subscripts->getSubscriptsCount(), 2);
  EXPECT_EQ(subscripts->getSubscripts(0), i);
  const Cobol::Subscripts& reader = *subscripts;
  EXPECT_EQ(reader.getSubscripts(1), all);
  EXPECT_EQ(all->getParent(), subscripts);
  EXPECT_EQ(subscripts->getLastChild(), all);
  Cobol::CobolNode::deleteTree(subscripts);
}

// The preprocessor pushes into a list first and adopts afterwards, so the
// list is reachable by reference.
TEST(NodeAdoption, ListIsReachableByReference) {
  Cobol::ReplacingPseudoText* replacing = new Cobol::ReplacingPseudoText;
  Cobol::TextWord* word = new Cobol::TextWord;
  std::vector<Cobol::CobolNode*>& from = replacing->getFrom();
  from.push_back(word);
  EXPECT_EQ(replacing->getFromCount(), 1);
  // Pushing into the vector sets no parent, so up to here the word is listed but not owned. This
  // call makes it a child of the phrase, and the deleteTree below then frees it.
  word->linkIfOrphan(replacing);
  Cobol::CobolNode::deleteTree(replacing);
}

TEST(NodeAdoptionDeathTest, AdoptingAnAncestorIsFatal) {
  Cobol::IfStatement* statement = new Cobol::IfStatement;
  Cobol::ImperativeStatement* branch = new Cobol::ImperativeStatement;
  statement->setThenStatement(branch);
  // The statement has no parent, so the adder tries to link it instead of just referring to it,
  // which would close a cycle. EXPECT_DEATH runs the call in a child process, so the tree in this
  // process is unchanged and still has to be freed.
  EXPECT_DEATH(branch->addStatements(statement), "Attempt to link a node beneath itself");
  Cobol::CobolNode::deleteTree(statement);
}

// A > B AND < C: the second relation refers to the left operand the first
// one owns; freeing the expression frees that operand once.
TEST(NodeFreeing, SharedOperandIsFreedOnce) {
  Cobol::DataIdentifier* a = new Cobol::DataIdentifier;
  Cobol::BinaryRelationalOperation* first = new Cobol::BinaryRelationalOperation;
  Cobol::BinaryRelationalOperation* second = new Cobol::BinaryRelationalOperation;
  Cobol::BinaryLogicalOperation* both = new Cobol::BinaryLogicalOperation;
  first->setOp(">");
  first->setLeft(a);
  first->setRight(new Cobol::NumericLiteral);
  second->setOp("<");
  // The operand already hangs under the first relation, so this stores a second pointer without
  // moving it. The count below is therefore 6: the AND, two relations, the shared operand once and
  // two literals.
  second->setLeft(first->getLeft());
  second->setRight(new Cobol::NumericLiteral);
  both->setOp("AND");
  both->setLeft(first);
  both->setRight(second);
  EXPECT_EQ(a->getParent(), first);
  EXPECT_EQ(countSubtree(both), 6);
  Cobol::CobolNode::deleteTree(both);
}

// A program with references across the tree: declarations referred to by
// identifiers, procedures by code ranges, a SELECT by its FD.
TEST(NodeFreeing, ProgramTreeWithReferencesIsFreedFromItsRoot) {
  Cobol::CompilationGroup* group = new Cobol::CompilationGroup;
  Cobol::ProgramDefinition* program = new Cobol::ProgramDefinition;
  group->addUnits(program);

  // Setters and adders return their argument with its own type, so each new node is linked into
  // the tree and kept in a variable in one step, from the root downwards.
  Cobol::DataDivision* data = program->setDataDiv(new Cobol::DataDivision);
  Cobol::WorkingStorageSection* storage = data->setWorkingStorage(new Cobol::WorkingStorageSection);
  Cobol::DataRecord* total = storage->addRecords(new Cobol::DataRecord);
  total->setName("TOTAL");
  total->setDataInfo(new Cobol::DataInfo);
  Cobol::DataRecord* view = storage->addRecords(new Cobol::DataRecord);
  // Assigning a public reference field such as this one, ref, fromRef or toRef creates no tree
  // link, so it does not affect who frees the target.
  view->redefinedRecord = total;
  total->addRedefiningRecords(view);  // refers: view already has its parent

  Cobol::ProcedureDivision* procedures = program->setProcDiv(new Cobol::ProcedureDivision);
  Cobol::ProcedureSection* section = procedures->addSections(new Cobol::ProcedureSection);
  Cobol::ProcedureParagraph* paragraph = section->addParagraphs(new Cobol::ProcedureParagraph);
  Cobol::ProcedureSentence* sentence = paragraph->addSentences(new Cobol::ProcedureSentence);
  Cobol::PerformStatement* perform = new Cobol::PerformStatement;
  sentence->addStatements(perform);
  Cobol::CodeRange* range = perform->setProcedure(new Cobol::CodeRange);
  range->setFrom(new Cobol::CodeIdentifier)->ref = paragraph;
  range->fromRef = paragraph;
  range->toRef = paragraph;
  // The range already belongs to the PERFORM, so this list only refers to it, as the parent check
  // below confirms.
  procedures->addPotentialFunctions(range);
  Cobol::SimpleMove* move = new Cobol::SimpleMove;
  sentence->addStatements(move);
  Cobol::DataIdentifier* target = new Cobol::DataIdentifier;
  target->ref = total;
  move->addDst(target);
  move->setSrc(new Cobol::FigurativeZero);

  EXPECT_EQ(total->getRedefiningRecordsCount(), 1);
  EXPECT_EQ(view->getParent(), storage);
  EXPECT_EQ(range->getParent(), perform);
  // Seven nodes run from the group to the second record, counting the DataInfo; four make up the
  // procedure division down to the sentence; the PERFORM has three with its range and identifier,
  // the move three with its target and source. The redefinition, the procedure references and the
  // potential function add none.
  EXPECT_EQ(countSubtree(group), 17);
  Cobol::CobolNode::deleteTree(group);
}

TEST(NodeFreeing, EveryClassCanBeBuiltFilledAndFreed) {
  Cobol::CompilationGroup* root = new Cobol::CompilationGroup;
  for (int n = 1; n <= Cobol::classCount; ++n) {
    // Class numbers start at 1 and table slots at 0, hence n - 1.
    Cobol::CobolNode* node = Cobol::classTable[n - 1].create();
    node->link(root);
  }
  Cobol::Name* name = new Cobol::Name;
  name->setName("DISK1");
  name->link(root);
  // The two extra nodes are the root and the named node added after the loop. An entry whose
  // create() built children of its own would raise the total.
  EXPECT_EQ(countSubtree(root), Cobol::classCount + 2);
  Cobol::CobolNode::deleteTree(root);
}
