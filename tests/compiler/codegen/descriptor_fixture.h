#ifndef DESCRIPTOR_FIXTURE_H
#define DESCRIPTOR_FIXTURE_H

// Operands for the descriptor's tests: literals, figurative constants,
// subscripts and references built by hand, and the printed answers.

#include <algorithm>
#include <string>

#include "codegen_fixture.h"
#include "descriptor.h"

class DescriptorTest : public CodegenTest {
 protected:
  // Lays the program out as its header generation does; every later
  // question reads the names and offsets written then.
  void prepareProgram(Cobol::ProgramDefinition* unit) {
    header(unit);
    ASSERT_EQ(stderrText, "");
  }

  template <class Literal>
  Literal* literal(const char* text) {
    auto* node = keep(new Literal);
    node->setName(text);
    return node;
  }

  template <class Node>
  Node* node() {
    return keep(new Node);
  }

  Cobol::All* all(Cobol::Literal* literal) {
    trees.erase(std::find(trees.begin(), trees.end(), literal));
    auto* node = keep(new Cobol::All);
    node->setLiteral(literal);
    return node;
  }

  // Subscripts given as integer literals; 0 stands for ALL.
  static Cobol::Subscripts* subscriptsOf(std::initializer_list<int> values) {
    auto* subscripts = new Cobol::Subscripts;
    for (int value : values) {
      if (value == 0) {
        subscripts->addSubscripts(new Cobol::AllSubscript);
        continue;
      }
      auto* subscript = new Cobol::ExpressionSubscript;
      auto* number = new Cobol::NumericLiteral;
      number->setName(std::to_string(value).c_str());
      subscript->setExpr(number);
      subscripts->addSubscripts(subscript);
    }
    return subscripts;
  }

  // A reference with subscripts and an optional reference modification
  // (start, length; a length of 0 leaves it out).
  Cobol::DataIdentifier* referenceTo(Cobol::ProgramDefinition* unit, const char* name,
                                     Cobol::Subscripts* subscripts = nullptr, int start = 0,
                                     int length = 0) {
    auto* id = keep(reference(unit, name));
    if (subscripts != nullptr) id->setSubscripts(subscripts);
    if (start > 0) {
      auto* substring = new Cobol::SubString;
      substring->setStart(number(start));
      if (length > 0) substring->setLength(number(length));
      id->setSubstring(substring);
    }
    return id;
  }

  static Cobol::NumericLiteral* number(long long value) {
    auto* literal = new Cobol::NumericLiteral;
    literal->setName(std::to_string(value).c_str());
    return literal;
  }

  // The argument form, printed as the arguments of a call of f.
  static std::string form(const Descriptor& operand) {
    auto* call = new CFunctionCall("f");
    operand.dataPointer(call);
    return printedAndFreed(call);
  }
  static std::string form(Cobol::CobolNode* node, int rounded = 0) {
    return form(Descriptor(node, nullptr, nullptr, rounded));
  }

};

#endif
