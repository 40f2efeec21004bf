// The code of SEARCH and SEARCH ALL: a serial search that steps the
// table's first index until a WHEN condition holds or the index passes
// the table's last entry. SEARCH ALL starts at the first entry; the KEY
// clauses are not used.

#include "cgencompare.h"
#include "cgenfunction.h"
#include "cgenstmnt.h"
#include "descriptorhelpers.h"
#include "statementfamilies.h"

namespace {

const char simpleWhere[] = "Clip* c(Cobol::SimpleSearch*)";
const char allWhere[] = "Clip* c(Cobol::SearchAll*)";

Cobol::DataLevel* tableEntry(Cobol::SearchStatement* search) {
  Cobol::DataIdentifier* table = search->getTable();
  auto* ref = table != nullptr ? static_cast<Cobol::CobolNode*>(table->getRef()) : nullptr;
  if (ref == nullptr || !ref->isKindOf(Cobol::DataLevel::classNumber)) return nullptr;
  return static_cast<Cobol::DataLevel*>(ref);
}

// A table the search cannot step through is not translated, so the
// compile fails and a program built anyway stops there instead of never
// searching.
Clip* tableFault(Cobol::SearchStatement* search, const char* message) {
  return notTranslated(search, message, "SEARCH of this table");
}

// Null when the table and every table above it within its subscripts
// has an index; else the reason.
const char* tableCheck(Cobol::DataLevel* entry) {
  if (entry->getOccurs() == nullptr) return "Missing OCCURS clause in table";
  Cobol::DataInfo* info = entry->getDataInfo();
  const unsigned levels = info != nullptr ? info->subscriptCount : 1;
  Cobol::CobolNode* node = entry;
  for (unsigned visited = 0; visited < levels && node != nullptr; ++visited) {
    if (!node->isKindOf(Cobol::DataLevel::classNumber)) break;
    Cobol::Occurs* occurs = static_cast<Cobol::DataLevel*>(node)->getOccurs();
    if (occurs != nullptr && occurs->getIndexesCount() == 0) return "Missing index in table";
    node = static_cast<Cobol::CobolNode*>(node->getParent());
  }
  return nullptr;
}

Clip* indexValue(Cobol::Index* index) { return Descriptor(index, nullptr, nullptr, 0).content(); }

Clip* increment(Clip* value) { return new CExpressionStatement(new CPostfixOperator("++", value)); }

// The search code's parts, which both forms share.
struct SearchParts {
  Cobol::SearchStatement* search;
  Cobol::DataLevel* entry;
  Cobol::Index* index;  // the index the search steps
  Text limitName;       // the limit variable of a variable table, else empty

  // The last entry the search looks at.
  Clip* limit() const {
    if (limitName.size() > 0) return new CName(limitName.getData());
    Cobol::DataInfo* info = entry->getDataInfo();
    return new CNumericLiteral(static_cast<long long>(info != nullptr ? info->occursCount : 1));
  }

  // The block that holds the search: a variable table evaluates its
  // count once, before the loop, held within its maximum.
  Clip* start(Clip* result) {
    Cobol::Occurs* occurs = entry->getOccurs();
    if (occurs->getDepending() == nullptr) return result;
    if (search->getSequence() == 0) search->setSequence(++tmpSequence);
    // "s" keeps it apart from the limits of PERFORM ... TIMES, which
    // the WHEN phrases may hold.
    limitName = "_lm_s";
    limitName.add(static_cast<int>(search->getSequence()));
    Clip* block = result->add(new CBody);
    block->newlinesBefore = 1;
    auto* count = new CFunctionCall("occursDepending");
    count->addArgument(integerOf(occurs->getDepending()));
    Cobol::DataInfo* info = entry->getDataInfo();
    count->addArgument(new CNumericLiteral(static_cast<long long>(info != nullptr ? info->occursCount : 1)));
    auto* declaration = new CStatement;
    declaration->add("int ");
    declaration->add(limitName);
    declaration->add(" = ");
    declaration->add(count);
    block->add(declaration);
    return block;
  }

  // if (condition) { statements break; }
  Clip* when(Cobol::SearchWhen* phrase) const {
    auto* test = new CIf;
    test->setCondition(condition(phrase->getCondition()));
    auto* branch = new CBody;
    branch->add(c(phrase->getStatement()));
    branch->add(new CBreak);
    test->setThenBranch(branch);
    return test;
  }

  // for (;;) { if (index > limit) { AT END break; } body }
  // AT END is part of the test that ends the loop, so that it runs only
  // when the index passed the last entry before any WHEN condition held:
  // a WHEN that held leaves the loop by its break, whatever its
  // statements did to the index.
  CBody* loop(Clip* block) const {
    auto* end = new CIf;
    end->setCondition(new CBinaryOperator(">", indexValue(index), limit()));
    auto* ending = new CBody;
    if (search->getAtEnd() != nullptr) ending->add(c(search->getAtEnd()));
    ending->add(new CBreak);
    end->setThenBranch(ending);
    auto* loop = new CFor;
    auto* body = new CBody;
    body->add(end);
    loop->setStatement(body);
    block->add(loop);
    return body;
  }
};

// Checks the table; on success fills the parts and returns null, else
// returns the statement's whole code.
Clip* prepare(Cobol::SearchStatement* search, const char* where, SearchParts& parts) {
  parts.search = search;
  parts.entry = tableEntry(search);
  if (parts.entry == nullptr) return unimplemented(search, where);
  if (const char* fault = tableCheck(parts.entry)) return tableFault(search, fault);
  parts.index = parts.entry->getOccurs()->getIndexes(0);
  return nullptr;
}

bool isOwnIndex(Cobol::DataLevel* entry, Cobol::Index* index) {
  for (Cobol::Index* own : entry->getOccurs()->getIndexes()) {
    if (own == index) return true;
  }
  return false;
}

// Adds 1 to a VARYING data item, as ADD 1 TO it without ON SIZE ERROR.
Clip* addOne(Cobol::CobolNode* item) {
  auto* one = new Cobol::NumericLiteral;
  one->setName("1");
  Clip* code = genAdd(Descriptor(item, nullptr, nullptr, 0), Descriptor(one, nullptr, nullptr, 0), 0);
  TreeNode::deleteTree(one);
  return code;
}

Clip* simpleSearch(Cobol::SimpleSearch* search) {
  SearchParts parts;
  if (Clip* fault = prepare(search, simpleWhere, parts)) return fault;
  Cobol::Index* together = nullptr;
  Cobol::CobolNode* counted = nullptr;
  if (Cobol::DataReference* varying = search->getVarying()) {
    Descriptor target(varying, nullptr, nullptr, 0);
    if (target.isKindOf(Cobol::Index::classNumber)) {
      auto* index = static_cast<Cobol::Index*>(target.node);
      if (isOwnIndex(parts.entry, index)) {
        parts.index = index;
      } else {
        together = index;
      }
    } else {
      counted = varying;
    }
  }
  auto* result = new CDummyBody;
  Clip* block = parts.start(result);
  CBody* body = parts.loop(block);
  // An index below 1 names no entry of the table: its steps test nothing
  // rather than read before the table.
  auto* inTable = new CIf;
  inTable->setCondition(new CBinaryOperator(">=", indexValue(parts.index), new CNumericLiteral(1LL)));
  auto* tests = new CBody;
  for (Cobol::SearchWhen* phrase : search->getWhens()) tests->add(parts.when(phrase));
  inTable->setThenBranch(tests);
  body->add(inTable);
  body->add(increment(indexValue(parts.index)));
  if (together != nullptr) body->add(increment(indexValue(together)));
  if (counted != nullptr) body->add(addOne(counted));
  return result;
}

Clip* searchAll(Cobol::SearchAll* search) {
  SearchParts parts;
  if (Clip* fault = prepare(search, allWhere, parts)) return fault;
  auto* result = new CDummyBody;
  Clip* block = parts.start(result);
  block->add(new CAssignStatement("=", indexValue(parts.index), new CNumericLiteral(1LL)));
  CBody* body = parts.loop(block);
  if (search->getWhen() != nullptr) body->add(parts.when(search->getWhen()));
  body->add(increment(indexValue(parts.index)));
  return result;
}

}  // namespace

Clip* searchStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::SimpleSearch::classNumber:
      return simpleSearch(static_cast<Cobol::SimpleSearch*>(statement));
    case Cobol::SearchAll::classNumber:
      return searchAll(static_cast<Cobol::SearchAll*>(statement));
    default:
      return nullptr;
  }
}
