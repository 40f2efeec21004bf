// The debug print of syntax-tree nodes: the SyntaxNode prefix, then
// ", name=value" for each text and scalar member from the base class down.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cobolmodule.h"

namespace {

// The line SyntaxNode itself writes for the node: position, address, name.
std::string prefixOf(const Cobol::CobolNode& node) {
  std::ostringstream out;
  node.SyntaxNode::print(out);
  return out.str();
}

std::string printed(const Cobol::CobolNode& node) {
  std::ostringstream out;
  node.print(out);
  return out.str();
}

// The members part of the line, after the SyntaxNode prefix.
std::string membersOf(const Cobol::CobolNode& node) {
  std::string prefix = prefixOf(node), line = printed(node);
  EXPECT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
  return line.substr(prefix.size());
}

using namespace std::string_literals;  // "\0"s keeps the NUL byte

}  // namespace

TEST(NodePrint, PrefixEndsInTheQualifiedClassName) {
  Cobol::ClassCondition condition;
  std::string prefix = prefixOf(condition);
  const std::string name = "Cobol::ClassCondition";
  ASSERT_GE(prefix.size(), name.size());
  EXPECT_EQ(prefix.substr(prefix.size() - name.size()), name);
}

TEST(NodePrint, ReturnsItsStreamAndEndsNoLine) {
  Cobol::Name name;
  name.setName("DISK1");
  std::ostringstream out;
  EXPECT_EQ(&name.print(out), &out);
  EXPECT_EQ(out.str().find('\n'), std::string::npos);
}

TEST(NodePrint, TextMembersPrintTheirCharactersOrNull) {
  Cobol::FunctionName name;  // a class of one text member
  EXPECT_EQ(membersOf(name), ", name=<null>");
  name.setName("PAY-CALC");
  EXPECT_EQ(membersOf(name), ", name=PAY-CALC");
  name.setName(nullptr);
  EXPECT_EQ(membersOf(name), ", name=<null>");
}

// X IS NOT NUMERIC: the flag prints as the byte 0x01, not as the digit 1,
// and the node members operand and ref do not appear.
TEST(NodePrint, ClassConditionPrintsFlagAsRawByteAndSkipsNodes) {
  Cobol::ClassCondition condition;
  EXPECT_EQ(membersOf(condition), ", negate=\0, classId=<null>"s);
  Cobol::DataIdentifier* operand = new Cobol::DataIdentifier;
  Cobol::DataClass* userClass = new Cobol::DataClass;
  condition.setOperand(operand);
  condition.ref = userClass;
  condition.negate = 1;
  condition.setClassId("NUMERIC");
  EXPECT_EQ(membersOf(condition), ", negate=\x01, classId=NUMERIC");
  condition.deleteOffspring();
  delete userClass;
}

TEST(NodePrint, EightBitCodesPrintAsTheirByte) {
  Cobol::ActualParameter parameter;
  parameter.setKind(3);
  EXPECT_EQ(membersOf(parameter), ", omitted=\0, kind=\x03, by3000Value=\0"s);

  Cobol::FileDescription fd;
  fd.setRecordingMode('F');
  fd.setIsSd(1);
  fd.setSize(80);
  EXPECT_EQ(membersOf(fd),
            ", isSd=\x01, global=\0, external=\0, formatCharacterData=\0, formatBitData=\0, "
            "formatNumericData=\0, recordingMode=F, size=80, externalName=<null>"s);
}

// Members of the bases come first, from CobolNode downwards; level 77
// prints as the byte 77, the letter M.
TEST(NodePrint, BaseMembersComeFirst) {
  Cobol::DataRecord record;
  record.setName("TOTAL");
  record.setLevel(77);
  record.setRedefines("OTHER");
  std::string members = membersOf(record);
  std::string inherited =
      ", name=TOTAL, cName=<null>, global=\0, external=\0, level=M, justified=\0, blankWhenZero=\0"s;
  EXPECT_EQ(members.substr(0, inherited.size()), inherited);
  EXPECT_NE(members.find(", synchronizedWhere=<null>, redefines=OTHER, externalName=<null>, selectWhen=<null>, "
                         "classIs=<null>"),
            std::string::npos)
      << members;

  Cobol::ForwardReportIdentifier report;
  report.setName("R1");
  EXPECT_EQ(membersOf(report), ", name=R1");
}

TEST(NodePrint, IntegersPrintInDecimalAndSignedWithItsSign) {
  Cobol::DataInfo info;
  info.setDigits(18);
  info.setDecimals(-3);
  info.setSize(4294967295u);
  info.setPictureProgram("P1");
  EXPECT_EQ(membersOf(info),
            ", decimalPoint=\0, hasOwnWs=\0, inSqlDeclare=\0, isBinary=\0, isPointer=\0, isReal=\0, isStruct=\0, "
            "isVariableSize=\0, usage=0, digits=18, maxDigits=0, decimals=-3, category=0, flags=0, "
            "size=4294967295, offset=0, pictureProgram=P1, pictureMask=0, occursCount=0, subscriptCount=0"s);
}

// The three departures from the general rule.
TEST(NodePrint, PictureAndEntryNameAreLeftOutAndReportCounterPrintsTwoNames) {
  Cobol::Picture picture;
  picture.setPicture("S9(5)V99");
  EXPECT_EQ(membersOf(picture), ", size=0, locale=<null>");

  Cobol::EntryStatement entry;
  entry.setName("ENTRY-1");
  entry.setSequence(7);
  EXPECT_EQ(membersOf(entry), ", sequence=7");

  Cobol::ReportCounter counter;
  counter.setName("PAGE-COUNTER");
  EXPECT_EQ(membersOf(counter), ", name=<null>, name=PAGE-COUNTER");
}

TEST(NodePrint, GoneToCountPrintsAsItsNumber) {
  Cobol::ProcedureParagraph paragraph;
  paragraph.goneToCount = 3;
  paragraph.setName("P1");
  EXPECT_EQ(membersOf(paragraph),
            ", performHead=\0, performTail=\0, canBeFunction=\0, emitted=\0, functionReturn=\0, goneToCount=3, "
            "name=P1, cName=<null>"s);
}
