// ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE. The class of the node
// returned tells the statement's format, and the arithmetic generator
// dispatches on it, so which class gets which operands is exact.
//
// ADD and SUBTRACT read the operands after TO or FROM ahead, to see
// whether GIVING follows; when it does not, those operands are read
// again from the same place as receiving items, each with its ROUNDED.
// MULTIPLY and DIVIDE probe their second operand in the same way.

#include <cstring>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"

namespace {

using Operands = std::vector<Cobol::IdOrLiteral*>;

Operands operandList(CobolParser& parser) {
  Operands operands;
  while (Cobol::IdOrLiteral* operand = parser.parseIdOrLiteral()) operands.push_back(operand);
  return operands;
}

void freeAll(Operands& operands) {
  for (Cobol::IdOrLiteral* operand : operands) TreeNode::deleteTree(operand);
  operands.clear();
}

// Receiving items, each with its ROUNDED flag, while they come; none at
// all is reported as missing.
template <class Statement>
void receivingItems(CobolParser& parser, Statement* statement,
                    Cobol::Result* (Statement::*add)(Cobol::Result*), const char* missing) {
  int count = 0;
  while (Cobol::Result* result = parser.parseResult()) {
    (statement->*add)(result);
    ++count;
  }
  if (count == 0) parser.expected(missing);
}

// The operands between TO and GIVING: ADD keeps them all, SUBTRACT wants
// exactly one after FROM.
void givingOperands(CobolParser&, Cobol::AddGiving* add, Operands& operands) {
  for (Cobol::IdOrLiteral* operand : operands) add->addDst(operand);
  operands.clear();
}

void givingOperands(CobolParser& parser, Cobol::SubtractGiving* subtract, Operands& operands) {
  if (operands.size() == 1) {
    subtract->setDst(operands.front());
    operands.clear();
    return;
  }
  parser.printError("only 1 identifier or literal is allowed after after FROM");
  freeAll(operands);
}

// What differs between ADD and SUBTRACT.
struct AddOrSubtractWords {
  const char* link;        // TO or FROM
  const char* terminator;  // END-ADD or END-SUBTRACT
  const char* neither;     // what is reported when neither link nor GIVING follows
};

// ADD and SUBTRACT in all their formats. A CORRESPONDING statement whose
// link word cannot be found ends at once, without the size-error phrases
// and the terminator.
template <class Base, class Corresponding, class Simple, class Giving>
Base* addOrSubtract(CobolParser& parser, const AddOrSubtractWords& words) {
  ReservedRecovery terminatorGuard(&parser, words.terminator);
  Base* statement = nullptr;
  if (parser.optionalReserved("CORR") != nullptr ||
      parser.optionalReserved("CORRESPONDING") != nullptr) {
    Corresponding* corresponding = new Corresponding;
    statement = corresponding;
    if (corresponding->setSrc(parser.parseCorrespondingOperand()) == nullptr) {
      parser.expected("data identifier");
    }
    if (parser.requiredReserved(words.link) == nullptr) return statement;
    if (corresponding->setDst(parser.parseCorrespondingOperand()) == nullptr) {
      parser.expected("data identifier");
    }
    if (parser.optionalReserved("ROUNDED") != nullptr) corresponding->rounded = 1;
  } else {
    Operands sources = operandList(parser);
    if (sources.empty()) parser.expected("data identifier or literal");
    if (parser.optionalReserved(words.link) != nullptr) {
      const ParserState afterLink = parser.getParserState();
      Operands second = operandList(parser);
      if (parser.optionalReserved("GIVING") != nullptr) {
        Giving* giving = new Giving;
        statement = giving;
        for (Cobol::IdOrLiteral* source : sources) giving->addSrc(source);
        givingOperands(parser, giving, second);
        receivingItems(parser, giving, &Giving::addGiving, "data identifier");
      } else {
        Simple* simple = new Simple;
        statement = simple;
        for (Cobol::IdOrLiteral* source : sources) simple->addSrc(source);
        freeAll(second);
        parser.setParserState(afterLink);
        receivingItems(parser, simple, &Simple::addDst, "data identifier");
      }
    } else if (parser.optionalReserved("GIVING") != nullptr) {
      Giving* giving = new Giving;
      statement = giving;
      for (Cobol::IdOrLiteral* source : sources) giving->addSrc(source);
      receivingItems(parser, giving, &Giving::addGiving, "data identifier");
    } else {
      freeAll(sources);
      statement = new Simple;
      parser.expected(words.neither);
    }
  }
  statement->setOnSizeError(parser.parseOnSizeError());
  parser.optionalEndWord(words.terminator);
  return statement;
}

// What MULTIPLY and DIVIDE read before they know their format: the
// first operand, the word after it (BY, or INTO or BY) and, when
// "operand GIVING" follows, that second operand.
struct MultiplyOrDivideParts {
  Cobol::IdOrLiteral* first = nullptr;
  const char* word = nullptr;
  Cobol::IdOrLiteral* second = nullptr;  // set only when GIVING follows it
};

// False, after the report, when the statement has to end bare.
bool multiplyOrDivideStart(CobolParser& parser, MultiplyOrDivideParts& parts,
                           const std::vector<const char*>& words, const char* wordsMissing) {
  parts.first = parser.parseIdOrLiteral();
  if (parts.first == nullptr) {
    parser.expected("identifier or literal");
    return false;
  }
  for (const char* word : words) {
    if ((parts.word = parser.optionalReserved(word)) != nullptr) break;
  }
  if (parts.word == nullptr) {
    parser.expected(wordsMissing);
    TreeNode::deleteTree(parts.first);
    parts.first = nullptr;
    return false;
  }
  const ParserState afterWord = parser.getParserState();
  parts.second = parser.parseIdOrLiteral();
  if (parts.second != nullptr && parser.optionalReserved("GIVING") != nullptr) return true;
  TreeNode::deleteTree(parts.second);
  parts.second = nullptr;
  parser.setParserState(afterWord);
  return true;
}

}  // namespace

Cobol::AddStatement* CobolParser::parseAddStatement() {
  static const AddOrSubtractWords words = {"TO", "END-ADD", "TO or GIVING"};
  return addOrSubtract<Cobol::AddStatement, Cobol::AddCorresponding, Cobol::SimpleAdd,
                       Cobol::AddGiving>(*this, words);
}

Cobol::SubtractStatement* CobolParser::parseSubtractStatement() {
  static const AddOrSubtractWords words = {"FROM", "END-SUBTRACT", "FROM or GIVING"};
  return addOrSubtract<Cobol::SubtractStatement, Cobol::SubtractCorresponding,
                       Cobol::SimpleSubtract, Cobol::SubtractGiving>(*this, words);
}

Cobol::MultiplyStatement* CobolParser::parseMultiplyStatement() {
  ReservedRecovery terminatorGuard(this, "END-MULTIPLY");
  MultiplyOrDivideParts parts;
  if (!multiplyOrDivideStart(*this, parts, {"BY"}, "BY")) return new Cobol::MultiplyStatement;
  Cobol::MultiplyStatement* statement = nullptr;
  if (parts.second != nullptr) {
    Cobol::MultiplyGiving* giving = new Cobol::MultiplyGiving;
    statement = giving;
    giving->setSrc(parts.first);
    giving->setDst(parts.second);
    receivingItems(*this, giving, &Cobol::MultiplyGiving::addGiving, "identifier");
  } else {
    Cobol::SimpleMultiply* simple = new Cobol::SimpleMultiply;
    statement = simple;
    simple->setSrc(parts.first);
    receivingItems(*this, simple, &Cobol::SimpleMultiply::addResult, "identifier");
  }
  statement->setOnSizeError(parseOnSizeError());
  optionalEndWord("END-MULTIPLY");
  return statement;
}

Cobol::DivideStatement* CobolParser::parseDivideStatement() {
  ReservedRecovery terminatorGuard(this, "END-DIVIDE");
  MultiplyOrDivideParts parts;
  if (!multiplyOrDivideStart(*this, parts, {"INTO", "BY"}, "BY or INTO")) {
    return new Cobol::DivideStatement;
  }
  const bool into = std::strcmp(parts.word, "INTO") == 0;
  Cobol::DivideStatement* statement = nullptr;
  if (parts.second != nullptr) {
    Cobol::DivideGiving* giving = new Cobol::DivideGiving;
    statement = giving;
    giving->setSrc(parts.first);
    giving->into = into ? 1 : 0;
    giving->setDst(parts.second);
    receivingItems(*this, giving, &Cobol::DivideGiving::addGiving, "identifier");
    const ParserState remainderAt = getParserState();
    if (optionalReserved("REMAINDER") != nullptr) {
      if (giving->getGivingCount() > 1) printErrorAt(remainderAt, "REMAINDER not allowed when more than 1 GIVING");
      if (giving->setRemainder(idOrSpecialRegister()) == nullptr) expected("identifier");
    }
  } else {
    Cobol::SimpleDivide* simple = new Cobol::SimpleDivide;
    statement = simple;
    simple->setSrc(parts.first);
    if (!into) printError("Expected INTO, not BY");
    receivingItems(*this, simple, &Cobol::SimpleDivide::addResult, "identifier");
  }
  statement->setOnSizeError(parseOnSizeError());
  optionalEndWord("END-DIVIDE");
  return statement;
}

Cobol::ComputeStatement* CobolParser::parseComputeStatement() {
  ReservedRecovery terminatorGuard(this, "END-COMPUTE");
  Cobol::ComputeStatement* compute = new Cobol::ComputeStatement;
  receivingItems(*this, compute, &Cobol::ComputeStatement::addResults, "identifier");
  if (requiredOp("=") == nullptr) return compute;
  if (compute->setExpression(arithmeticExpression()) == nullptr) expected("expression");
  compute->setOnSizeError(parseOnSizeError());
  optionalEndWord("END-COMPUTE");
  return compute;
}
