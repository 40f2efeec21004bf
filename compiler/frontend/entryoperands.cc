// The clauses of data description entries whose operands are literals,
// data references or conditions. Until the operand parsers exist none
// of them is recognised here.

#include "cobolmodule.h"
#include "cobolparser.h"

bool CobolParser::operandClause(Cobol::DataRecord*) { return false; }

void CobolParser::occursDepending(Cobol::Occurs*) {}

bool CobolParser::occursKeys(Cobol::Occurs*) { return false; }

Cobol::SimpleValue* CobolParser::parseValue() { return nullptr; }

Cobol::Allow* CobolParser::parseAllow() { return nullptr; }

Cobol::Error* CobolParser::parseError() { return nullptr; }

Cobol::RecordVarying* CobolParser::parseRecordVarying() { return nullptr; }

Cobol::ConditionName* CobolParser::parseConditionName() { return nullptr; }

Cobol::RenamesRecord* CobolParser::parseRenamesRecord() { return nullptr; }
