// The code of ACCEPT and DISPLAY on the console: operands shown on
// standard output (standard error UPON SYSERR), lines read from standard
// input, and the date, time, argument and environment features of the
// process.
#include <cstring>
#include <string>
#include <vector>

#include "cgen.h"
#include "cgenarithmetic.h"
#include "descriptor.h"
#include "statementfamilies.h"

namespace {

// Usage code of a numeric DISPLAY item: shown as its stored characters.
constexpr int numericDisplayUsage = 13;

CCallStatement* displayCall() { return new CCallStatement("display"); }

// Usage code of a USAGE INDEX item.
constexpr int indexUsage = 17;

// An index name or a USAGE INDEX item: shown as the occurrence number it
// holds, a sign and nine digits, as other compilers show it.
bool isIndex(const Descriptor& operand) {
  if (operand.getClassNumber() == Cobol::Index::classNumber) return true;
  Cobol::DataInfo* info = operand.getDataInfo();
  return info != nullptr && info->usage == indexUsage && operand.isKindOf(Cobol::DataLevel::classNumber);
}

// Whether the operand is shown as the characters it holds (text, edited
// items, numeric DISPLAY items with an overpunched sign as stored)
// rather than through its value.
bool showsCharacters(const Descriptor& operand) {
  if (isIndex(operand)) return false;
  Cobol::DataInfo* info = operand.getDataInfo();
  return operand.getClassNumber() == Cobol::OctalLiteral::classNumber || operand.isAlphaNumeric() ||
         operand.isEdited() || (info != nullptr && info->usage == numericDisplayUsage);
}

// DISPLAY of one operand that is not a folded alphanumeric literal.
Clip* displayOperand(Cobol::CobolNode* node) {
  Descriptor operand(node, nullptr, nullptr, 0);
  if (isIndex(operand)) {
    auto* call = new CCallStatement("displayIndex");
    call->addArgument(integerExpression(operand));
    return call;
  }
  CCallStatement* call = displayCall();
  if (operand.getClassNumber() == Cobol::OctalLiteral::classNumber || operand.isAlphaNumeric()) {
    call->addArgument(operand.address(false));
    call->addArgument(operand.srcLength());
  } else if (showsCharacters(operand)) {
    call->addArgument(new CCast("char *", operand.address(false)));
    call->addArgument(operand.srcLength());
  } else {
    operand.dataPointer(call);
  }
  return call;
}

// One piece of a DISPLAY line: an operand, or a text (the line end, or
// a last literal with the line end folded in: one write for both).
struct LinePiece {
  Cobol::CobolNode* operand;  // null for a text
  std::string text;
  bool fixed;                 // its address and length are fixed
};

std::vector<LinePiece> linePieces(Cobol::DisplayData* statement) {
  std::vector<LinePiece> pieces;
  bool newlineOwed = !statement->getNoAdvancing();
  const auto& operands = statement->getSrc();
  for (size_t i = 0; i < operands.size(); ++i) {
    Cobol::CobolNode* node = operands[i];
    if (node->getClassNumber() == Cobol::AlphanumericLiteral::classNumber && newlineOwed &&
        i + 1 == operands.size()) {
      const char* name = static_cast<Cobol::Literal*>(node)->getName();
      pieces.push_back({nullptr, std::string(name != nullptr ? name : "") + '\n', true});
      newlineOwed = false;
      continue;
    }
    const Descriptor operand(node, nullptr, nullptr, 0);
    pieces.push_back({node, "", showsCharacters(operand) && operand.isFixed()});
  }
  if (newlineOwed) pieces.push_back({nullptr, "\n", true});
  return pieces;
}

Clip* textLiteral(const std::string& text) {
  return new CStringLiteral(text.c_str(), static_cast<int>(text.size()));
}

Clip* pieceCall(const LinePiece& piece) {
  if (piece.operand != nullptr) return displayOperand(piece.operand);
  CCallStatement* call = displayCall();
  if (piece.text == "\n") {
    call->addArgument(new CCharLiteral('\n'));
  } else {
    call->addArgument(textLiteral(piece.text));
    call->addArgument(new CNumericLiteral(static_cast<long long>(piece.text.size())));
  }
  return call;
}

// "{text, length}" of a fixed piece.
void addTableEntry(Clip* table, const LinePiece& piece) {
  table->add("{");
  if (piece.operand == nullptr) {
    table->add(textLiteral(piece.text));
    table->add(", ");
    table->add(static_cast<int>(piece.text.size()));
  } else {
    const Descriptor operand(piece.operand, nullptr, nullptr, 0);
    Clip* address = operand.address(false);
    if (address->getClassNumber() != ClipNumber::CStringLiteral) address = new CCast("char const *", address);
    table->add(address);
    table->add(", ");
    table->add(operand.srcLength());
  }
  table->add("}");
}

// The pieces from first up to end in one call with a static table: every
// address in it is fixed, so g++ builds the table into the object file.
Clip* pieceTable(const std::vector<LinePiece>& pieces, size_t first, size_t end) {
  auto* table = new CStatement;
  table->add("static const DisplayPiece _pieces[] = {");
  for (size_t i = first; i < end; ++i) {
    if (i > first) table->add(", ");
    addTableEntry(table, pieces[i]);
  }
  table->add("}");
  auto* call = new CCallStatement("displayPieces");
  call->addArgument(new CName("_pieces"));
  call->addArgument(new CNumericLiteral(static_cast<long long>(end - first)));
  auto* block = new CBody;
  block->newlinesBefore = 1;
  block->add(table);
  block->add(call);
  return block;
}

Clip* displayData(Cobol::DisplayData* statement) {
  auto* body = new CDummyBody;
  const std::vector<LinePiece> pieces = linePieces(statement);
  // Each run of two or more fixed pieces takes one call; every other
  // piece a call of its own.
  for (size_t i = 0; i < pieces.size();) {
    size_t end = i;
    while (end < pieces.size() && pieces[end].fixed) ++end;
    if (end - i >= 2) {
      body->add(pieceTable(pieces, i, end));
      i = end;
    } else {
      body->add(pieceCall(pieces[i++]));
    }
  }
  if (!statement->getUponStandardError()) return body;
  // The display calls write to standard error while the guard lives.
  auto* block = new CBody;
  block->newlinesBefore = 1;
  block->add(statementOf(Text("DisplayToStandardError _uponError")));
  block->add(body);
  return block;
}

Clip* displayChronological(Cobol::DisplayChronological* statement) {
  Cobol::CobolNode* source = statement->getSrc();
  const char* name = statement->getName();
  const std::string feature = name != nullptr ? name : "";
  if (feature == "ARGUMENT-NUMBER") {
    auto* call = new CCallStatement("CobolProgram::setArgNumber");
    call->addArgument(integerExpression(Descriptor(source, nullptr, nullptr, 0)));
    return call;
  }
  if (feature == "ENVIRONMENT-NAME" || feature == "ENVIRONMENT-VALUE") {
    auto* call = new CCallStatement(feature == "ENVIRONMENT-NAME" ? "CobolProgram::setEnvName"
                                                                  : "CobolProgram::setEnvValue");
    call->addArgument(address(source, false));
    call->addArgument(length(source));
    return call;
  }
  return unimplemented(statement, "Clip* c(Cobol::DisplayChronological*)");
}

// name ((char *) address, length, ...): the form the runtime's
// justifying calls take. What ACCEPT transfers goes to the right end of
// a JUSTIFIED RIGHT item, as a MOVE of the same text would put it.
CCallStatement* justifiedCall(const char* name, const Descriptor& item) {
  auto* call = new CCallStatement(name);
  call->addArgument(new CCast("char *", item.address(false)));
  call->addArgument(item.length());
  return call;
}

Clip* acceptHardware(Cobol::AcceptHardware* statement) {
  const Descriptor item(statement->getDst(), nullptr, nullptr, 0);
  if (item.isJustified()) return justifiedCall("acceptJustified", item);
  auto* call = new CCallStatement("accept");
  item.dataPointer(call);
  return call;
}

// The runtime function that gives an ACCEPT feature's text, or null.
const char* featureSource(const std::string& feature, const std::string& format) {
  struct Feature {
    const char* name;
    const char* format;  // null: any format word, or none
    const char* source;
  };
  static const Feature features[] = {
      {"DATE", "YYYYMMDD", "cobolYYYYMMDD"},
      {"DATE", nullptr, "cobolYYMMDD"},
      {"DAY", "YYYYDDD", "cobolYYYYDDD"},
      {"DAY", nullptr, "cobolYYDDD"},
      {"TIME", nullptr, "cobolTime"},
      {"DAY-OF-WEEK", nullptr, "cobolDayOfWeek"},
      {"COMMAND-LINE", nullptr, "CobolProgram::getCommandLine"},
      {"ARGUMENT-NUMBER", nullptr, "CobolProgram::getArgNumber"},
      {"ARGUMENT-VALUE", nullptr, "CobolProgram::getArgValue"},
      {"ENVIRONMENT-NAME", nullptr, "CobolProgram::getEnvName"},
      {"ENVIRONMENT-VALUE", nullptr, "CobolProgram::getEnvValue"},
  };
  for (const Feature& f : features) {
    if (feature == f.name && (f.format == nullptr || format == f.format)) return f.source;
  }
  return nullptr;
}

Clip* acceptChronological(Cobol::AcceptChronological* statement) {
  const Descriptor item(statement->getDst(), nullptr, nullptr, 0);
  CCallStatement* call = nullptr;
  if (item.isJustified()) {
    call = justifiedCall("moveJustified", item);
  } else {
    call = new CCallStatement("move0");
    item.dataPointer(call);
  }
  const char* name = statement->getName();
  const char* format = statement->getFormat();
  if (const char* source = featureSource(name != nullptr ? name : "", format != nullptr ? format : "")) {
    call->addArgument(new CFunctionCall(source));
  } else {
    call->addArgument(unimplemented(statement, "Clip* c(Cobol::AcceptChronological*)"));
  }
  return call;
}

}  // namespace

Clip* consoleStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::DisplayData::classNumber:
      return displayData(static_cast<Cobol::DisplayData*>(statement));
    case Cobol::DisplayChronological::classNumber:
      return displayChronological(static_cast<Cobol::DisplayChronological*>(statement));
    case Cobol::AcceptHardware::classNumber:
      return acceptHardware(static_cast<Cobol::AcceptHardware*>(statement));
    case Cobol::AcceptChronological::classNumber:
      return acceptChronological(static_cast<Cobol::AcceptChronological*>(statement));
    default:
      return nullptr;
  }
}
