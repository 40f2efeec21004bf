// Compile-only: the class numbers and accessors that the front end and the
// code generator name.  A misspelt or missing member, or a class whose
// number moved, fails the build here rather than in a later pass.
#include "cobolmodule.h"

namespace accessor_uses {

// Takes the argument by const reference, so it accepts a stored member, a temporary returned by a
// getter, or a type that cannot be copied. The body is empty and the parameter is unnamed, which
// avoids an unused-parameter warning. The check lies in the call itself: the argument has to name
// an accessible member and yield a value, so a misspelt member or a getter that returns void is an
// error at the calling line. T is deduced from whatever is passed, so nothing here pins a member's
// type; the literals given to the setters do that, in part.
template <class T>
void use(const T&) {}

// Class numbers that later passes compare against.
static_assert(Cobol::CobolNode::classNumber == 1);
// The condition must be a constant expression, so classNumber has to stay readable at compile
// time. Turning it into a value that is filled in at run time fails here even if the number is
// right. There is no message argument, so the diagnostic shows the bare condition, which already
// holds the class and the expected number. The compiler must accept static_assert without a
// message.
static_assert(Cobol::Name::classNumber == 2);
// If a class stopped declaring its own classNumber and a base class had one, the qualified name
// would still compile and yield the base's number. The comparison catches that: a class that fell
// back to CobolNode's number would give 1 here instead of 3.
static_assert(Cobol::Class::classNumber == 3);
// The expected numbers jump from 3 to 7. This list does not say who holds 4, 5 or 6, so a class
// that takes one of them needs an assertion of its own before a later move would be noticed.
static_assert(Cobol::BinaryOperation::classNumber == 7);
static_assert(Cobol::UnaryOperation::classNumber == 8);
// Binary and unary kinds are interleaved from 7 to 16: the binary operations have 7, 9, 14 and 15,
// the unary ones 8, 10 and 16, with the index expression and the two conditions at 11 to 13. A
// range test such as 7 to 10 therefore takes in both shapes, and code that wants one shape has to
// compare against the separate class numbers.
static_assert(Cobol::BinaryArithmeticOperation::classNumber == 9);
static_assert(Cobol::UnaryArithmeticOperation::classNumber == 10);
static_assert(Cobol::IndexExpression::classNumber == 11);
static_assert(Cobol::ClassCondition::classNumber == 12);
static_assert(Cobol::SignCondition::classNumber == 13);
static_assert(Cobol::BinaryRelationalOperation::classNumber == 14);
static_assert(Cobol::BinaryLogicalOperation::classNumber == 15);
static_assert(Cobol::UnaryLogicalOperation::classNumber == 16);
// From here to 28 the numbers run without a break. The expected values in this list rise strictly
// from top to bottom, which is what shows that the listed classes have distinct numbers. Keep a
// new entry in numeric order, or a repeated number becomes hard to see.
static_assert(Cobol::ExceptionName::classNumber == 17);
static_assert(Cobol::ProgramIdentifier::classNumber == 18);
static_assert(Cobol::SelectIdentifier::classNumber == 19);
static_assert(Cobol::FileIdentifier::classNumber == 20);
static_assert(Cobol::ReportIdentifier::classNumber == 21);
static_assert(Cobol::CdIdentifier::classNumber == 22);
static_assert(Cobol::ForwardReportIdentifier::classNumber == 23);
static_assert(Cobol::DeviceIdentifier::classNumber == 24);
static_assert(Cobol::FeatureIdentifier::classNumber == 25);
static_assert(Cobol::SwitchIdentifier::classNumber == 26);
static_assert(Cobol::ClassIdentifier::classNumber == 27);
static_assert(Cobol::ForwardClassIdentifier::classNumber == 28);
// 29 is passed over, so the two forward identifiers on either side of it, 28 and 30, are not
// neighbours. Testing for 28 plus 1 would not find this class.
static_assert(Cobol::ForwardInterfaceIdentifier::classNumber == 30);
static_assert(Cobol::ParameterIdentifier::classNumber == 31);
static_assert(Cobol::Result::classNumber == 32);
static_assert(Cobol::SubString::classNumber == 33);
// 34 is skipped here and 38 just below, before DataReference. AllSubscript at 35 and All at 70 are
// separate classes. Using one name for the other would still compile, because both exist, and the
// number is what would give the mistake away.
static_assert(Cobol::AllSubscript::classNumber == 35);
static_assert(Cobol::ExpressionSubscript::classNumber == 36);
static_assert(Cobol::Subscripts::classNumber == 37);
// An unbroken run from 39 to 64 starts here, which makes a shift easy to trace. If a renumbering
// put one more class ahead of this one, DataReference would become 40 and this line would fail
// together with those below it. The topmost failing line then marks the place where the shift
// began.
static_assert(Cobol::DataReference::classNumber == 39);
static_assert(Cobol::DataIdentifier::classNumber == 40);
static_assert(Cobol::ForwardDataIdentifier::classNumber == 41);
static_assert(Cobol::LinageCounter::classNumber == 42);
static_assert(Cobol::ReportCounter::classNumber == 43);
static_assert(Cobol::ScreenIdentifier::classNumber == 44);
static_assert(Cobol::ConditionNameIdentifier::classNumber == 45);
static_assert(Cobol::ConditionCodeIdentifier::classNumber == 46);
static_assert(Cobol::TallyIdentifier::classNumber == 47);
static_assert(Cobol::ReturnCodeIdentifier::classNumber == 48);
static_assert(Cobol::SwitchStatusIdentifier::classNumber == 49);
static_assert(Cobol::IndexIdentifier::classNumber == 50);
static_assert(Cobol::TypeIdentifier::classNumber == 51);
static_assert(Cobol::Literal::classNumber == 52);
static_assert(Cobol::AlphanumericLiteral::classNumber == 53);
static_assert(Cobol::HexadecimalLiteral::classNumber == 54);
static_assert(Cobol::BooleanLiteral::classNumber == 55);
static_assert(Cobol::HexBooleanLiteral::classNumber == 56);
static_assert(Cobol::NumericLiteral::classNumber == 57);
static_assert(Cobol::OctalLiteral::classNumber == 58);
static_assert(Cobol::NationalLiteral::classNumber == 59);
// The literal classes hold 52 to 59, and the figurative constants follow with 60 to 64 and then
// 66. A range test from 60 to 66 would also admit 65, to which this list assigns no class, so
// compare against the individual constants.
static_assert(Cobol::FigurativeConstant::classNumber == 60);
static_assert(Cobol::FigurativeZero::classNumber == 61);
static_assert(Cobol::FigurativeSpace::classNumber == 62);
static_assert(Cobol::FigurativeLowValue::classNumber == 63);
static_assert(Cobol::FigurativeHighValue::classNumber == 64);
static_assert(Cobol::FigurativeQuote::classNumber == 66);
// After 66 the numbers go to 69, so 67 and 68 are not pinned here. 73 and 77 are passed over in
// the same way a few lines down.
static_assert(Cobol::SymbolicLiteral::classNumber == 69);
static_assert(Cobol::All::classNumber == 70);
static_assert(Cobol::SpecialRegister::classNumber == 71);
static_assert(Cobol::LiteralRange::classNumber == 72);
static_assert(Cobol::FunctionCall::classNumber == 74);
static_assert(Cobol::CodeIdentifier::classNumber == 75);
static_assert(Cobol::ExternalName::classNumber == 76);
static_assert(Cobol::ProgramId::classNumber == 78);
// The step from 78 to 86 leaves seven numbers, 79 to 85, without an entry in this list.
static_assert(Cobol::ArithmeticOption::classNumber == 86);
static_assert(Cobol::CallConvention::classNumber == 87);
static_assert(Cobol::LocalizeOption::classNumber == 88);
static_assert(Cobol::Options::classNumber == 89);
static_assert(Cobol::IdentificationDivision::classNumber == 90);
static_assert(Cobol::SourceComputer::classNumber == 91);
static_assert(Cobol::CollatingSequence::classNumber == 92);
static_assert(Cobol::ObjectComputer::classNumber == 93);
// Single gaps come close together in this stretch: 94, 99, 105 and 107 have no entry. Take a new
// class's number from its definition and not by counting lines. MnemonicName, for instance, stands
// four lines below this one, but its number is five higher, 100 against 95.
static_assert(Cobol::SimpleAlphabetLiteral::classNumber == 95);
static_assert(Cobol::AlphabetLiteralRange::classNumber == 96);
static_assert(Cobol::AlphabetLiteralList::classNumber == 97);
static_assert(Cobol::Alphabet::classNumber == 98);
static_assert(Cobol::MnemonicName::classNumber == 100);
static_assert(Cobol::SwitchStatus::classNumber == 101);
static_assert(Cobol::SwitchName::classNumber == 102);
static_assert(Cobol::FeatureName::classNumber == 103);
static_assert(Cobol::DeviceName::classNumber == 104);
static_assert(Cobol::CurrencySign::classNumber == 106);
// From 108 to 140 there is no gap, so in this block the distance in lines equals the distance in
// numbers. BinaryUsage stands 32 lines further down and is expected at 108 plus 32, which is 140.
// A line dropped from the block shows up as a mismatch in that sum.
static_assert(Cobol::SymbolicCharacter::classNumber == 108);
static_assert(Cobol::Symbolic::classNumber == 109);
static_assert(Cobol::DataClass::classNumber == 110);
static_assert(Cobol::SpecialNames::classNumber == 111);
static_assert(Cobol::ClassSpecifier::classNumber == 112);
static_assert(Cobol::InterfaceSpecifier::classNumber == 113);
static_assert(Cobol::FunctionSpecifier::classNumber == 114);
static_assert(Cobol::ExternalFunctionSpecifier::classNumber == 115);
// FunctionName at 116 sits between the external and the intrinsic function specifier, so the range
// from 112 to 119 does not consist of specifier classes alone.
static_assert(Cobol::FunctionName::classNumber == 116);
static_assert(Cobol::IntrinsicFunctionSpecifier::classNumber == 117);
static_assert(Cobol::ProgramSpecifier::classNumber == 118);
static_assert(Cobol::PropertySpecifier::classNumber == 119);
static_assert(Cobol::Repository::classNumber == 120);
static_assert(Cobol::ConfigurationSection::classNumber == 121);
static_assert(Cobol::FileKey::classNumber == 122);
static_assert(Cobol::SelectAssignTo::classNumber == 123);
static_assert(Cobol::SelectLock::classNumber == 124);
static_assert(Cobol::Sharing::classNumber == 125);
static_assert(Cobol::Select::classNumber == 126);
static_assert(Cobol::FileControl::classNumber == 127);
static_assert(Cobol::SameArea::classNumber == 128);
static_assert(Cobol::IOControl::classNumber == 129);
static_assert(Cobol::InputOutputSection::classNumber == 130);
static_assert(Cobol::EnvironmentDivision::classNumber == 131);
static_assert(Cobol::DataDescription::classNumber == 132);
static_assert(Cobol::ConditionName::classNumber == 133);
static_assert(Cobol::Sign::classNumber == 134);
static_assert(Cobol::OccursKey::classNumber == 135);
static_assert(Cobol::Index::classNumber == 136);
static_assert(Cobol::Occurs::classNumber == 137);
static_assert(Cobol::ConstantRecord::classNumber == 138);
static_assert(Cobol::Usage::classNumber == 139);
static_assert(Cobol::BinaryUsage::classNumber == 140);
// The numbers step from 140 to 144, and 141 to 143 are not pinned here. From 144 the list runs
// unbroken to 191.
static_assert(Cobol::SimpleValue::classNumber == 144);
static_assert(Cobol::Picture::classNumber == 145);
static_assert(Cobol::RecordVarying::classNumber == 146);
// The Cobol qualifier is needed on plain words such as Error, Index, Page and Select. There is no
// using-directive, and a lookup that starts in accessor_uses would not reach these classes without
// it.
static_assert(Cobol::Error::classNumber == 147);
static_assert(Cobol::Allow::classNumber == 148);
static_assert(Cobol::DataInfo::classNumber == 149);
static_assert(Cobol::RenamesRecord::classNumber == 150);
static_assert(Cobol::DataLevel::classNumber == 151);
static_assert(Cobol::DataRecord::classNumber == 152);
static_assert(Cobol::BlockContains::classNumber == 153);
static_assert(Cobol::Record::classNumber == 154);
static_assert(Cobol::RecordContains::classNumber == 155);
static_assert(Cobol::RecordIsVarying::classNumber == 156);
static_assert(Cobol::Linage::classNumber == 157);
static_assert(Cobol::CodeSet::classNumber == 158);
static_assert(Cobol::FileDescription::classNumber == 159);
static_assert(Cobol::FileSection::classNumber == 160);
static_assert(Cobol::DataSection::classNumber == 161);
static_assert(Cobol::WorkingStorageSection::classNumber == 162);
static_assert(Cobol::LocalStorageSection::classNumber == 163);
static_assert(Cobol::LinkageSection::classNumber == 164);
static_assert(Cobol::ReportColumn::classNumber == 165);
static_assert(Cobol::ReportLine::classNumber == 166);
static_assert(Cobol::NextGroup::classNumber == 167);
static_assert(Cobol::ReportGroupType::classNumber == 168);
static_assert(Cobol::Sum::classNumber == 169);
static_assert(Cobol::Source::classNumber == 170);
static_assert(Cobol::ReportGroup::classNumber == 171);
static_assert(Cobol::Control::classNumber == 172);
static_assert(Cobol::Page::classNumber == 173);
static_assert(Cobol::ReportDescription::classNumber == 174);
static_assert(Cobol::ReportSection::classNumber == 175);
static_assert(Cobol::CommunicationEntry::classNumber == 176);
static_assert(Cobol::CommunicationDestinationTable::classNumber == 177);
static_assert(Cobol::Cd::classNumber == 178);
static_assert(Cobol::CommunicationSection::classNumber == 179);
static_assert(Cobol::ScreenPosition::classNumber == 180);
static_assert(Cobol::ScreenAttributes::classNumber == 181);
static_assert(Cobol::ScreenDescription::classNumber == 182);
static_assert(Cobol::ScreenSection::classNumber == 183);
static_assert(Cobol::DataDivision::classNumber == 184);
static_assert(Cobol::FormalParameter::classNumber == 185);
static_assert(Cobol::ActualParameter::classNumber == 186);
static_assert(Cobol::CodeRange::classNumber == 187);
// ProcedureStatement is pinned by its number alone; none of the functions below takes a pointer to
// it. OnOverflow, AtEnd, AtEop and InvalidKey are treated the same way, so a renamed accessor in
// one of these five classes is not noticed here, while a changed number is.
static_assert(Cobol::ProcedureStatement::classNumber == 188);
static_assert(Cobol::ImperativeStatement::classNumber == 189);
static_assert(Cobol::UnimplementedVerb::classNumber == 190);
static_assert(Cobol::ExceptionHandler::classNumber == 191);
// 192 to 194 are passed over between ExceptionHandler and OnOverflow. Further down, 201 and 203
// are skipped as well, so AtLineColumn stands alone at 202.
static_assert(Cobol::OnOverflow::classNumber == 195);
static_assert(Cobol::OnSizeError::classNumber == 196);
static_assert(Cobol::Retry::classNumber == 197);
static_assert(Cobol::AtEnd::classNumber == 198);
static_assert(Cobol::AtEop::classNumber == 199);
static_assert(Cobol::InvalidKey::classNumber == 200);
static_assert(Cobol::AtLineColumn::classNumber == 202);
static_assert(Cobol::LastException::classNumber == 204);
static_assert(Cobol::NamedException::classNumber == 205);
static_assert(Cobol::ObjectException::classNumber == 206);
static_assert(Cobol::Advancing::classNumber == 207);
// A general statement class comes first and its specific forms follow: 208 here, then 209 to 213.
// The same holds for ADD with 214 and 215 to 217, and for DISPLAY with 229 and 230 to 233. An
// equality test against 208 does not match AcceptScreen, whose number is 211, so a switch on class
// numbers needs a case for the specific form.
static_assert(Cobol::AcceptStatement::classNumber == 208);
static_assert(Cobol::AcceptHardware::classNumber == 209);
static_assert(Cobol::AcceptChronological::classNumber == 210);
static_assert(Cobol::AcceptScreen::classNumber == 211);
static_assert(Cobol::AcceptCrt::classNumber == 212);
static_assert(Cobol::AcceptCd::classNumber == 213);
static_assert(Cobol::AddStatement::classNumber == 214);
static_assert(Cobol::SimpleAdd::classNumber == 215);
static_assert(Cobol::AddGiving::classNumber == 216);
static_assert(Cobol::AddCorresponding::classNumber == 217);
static_assert(Cobol::AllocateStatement::classNumber == 218);
static_assert(Cobol::AlterProcedure::classNumber == 219);
static_assert(Cobol::AlterStatement::classNumber == 220);
static_assert(Cobol::CallStatement::classNumber == 221);
static_assert(Cobol::CancelStatement::classNumber == 222);
static_assert(Cobol::CloseFile::classNumber == 223);
static_assert(Cobol::CloseStatement::classNumber == 224);
static_assert(Cobol::ComputeStatement::classNumber == 225);
static_assert(Cobol::ContinueStatement::classNumber == 226);
static_assert(Cobol::DeleteStatement::classNumber == 227);
static_assert(Cobol::DisableStatement::classNumber == 228);
static_assert(Cobol::DisplayStatement::classNumber == 229);
static_assert(Cobol::DisplayData::classNumber == 230);
static_assert(Cobol::DisplayChronological::classNumber == 231);
static_assert(Cobol::DisplayScreen::classNumber == 232);
static_assert(Cobol::DisplayCrt::classNumber == 233);
static_assert(Cobol::DivideStatement::classNumber == 234);
static_assert(Cobol::SimpleDivide::classNumber == 235);
static_assert(Cobol::DivideGiving::classNumber == 236);
// 237 and 239 have no entry, which leaves EnableStatement alone at 238 between the DIVIDE forms
// and the EVALUATE objects.
static_assert(Cobol::EnableStatement::classNumber == 238);
static_assert(Cobol::EvaluateObjectAny::classNumber == 240);
static_assert(Cobol::EvaluateObjectExpression::classNumber == 241);
static_assert(Cobol::EvaluateObjectRange::classNumber == 242);
static_assert(Cobol::EvaluateObjectPartialExpression::classNumber == 243);
// In several statement families the parts are numbered ahead of the statement they belong to.
// EvaluateWhen at 244 precedes EvaluateStatement at 245, OpenFile and OpenStatementPart precede
// OpenStatement, and the two UNSTRING parts at 331 and 332 precede UnstringStatement at 333. This
// is the reverse of the ACCEPT and ADD families, where the general class has the lowest number.
static_assert(Cobol::EvaluateWhen::classNumber == 244);
static_assert(Cobol::EvaluateStatement::classNumber == 245);
static_assert(Cobol::ExamineStatement::classNumber == 246);
static_assert(Cobol::ExitStatement::classNumber == 247);
static_assert(Cobol::ExitParagraphStatement::classNumber == 248);
static_assert(Cobol::ExitSectionStatement::classNumber == 249);
static_assert(Cobol::ExitProgramStatement::classNumber == 250);
static_assert(Cobol::ExitMethodStatement::classNumber == 251);
static_assert(Cobol::ExitFunctionStatement::classNumber == 252);
static_assert(Cobol::ExitPerformStatement::classNumber == 253);
static_assert(Cobol::FreeStatement::classNumber == 254);
static_assert(Cobol::GenerateStatement::classNumber == 255);
// GoStatement, GoToStatement, GoToDependingStatement and GobackStatement are four real classes
// with near-identical spellings and the consecutive numbers 256 to 259. A slip between them still
// compiles, so the number is what catches it.
static_assert(Cobol::GoStatement::classNumber == 256);
static_assert(Cobol::GoToStatement::classNumber == 257);
static_assert(Cobol::GoToDependingStatement::classNumber == 258);
static_assert(Cobol::GobackStatement::classNumber == 259);
static_assert(Cobol::IfStatement::classNumber == 260);
static_assert(Cobol::InitializeReplacing::classNumber == 261);
static_assert(Cobol::InitializeToValue::classNumber == 262);
static_assert(Cobol::InitializeStatement::classNumber == 263);
static_assert(Cobol::InitiateStatement::classNumber == 264);
static_assert(Cobol::InspectTallyingFor::classNumber == 265);
static_assert(Cobol::InspectTallyingForCharacters::classNumber == 266);
static_assert(Cobol::InspectTallyingForData::classNumber == 267);
static_assert(Cobol::InspectTallying::classNumber == 268);
static_assert(Cobol::InspectReplacing::classNumber == 269);
static_assert(Cobol::InspectReplacingCharacters::classNumber == 270);
static_assert(Cobol::InspectReplacingItem::classNumber == 271);
static_assert(Cobol::InspectConverting::classNumber == 272);
static_assert(Cobol::InspectStatement::classNumber == 273);
static_assert(Cobol::InvokeStatement::classNumber == 274);
static_assert(Cobol::SortKey::classNumber == 275);
static_assert(Cobol::MergeStatement::classNumber == 276);
// 277 is passed over between MergeStatement and SimpleMove.
static_assert(Cobol::SimpleMove::classNumber == 278);
static_assert(Cobol::MoveCorresponding::classNumber == 279);
static_assert(Cobol::MultiplyStatement::classNumber == 280);
static_assert(Cobol::SimpleMultiply::classNumber == 281);
static_assert(Cobol::MultiplyGiving::classNumber == 282);
static_assert(Cobol::NextSentenceStatement::classNumber == 283);
static_assert(Cobol::OpenFile::classNumber == 284);
static_assert(Cobol::OpenStatementPart::classNumber == 285);
static_assert(Cobol::OpenStatement::classNumber == 286);
static_assert(Cobol::Varying::classNumber == 287);
static_assert(Cobol::PerformStatement::classNumber == 288);
static_assert(Cobol::PurgeStatement::classNumber == 289);
static_assert(Cobol::RaiseStatement::classNumber == 290);
// The numbers jump from 290 to 294 here, so 291 to 293 are not pinned. 304 and 315 are single gaps
// further down.
static_assert(Cobol::ReadStatement::classNumber == 294);
static_assert(Cobol::ReceiveStatement::classNumber == 295);
static_assert(Cobol::ReleaseStatement::classNumber == 296);
static_assert(Cobol::ResumeStatement::classNumber == 297);
static_assert(Cobol::ReturnStatement::classNumber == 298);
static_assert(Cobol::RewriteStatement::classNumber == 299);
static_assert(Cobol::SearchWhen::classNumber == 300);
static_assert(Cobol::SearchStatement::classNumber == 301);
static_assert(Cobol::SimpleSearch::classNumber == 302);
static_assert(Cobol::SearchAll::classNumber == 303);
static_assert(Cobol::SetAssign::classNumber == 305);
static_assert(Cobol::SetMnemonicPart::classNumber == 306);
static_assert(Cobol::SetMnemonic::classNumber == 307);
static_assert(Cobol::SetCondition::classNumber == 308);
static_assert(Cobol::SetOccurs::classNumber == 309);
// ScreenAttribute, singular, is 310; ScreenAttributes, plural, is 181. They have different members
// as well: the singular class is checked for a name and a number, the plural one for a long set of
// screen flags and nodes.
static_assert(Cobol::ScreenAttribute::classNumber == 310);
static_assert(Cobol::SendStatement::classNumber == 311);
static_assert(Cobol::SetScreenAttribute::classNumber == 312);
static_assert(Cobol::SetCollating::classNumber == 313);
static_assert(Cobol::SetAddressOf::classNumber == 314);
static_assert(Cobol::SetSavedException::classNumber == 316);
static_assert(Cobol::SortStatement::classNumber == 317);
static_assert(Cobol::SortFile::classNumber == 318);
static_assert(Cobol::SortTable::classNumber == 319);
static_assert(Cobol::StartStatement::classNumber == 320);
static_assert(Cobol::StopStatement::classNumber == 321);
static_assert(Cobol::StringStatementSrc::classNumber == 322);
static_assert(Cobol::StringStatement::classNumber == 323);
static_assert(Cobol::SubtractStatement::classNumber == 324);
static_assert(Cobol::SimpleSubtract::classNumber == 325);
static_assert(Cobol::SubtractGiving::classNumber == 326);
static_assert(Cobol::SubtractCorresponding::classNumber == 327);
static_assert(Cobol::SuppressStatement::classNumber == 328);
static_assert(Cobol::TerminateStatement::classNumber == 329);
static_assert(Cobol::UnlockStatement::classNumber == 330);
static_assert(Cobol::UnstringStatementDelimiter::classNumber == 331);
static_assert(Cobol::UnstringStatementInto::classNumber == 332);
static_assert(Cobol::UnstringStatement::classNumber == 333);
static_assert(Cobol::UseStatement::classNumber == 334);
static_assert(Cobol::UseFileException::classNumber == 335);
static_assert(Cobol::UseReporting::classNumber == 336);
static_assert(Cobol::UseException::classNumber == 337);
static_assert(Cobol::UseDebugging::classNumber == 338);
static_assert(Cobol::ValidateStatement::classNumber == 339);
static_assert(Cobol::WriteStatement::classNumber == 340);
static_assert(Cobol::EntryStatement::classNumber == 341);
// ProcedureExecSqlStatement at 342 and ExecSqlStatement at 373 are two classes. The first is
// numbered among the procedure statements, the second among the SQL classes, and the first has a
// member called execSqlStatement.
static_assert(Cobol::ProcedureExecSqlStatement::classNumber == 342);
static_assert(Cobol::ProcedureSentence::classNumber == 343);
static_assert(Cobol::Procedure::classNumber == 344);
static_assert(Cobol::ProcedureParagraph::classNumber == 345);
static_assert(Cobol::ProcedureSection::classNumber == 346);
static_assert(Cobol::Declaratives::classNumber == 347);
static_assert(Cobol::ProcedureDivision::classNumber == 348);
static_assert(Cobol::CompilationUnit::classNumber == 349);
static_assert(Cobol::ProgramDefinition::classNumber == 350);
static_assert(Cobol::ProgramProtoType::classNumber == 351);
// 352 to 355 have no entry between ProgramProtoType and CompilationGroup.
static_assert(Cobol::CompilationGroup::classNumber == 356);
static_assert(Cobol::TextWord::classNumber == 357);
static_assert(Cobol::Replacing::classNumber == 358);
static_assert(Cobol::ReplacingPseudoText::classNumber == 359);
static_assert(Cobol::PartialReplacing::classNumber == 360);
static_assert(Cobol::CopyReplace::classNumber == 361);
static_assert(Cobol::Copy::classNumber == 362);
static_assert(Cobol::Replace::classNumber == 363);
// The SQL classes start at 366 after a step over 364 and 365, and then run unbroken to the end of
// the list.
static_assert(Cobol::SqlHostVariable::classNumber == 366);
static_assert(Cobol::SqlSimpleToken::classNumber == 367);
static_assert(Cobol::SqlId::classNumber == 368);
static_assert(Cobol::SqlOperator::classNumber == 369);
static_assert(Cobol::SqlStringLiteral::classNumber == 370);
static_assert(Cobol::SqlHexLiteral::classNumber == 371);
static_assert(Cobol::SqlNumericLiteral::classNumber == 372);
static_assert(Cobol::ExecSqlStatement::classNumber == 373);
static_assert(Cobol::SqlConnectStatement::classNumber == 374);
static_assert(Cobol::SqlWheneverStatement::classNumber == 375);
static_assert(Cobol::SqlWheneverContinue::classNumber == 376);
// 377 is the highest number asserted. No line checks an upper bound, so a class added with 378
// would leave this list building unchanged until it gets an assertion of its own.
static_assert(Cobol::SqlWheneverGoto::classNumber == 377);

// Every accessor form of each member named, in the form its kind has.
// The functions are never called.

void useCobolNode(Cobol::CobolNode* n) {
  // Calls getClassNumber through an object, whereas the assertions above read the classNumber
  // constant through the class name. Both spellings are checked for existence, but nothing here
  // compares the value of one with the other.
  use(n->getClassNumber());
}

void useName(Cobol::Name* n) {
  // The pattern for a single-valued member: read the field, call its getter, call its setter. The
  // setter stands outside use because one that returns void could not be passed as an argument.
  // The empty string stands for a text member. It suits a std::string or const char* parameter and
  // is refused by an integer one, though a bool parameter would take it, since a pointer converts
  // to bool.
  use(n->name); use(n->getName()); n->setName("");
}

// An ordinary function, not a template, like the others below. The compiler therefore checks its
// whole body although no one calls it. If it were a template over the node type, the member
// lookups would wait for an instantiation that does not happen, and a missing accessor would pass
// unnoticed.
void useClass(Cobol::Class* n) {
  use(n->getClassNumber());
}

void useBinaryOperation(Cobol::BinaryOperation* n) {
  // nullptr stands for a member that points to another node. An integer or bool parameter does not
  // accept it in a call, so a member that changed from a node to a number would fail on this line.
  // That makes nullptr stricter than the 0 used for numeric members.
  use(n->left); use(n->getLeft()); n->setLeft(nullptr);
  use(n->op); use(n->getOp()); n->setOp("");
  use(n->right); use(n->getRight()); n->setRight(nullptr);
}

void useUnaryOperation(Cobol::UnaryOperation* n) {
  use(n->op); use(n->getOp()); n->setOp("");
  use(n->operand); use(n->getOperand()); n->setOperand(nullptr);
}

// Repeats the three members already checked on BinaryOperation, this time through the more
// specific type. Lookup begins at the declared type of n, so a member redeclared in this class
// with another kind would be caught here and not in the function for BinaryOperation. It makes no
// difference to the check whether the members are inherited.
void useBinaryArithmeticOperation(Cobol::BinaryArithmeticOperation* n) {
  use(n->left); use(n->getLeft()); n->setLeft(nullptr);
  use(n->op); use(n->getOp()); n->setOp("");
  use(n->right); use(n->getRight()); n->setRight(nullptr);
}

void useUnaryArithmeticOperation(Cobol::UnaryArithmeticOperation* n) {
  // Even this one call needs the full class definition, because a member cannot be called through
  // a pointer to a class that is merely forward-declared. For a class with no other member
  // checked, that is what this line adds to the assertion on its number.
  use(n->getClassNumber());
}

void useIndexExpression(Cobol::IndexExpression* n) {
  use(n->index); use(n->getIndex()); n->setIndex(nullptr);
  use(n->literal); use(n->getLiteral()); n->setLiteral(nullptr);
  use(n->op); use(n->getOp()); n->setOp("");
}

void useClassCondition(Cobol::ClassCondition* n) {
  use(n->classId); use(n->getClassId()); n->setClassId("");
  // 0 stands for a number or a flag. It fits int and bool alike, so the check does not tell the
  // two apart. As a literal zero it also converts to a null pointer, so a member changed from a
  // number to a node pointer would still get past the setter call here.
  use(n->negate); use(n->getNegate()); n->setNegate(0);
  use(n->operand); use(n->getOperand()); n->setOperand(nullptr);
  // ref is checked on ClassCondition and not on SignCondition, while classId, negate and operand
  // are checked on both. Code that handles the two conditions in one branch should keep to the
  // three shared members.
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useSignCondition(Cobol::SignCondition* n) {
  use(n->classId); use(n->getClassId()); n->setClassId("");
  use(n->negate); use(n->getNegate()); n->setNegate(0);
  use(n->operand); use(n->getOperand()); n->setOperand(nullptr);
}

void useBinaryRelationalOperation(Cobol::BinaryRelationalOperation* n) {
  use(n->getClassNumber());
}

void useBinaryLogicalOperation(Cobol::BinaryLogicalOperation* n) {
  use(n->getClassNumber());
}

void useUnaryLogicalOperation(Cobol::UnaryLogicalOperation* n) {
  use(n->getClassNumber());
}

void useExceptionName(Cobol::ExceptionName* n) {
  use(n->name); use(n->getName()); n->setName("");
}

// An identifier keeps its text in name and a node pointer in ref, and the two have separate
// setters. Code that creates one from a name should not assume that ref was filled in by the same
// step.
void useProgramIdentifier(Cobol::ProgramIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useSelectIdentifier(Cobol::SelectIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useFileIdentifier(Cobol::FileIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  // nullptr says nothing about which class ref points to. If the pointer were retargeted to
  // another node class, this line would still compile, and the error would surface where the
  // result of getRef is used.
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useReportIdentifier(Cobol::ReportIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useCdIdentifier(Cobol::CdIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

// No ref is checked here, nor for the forward class, forward interface and parameter identifiers.
// ForwardDataIdentifier is the exception among the forward kinds, with both a name and a ref.
void useForwardReportIdentifier(Cobol::ForwardReportIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useDeviceIdentifier(Cobol::DeviceIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useFeatureIdentifier(Cobol::FeatureIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useSwitchIdentifier(Cobol::SwitchIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useClassIdentifier(Cobol::ClassIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useForwardClassIdentifier(Cobol::ForwardClassIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useForwardInterfaceIdentifier(Cobol::ForwardInterfaceIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useParameterIdentifier(Cobol::ParameterIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useResult(Cobol::Result* n) {
  use(n->id); use(n->getId()); n->setId(nullptr);
  use(n->rounded); use(n->getRounded()); n->setRounded(0);
}

// Both bounds are set with nullptr and so are nodes, not integers. A reader has to evaluate or
// inspect a node to get a position or a length, and has to allow for a null pointer, which the
// type permits.
void useSubString(Cobol::SubString* n) {
  use(n->length); use(n->getLength()); n->setLength(nullptr);
  use(n->start); use(n->getStart()); n->setStart(nullptr);
}

void useAllSubscript(Cobol::AllSubscript* n) {
  use(n->getClassNumber());
}

void useExpressionSubscript(Cobol::ExpressionSubscript* n) {
  use(n->expr); use(n->getExpr()); n->setExpr(nullptr);
}

void useSubscripts(Cobol::Subscripts* n) {
  // The pattern for a list member has five forms: the field, the getter without arguments, the
  // getter with Count appended, the getter with an index, and an add function for one element. The
  // two getters share a name and differ in their parameters, so losing either overload breaks its
  // own call. Index 0 names an element only if the list is not empty; code that runs should
  // compare the index with getSubscriptsCount first.
  use(n->subscripts); use(n->getSubscripts()); use(n->getSubscriptsCount()); use(n->getSubscripts(0)); n->addSubscripts(nullptr);
}

void useDataReference(Cobol::DataReference* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useDataIdentifier(Cobol::DataIdentifier* n) {
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
  // subscripts is a single node here, with a setter, although the class Subscripts has a list
  // member of the same name. The identifier thus has one pointer, and the counting and indexing
  // forms belong to the Subscripts class.
  use(n->subscripts); use(n->getSubscripts()); n->setSubscripts(nullptr);
  use(n->substring); use(n->getSubstring()); n->setSubstring(nullptr);
}

void useForwardDataIdentifier(Cobol::ForwardDataIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->qualifier); use(n->getQualifier()); n->setQualifier(nullptr);
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useLinageCounter(Cobol::LinageCounter* n) {
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->name); use(n->getName()); n->setName("");
}

// Built like LinageCounter, but the member for the owner is called report here and file there. A
// helper written for both classes cannot use one accessor name for it.
void useReportCounter(Cobol::ReportCounter* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->report); use(n->getReport()); n->setReport(nullptr);
}

void useScreenIdentifier(Cobol::ScreenIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

// Subscripts can be attached to this identifier. The similarly named ConditionCodeIdentifier is
// checked for a name and a ref without them.
void useConditionNameIdentifier(Cobol::ConditionNameIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
  use(n->subscripts); use(n->getSubscripts()); n->setSubscripts(nullptr);
}

void useConditionCodeIdentifier(Cobol::ConditionCodeIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useTallyIdentifier(Cobol::TallyIdentifier* n) {
  use(n->getClassNumber());
}

void useReturnCodeIdentifier(Cobol::ReturnCodeIdentifier* n) {
  use(n->getClassNumber());
}

void useSwitchStatusIdentifier(Cobol::SwitchStatusIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useIndexIdentifier(Cobol::IndexIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useTypeIdentifier(Cobol::TypeIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

// The text of a literal is kept in a member called name, and the typed literal classes down to
// NationalLiteral use the same member.
void useLiteral(Cobol::Literal* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useAlphanumericLiteral(Cobol::AlphanumericLiteral* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useHexadecimalLiteral(Cobol::HexadecimalLiteral* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useBooleanLiteral(Cobol::BooleanLiteral* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useHexBooleanLiteral(Cobol::HexBooleanLiteral* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useNumericLiteral(Cobol::NumericLiteral* n) {
  // The value of a numeric literal is held as text. Code that needs a number has to convert it and
  // decide what to do with a sign, a decimal point or more digits than its own type can hold.
  use(n->name); use(n->getName()); n->setName("");
}

void useOctalLiteral(Cobol::OctalLiteral* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useNationalLiteral(Cobol::NationalLiteral* n) {
  use(n->name); use(n->getName()); n->setName("");
}

// No data member is checked on the figurative constants. What tells zero from space, low value,
// high value or quote is the class, so code that handles them has to go by class number, 61 for
// zero and 62 for space, for example.
void useFigurativeConstant(Cobol::FigurativeConstant* n) {
  use(n->getClassNumber());
}

void useFigurativeZero(Cobol::FigurativeZero* n) {
  use(n->getClassNumber());
}

void useFigurativeSpace(Cobol::FigurativeSpace* n) {
  use(n->getClassNumber());
}

void useFigurativeLowValue(Cobol::FigurativeLowValue* n) {
  use(n->getClassNumber());
}

void useFigurativeHighValue(Cobol::FigurativeHighValue* n) {
  use(n->getClassNumber());
}

void useFigurativeQuote(Cobol::FigurativeQuote* n) {
  use(n->getClassNumber());
}

void useSymbolicLiteral(Cobol::SymbolicLiteral* n) {
  use(n->getClassNumber());
}

void useAll(Cobol::All* n) {
  // literal is a node, not text. Getting the characters therefore takes a second step through that
  // node's own accessors.
  use(n->literal); use(n->getLiteral()); n->setLiteral(nullptr);
}

void useSpecialRegister(Cobol::SpecialRegister* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useLiteralRange(Cobol::LiteralRange* n) {
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->to); use(n->getTo()); n->setTo(nullptr);
}

// All four kinds of member meet in this one function, which makes it a handy model for a new
// class: name is text, parameters is a list, substring is a node and sequence is a number.
void useFunctionCall(Cobol::FunctionCall* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->parameters); use(n->getParameters()); use(n->getParametersCount()); use(n->getParameters(0)); n->addParameters(nullptr);
  use(n->substring); use(n->getSubstring()); n->setSubstring(nullptr);
  use(n->sequence); use(n->getSequence()); n->setSequence(0);
}

void useCodeIdentifier(Cobol::CodeIdentifier* n) {
  use(n->name); use(n->getName()); n->setName("");
  // qualifier is text in CodeIdentifier but a node in ForwardDataIdentifier, as the arguments to
  // setQualifier show. The shared name does not make the two interchangeable.
  use(n->qualifier); use(n->getQualifier()); n->setQualifier("");
  use(n->ref); use(n->getRef()); n->setRef(nullptr);
}

void useExternalName(Cobol::ExternalName* n) {
  use(n->as); use(n->getAs()); n->setAs("");
  use(n->name); use(n->getName()); n->setName("");
}

void useProgramId(Cobol::ProgramId* n) {
  use(n->common); use(n->getCommon()); n->setCommon(0);
  use(n->initial); use(n->getInitial()); n->setInitial(0);
  // List accessors keep the spelling of the member unchanged, plural included. One element is read
  // with getNames(0) and added with addNames; a singular getName or addName is not part of the
  // pattern.
  use(n->names); use(n->getNames()); use(n->getNamesCount()); use(n->getNames(0)); n->addNames(nullptr);
  use(n->prototype); use(n->getPrototype()); n->setPrototype(0);
  use(n->recursive); use(n->getRecursive()); n->setRecursive(0);
}

void useArithmeticOption(Cobol::ArithmeticOption* n) {
  use(n->kind); use(n->getKind()); n->setKind("");
}

void useCallConvention(Cobol::CallConvention* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useLocalizeOption(Cobol::LocalizeOption* n) {
  use(n->lcCollate); use(n->getLcCollate()); n->setLcCollate(0);
  use(n->lcCtype); use(n->getLcCtype()); n->setLcCtype(0);
  use(n->lcCurrency); use(n->getLcCurrency()); n->setLcCurrency(0);
}

void useOptions(Cobol::Options* n) {
  use(n->arithmetic); use(n->getArithmetic()); n->setArithmetic(nullptr);
  use(n->callConvention); use(n->getCallConvention()); n->setCallConvention(nullptr);
  use(n->localize); use(n->getLocalize()); n->setLocalize(nullptr);
}

void useIdentificationDivision(Cobol::IdentificationDivision* n) {
  use(n->id); use(n->getId()); n->setId(nullptr);
  use(n->options); use(n->getOptions()); n->setOptions(nullptr);
}

void useSourceComputer(Cobol::SourceComputer* n) {
  use(n->debuggingMode); use(n->getDebuggingMode()); n->setDebuggingMode(0);
  use(n->name); use(n->getName()); n->setName("");
}

void useCollatingSequence(Cobol::CollatingSequence* n) {
  use(n->alphanumericAlphabet); use(n->getAlphanumericAlphabet()); n->setAlphanumericAlphabet("");
  use(n->nationalAlphabet); use(n->getNationalAlphabet()); n->setNationalAlphabet("");
}

void useObjectComputer(Cobol::ObjectComputer* n) {
  // collatingSequence is a node, while the CollatingSequence class keeps its two alphabets as
  // text. Getting from the computer entry to an alphabet name therefore takes two steps, with a
  // possible null pointer after the first.
  use(n->collatingSequence); use(n->getCollatingSequence()); n->setCollatingSequence(nullptr);
  use(n->name); use(n->getName()); n->setName("");
}

void useSimpleAlphabetLiteral(Cobol::SimpleAlphabetLiteral* n) {
  use(n->literal); use(n->getLiteral()); n->setLiteral(nullptr);
}

void useAlphabetLiteralRange(Cobol::AlphabetLiteralRange* n) {
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->to); use(n->getTo()); n->setTo(nullptr);
}

void useAlphabetLiteralList(Cobol::AlphabetLiteralList* n) {
  use(n->literals); use(n->getLiterals()); use(n->getLiteralsCount()); use(n->getLiterals(0)); n->addLiterals(nullptr);
}

void useAlphabet(Cobol::Alphabet* n) {
  use(n->alphabetName); use(n->getAlphabetName()); n->setAlphabetName("");
  use(n->characterCodeSet); use(n->getCharacterCodeSet()); n->setCharacterCodeSet("");
  // forNational is a number here. Symbolic and DataClass have a text member, forWhat, in the
  // comparable place, so the test that works on an Alphabet does not carry over to those two.
  use(n->forNational); use(n->getForNational()); n->setForNational(0);
  use(n->literals); use(n->getLiterals()); use(n->getLiteralsCount()); use(n->getLiterals(0)); n->addLiterals(nullptr);
}

void useMnemonicName(Cobol::MnemonicName* n) {
  use(n->mnemonicName); use(n->getMnemonicName()); n->setMnemonicName("");
  use(n->name); use(n->getName()); n->setName("");
}

void useSwitchStatus(Cobol::SwitchStatus* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useSwitchName(Cobol::SwitchName* n) {
  use(n->mnemonicName); use(n->getMnemonicName()); n->setMnemonicName("");
  use(n->name); use(n->getName()); n->setName("");
  // The two statuses are separate node pointers, and the setters are independent. A switch may be
  // given one status, both or neither without the types objecting.
  use(n->offStatus); use(n->getOffStatus()); n->setOffStatus(nullptr);
  use(n->onStatus); use(n->getOnStatus()); n->setOnStatus(nullptr);
}

void useFeatureName(Cobol::FeatureName* n) {
  use(n->getClassNumber());
}

void useDeviceName(Cobol::DeviceName* n) {
  use(n->getClassNumber());
}

void useCurrencySign(Cobol::CurrencySign* n) {
  use(n->currency); use(n->getCurrency()); n->setCurrency("");
  use(n->pictureSymbol); use(n->getPictureSymbol()); n->setPictureSymbol("");
}

void useSymbolicCharacter(Cobol::SymbolicCharacter* n) {
  use(n->name); use(n->getName()); n->setName("");
  // value is a number for a symbolic character. In SimpleValue, ConstantRecord, DataLevel and
  // ActualParameter a member of the same name is a node, so code moved between these classes needs
  // more than a change of type name.
  use(n->value); use(n->getValue()); n->setValue(0);
}

void useSymbolic(Cobol::Symbolic* n) {
  use(n->alphabetName); use(n->getAlphabetName()); n->setAlphabetName("");
  use(n->characters); use(n->getCharacters()); use(n->getCharactersCount()); use(n->getCharacters(0)); n->addCharacters(nullptr);
  use(n->forWhat); use(n->getForWhat()); n->setForWhat("");
}

void useDataClass(Cobol::DataClass* n) {
  use(n->alphabetName); use(n->getAlphabetName()); n->setAlphabetName("");
  use(n->forWhat); use(n->getForWhat()); n->setForWhat("");
  use(n->name); use(n->getName()); n->setName("");
  use(n->values); use(n->getValues()); use(n->getValuesCount()); use(n->getValues(0)); n->addValues(nullptr);
}

// The members are checked in alphabetical order, which helps when the class gains one: the gap is
// easy to find. The order has no effect on the check. Lists and single values alternate here:
// crtStatus, cursor and sign are single nodes, decimalPointIsComma is a number, and the rest are
// lists. Note that sign and currencySigns are two different members.
void useSpecialNames(Cobol::SpecialNames* n) {
  use(n->alphabets); use(n->getAlphabets()); use(n->getAlphabetsCount()); use(n->getAlphabets(0)); n->addAlphabets(nullptr);
  use(n->crtStatus); use(n->getCrtStatus()); n->setCrtStatus(nullptr);
  use(n->currencySigns); use(n->getCurrencySigns()); use(n->getCurrencySignsCount()); use(n->getCurrencySigns(0)); n->addCurrencySigns(nullptr);
  use(n->cursor); use(n->getCursor()); n->setCursor(nullptr);
  use(n->dataClasses); use(n->getDataClasses()); use(n->getDataClassesCount()); use(n->getDataClasses(0)); n->addDataClasses(nullptr);
  use(n->decimalPointIsComma); use(n->getDecimalPointIsComma()); n->setDecimalPointIsComma(0);
  use(n->deviceNames); use(n->getDeviceNames()); use(n->getDeviceNamesCount()); use(n->getDeviceNames(0)); n->addDeviceNames(nullptr);
  use(n->featureNames); use(n->getFeatureNames()); use(n->getFeatureNamesCount()); use(n->getFeatureNames(0)); n->addFeatureNames(nullptr);
  use(n->reportAttributeNames); use(n->getReportAttributeNames()); use(n->getReportAttributeNamesCount()); use(n->getReportAttributeNames(0)); n->addReportAttributeNames(nullptr);
  use(n->sign); use(n->getSign()); n->setSign(nullptr);
  use(n->switchNames); use(n->getSwitchNames()); use(n->getSwitchNamesCount()); use(n->getSwitchNames(0)); n->addSwitchNames(nullptr);
  use(n->symbolics); use(n->getSymbolics()); use(n->getSymbolicsCount()); use(n->getSymbolics(0)); n->addSymbolics(nullptr);
}

void useClassSpecifier(Cobol::ClassSpecifier* n) {
  use(n->expands); use(n->getExpands()); n->setExpands(nullptr);
  // setName gets nullptr here, the form used for nodes, where many other classes take text. The
  // same goes for the interface, external function, program and property specifiers. Calling
  // getName on one of these does not give the characters directly.
  use(n->name); use(n->getName()); n->setName(nullptr);
  use(n->parameter); use(n->getParameter()); n->setParameter(nullptr);
}

void useInterfaceSpecifier(Cobol::InterfaceSpecifier* n) {
  use(n->expands); use(n->getExpands()); n->setExpands(nullptr);
  use(n->name); use(n->getName()); n->setName(nullptr);
  use(n->parameter); use(n->getParameter()); n->setParameter(nullptr);
}

void useFunctionSpecifier(Cobol::FunctionSpecifier* n) {
  use(n->getClassNumber());
}

void useExternalFunctionSpecifier(Cobol::ExternalFunctionSpecifier* n) {
  use(n->name); use(n->getName()); n->setName(nullptr);
}

void useFunctionName(Cobol::FunctionName* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useIntrinsicFunctionSpecifier(Cobol::IntrinsicFunctionSpecifier* n) {
  use(n->names); use(n->getNames()); use(n->getNamesCount()); use(n->getNames(0)); n->addNames(nullptr);
}

void useProgramSpecifier(Cobol::ProgramSpecifier* n) {
  use(n->name); use(n->getName()); n->setName(nullptr);
}

void usePropertySpecifier(Cobol::PropertySpecifier* n) {
  use(n->name); use(n->getName()); n->setName(nullptr);
}

// Specifiers are kept in five separate lists by kind. The order within one kind can be kept, but
// the order in which, say, a class entry and a program entry followed each other in the source
// cannot be read back from these lists alone.
void useRepository(Cobol::Repository* n) {
  use(n->classSpecifiers); use(n->getClassSpecifiers()); use(n->getClassSpecifiersCount()); use(n->getClassSpecifiers(0)); n->addClassSpecifiers(nullptr);
  use(n->functionSpecifiers); use(n->getFunctionSpecifiers()); use(n->getFunctionSpecifiersCount()); use(n->getFunctionSpecifiers(0)); n->addFunctionSpecifiers(nullptr);
  use(n->interfaceSpecifiers); use(n->getInterfaceSpecifiers()); use(n->getInterfaceSpecifiersCount()); use(n->getInterfaceSpecifiers(0)); n->addInterfaceSpecifiers(nullptr);
  use(n->programSpecifiers); use(n->getProgramSpecifiers()); use(n->getProgramSpecifiersCount()); use(n->getProgramSpecifiers(0)); n->addProgramSpecifiers(nullptr);
  use(n->propertySpecifiers); use(n->getPropertySpecifiers()); use(n->getPropertySpecifiersCount()); use(n->getPropertySpecifiers(0)); n->addPropertySpecifiers(nullptr);
}

void useConfigurationSection(Cobol::ConfigurationSection* n) {
  use(n->objectComputer); use(n->getObjectComputer()); n->setObjectComputer(nullptr);
  use(n->repository); use(n->getRepository()); n->setRepository(nullptr);
  use(n->sourceComputer); use(n->getSourceComputer()); n->setSourceComputer(nullptr);
  use(n->specialNames); use(n->getSpecialNames()); n->setSpecialNames(nullptr);
}

void useFileKey(Cobol::FileKey* n) {
  use(n->duplicates); use(n->getDuplicates()); n->setDuplicates(0);
  use(n->id); use(n->getId()); n->setId(nullptr);
  use(n->keyName); use(n->getKeyName()); n->setKeyName("");
  // source is a list although its name is singular, so its size getter is getSourceCount. The
  // spelling of a member is no guide to its kind: varying, target, dst and src are also lists in
  // some of the classes below.
  use(n->source); use(n->getSource()); use(n->getSourceCount()); use(n->getSource(0)); n->addSource(nullptr);
}

void useSelectAssignTo(Cobol::SelectAssignTo* n) {
  use(n->devices); use(n->getDevices()); use(n->getDevicesCount()); use(n->getDevices(0)); n->addDevices(nullptr);
  use(n->usingId); use(n->getUsingId()); n->setUsingId(nullptr);
}

void useSelectLock(Cobol::SelectLock* n) {
  use(n->mode); use(n->getMode()); n->setMode("");
  use(n->multiple); use(n->getMultiple()); n->setMultiple(0);
  use(n->withLock); use(n->getWithLock()); n->setWithLock(0);
}

void useSharing(Cobol::Sharing* n) {
  use(n->mode); use(n->getMode()); n->setMode("");
}

void useSelect(Cobol::Select* n) {
  // The literal 0 does not convert to an enumeration in C++, so accessMode, organization and
  // openModes must have setters that take something 0 converts to, such as an int. Changing a
  // parameter to an enum type would break the build here and would call for a named enumerator in
  // its place.
  use(n->accessMode); use(n->getAccessMode()); n->setAccessMode(0);
  use(n->alternateKeys); use(n->getAlternateKeys()); use(n->getAlternateKeysCount()); use(n->getAlternateKeys(0)); n->addAlternateKeys(nullptr);
  use(n->areaSize); use(n->getAreaSize()); n->setAreaSize(0);
  use(n->assign); use(n->getAssign()); n->setAssign(nullptr);
  use(n->collatingSequence); use(n->getCollatingSequence()); n->setCollatingSequence(nullptr);
  // Select has a fileDescription, and FileDescription has a select. Each direction has its own
  // setter, so code that joins the two nodes has to call both if it wants to be able to go either
  // way.
  use(n->fileDescription); use(n->getFileDescription()); n->setFileDescription(nullptr);
  use(n->fileName); use(n->getFileName()); n->setFileName("");
  // lock is a node on Select. On CloseFile and on the READ, REWRITE and WRITE statements it is a
  // number.
  use(n->lock); use(n->getLock()); n->setLock(nullptr);
  use(n->openModes); use(n->getOpenModes()); n->setOpenModes(0);
  use(n->optional); use(n->getOptional()); n->setOptional(0);
  use(n->organization); use(n->getOrganization()); n->setOrganization(0);
  use(n->padding); use(n->getPadding()); n->setPadding(nullptr);
  use(n->recordDelimiter); use(n->getRecordDelimiter()); n->setRecordDelimiter("");
  use(n->recordKey); use(n->getRecordKey()); n->setRecordKey(nullptr);
  use(n->relativeKey); use(n->getRelativeKey()); n->setRelativeKey(nullptr);
  use(n->reserve); use(n->getReserve()); n->setReserve(0);
  use(n->sameAreaAs); use(n->getSameAreaAs()); n->setSameAreaAs(nullptr);
  use(n->sharing); use(n->getSharing()); n->setSharing(nullptr);
  use(n->status); use(n->getStatus()); n->setStatus(nullptr);
}

void useFileControl(Cobol::FileControl* n) {
  use(n->selects); use(n->getSelects()); use(n->getSelectsCount()); use(n->getSelects(0)); n->addSelects(nullptr);
}

void useSameArea(Cobol::SameArea* n) {
  use(n->files); use(n->getFiles()); use(n->getFilesCount()); use(n->getFiles(0)); n->addFiles(nullptr);
  use(n->kind); use(n->getKind()); n->setKind("");
}

void useIOControl(Cobol::IOControl* n) {
  use(n->sameArea); use(n->getSameArea()); use(n->getSameAreaCount()); use(n->getSameArea(0)); n->addSameArea(nullptr);
}

void useInputOutputSection(Cobol::InputOutputSection* n) {
  use(n->fileControl); use(n->getFileControl()); n->setFileControl(nullptr);
  // The accessor name comes from the member, ioControl, by raising its first letter, which gives
  // getIoControl. The class is spelled IOControl, but getIOControl would not compile here.
  use(n->ioControl); use(n->getIoControl()); n->setIoControl(nullptr);
}

void useEnvironmentDivision(Cobol::EnvironmentDivision* n) {
  use(n->configuration); use(n->getConfiguration()); n->setConfiguration(nullptr);
  use(n->inputOutput); use(n->getInputOutput()); n->setInputOutput(nullptr);
}

void useDataDescription(Cobol::DataDescription* n) {
  // Raising the first letter of cName gives getCName, with two capitals in a row; hDone in
  // DataLevel becomes getHDone in the same way. cName and name are separate text members, so a
  // pass that needs one must not read the other.
  use(n->cName); use(n->getCName()); n->setCName("");
  use(n->external); use(n->getExternal()); n->setExternal(0);
  use(n->global); use(n->getGlobal()); n->setGlobal(0);
  use(n->name); use(n->getName()); n->setName("");
}

void useConditionName(Cobol::ConditionName* n) {
  use(n->cName); use(n->getCName()); n->setCName("");
  // The prefix is kept when an accessor is formed: isFunction gives getIsFunction and
  // setIsFunction, not isFunction() or setFunction. The flags in DataInfo follow the same rule.
  use(n->isFunction); use(n->getIsFunction()); n->setIsFunction(0);
  use(n->values); use(n->getValues()); use(n->getValuesCount()); use(n->getValues(0)); n->addValues(nullptr);
}

void useSign(Cobol::Sign* n) {
  use(n->leading); use(n->getLeading()); n->setLeading(0);
  use(n->separate); use(n->getSeparate()); n->setSeparate(0);
}

void useOccursKey(Cobol::OccursKey* n) {
  use(n->descending); use(n->getDescending()); n->setDescending(0);
  use(n->id); use(n->getId()); n->setId(nullptr);
}

void useIndex(Cobol::Index* n) {
  use(n->cName); use(n->getCName()); n->setCName("");
  use(n->name); use(n->getName()); n->setName("");
  use(n->offset); use(n->getOffset()); n->setOffset(0);
}

// getCount and getToCount are plain getters for the numbers count and toCount, although list
// members use the same ending for their size. The list sizes here are getIndexesCount and
// getKeysCount. In ReplacingPseudoText the identical name getToCount is the size of a list, so the
// ending alone does not tell which is meant.
void useOccurs(Cobol::Occurs* n) {
  use(n->count); use(n->getCount()); n->setCount(0);
  use(n->depending); use(n->getDepending()); n->setDepending(nullptr);
  use(n->indexes); use(n->getIndexes()); use(n->getIndexesCount()); use(n->getIndexes(0)); n->addIndexes(nullptr);
  use(n->keys); use(n->getKeys()); use(n->getKeysCount()); use(n->getKeys(0)); n->addKeys(nullptr);
  use(n->toCount); use(n->getToCount()); n->setToCount(0);
}

void useConstantRecord(Cobol::ConstantRecord* n) {
  use(n->value); use(n->getValue()); n->setValue(nullptr);
}

void useUsage(Cobol::Usage* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useBinaryUsage(Cobol::BinaryUsage* n) {
  use(n->isSigned); use(n->getIsSigned()); n->setIsSigned(0);
}

void useSimpleValue(Cobol::SimpleValue* n) {
  use(n->value); use(n->getValue()); n->setValue(nullptr);
}

void usePicture(Cobol::Picture* n) {
  // A Picture holds its picture as text, whereas DataLevel, DataRecord and ReportGroup have a node
  // under that name. Where the node is a Picture, the text is reached by calling getPicture twice,
  // with a null check in between.
  use(n->picture); use(n->getPicture()); n->setPicture("");
}

void useRecordVarying(Cobol::RecordVarying* n) {
  use(n->by); use(n->getBy()); n->setBy(nullptr);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->id); use(n->getId()); n->setId(nullptr);
}

void useError(Cobol::Error* n) {
  use(n->forIds); use(n->getForIds()); use(n->getForIdsCount()); use(n->getForIds(0)); n->addForIds(nullptr);
  // onContent, onFormat and onRelation are numbers, used as settings of the clause. In the
  // statement classes, members with similar names such as onException, onSizeError and onOverflow
  // are nodes.
  use(n->onContent); use(n->getOnContent()); n->setOnContent(0);
  use(n->onFormat); use(n->getOnFormat()); n->setOnFormat(0);
  use(n->onRelation); use(n->getOnRelation()); n->setOnRelation(0);
  use(n->status); use(n->getStatus()); n->setStatus(nullptr);
}

void useAllow(Cobol::Allow* n) {
  use(n->condition); use(n->getCondition()); n->setCondition(nullptr);
  use(n->literals); use(n->getLiterals()); use(n->getLiteralsCount()); use(n->getLiterals(0)); n->addLiterals(nullptr);
  use(n->only); use(n->getOnly()); n->setOnly(0);
}

// Apart from the text in pictureProgram, the members checked here are numbers. No node or list is
// among them, so a walk that follows these members has nowhere further to go from a DataInfo.
void useDataInfo(Cobol::DataInfo* n) {
  use(n->category); use(n->getCategory()); n->setCategory(0);
  use(n->decimals); use(n->getDecimals()); n->setDecimals(0);
  use(n->digits); use(n->getDigits()); n->setDigits(0);
  use(n->flags); use(n->getFlags()); n->setFlags(0);
  use(n->hasOwnWs); use(n->getHasOwnWs()); n->setHasOwnWs(0);
  use(n->isBinary); use(n->getIsBinary()); n->setIsBinary(0);
  use(n->isPointer); use(n->getIsPointer()); n->setIsPointer(0);
  use(n->isReal); use(n->getIsReal()); n->setIsReal(0);
  use(n->isStruct); use(n->getIsStruct()); n->setIsStruct(0);
  use(n->isVariableSize); use(n->getIsVariableSize()); n->setIsVariableSize(0);
  use(n->maxDigits); use(n->getMaxDigits()); n->setMaxDigits(0);
  // occursCount is a stored number with an ordinary setter, and so is subscriptCount. Despite the
  // ending they are not sizes computed from a list, so nothing in these accessors keeps them in
  // step with a list elsewhere; whoever changes the data has to set them again.
  use(n->occursCount); use(n->getOccursCount()); n->setOccursCount(0);
  use(n->offset); use(n->getOffset()); n->setOffset(0);
  use(n->pictureMask); use(n->getPictureMask()); n->setPictureMask(0);
  use(n->pictureProgram); use(n->getPictureProgram()); n->setPictureProgram("");
  use(n->size); use(n->getSize()); n->setSize(0);
  use(n->subscriptCount); use(n->getSubscriptCount()); n->setSubscriptCount(0);
  // usage is a number in DataInfo but a node in DataLevel and ReportGroup, where the setter gets
  // nullptr.
  use(n->usage); use(n->getUsage()); n->setUsage(0);
}

void useRenamesRecord(Cobol::RenamesRecord* n) {
  // dataInfo is checked under the same name on DataLevel. Level number, picture and occurs are
  // checked there and not here, so code for both kinds of record has to go through dataInfo.
  use(n->dataInfo); use(n->getDataInfo()); n->setDataInfo(nullptr);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->thru); use(n->getThru()); n->setThru(nullptr);
}

void useDataLevel(Cobol::DataLevel* n) {
  use(n->blankWhenZero); use(n->getBlankWhenZero()); n->setBlankWhenZero(0);
  use(n->dataInfo); use(n->getDataInfo()); n->setDataInfo(nullptr);
  use(n->hDone); use(n->getHDone()); n->setHDone(0);
  use(n->justified); use(n->getJustified()); n->setJustified(0);
  use(n->level); use(n->getLevel()); n->setLevel(0);
  use(n->occurs); use(n->getOccurs()); n->setOccurs(nullptr);
  use(n->picture); use(n->getPicture()); n->setPicture(nullptr);
  use(n->sign); use(n->getSign()); n->setSign(nullptr);
  // subRecords makes the structure a tree. A walk visits the indexes from 0 up to one less than
  // the count and then descends: with getSubRecordsCount() equal to 3 it reads elements 0, 1 and
  // 2. A record without children gives a count of 0, and the loop body must not run.
  use(n->subRecords); use(n->getSubRecords()); use(n->getSubRecordsCount()); use(n->getSubRecords(0)); n->addSubRecords(nullptr);
  use(n->usage); use(n->getUsage()); n->setUsage(nullptr);
  use(n->value); use(n->getValue()); n->setValue(nullptr);
}

void useDataRecord(Cobol::DataRecord* n) {
  use(n->allows); use(n->getAllows()); use(n->getAllowsCount()); use(n->getAllows(0)); n->addAllows(nullptr);
  use(n->classIs); use(n->getClassIs()); n->setClassIs("");
  use(n->conditionNames); use(n->getConditionNames()); use(n->getConditionNamesCount()); use(n->getConditionNames(0)); n->addConditionNames(nullptr);
  use(n->defaultValue); use(n->getDefaultValue()); n->setDefaultValue(nullptr);
  use(n->destinations); use(n->getDestinations()); use(n->getDestinationsCount()); use(n->getDestinations(0)); n->addDestinations(nullptr);
  use(n->error); use(n->getError()); n->setError(nullptr);
  use(n->externalName); use(n->getExternalName()); n->setExternalName("");
  use(n->invalids); use(n->getInvalids()); use(n->getInvalidsCount()); use(n->getInvalids(0)); n->addInvalids(nullptr);
  use(n->isTypedef); use(n->getIsTypedef()); n->setIsTypedef(0);
  use(n->noError); use(n->getNoError()); n->setNoError(nullptr);
  use(n->picture); use(n->getPicture()); n->setPicture(nullptr);
  // pointer and withPointer are two members of different kinds: the first is a node, the second a
  // number. The accessors getPointer and getWithPointer are easily confused.
  use(n->pointer); use(n->getPointer()); n->setPointer(nullptr);
  use(n->presentWhen); use(n->getPresentWhen()); n->setPresentWhen(nullptr);
  // property, propertyNoGet and propertyNoSet are three separate numbers. The types allow
  // propertyNoGet to be set while property is not, so a reader should test property first.
  use(n->property); use(n->getProperty()); n->setProperty(0);
  use(n->propertyNoGet); use(n->getPropertyNoGet()); n->setPropertyNoGet(0);
  use(n->propertyNoSet); use(n->getPropertyNoSet()); n->setPropertyNoSet(0);
  // Redefinition is spread over three members: redefines is text, redefinedRecord is one node, and
  // redefiningRecords is a list. One record can thus be redefined by several, while it points to a
  // single record itself. The setters do not show any link between the members, so code that
  // connects two records should see to both ends and to the text.
  use(n->redefinedRecord); use(n->getRedefinedRecord()); n->setRedefinedRecord(nullptr);
  use(n->redefines); use(n->getRedefines()); n->setRedefines("");
  use(n->redefiningRecords); use(n->getRedefiningRecords()); use(n->getRedefiningRecordsCount()); use(n->getRedefiningRecords(0)); n->addRedefiningRecords(nullptr);
  use(n->renames); use(n->getRenames()); use(n->getRenamesCount()); use(n->getRenames(0)); n->addRenames(nullptr);
  use(n->sameAs); use(n->getSameAs()); n->setSameAs(nullptr);
  use(n->selectWhen); use(n->getSelectWhen()); n->setSelectWhen("");
  use(n->strong); use(n->getStrong()); n->setStrong(0);
  use(n->synchronized); use(n->getSynchronized()); n->setSynchronized(0);
  // synchronizedWhere is text and stands beside the number synchronized. Two members are involved,
  // so clearing one does not show that the other is cleared as well.
  use(n->synchronizedWhere); use(n->getSynchronizedWhere()); n->setSynchronizedWhere("");
  use(n->type); use(n->getType()); n->setType(nullptr);
  use(n->varying); use(n->getVarying()); use(n->getVaryingCount()); use(n->getVarying(0)); n->addVarying(nullptr);
  use(n->withPointer); use(n->getWithPointer()); n->setWithPointer(0);
}

void useBlockContains(Cobol::BlockContains* n) {
  // records is a number here, whereas FileDescription, DataSection and ReportDescription have a
  // list under that name. There is therefore no getRecordsCount among the checks for this class.
  use(n->records); use(n->getRecords()); n->setRecords(0);
  use(n->size); use(n->getSize()); n->setSize(0);
  use(n->toSize); use(n->getToSize()); n->setToSize(0);
}

void useRecord(Cobol::Record* n) {
  use(n->size); use(n->getSize()); n->setSize(0);
  use(n->toSize); use(n->getToSize()); n->setToSize(0);
}

void useRecordContains(Cobol::RecordContains* n) {
  use(n->getClassNumber());
}

void useRecordIsVarying(Cobol::RecordIsVarying* n) {
  use(n->depending); use(n->getDepending()); n->setDepending(nullptr);
  use(n->toSize); use(n->getToSize()); n->setToSize(0);
}

void useLinage(Cobol::Linage* n) {
  use(n->bottom); use(n->getBottom()); n->setBottom(nullptr);
  use(n->footing); use(n->getFooting()); n->setFooting(nullptr);
  use(n->lines); use(n->getLines()); n->setLines(nullptr);
  use(n->top); use(n->getTop()); n->setTop(nullptr);
}

void useCodeSet(Cobol::CodeSet* n) {
  use(n->alphanumericAlphabet); use(n->getAlphanumericAlphabet()); n->setAlphanumericAlphabet("");
  use(n->nationalAlphabet); use(n->getNationalAlphabet()); n->setNationalAlphabet("");
}

void useFileDescription(Cobol::FileDescription* n) {
  use(n->blockContains); use(n->getBlockContains()); n->setBlockContains(nullptr);
  use(n->codeSet); use(n->getCodeSet()); n->setCodeSet(nullptr);
  use(n->constants); use(n->getConstants()); use(n->getConstantsCount()); use(n->getConstants(0)); n->addConstants(nullptr);
  use(n->external); use(n->getExternal()); n->setExternal(0);
  use(n->externalName); use(n->getExternalName()); n->setExternalName("");
  use(n->formatBitData); use(n->getFormatBitData()); n->setFormatBitData(0);
  use(n->formatCharacterData); use(n->getFormatCharacterData()); n->setFormatCharacterData(0);
  use(n->formatNumericData); use(n->getFormatNumericData()); n->setFormatNumericData(0);
  use(n->global); use(n->getGlobal()); n->setGlobal(0);
  use(n->isSd); use(n->getIsSd()); n->setIsSd(0);
  use(n->linage); use(n->getLinage()); n->setLinage(nullptr);
  // record and records are different members. record is a single node with a setter, and records
  // is a list with an add function. One letter separates getRecord from getRecords, and the
  // returned kinds differ.
  use(n->record); use(n->getRecord()); n->setRecord(nullptr);
  use(n->recordingMode); use(n->getRecordingMode()); n->setRecordingMode(0);
  use(n->records); use(n->getRecords()); use(n->getRecordsCount()); use(n->getRecords(0)); n->addRecords(nullptr);
  use(n->reportNames); use(n->getReportNames()); use(n->getReportNamesCount()); use(n->getReportNames(0)); n->addReportNames(nullptr);
  use(n->select); use(n->getSelect()); n->setSelect(nullptr);
  use(n->size); use(n->getSize()); n->setSize(0);
}

void useFileSection(Cobol::FileSection* n) {
  use(n->files); use(n->getFiles()); use(n->getFilesCount()); use(n->getFiles(0)); n->addFiles(nullptr);
}

void useDataSection(Cobol::DataSection* n) {
  use(n->constants); use(n->getConstants()); use(n->getConstantsCount()); use(n->getConstants(0)); n->addConstants(nullptr);
  use(n->records); use(n->getRecords()); use(n->getRecordsCount()); use(n->getRecords(0)); n->addRecords(nullptr);
}

// size is the member checked here; constants and records are checked on DataSection, and the
// local-storage and linkage sections are checked for their class number alone. ScreenSection, in
// contrast, is checked for constants, records and size together.
void useWorkingStorageSection(Cobol::WorkingStorageSection* n) {
  use(n->size); use(n->getSize()); n->setSize(0);
}

void useLocalStorageSection(Cobol::LocalStorageSection* n) {
  use(n->getClassNumber());
}

void useLinkageSection(Cobol::LinkageSection* n) {
  use(n->getClassNumber());
}

void useReportColumn(Cobol::ReportColumn* n) {
  use(n->column); use(n->getColumn()); n->setColumn(0);
  use(n->plus); use(n->getPlus()); n->setPlus(0);
}

void useReportLine(Cobol::ReportLine* n) {
  use(n->line); use(n->getLine()); n->setLine(0);
  use(n->nextPage); use(n->getNextPage()); n->setNextPage(0);
  use(n->plus); use(n->getPlus()); n->setPlus(0);
}

void useNextGroup(Cobol::NextGroup* n) {
  use(n->line); use(n->getLine()); n->setLine(0);
  use(n->nextPage); use(n->getNextPage()); n->setNextPage(0);
  use(n->plus); use(n->getPlus()); n->setPlus(0);
  use(n->reset); use(n->getReset()); n->setReset(0);
}

void useReportGroupType(Cobol::ReportGroupType* n) {
  // final is a legal member name, because C++ gives the word a special meaning just in class heads
  // and on virtual functions. Control uses it as well. The accessor form getFinal raises no such
  // question.
  use(n->final); use(n->getFinal()); n->setFinal(0);
  use(n->id); use(n->getId()); n->setId(nullptr);
  use(n->kind); use(n->getKind()); n->setKind("");
  use(n->page); use(n->getPage()); n->setPage(0);
}

void useSum(Cobol::Sum* n) {
  use(n->items); use(n->getItems()); use(n->getItemsCount()); use(n->getItems(0)); n->addItems(nullptr);
  use(n->resetOn); use(n->getResetOn()); n->setResetOn(nullptr);
  // resetOn is a node and resetOnFinal a number. They are stored separately, so finding resetOn
  // null does not settle whether a reset was asked for; the number has to be read too.
  use(n->resetOnFinal); use(n->getResetOnFinal()); n->setResetOnFinal(0);
  use(n->rounded); use(n->getRounded()); n->setRounded(0);
  use(n->upon); use(n->getUpon()); use(n->getUponCount()); use(n->getUpon(0)); n->addUpon(nullptr);
}

void useSource(Cobol::Source* n) {
  use(n->rounded); use(n->getRounded()); n->setRounded(0);
  use(n->sources); use(n->getSources()); use(n->getSourcesCount()); use(n->getSources(0)); n->addSources(nullptr);
}

void useReportGroup(Cobol::ReportGroup* n) {
  use(n->absentWhen); use(n->getAbsentWhen()); n->setAbsentWhen(nullptr);
  use(n->blankWhenZero); use(n->getBlankWhenZero()); n->setBlankWhenZero(0);
  use(n->columnJust); use(n->getColumnJust()); n->setColumnJust("");
  // columns and lines are lists on a report group. On Page the same two names are plain numbers,
  // and on Linage and Advancing lines is a single node.
  use(n->columns); use(n->getColumns()); use(n->getColumnsCount()); use(n->getColumns(0)); n->addColumns(nullptr);
  use(n->error); use(n->getError()); n->setError(nullptr);
  use(n->global); use(n->getGlobal()); n->setGlobal(0);
  use(n->groupIndicate); use(n->getGroupIndicate()); n->setGroupIndicate(0);
  use(n->justified); use(n->getJustified()); n->setJustified(0);
  use(n->level); use(n->getLevel()); n->setLevel(0);
  use(n->lines); use(n->getLines()); use(n->getLinesCount()); use(n->getLines(0)); n->addLines(nullptr);
  use(n->name); use(n->getName()); n->setName("");
  use(n->nextGroup); use(n->getNextGroup()); n->setNextGroup(nullptr);
  use(n->noError); use(n->getNoError()); n->setNoError(nullptr);
  use(n->occurs); use(n->getOccurs()); n->setOccurs(nullptr);
  use(n->picture); use(n->getPicture()); n->setPicture(nullptr);
  use(n->presentWhen); use(n->getPresentWhen()); n->setPresentWhen(nullptr);
  // source, sum and value are three independent node slots. Nothing in the accessors stops two of
  // them from being filled at once, so code that expects one must choose the order in which it
  // tests them.
  use(n->source); use(n->getSource()); n->setSource(nullptr);
  use(n->subRecords); use(n->getSubRecords()); use(n->getSubRecordsCount()); use(n->getSubRecords(0)); n->addSubRecords(nullptr);
  use(n->sum); use(n->getSum()); n->setSum(nullptr);
  use(n->type); use(n->getType()); n->setType(nullptr);
  use(n->usage); use(n->getUsage()); n->setUsage(nullptr);
  use(n->value); use(n->getValue()); n->setValue(nullptr);
  use(n->varying); use(n->getVarying()); use(n->getVaryingCount()); use(n->getVarying(0)); n->addVarying(nullptr);
}

void useControl(Cobol::Control* n) {
  use(n->final); use(n->getFinal()); n->setFinal(0);
  use(n->ids); use(n->getIds()); use(n->getIdsCount()); use(n->getIds(0)); n->addIds(nullptr);
}

// The limits of a report page are stored as numbers and can be used as they are. Linage keeps its
// bottom, footing, lines and top as nodes, so the same quantity there has to be worked out from a
// node first.
void usePage(Cobol::Page* n) {
  use(n->columns); use(n->getColumns()); n->setColumns(0);
  use(n->firstDetail); use(n->getFirstDetail()); n->setFirstDetail(0);
  use(n->footing); use(n->getFooting()); n->setFooting(0);
  use(n->heading); use(n->getHeading()); n->setHeading(0);
  use(n->lastControlHeading); use(n->getLastControlHeading()); n->setLastControlHeading(0);
  use(n->lastDetail); use(n->getLastDetail()); n->setLastDetail(0);
  use(n->lines); use(n->getLines()); n->setLines(0);
}

void useReportDescription(Cobol::ReportDescription* n) {
  use(n->attribute); use(n->getAttribute()); n->setAttribute(nullptr);
  use(n->code); use(n->getCode()); n->setCode(nullptr);
  use(n->constants); use(n->getConstants()); use(n->getConstantsCount()); use(n->getConstants(0)); n->addConstants(nullptr);
  use(n->control); use(n->getControl()); n->setControl(nullptr);
  use(n->global); use(n->getGlobal()); n->setGlobal(0);
  use(n->name); use(n->getName()); n->setName("");
  // page is a node on the report description, but a number on ReportGroupType and on Advancing.
  use(n->page); use(n->getPage()); n->setPage(nullptr);
  use(n->records); use(n->getRecords()); use(n->getRecordsCount()); use(n->getRecords(0)); n->addRecords(nullptr);
}

void useReportSection(Cobol::ReportSection* n) {
  use(n->reports); use(n->getReports()); use(n->getReportsCount()); use(n->getReports(0)); n->addReports(nullptr);
}

void useCommunicationEntry(Cobol::CommunicationEntry* n) {
  use(n->kind); use(n->getKind()); n->setKind("");
  use(n->name); use(n->getName()); n->setName("");
}

void useCommunicationDestinationTable(Cobol::CommunicationDestinationTable* n) {
  use(n->indexes); use(n->getIndexes()); use(n->getIndexesCount()); use(n->getIndexes(0)); n->addIndexes(nullptr);
  // occurs is a number in the destination table. In DataLevel and ReportGroup it is a node, and
  // the lists of indexes and keys are found on the Occurs class.
  use(n->occurs); use(n->getOccurs()); n->setOccurs(0);
}

void useCd(Cobol::Cd* n) {
  use(n->constants); use(n->getConstants()); use(n->getConstantsCount()); use(n->getConstants(0)); n->addConstants(nullptr);
  use(n->entries); use(n->getEntries()); use(n->getEntriesCount()); use(n->getEntries(0)); n->addEntries(nullptr);
  use(n->initial); use(n->getInitial()); n->setInitial(0);
  use(n->kind); use(n->getKind()); n->setKind("");
  use(n->name); use(n->getName()); n->setName("");
  use(n->records); use(n->getRecords()); use(n->getRecordsCount()); use(n->getRecords(0)); n->addRecords(nullptr);
  use(n->table); use(n->getTable()); n->setTable(nullptr);
}

void useCommunicationSection(Cobol::CommunicationSection* n) {
  use(n->cds); use(n->getCds()); use(n->getCdsCount()); use(n->getCds(0)); n->addCds(nullptr);
}

// minus and plus are two separate numbers next to the value node. The types do not exclude both
// being set, nor neither, so a reader needs a rule for all four combinations.
void useScreenPosition(Cobol::ScreenPosition* n) {
  use(n->minus); use(n->getMinus()); n->setMinus(0);
  use(n->plus); use(n->getPlus()); n->setPlus(0);
  use(n->value); use(n->getValue()); n->setValue(nullptr);
}

void useScreenAttributes(Cobol::ScreenAttributes* n) {
  // Most entries in this block are flags. The four nodes are background, foreground, prompt and
  // size. size deserves care, since in DataInfo, FileDescription, BlockContains and other classes
  // it is a number. Opposites such as highlight and lowlight are separate flags, and the types
  // permit both at once.
  use(n->autoField); use(n->getAutoField()); n->setAutoField(0);
  use(n->background); use(n->getBackground()); n->setBackground(nullptr);
  use(n->bell); use(n->getBell()); n->setBell(0);
  use(n->blankLine); use(n->getBlankLine()); n->setBlankLine(0);
  use(n->blankScreen); use(n->getBlankScreen()); n->setBlankScreen(0);
  use(n->blink); use(n->getBlink()); n->setBlink(0);
  use(n->eraseEol); use(n->getEraseEol()); n->setEraseEol(0);
  use(n->eraseEos); use(n->getEraseEos()); n->setEraseEos(0);
  use(n->foreground); use(n->getForeground()); n->setForeground(nullptr);
  use(n->full); use(n->getFull()); n->setFull(0);
  use(n->highlight); use(n->getHighlight()); n->setHighlight(0);
  use(n->lowlight); use(n->getLowlight()); n->setLowlight(0);
  use(n->prompt); use(n->getPrompt()); n->setPrompt(nullptr);
  use(n->required); use(n->getRequired()); n->setRequired(0);
  use(n->reverseVideo); use(n->getReverseVideo()); n->setReverseVideo(0);
  use(n->secure); use(n->getSecure()); n->setSecure(0);
  use(n->size); use(n->getSize()); n->setSize(nullptr);
  use(n->underline); use(n->getUnderline()); n->setUnderline(0);
}

void useScreenDescription(Cobol::ScreenDescription* n) {
  use(n->attributes); use(n->getAttributes()); n->setAttributes(nullptr);
  // column and line are nodes here and on AtLineColumn, while ReportColumn and ReportLine store
  // them as numbers. A screen position may thus need evaluating, where a report position can be
  // read off.
  use(n->column); use(n->getColumn()); n->setColumn(nullptr);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->line); use(n->getLine()); n->setLine(nullptr);
  use(n->to); use(n->getTo()); n->setTo(nullptr);
}

void useScreenSection(Cobol::ScreenSection* n) {
  use(n->constants); use(n->getConstants()); use(n->getConstantsCount()); use(n->getConstants(0)); n->addConstants(nullptr);
  use(n->records); use(n->getRecords()); use(n->getRecordsCount()); use(n->getRecords(0)); n->addRecords(nullptr);
  use(n->size); use(n->getSize()); n->setSize(0);
}

// The seven sections have one node slot apiece, and the accessor names leave out the word Section:
// getWorkingStorage, not getWorkingStorageSection. COBOL lets a program omit sections, so a reader
// should be ready to find a slot null.
void useDataDivision(Cobol::DataDivision* n) {
  use(n->communication); use(n->getCommunication()); n->setCommunication(nullptr);
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->linkage); use(n->getLinkage()); n->setLinkage(nullptr);
  use(n->localStorage); use(n->getLocalStorage()); n->setLocalStorage(nullptr);
  use(n->report); use(n->getReport()); n->setReport(nullptr);
  use(n->screen); use(n->getScreen()); n->setScreen(nullptr);
  use(n->workingStorage); use(n->getWorkingStorage()); n->setWorkingStorage(nullptr);
}

void useFormalParameter(Cobol::FormalParameter* n) {
  // The way of passing is held in two numbers, byReference and byValue, while ActualParameter has
  // a single number, kind. Comparing a call with its callee therefore means translating between
  // the two forms, and the types do not prevent both of the flags here from being set.
  use(n->byReference); use(n->getByReference()); n->setByReference(0);
  use(n->byValue); use(n->getByValue()); n->setByValue(0);
  use(n->id); use(n->getId()); use(n->getIdCount()); use(n->getId(0)); n->addId(nullptr);
  use(n->optional); use(n->getOptional()); n->setOptional(0);
}

void useActualParameter(Cobol::ActualParameter* n) {
  use(n->by3000Value); use(n->getBy3000Value()); n->setBy3000Value(0);
  // kind is a number here and in ExamineStatement. In CloseStatement's neighbours such as
  // ReadStatement and DisableStatement, and in other classes like Control's ReportGroupType, it is
  // text.
  use(n->kind); use(n->getKind()); n->setKind(0);
  use(n->omitted); use(n->getOmitted()); n->setOmitted(0);
  use(n->value); use(n->getValue()); n->setValue(nullptr);
}

void useCodeRange(Cobol::CodeRange* n) {
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  // The range keeps two node pointers for its start, from and fromRef. This differs from the
  // identifier classes, where one of the pair is text and the other a node.
  use(n->fromRef); use(n->getFromRef()); n->setFromRef(nullptr);
  use(n->to); use(n->getTo()); n->setTo(nullptr);
  use(n->toRef); use(n->getToRef()); n->setToRef(nullptr);
}

void useImperativeStatement(Cobol::ImperativeStatement* n) {
  use(n->statements); use(n->getStatements()); use(n->getStatementsCount()); use(n->getStatements(0)); n->addStatements(nullptr);
}

void useUnimplementedVerb(Cobol::UnimplementedVerb* n) {
  use(n->verb); use(n->getVerb()); n->setVerb("");
}

void useExceptionHandler(Cobol::ExceptionHandler* n) {
  use(n->notOn); use(n->getNotOn()); n->setNotOn(nullptr);
  use(n->on); use(n->getOn()); n->setOn(nullptr);
}

void useOnSizeError(Cobol::OnSizeError* n) {
  use(n->notOn); use(n->getNotOn()); n->setNotOn(nullptr);
  use(n->on); use(n->getOn()); n->setOn(nullptr);
}

void useRetry(Cobol::Retry* n) {
  // howMuch is a node while what is text. In InspectTallyingForData the member called what is a
  // node instead.
  use(n->howMuch); use(n->getHowMuch()); n->setHowMuch(nullptr);
  use(n->what); use(n->getWhat()); n->setWhat("");
}

void useAtLineColumn(Cobol::AtLineColumn* n) {
  use(n->column); use(n->getColumn()); n->setColumn(nullptr);
  use(n->line); use(n->getLine()); n->setLine(nullptr);
}

void useLastException(Cobol::LastException* n) {
  use(n->getClassNumber());
}

void useNamedException(Cobol::NamedException* n) {
  // name gets nullptr and so follows the node form. ExceptionName, by contrast, is checked with a
  // text name, so two steps may be needed to get from here to the characters.
  use(n->name); use(n->getName()); n->setName(nullptr);
}

void useObjectException(Cobol::ObjectException* n) {
  use(n->obj); use(n->getObj()); n->setObj(nullptr);
}

void useAdvancing(Cobol::Advancing* n) {
  // after is a number here, a yes-or-no matter, whereas the INSPECT classes have a node called
  // after.
  use(n->after); use(n->getAfter()); n->setAfter(0);
  use(n->lines); use(n->getLines()); n->setLines(nullptr);
  use(n->mnemonic); use(n->getMnemonic()); n->setMnemonic(nullptr);
  use(n->page); use(n->getPage()); n->setPage(0);
}

void useAcceptStatement(Cobol::AcceptStatement* n) {
  // dst is not checked on AcceptStatement itself; the five specific forms have it. Code that holds
  // a pointer to the general class has to find out the specific class first, for example by the
  // number 211 for AcceptScreen, and convert the pointer before it can reach dst.
  use(n->getClassNumber());
}

void useAcceptHardware(Cobol::AcceptHardware* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->freeFormat); use(n->getFreeFormat()); n->setFreeFormat(0);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  // fromConsole is a number beside the node from. A null from does not by itself mean that no
  // origin was given, so the two should be read together. DisplayData has the matching pair upon
  // and uponConsole.
  use(n->fromConsole); use(n->getFromConsole()); n->setFromConsole(0);
  use(n->onException); use(n->getOnException()); n->setOnException(nullptr);
}

void useAcceptChronological(Cobol::AcceptChronological* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->format); use(n->getFormat()); n->setFormat("");
  use(n->name); use(n->getName()); n->setName("");
}

void useAcceptScreen(Cobol::AcceptScreen* n) {
  use(n->at); use(n->getAt()); n->setAt(nullptr);
  use(n->crtStatus); use(n->getCrtStatus()); n->setCrtStatus(nullptr);
  use(n->cursor); use(n->getCursor()); n->setCursor(nullptr);
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->onException); use(n->getOnException()); n->setOnException(nullptr);
}

// Has the members checked on AcceptScreen and attributes in addition. crtStatus and cursor are
// also members of SpecialNames, so these names occur at the level of one statement and at the
// level of the whole program.
void useAcceptCrt(Cobol::AcceptCrt* n) {
  use(n->at); use(n->getAt()); n->setAt(nullptr);
  use(n->attributes); use(n->getAttributes()); n->setAttributes(nullptr);
  use(n->crtStatus); use(n->getCrtStatus()); n->setCrtStatus(nullptr);
  use(n->cursor); use(n->getCursor()); n->setCursor(nullptr);
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->onException); use(n->getOnException()); n->setOnException(nullptr);
}

void useAcceptCd(Cobol::AcceptCd* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
}

void useAddStatement(Cobol::AddStatement* n) {
  // onSizeError is checked on the general class, and the three specific ADD forms do not repeat
  // it. SUBTRACT, MULTIPLY and DIVIDE are handled likewise. ComputeStatement has no general class
  // above it in these checks and is tested for onSizeError itself.
  use(n->onSizeError); use(n->getOnSizeError()); n->setOnSizeError(nullptr);
}

void useSimpleAdd(Cobol::SimpleAdd* n) {
  use(n->dst); use(n->getDst()); use(n->getDstCount()); use(n->getDst(0)); n->addDst(nullptr);
  use(n->src); use(n->getSrc()); use(n->getSrcCount()); use(n->getSrc(0)); n->addSrc(nullptr);
}

void useAddGiving(Cobol::AddGiving* n) {
  // Three separate lists are involved: src, dst and giving. dst is a list in AddGiving, but a
  // single node in the GIVING forms of SUBTRACT, MULTIPLY and DIVIDE, so a routine shared by the
  // four verbs must treat ADD apart.
  use(n->dst); use(n->getDst()); use(n->getDstCount()); use(n->getDst(0)); n->addDst(nullptr);
  use(n->giving); use(n->getGiving()); use(n->getGivingCount()); use(n->getGiving(0)); n->addGiving(nullptr);
  use(n->src); use(n->getSrc()); use(n->getSrcCount()); use(n->getSrc(0)); n->addSrc(nullptr);
}

void useAddCorresponding(Cobol::AddCorresponding* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  // rounded sits on the statement, next to a single dst, so one setting covers the whole
  // CORRESPONDING operation. The Result class has a rounded of its own, which allows the setting
  // to differ from one result to the next.
  use(n->rounded); use(n->getRounded()); n->setRounded(0);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useAllocateStatement(Cobol::AllocateStatement* n) {
  // characters is a node here; in Symbolic it is a list.
  use(n->characters); use(n->getCharacters()); n->setCharacters(nullptr);
  use(n->dataName); use(n->getDataName()); n->setDataName(nullptr);
  use(n->returning); use(n->getReturning()); n->setReturning(nullptr);
}

void useAlterProcedure(Cobol::AlterProcedure* n) {
  use(n->alteredGoTo); use(n->getAlteredGoTo()); n->setAlteredGoTo(nullptr);
  use(n->proc1); use(n->getProc1()); n->setProc1(nullptr);
  use(n->proc2); use(n->getProc2()); n->setProc2(nullptr);
}

void useAlterStatement(Cobol::AlterStatement* n) {
  use(n->alters); use(n->getAlters()); use(n->getAltersCount()); use(n->getAlters(0)); n->addAlters(nullptr);
}

void useCallStatement(Cobol::CallStatement* n) {
  use(n->callee); use(n->getCallee()); n->setCallee(nullptr);
  use(n->intrinsic3000); use(n->getIntrinsic3000()); n->setIntrinsic3000(0);
  use(n->onException); use(n->getOnException()); n->setOnException(nullptr);
  // onException and onOverflow are separate slots on the same call. Code that looks for a handler
  // has to try both, since a null in one says nothing about the other.
  use(n->onOverflow); use(n->getOnOverflow()); n->setOnOverflow(nullptr);
  // The member is spelled protoType with a capital T, which gives getProtoType, and it is text.
  // ProgramId has prototype in lower case, giving getPrototype, and that one is a number. Each
  // spelling compiles just on its own class.
  use(n->protoType); use(n->getProtoType()); n->setProtoType("");
  use(n->returning); use(n->getReturning()); n->setReturning(nullptr);
  use(n->usingParms); use(n->getUsingParms()); use(n->getUsingParmsCount()); use(n->getUsingParms(0)); n->addUsingParms(nullptr);
}

void useCancelStatement(Cobol::CancelStatement* n) {
  use(n->target); use(n->getTarget()); use(n->getTargetCount()); use(n->getTarget(0)); n->addTarget(nullptr);
}

void useCloseFile(Cobol::CloseFile* n) {
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->lock); use(n->getLock()); n->setLock(0);
  use(n->noRewind); use(n->getNoRewind()); n->setNoRewind(0);
  use(n->removal); use(n->getRemoval()); n->setRemoval(0);
  use(n->what); use(n->getWhat()); n->setWhat("");
}

void useCloseStatement(Cobol::CloseStatement* n) {
  use(n->files); use(n->getFiles()); use(n->getFilesCount()); use(n->getFiles(0)); n->addFiles(nullptr);
}

void useComputeStatement(Cobol::ComputeStatement* n) {
  use(n->expression); use(n->getExpression()); n->setExpression(nullptr);
  use(n->onSizeError); use(n->getOnSizeError()); n->setOnSizeError(nullptr);
  // One expression serves a list of results, so COMPUTE A B = X + 1 has a single expression and
  // two entries in results. The work of evaluating it need not be repeated for the second entry.
  use(n->results); use(n->getResults()); use(n->getResultsCount()); use(n->getResults(0)); n->addResults(nullptr);
}

void useContinueStatement(Cobol::ContinueStatement* n) {
  use(n->getClassNumber());
}

void useDeleteStatement(Cobol::DeleteStatement* n) {
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->invalidKey); use(n->getInvalidKey()); n->setInvalidKey(nullptr);
  use(n->retry); use(n->getRetry()); n->setRetry(nullptr);
}

void useDisableStatement(Cobol::DisableStatement* n) {
  use(n->cd); use(n->getCd()); n->setCd(nullptr);
  use(n->key); use(n->getKey()); n->setKey(nullptr);
  use(n->kind); use(n->getKind()); n->setKind("");
}

void useDisplayStatement(Cobol::DisplayStatement* n) {
  use(n->getClassNumber());
}

void useDisplayData(Cobol::DisplayData* n) {
  use(n->noAdvancing); use(n->getNoAdvancing()); n->setNoAdvancing(0);
  use(n->src); use(n->getSrc()); use(n->getSrcCount()); use(n->getSrc(0)); n->addSrc(nullptr);
  use(n->upon); use(n->getUpon()); n->setUpon(nullptr);
  use(n->uponConsole); use(n->getUponConsole()); n->setUponConsole(0);
}

void useDisplayChronological(Cobol::DisplayChronological* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useDisplayScreen(Cobol::DisplayScreen* n) {
  use(n->at); use(n->getAt()); n->setAt(nullptr);
  use(n->onException); use(n->getOnException()); n->setOnException(nullptr);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useDisplayCrt(Cobol::DisplayCrt* n) {
  use(n->at); use(n->getAt()); n->setAt(nullptr);
  use(n->attributes); use(n->getAttributes()); n->setAttributes(nullptr);
  // src is a list for DisplayCrt but a single node for DisplayScreen. onException is checked on
  // DisplayScreen and not here.
  use(n->src); use(n->getSrc()); use(n->getSrcCount()); use(n->getSrc(0)); n->addSrc(nullptr);
}

void useDivideStatement(Cobol::DivideStatement* n) {
  use(n->onSizeError); use(n->getOnSizeError()); n->setOnSizeError(nullptr);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useSimpleDivide(Cobol::SimpleDivide* n) {
  // result is a list under a singular name, so its size is getResultCount. ComputeStatement spells
  // the same idea results, with getResultsCount. SimpleMultiply follows the singular form used
  // here.
  use(n->result); use(n->getResult()); use(n->getResultCount()); use(n->getResult(0)); n->addResult(nullptr);
}

void useDivideGiving(Cobol::DivideGiving* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->giving); use(n->getGiving()); use(n->getGivingCount()); use(n->getGiving(0)); n->addGiving(nullptr);
  // into is a number, not a receiving item as in READ or RETURN. In COBOL, DIVIDE 4 INTO 20 and
  // DIVIDE 20 BY 4 both give 5 with the operands written in opposite order, so the choice of
  // dividend depends on which wording was used.
  use(n->into); use(n->getInto()); n->setInto(0);
  use(n->remainder); use(n->getRemainder()); n->setRemainder(nullptr);
}

void useEnableStatement(Cobol::EnableStatement* n) {
  use(n->cd); use(n->getCd()); n->setCd(nullptr);
  use(n->key); use(n->getKey()); n->setKey(nullptr);
  use(n->kind); use(n->getKind()); n->setKind("");
}

void useEvaluateObjectAny(Cobol::EvaluateObjectAny* n) {
  use(n->getClassNumber());
}

void useEvaluateObjectExpression(Cobol::EvaluateObjectExpression* n) {
  use(n->expression); use(n->getExpression()); n->setExpression(nullptr);
  // negate is checked on the expression and range objects. EvaluateObjectAny and
  // EvaluateObjectPartialExpression are not checked for it, so read it after the class is known.
  use(n->negate); use(n->getNegate()); n->setNegate(0);
}

void useEvaluateObjectRange(Cobol::EvaluateObjectRange* n) {
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->negate); use(n->getNegate()); n->setNegate(0);
  use(n->to); use(n->getTo()); n->setTo(nullptr);
}

void useEvaluateObjectPartialExpression(Cobol::EvaluateObjectPartialExpression* n) {
  use(n->op); use(n->getOp()); n->setOp("");
  use(n->right); use(n->getRight()); n->setRight(nullptr);
}

void useEvaluateWhen(Cobol::EvaluateWhen* n) {
  // In COBOL the objects of a WHEN are matched to the subjects of the EVALUATE by position. With
  // EVALUATE A ALSO B and WHEN 1 ALSO 2, object 0 goes with subject 0 and object 1 with subject 1.
  // Both lists have to keep source order for that to work.
  use(n->objects); use(n->getObjects()); use(n->getObjectsCount()); use(n->getObjects(0)); n->addObjects(nullptr);
  use(n->statement); use(n->getStatement()); n->setStatement(nullptr);
}

void useEvaluateStatement(Cobol::EvaluateStatement* n) {
  // other is a single node apart from the whens list. Looping over getWhensCount entries does not
  // reach it, so a pass over the statement has to visit it separately.
  use(n->other); use(n->getOther()); n->setOther(nullptr);
  use(n->subjects); use(n->getSubjects()); use(n->getSubjectsCount()); use(n->getSubjects(0)); n->addSubjects(nullptr);
  use(n->whens); use(n->getWhens()); use(n->getWhensCount()); use(n->getWhens(0)); n->addWhens(nullptr);
}

void useExamineStatement(Cobol::ExamineStatement* n) {
  use(n->id); use(n->getId()); n->setId(nullptr);
  use(n->kind); use(n->getKind()); n->setKind(0);
  use(n->literal1); use(n->getLiteral1()); n->setLiteral1(nullptr);
  use(n->literal2); use(n->getLiteral2()); n->setLiteral2(nullptr);
  // tallying is a number in EXAMINE. INSPECT has a list under this name, and UNSTRING has a node.
  use(n->tallying); use(n->getTallying()); n->setTallying(0);
}

void useExitStatement(Cobol::ExitStatement* n) {
  use(n->getClassNumber());
}

void useExitParagraphStatement(Cobol::ExitParagraphStatement* n) {
  use(n->getClassNumber());
}

void useExitSectionStatement(Cobol::ExitSectionStatement* n) {
  use(n->getClassNumber());
}

void useExitProgramStatement(Cobol::ExitProgramStatement* n) {
  // raising is checked on the program, method and function forms of EXIT. The paragraph and
  // section forms have none among these checks, and the perform form has the number cycle in its
  // place.
  use(n->raising); use(n->getRaising()); n->setRaising(nullptr);
}

void useExitMethodStatement(Cobol::ExitMethodStatement* n) {
  use(n->raising); use(n->getRaising()); n->setRaising(nullptr);
}

void useExitFunctionStatement(Cobol::ExitFunctionStatement* n) {
  use(n->raising); use(n->getRaising()); n->setRaising(nullptr);
}

void useExitPerformStatement(Cobol::ExitPerformStatement* n) {
  use(n->cycle); use(n->getCycle()); n->setCycle(0);
}

void useFreeStatement(Cobol::FreeStatement* n) {
  use(n->pointers); use(n->getPointers()); use(n->getPointersCount()); use(n->getPointers(0)); n->addPointers(nullptr);
}

void useGenerateStatement(Cobol::GenerateStatement* n) {
  use(n->report); use(n->getReport()); n->setReport(nullptr);
}

void useGoStatement(Cobol::GoStatement* n) {
  use(n->getClassNumber());
}

void useGoToStatement(Cobol::GoToStatement* n) {
  // altered is a number on the GO TO itself, while AlterProcedure has a node slot called
  // alteredGoTo. The two are set through different objects, so a pass that records an ALTER has to
  // keep them in agreement.
  use(n->altered); use(n->getAltered()); n->setAltered(0);
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->sequence); use(n->getSequence()); n->setSequence(0);
}

void useGoToDependingStatement(Cobol::GoToDependingStatement* n) {
  use(n->dependingOn); use(n->getDependingOn()); n->setDependingOn(nullptr);
  // COBOL counts the targets of GO TO DEPENDING from 1, while this list is read from index 0. A
  // value of 3 therefore selects getDsts(2). A value of 0, or one above getDstsCount(), selects no
  // target, and control passes to the next statement.
  use(n->dsts); use(n->getDsts()); use(n->getDstsCount()); use(n->getDsts(0)); n->addDsts(nullptr);
}

void useGobackStatement(Cobol::GobackStatement* n) {
  use(n->getClassNumber());
}

void useIfStatement(Cobol::IfStatement* n) {
  use(n->elseStatement); use(n->getElseStatement()); n->setElseStatement(nullptr);
  use(n->expression); use(n->getExpression()); n->setExpression(nullptr);
  use(n->thenStatement); use(n->getThenStatement()); n->setThenStatement(nullptr);
}

void useInitializeReplacing(Cobol::InitializeReplacing* n) {
  use(n->by); use(n->getBy()); n->setBy(nullptr);
  // category is a number and kind is text, and both are stored. Changing one through its setter
  // does not show that the other follows, so keep them in agreement. InitializeToValue has the
  // same pair.
  use(n->category); use(n->getCategory()); n->setCategory(0);
  use(n->kind); use(n->getKind()); n->setKind("");
}

void useInitializeToValue(Cobol::InitializeToValue* n) {
  use(n->category); use(n->getCategory()); n->setCategory(0);
  use(n->kind); use(n->getKind()); n->setKind("");
}

void useInitializeStatement(Cobol::InitializeStatement* n) {
  use(n->allToValue); use(n->getAllToValue()); n->setAllToValue(0);
  use(n->dst); use(n->getDst()); use(n->getDstCount()); use(n->getDst(0)); n->addDst(nullptr);
  use(n->replacings); use(n->getReplacings()); use(n->getReplacingsCount()); use(n->getReplacings(0)); n->addReplacings(nullptr);
  use(n->toDefault); use(n->getToDefault()); n->setToDefault(0);
  // toValue is a list, allToValue a number and toDefault another number. An empty toValue list
  // does not mean that no VALUE phrase was given, because allToValue has to be looked at as well.
  use(n->toValue); use(n->getToValue()); use(n->getToValueCount()); use(n->getToValue(0)); n->addToValue(nullptr);
  use(n->withFiller); use(n->getWithFiller()); n->setWithFiller(0);
}

void useInitiateStatement(Cobol::InitiateStatement* n) {
  use(n->reports); use(n->getReports()); use(n->getReportsCount()); use(n->getReports(0)); n->addReports(nullptr);
}

void useInspectTallyingFor(Cobol::InspectTallyingFor* n) {
  use(n->after); use(n->getAfter()); n->setAfter(nullptr);
  use(n->before); use(n->getBefore()); n->setBefore(nullptr);
}

void useInspectTallyingForCharacters(Cobol::InspectTallyingForCharacters* n) {
  // The characters form has no data to compare with, so its class number, 266, is what identifies
  // it. InspectTallyingForData, 267, is the form with a kind and a node called what.
  use(n->getClassNumber());
}

void useInspectTallyingForData(Cobol::InspectTallyingForData* n) {
  use(n->kind); use(n->getKind()); n->setKind("");
  use(n->what); use(n->getWhat()); n->setWhat(nullptr);
}

void useInspectTallying(Cobol::InspectTallying* n) {
  use(n->id); use(n->getId()); n->setId(nullptr);
  use(n->parts); use(n->getParts()); use(n->getPartsCount()); use(n->getParts(0)); n->addParts(nullptr);
}

void useInspectReplacing(Cobol::InspectReplacing* n) {
  use(n->after); use(n->getAfter()); n->setAfter(nullptr);
  use(n->before); use(n->getBefore()); n->setBefore(nullptr);
  use(n->replacementItem); use(n->getReplacementItem()); n->setReplacementItem(nullptr);
}

void useInspectReplacingCharacters(Cobol::InspectReplacingCharacters* n) {
  use(n->getClassNumber());
}

void useInspectReplacingItem(Cobol::InspectReplacingItem* n) {
  use(n->kind); use(n->getKind()); n->setKind("");
  use(n->replacedItem); use(n->getReplacedItem()); n->setReplacedItem(nullptr);
}

void useInspectConverting(Cobol::InspectConverting* n) {
  use(n->after); use(n->getAfter()); n->setAfter(nullptr);
  use(n->before); use(n->getBefore()); n->setBefore(nullptr);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->to); use(n->getTo()); n->setTo(nullptr);
}

void useInspectStatement(Cobol::InspectStatement* n) {
  // converting is one node, while replacing and tallying are lists. A loop suits the last two, and
  // a null check the first. SendStatement also has a member called replacing, but as a number.
  use(n->converting); use(n->getConverting()); n->setConverting(nullptr);
  use(n->id); use(n->getId()); n->setId(nullptr);
  use(n->replacing); use(n->getReplacing()); use(n->getReplacingCount()); use(n->getReplacing(0)); n->addReplacing(nullptr);
  use(n->tallying); use(n->getTallying()); use(n->getTallyingCount()); use(n->getTallying(0)); n->addTallying(nullptr);
}

// Shares callee, returning and usingParms with CallStatement and adds obj. The handlers
// onException and onOverflow are checked on CALL and not here.
void useInvokeStatement(Cobol::InvokeStatement* n) {
  use(n->callee); use(n->getCallee()); n->setCallee(nullptr);
  use(n->obj); use(n->getObj()); n->setObj(nullptr);
  use(n->returning); use(n->getReturning()); n->setReturning(nullptr);
  use(n->usingParms); use(n->getUsingParms()); use(n->getUsingParmsCount()); use(n->getUsingParms(0)); n->addUsingParms(nullptr);
}

void useSortKey(Cobol::SortKey* n) {
  // One descending setting covers the whole list in keys. A sort on A and B ascending and C
  // descending therefore needs two SortKey nodes, the first with A and B and the second with C.
  // The order of the nodes and of the keys in them is the order of significance.
  use(n->descending); use(n->getDescending()); n->setDescending(0);
  use(n->keys); use(n->getKeys()); use(n->getKeysCount()); use(n->getKeys(0)); n->addKeys(nullptr);
}

void useMergeStatement(Cobol::MergeStatement* n) {
  use(n->collatingSequence); use(n->getCollatingSequence()); n->setCollatingSequence(nullptr);
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->givingFiles); use(n->getGivingFiles()); use(n->getGivingFilesCount()); use(n->getGivingFiles(0)); n->addGivingFiles(nullptr);
  use(n->keys); use(n->getKeys()); use(n->getKeysCount()); use(n->getKeys(0)); n->addKeys(nullptr);
  // MERGE has an output procedure but no input procedure among these checks, in keeping with
  // COBOL, where a merge takes its input from files. SortFile below has both.
  use(n->outputProcedure); use(n->getOutputProcedure()); n->setOutputProcedure(nullptr);
  use(n->usingFiles); use(n->getUsingFiles()); use(n->getUsingFilesCount()); use(n->getUsingFiles(0)); n->addUsingFiles(nullptr);
}

void useSimpleMove(Cobol::SimpleMove* n) {
  use(n->dst); use(n->getDst()); use(n->getDstCount()); use(n->getDst(0)); n->addDst(nullptr);
  // One src goes to a list of dst items, so MOVE X TO A B C is one node with three destinations.
  // MoveCorresponding has a single node on either side.
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useMoveCorresponding(Cobol::MoveCorresponding* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useMultiplyStatement(Cobol::MultiplyStatement* n) {
  use(n->onSizeError); use(n->getOnSizeError()); n->setOnSizeError(nullptr);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useSimpleMultiply(Cobol::SimpleMultiply* n) {
  use(n->result); use(n->getResult()); use(n->getResultCount()); use(n->getResult(0)); n->addResult(nullptr);
}

void useMultiplyGiving(Cobol::MultiplyGiving* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->giving); use(n->getGiving()); use(n->getGivingCount()); use(n->getGiving(0)); n->addGiving(nullptr);
}

void useNextSentenceStatement(Cobol::NextSentenceStatement* n) {
  use(n->redundant); use(n->getRedundant()); n->setRedundant(0);
}

void useOpenFile(Cobol::OpenFile* n) {
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->noRewind); use(n->getNoRewind()); n->setNoRewind(0);
}

void useOpenStatementPart(Cobol::OpenStatementPart* n) {
  use(n->files); use(n->getFiles()); use(n->getFilesCount()); use(n->getFiles(0)); n->addFiles(nullptr);
  // One mode applies to the whole list of files. OPEN INPUT A B OUTPUT C thus takes two parts, one
  // with A and B and one with C. mode is a number here, whereas Sharing and SelectLock store a
  // mode as text.
  use(n->mode); use(n->getMode()); n->setMode(0);
  use(n->retry); use(n->getRetry()); n->setRetry(nullptr);
  use(n->sharing); use(n->getSharing()); n->setSharing(nullptr);
}

void useOpenStatement(Cobol::OpenStatement* n) {
  use(n->parts); use(n->getParts()); use(n->getPartsCount()); use(n->getParts(0)); n->addParts(nullptr);
}

void useVarying(Cobol::Varying* n) {
  use(n->by); use(n->getBy()); n->setBy(nullptr);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->id); use(n->getId()); n->setId(nullptr);
  use(n->until); use(n->getUntil()); n->setUntil(nullptr);
}

void usePerformStatement(Cobol::PerformStatement* n) {
  use(n->inlineStatement); use(n->getInlineStatement()); n->setInlineStatement(nullptr);
  // procedure and inlineStatement are separate slots for the two shapes of PERFORM, one naming
  // code elsewhere and one with a body of its own. The accessors do not keep the two apart, so a
  // reader must test which slot is filled.
  use(n->procedure); use(n->getProcedure()); n->setProcedure(nullptr);
  use(n->sequence); use(n->getSequence()); n->setSequence(0);
  use(n->testAfter); use(n->getTestAfter()); n->setTestAfter(0);
  use(n->times); use(n->getTimes()); n->setTimes(nullptr);
  // until occurs in two places: here on the statement and on the Varying class. A loop with a
  // VARYING phrase can have its end condition in the Varying node, so a null here does not prove
  // that the loop has none.
  use(n->until); use(n->getUntil()); n->setUntil(nullptr);
  use(n->varying); use(n->getVarying()); use(n->getVaryingCount()); use(n->getVarying(0)); n->addVarying(nullptr);
}

void usePurgeStatement(Cobol::PurgeStatement* n) {
  use(n->cd); use(n->getCd()); n->setCd(nullptr);
}

void useRaiseStatement(Cobol::RaiseStatement* n) {
  use(n->raisedException); use(n->getRaisedException()); n->setRaisedException(nullptr);
}

void useReadStatement(Cobol::ReadStatement* n) {
  // Locking is spread over four numbers: advancingOnLock, ignoringLock, lock and noLock. No single
  // member gives the mode, so code has to decide which takes precedence if more than one is set.
  // lock being 0 is also different from noLock being set.
  use(n->advancingOnLock); use(n->getAdvancingOnLock()); n->setAdvancingOnLock(0);
  use(n->atEnd); use(n->getAtEnd()); n->setAtEnd(nullptr);
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->ignoringLock); use(n->getIgnoringLock()); n->setIgnoringLock(0);
  use(n->into); use(n->getInto()); n->setInto(nullptr);
  use(n->invalidKey); use(n->getInvalidKey()); n->setInvalidKey(nullptr);
  use(n->key); use(n->getKey()); n->setKey(nullptr);
  use(n->kind); use(n->getKind()); n->setKind("");
  use(n->lock); use(n->getLock()); n->setLock(0);
  use(n->noLock); use(n->getNoLock()); n->setNoLock(0);
}

void useReceiveStatement(Cobol::ReceiveStatement* n) {
  use(n->cd); use(n->getCd()); n->setCd(nullptr);
  use(n->into); use(n->getInto()); n->setInto(nullptr);
  use(n->what); use(n->getWhat()); n->setWhat("");
  use(n->withData); use(n->getWithData()); n->setWithData(nullptr);
}

void useReleaseStatement(Cobol::ReleaseStatement* n) {
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->record); use(n->getRecord()); n->setRecord(nullptr);
}

void useResumeStatement(Cobol::ResumeStatement* n) {
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
}

void useReturnStatement(Cobol::ReturnStatement* n) {
  use(n->atEnd); use(n->getAtEnd()); n->setAtEnd(nullptr);
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->into); use(n->getInto()); n->setInto(nullptr);
}

void useRewriteStatement(Cobol::RewriteStatement* n) {
  // file and record are both stored. COBOL names the record in REWRITE and WRITE but the file in
  // READ, so a pass that creates or changes such a statement must keep the file in agreement with
  // the record.
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->invalidKey); use(n->getInvalidKey()); n->setInvalidKey(nullptr);
  use(n->lock); use(n->getLock()); n->setLock(0);
  use(n->noLock); use(n->getNoLock()); n->setNoLock(0);
  use(n->record); use(n->getRecord()); n->setRecord(nullptr);
  use(n->retry); use(n->getRetry()); n->setRetry(nullptr);
}

void useSearchWhen(Cobol::SearchWhen* n) {
  // condition is one node here; SetCondition has a list under the same name.
  use(n->condition); use(n->getCondition()); n->setCondition(nullptr);
  use(n->statement); use(n->getStatement()); n->setStatement(nullptr);
}

void useSearchStatement(Cobol::SearchStatement* n) {
  use(n->atEnd); use(n->getAtEnd()); n->setAtEnd(nullptr);
  use(n->sequence); use(n->getSequence()); n->setSequence(0);
  use(n->table); use(n->getTable()); n->setTable(nullptr);
}

void useSimpleSearch(Cobol::SimpleSearch* n) {
  // varying is a single node for a search, but a list in PerformStatement, DataRecord and
  // ReportGroup.
  use(n->varying); use(n->getVarying()); n->setVarying(nullptr);
  use(n->whens); use(n->getWhens()); use(n->getWhensCount()); use(n->getWhens(0)); n->addWhens(nullptr);
}

void useSearchAll(Cobol::SearchAll* n) {
  // SEARCH ALL takes one WHEN in COBOL, and the member is a single node to match. SimpleSearch has
  // the list whens, so a routine shared by the two needs both accessor names.
  use(n->when); use(n->getWhen()); n->setWhen(nullptr);
}

void useSetAssign(Cobol::SetAssign* n) {
  // downBy and upBy are two separate numbers, and src is the operand for either. With neither set,
  // the statement is left as a plain assignment of src to the items in dsts.
  use(n->downBy); use(n->getDownBy()); n->setDownBy(0);
  use(n->dsts); use(n->getDsts()); use(n->getDstsCount()); use(n->getDsts(0)); n->addDsts(nullptr);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
  use(n->upBy); use(n->getUpBy()); n->setUpBy(0);
}

void useSetMnemonicPart(Cobol::SetMnemonicPart* n) {
  use(n->mnemonics); use(n->getMnemonics()); use(n->getMnemonicsCount()); use(n->getMnemonics(0)); n->addMnemonics(nullptr);
  use(n->on); use(n->getOn()); n->setOn(0);
}

void useSetMnemonic(Cobol::SetMnemonic* n) {
  use(n->parts); use(n->getParts()); use(n->getPartsCount()); use(n->getParts(0)); n->addParts(nullptr);
}

void useSetCondition(Cobol::SetCondition* n) {
  use(n->condition); use(n->getCondition()); use(n->getConditionCount()); use(n->getCondition(0)); n->addCondition(nullptr);
  use(n->toTrue); use(n->getToTrue()); n->setToTrue(0);
}

// Has the same two members as SetAddressOf and MoveCorresponding. The member names give no hint
// which statement is meant, so the class number decides: 309 here, 314 and 279 there.
void useSetOccurs(Cobol::SetOccurs* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useScreenAttribute(Cobol::ScreenAttribute* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->on); use(n->getOn()); n->setOn(0);
}

void useSendStatement(Cobol::SendStatement* n) {
  use(n->advancing); use(n->getAdvancing()); n->setAdvancing(nullptr);
  use(n->cd); use(n->getCd()); n->setCd(nullptr);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->replacing); use(n->getReplacing()); n->setReplacing(0);
  // with is text and withId a node. They are two members, and a null withId does not rule out a
  // text in with.
  use(n->with); use(n->getWith()); n->setWith("");
  use(n->withId); use(n->getWithId()); n->setWithId(nullptr);
}

void useSetScreenAttribute(Cobol::SetScreenAttribute* n) {
  // attributes is a list in this statement. AcceptCrt, DisplayCrt and ScreenDescription have a
  // single node under that name.
  use(n->attributes); use(n->getAttributes()); use(n->getAttributesCount()); use(n->getAttributes(0)); n->addAttributes(nullptr);
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
}

void useSetCollating(Cobol::SetCollating* n) {
  use(n->collatingSequence); use(n->getCollatingSequence()); n->setCollatingSequence(nullptr);
  use(n->kind); use(n->getKind()); n->setKind("");
}

void useSetAddressOf(Cobol::SetAddressOf* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useSetSavedException(Cobol::SetSavedException* n) {
  use(n->getClassNumber());
}

void useSortStatement(Cobol::SortStatement* n) {
  use(n->collatingSequence); use(n->getCollatingSequence()); n->setCollatingSequence(nullptr);
  // The key list, the collating sequence and duplicatesInOrder are checked on the general SORT
  // class. SortFile and SortTable are checked for what differs: files and procedures in one, a
  // single node in the other.
  use(n->duplicatesInOrder); use(n->getDuplicatesInOrder()); n->setDuplicatesInOrder(0);
  use(n->keys); use(n->getKeys()); use(n->getKeysCount()); use(n->getKeys(0)); n->addKeys(nullptr);
}

void useSortFile(Cobol::SortFile* n) {
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->givingFiles); use(n->getGivingFiles()); use(n->getGivingFilesCount()); use(n->getGivingFiles(0)); n->addGivingFiles(nullptr);
  use(n->inputProcedure); use(n->getInputProcedure()); n->setInputProcedure(nullptr);
  use(n->outputProcedure); use(n->getOutputProcedure()); n->setOutputProcedure(nullptr);
  use(n->usingFiles); use(n->getUsingFiles()); use(n->getUsingFilesCount()); use(n->getUsingFiles(0)); n->addUsingFiles(nullptr);
}

void useSortTable(Cobol::SortTable* n) {
  use(n->id); use(n->getId()); n->setId(nullptr);
}

void useStartStatement(Cobol::StartStatement* n) {
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->invalidKey); use(n->getInvalidKey()); n->setInvalidKey(nullptr);
  use(n->length); use(n->getLength()); n->setLength(nullptr);
  use(n->op); use(n->getOp()); n->setOp("");
  use(n->operand); use(n->getOperand()); n->setOperand(nullptr);
  use(n->where); use(n->getWhere()); n->setWhere("");
}

void useStopStatement(Cobol::StopStatement* n) {
  // errorStatus is a number and status is a node. The number cannot hold a status value taken from
  // a data item, so the two have to be read as separate facts.
  use(n->errorStatus); use(n->getErrorStatus()); n->setErrorStatus(0);
  use(n->status); use(n->getStatus()); n->setStatus(nullptr);
  use(n->stopLiteral); use(n->getStopLiteral()); n->setStopLiteral(nullptr);
}

void useStringStatementSrc(Cobol::StringStatementSrc* n) {
  use(n->bySize); use(n->getBySize()); n->setBySize(0);
  use(n->delimiter); use(n->getDelimiter()); n->setDelimiter(nullptr);
  // src is a list here as well as in StringStatement, which gives two levels of grouping. In
  // STRING A B DELIMITED BY "," C DELIMITED BY SIZE, one group holds A and B with a delimiter
  // node, and a second holds C with bySize. Flattening the levels would lose which delimiter
  // belongs to which item.
  use(n->src); use(n->getSrc()); use(n->getSrcCount()); use(n->getSrc(0)); n->addSrc(nullptr);
}

void useStringStatement(Cobol::StringStatement* n) {
  use(n->into); use(n->getInto()); n->setInto(nullptr);
  use(n->onOverflow); use(n->getOnOverflow()); n->setOnOverflow(nullptr);
  use(n->pointer); use(n->getPointer()); n->setPointer(nullptr);
  use(n->src); use(n->getSrc()); use(n->getSrcCount()); use(n->getSrc(0)); n->addSrc(nullptr);
}

void useSubtractStatement(Cobol::SubtractStatement* n) {
  use(n->onSizeError); use(n->getOnSizeError()); n->setOnSizeError(nullptr);
}

void useSimpleSubtract(Cobol::SimpleSubtract* n) {
  use(n->dst); use(n->getDst()); use(n->getDstCount()); use(n->getDst(0)); n->addDst(nullptr);
  use(n->src); use(n->getSrc()); use(n->getSrcCount()); use(n->getSrc(0)); n->addSrc(nullptr);
}

void useSubtractGiving(Cobol::SubtractGiving* n) {
  // dst is one node, against the list of the same name in SimpleSubtract and AddGiving. That fits
  // COBOL, where SUBTRACT with GIVING has a single item after FROM, while src and giving may hold
  // several.
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->giving); use(n->getGiving()); use(n->getGivingCount()); use(n->getGiving(0)); n->addGiving(nullptr);
  use(n->src); use(n->getSrc()); use(n->getSrcCount()); use(n->getSrc(0)); n->addSrc(nullptr);
}

void useSubtractCorresponding(Cobol::SubtractCorresponding* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
  use(n->rounded); use(n->getRounded()); n->setRounded(0);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
}

void useSuppressStatement(Cobol::SuppressStatement* n) {
  use(n->getClassNumber());
}

void useTerminateStatement(Cobol::TerminateStatement* n) {
  use(n->reports); use(n->getReports()); use(n->getReportsCount()); use(n->getReports(0)); n->addReports(nullptr);
}

void useUnlockStatement(Cobol::UnlockStatement* n) {
  use(n->file); use(n->getFile()); n->setFile(nullptr);
}

void useUnstringStatementDelimiter(Cobol::UnstringStatementDelimiter* n) {
  // all is a number belonging to this one delimiter, so UNSTRING can treat repeated commas as one
  // delimiter and still count repeated semicolons singly. It has nothing to do with the class
  // called All.
  use(n->all); use(n->getAll()); n->setAll(0);
  use(n->delimiter); use(n->getDelimiter()); n->setDelimiter(nullptr);
}

void useUnstringStatementInto(Cobol::UnstringStatementInto* n) {
  // count is a node here, the item that receives a count, and not a number as in Occurs. getCount
  // does not give the size of a list.
  use(n->count); use(n->getCount()); n->setCount(nullptr);
  use(n->delimiter); use(n->getDelimiter()); n->setDelimiter(nullptr);
  use(n->id); use(n->getId()); n->setId(nullptr);
}

void useUnstringStatement(Cobol::UnstringStatement* n) {
  use(n->delimiters); use(n->getDelimiters()); use(n->getDelimitersCount()); use(n->getDelimiters(0)); n->addDelimiters(nullptr);
  // into is a list of receiving parts, while in STRING it is a single node. Its order is the order
  // in which the fields of the source are handed out, so it has to stay as written.
  use(n->into); use(n->getInto()); use(n->getIntoCount()); use(n->getInto(0)); n->addInto(nullptr);
  use(n->onOverflow); use(n->getOnOverflow()); n->setOnOverflow(nullptr);
  use(n->pointer); use(n->getPointer()); n->setPointer(nullptr);
  use(n->src); use(n->getSrc()); n->setSrc(nullptr);
  use(n->tallying); use(n->getTallying()); n->setTallying(nullptr);
}

// The doubled word comes from putting the prefix use in front of a class name that itself begins
// with Use. ProcedureSection also has a member called useStatement, which has no connection with
// the helper called use.
void useUseStatement(Cobol::UseStatement* n) {
  use(n->getClassNumber());
}

void useUseFileException(Cobol::UseFileException* n) {
  use(n->global); use(n->getGlobal()); n->setGlobal(0);
  // onFiles is a list and onOpenMode a number, two ways of saying which files a handler covers. An
  // empty list does not mean that the handler covers nothing; the number has to be read as well.
  use(n->onFiles); use(n->getOnFiles()); use(n->getOnFilesCount()); use(n->getOnFiles(0)); n->addOnFiles(nullptr);
  use(n->onOpenMode); use(n->getOnOpenMode()); n->setOnOpenMode(0);
  use(n->useType); use(n->getUseType()); n->setUseType("");
}

void useUseReporting(Cobol::UseReporting* n) {
  use(n->global); use(n->getGlobal()); n->setGlobal(0);
  use(n->reporting); use(n->getReporting()); n->setReporting(nullptr);
}

void useUseException(Cobol::UseException* n) {
  use(n->ids); use(n->getIds()); use(n->getIdsCount()); use(n->getIds(0)); n->addIds(nullptr);
}

void useUseDebugging(Cobol::UseDebugging* n) {
  use(n->getClassNumber());
}

void useValidateStatement(Cobol::ValidateStatement* n) {
  use(n->ids); use(n->getIds()); use(n->getIdsCount()); use(n->getIds(0)); n->addIds(nullptr);
}

void useWriteStatement(Cobol::WriteStatement* n) {
  use(n->advancing); use(n->getAdvancing()); n->setAdvancing(nullptr);
  // atEop is a node slot of its own, beside invalidKey. A WRITE can thus have different kinds of
  // handler, and a pass that collects handler code has to visit both.
  use(n->atEop); use(n->getAtEop()); n->setAtEop(nullptr);
  use(n->file); use(n->getFile()); n->setFile(nullptr);
  use(n->from); use(n->getFrom()); n->setFrom(nullptr);
  use(n->invalidKey); use(n->getInvalidKey()); n->setInvalidKey(nullptr);
  use(n->lock); use(n->getLock()); n->setLock(0);
  use(n->noLock); use(n->getNoLock()); n->setNoLock(0);
  use(n->record); use(n->getRecord()); n->setRecord(nullptr);
  use(n->retry); use(n->getRetry()); n->setRetry(nullptr);
}

void useEntryStatement(Cobol::EntryStatement* n) {
  use(n->name); use(n->getName()); n->setName("");
  use(n->sequence); use(n->getSequence()); n->setSequence(0);
  use(n->usingParms); use(n->getUsingParms()); use(n->getUsingParmsCount()); use(n->getUsingParms(0)); n->addUsingParms(nullptr);
}

void useProcedureExecSqlStatement(Cobol::ProcedureExecSqlStatement* n) {
  // A single pointer leads from the procedure statement to the SQL statement. The tokens and the
  // error handling are checked on ExecSqlStatement, so code has to follow this pointer to reach
  // them.
  use(n->execSqlStatement); use(n->getExecSqlStatement()); n->setExecSqlStatement(nullptr);
}

void useProcedureSentence(Cobol::ProcedureSentence* n) {
  use(n->statements); use(n->getStatements()); use(n->getStatementsCount()); use(n->getStatements(0)); n->addStatements(nullptr);
}

void useProcedure(Cobol::Procedure* n) {
  use(n->cName); use(n->getCName()); n->setCName("");
  use(n->canBeFunction); use(n->getCanBeFunction()); n->setCanBeFunction(0);
  use(n->emitted); use(n->getEmitted()); n->setEmitted(0);
  use(n->functionReturn); use(n->getFunctionReturn()); n->setFunctionReturn(0);
  // goneToCount is a stored number, not the size of a list, and there is no add function for it.
  // Counting one more jump means reading the value and setting it again, from 2 to 3 for example.
  // A pass that removes a jump has to lower it in the same way.
  use(n->goneToCount); use(n->getGoneToCount()); n->setGoneToCount(0);
  use(n->name); use(n->getName()); n->setName("");
  use(n->performHead); use(n->getPerformHead()); n->setPerformHead(0);
  use(n->performTail); use(n->getPerformTail()); n->setPerformTail(0);
}

void useProcedureParagraph(Cobol::ProcedureParagraph* n) {
  use(n->sentences); use(n->getSentences()); use(n->getSentencesCount()); use(n->getSentences(0)); n->addSentences(nullptr);
}

void useProcedureSection(Cobol::ProcedureSection* n) {
  use(n->name); use(n->getName()); n->setName("");
  // The levels of the procedure division can be followed through the lists: sections hold
  // paragraphs, paragraphs hold sentences, and sentences hold statements. Reaching the first
  // statement takes an index at each level, and a list on the way may be empty.
  use(n->paragraphs); use(n->getParagraphs()); use(n->getParagraphsCount()); use(n->getParagraphs(0)); n->addParagraphs(nullptr);
  use(n->useStatement); use(n->getUseStatement()); n->setUseStatement(nullptr);
}

void useDeclaratives(Cobol::Declaratives* n) {
  use(n->sections); use(n->getSections()); use(n->getSectionsCount()); use(n->getSections(0)); n->addSections(nullptr);
}

void useProcedureDivision(Cobol::ProcedureDivision* n) {
  // declaratives is a single node with a sections list of its own. Walking the sections of the
  // division therefore does not visit those in the declaratives, which have to be walked
  // separately.
  use(n->declaratives); use(n->getDeclaratives()); n->setDeclaratives(nullptr);
  use(n->potentialFunctions); use(n->getPotentialFunctions()); use(n->getPotentialFunctionsCount()); use(n->getPotentialFunctions(0)); n->addPotentialFunctions(nullptr);
  use(n->returning); use(n->getReturning()); n->setReturning(nullptr);
  use(n->sections); use(n->getSections()); use(n->getSectionsCount()); use(n->getSections(0)); n->addSections(nullptr);
  use(n->usingParms); use(n->getUsingParms()); use(n->getUsingParmsCount()); use(n->getUsingParms(0)); n->addUsingParms(nullptr);
}

// The division accessors use short forms, getDataDiv and getProcDiv, although the classes are
// DataDivision and ProcedureDivision. sqlca, sqlcode and sqlstate are nodes held for the whole
// unit, not per SQL statement.
void useCompilationUnit(Cobol::CompilationUnit* n) {
  use(n->dataDiv); use(n->getDataDiv()); n->setDataDiv(nullptr);
  use(n->envDiv); use(n->getEnvDiv()); n->setEnvDiv(nullptr);
  use(n->idDiv); use(n->getIdDiv()); n->setIdDiv(nullptr);
  use(n->procDiv); use(n->getProcDiv()); n->setProcDiv(nullptr);
  use(n->sqlca); use(n->getSqlca()); n->setSqlca(nullptr);
  use(n->sqlcode); use(n->getSqlcode()); n->setSqlcode(nullptr);
  use(n->sqlstate); use(n->getSqlstate()); n->setSqlstate(nullptr);
}

void useProgramDefinition(Cobol::ProgramDefinition* n) {
  // programs lets one program contain others, as COBOL permits. A pass over a compilation group
  // that stops at its units misses the contained programs, so it has to descend through this list.
  use(n->programs); use(n->getPrograms()); use(n->getProgramsCount()); use(n->getPrograms(0)); n->addPrograms(nullptr);
}

void useProgramProtoType(Cobol::ProgramProtoType* n) {
  use(n->getClassNumber());
}

void useCompilationGroup(Cobol::CompilationGroup* n) {
  use(n->units); use(n->getUnits()); use(n->getUnitsCount()); use(n->getUnits(0)); n->addUnits(nullptr);
}

void useTextWord(Cobol::TextWord* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useReplacing(Cobol::Replacing* n) {
  use(n->getClassNumber());
}

void useReplacingPseudoText(Cobol::ReplacingPseudoText* n) {
  // Both sides are lists of elements in the pseudo-text form, whereas PartialReplacing holds plain
  // text on both sides. An empty list on the right side is how a replacement by nothing would
  // appear.
  use(n->from); use(n->getFrom()); use(n->getFromCount()); use(n->getFrom(0)); n->addFrom(nullptr);
  use(n->to); use(n->getTo()); use(n->getToCount()); use(n->getTo(0)); n->addTo(nullptr);
}

void usePartialReplacing(Cobol::PartialReplacing* n) {
  use(n->from); use(n->getFrom()); n->setFrom("");
  use(n->to); use(n->getTo()); n->setTo("");
  use(n->trailing); use(n->getTrailing()); n->setTrailing(0);
}

void useCopyReplace(Cobol::CopyReplace* n) {
  // previous is a pointer to one node, which makes it possible to chain directives. Code that
  // follows such a chain stops when getPrevious gives null.
  use(n->previous); use(n->getPrevious()); n->setPrevious(nullptr);
  use(n->replacing); use(n->getReplacing()); use(n->getReplacingCount()); use(n->getReplacing(0)); n->addReplacing(nullptr);
}

void useCopy(Cobol::Copy* n) {
  use(n->getClassNumber());
}

void useReplace(Cobol::Replace* n) {
  use(n->getClassNumber());
}

void useSqlHostVariable(Cobol::SqlHostVariable* n) {
  // indicator and variable are separate nodes. SQL lets a host variable stand without an
  // indicator, so code should test that pointer before using it.
  use(n->indicator); use(n->getIndicator()); n->setIndicator(nullptr);
  use(n->variable); use(n->getVariable()); n->setVariable(nullptr);
}

void useSqlSimpleToken(Cobol::SqlSimpleToken* n) {
  use(n->name); use(n->getName()); n->setName("");
}

void useSqlId(Cobol::SqlId* n) {
  // The specific SQL tokens are checked for their class number alone, while name is checked on
  // SqlSimpleToken. Telling an operator from a string literal thus goes by number, 369 against
  // 370, and not by looking at a member.
  use(n->getClassNumber());
}

void useSqlOperator(Cobol::SqlOperator* n) {
  use(n->getClassNumber());
}

void useSqlStringLiteral(Cobol::SqlStringLiteral* n) {
  use(n->getClassNumber());
}

void useSqlHexLiteral(Cobol::SqlHexLiteral* n) {
  use(n->getClassNumber());
}

void useSqlNumericLiteral(Cobol::SqlNumericLiteral* n) {
  use(n->getClassNumber());
}

void useExecSqlStatement(Cobol::ExecSqlStatement* n) {
  use(n->tokens); use(n->getTokens()); use(n->getTokensCount()); use(n->getTokens(0)); n->addTokens(nullptr);
  // The three WHENEVER reactions are stored on the SQL statement itself. In SQL a WHENEVER applies
  // to the statements that follow it in the source, so the setting has to be recorded before the
  // next WHENEVER changes it. The three slots are independent, and one may be null while another
  // is filled.
  use(n->wheneverError); use(n->getWheneverError()); n->setWheneverError(nullptr);
  use(n->wheneverNotFound); use(n->getWheneverNotFound()); n->setWheneverNotFound(nullptr);
  use(n->wheneverWarning); use(n->getWheneverWarning()); n->setWheneverWarning(nullptr);
}

void useSqlConnectStatement(Cobol::SqlConnectStatement* n) {
  // The capitals inside the names carry over to the accessors: dataBase gives getDataBase and
  // passWord gives getPassWord. getDatabase or getPassword would not compile. All four members are
  // nodes and not text, so a value may come from somewhere other than a literal.
  use(n->dataBase); use(n->getDataBase()); n->setDataBase(nullptr);
  use(n->dataBaseType); use(n->getDataBaseType()); n->setDataBaseType(nullptr);
  use(n->passWord); use(n->getPassWord()); n->setPassWord(nullptr);
  use(n->userId); use(n->getUserId()); n->setUserId(nullptr);
}

void useSqlWheneverStatement(Cobol::SqlWheneverStatement* n) {
  // kind is text and tells which condition the WHENEVER is for. What to do about it is told by the
  // class: SqlWheneverContinue has no member checked beyond its number, and SqlWheneverGoto has a
  // destination node in dst.
  use(n->kind); use(n->getKind()); n->setKind("");
}

void useSqlWheneverContinue(Cobol::SqlWheneverContinue* n) {
  use(n->getClassNumber());
}

void useSqlWheneverGoto(Cobol::SqlWheneverGoto* n) {
  use(n->dst); use(n->getDst()); n->setDst(nullptr);
}

}  // namespace accessor_uses
