#ifndef GENERIC_H
#define GENERIC_H

// Resumption points of error recovery.
//
// When a required element is missing, the parser skips tokens until one
// of the constructs open at that moment says that parsing may resume.
// Each construct says so through a recoverer that it pushes for as long
// as it is being parsed; the recoverers below are those of the front
// end. A recoverer only looks: it may read tokens into the pipe and
// retype words, but it always gives the parser its position back.
//
// The guards at the end push one recoverer when they are created and pop
// and delete it when they go out of scope, so the recoverers nest exactly
// like the parse routines that create them.

#include "cobolparser.h"
#include "comp_parser.h"
#include "comp_text.h"

// The recoverers are asked with the Parser they were pushed on; the
// guards push them only on a CobolParser. Each class is final, since its
// guard deletes it as that class.

// Resumes at the reserved word `word`, e.g. the END-IF of an IF.
class ReservedRecoverer final : public Recoverer {
 public:
  explicit ReservedRecoverer(const char* word) : word(word) {}
  int recover(Parser& parser) override;

 private:
  Text word;
};

// Resumes at the paragraph header word `word`, also written apart where
// it has hyphens (I-O CONTROL for I-O-CONTROL).
class ParagraphHeaderRecoverer final : public Recoverer {
 public:
  explicit ParagraphHeaderRecoverer(const char* word) : word(word) {}
  int recover(Parser& parser) override;

 private:
  Text word;
};

// Resumes at the operator `op`.
class OpRecoverer final : public Recoverer {
 public:
  explicit OpRecoverer(const char* op) : op(op) {}
  int recover(Parser& parser) override;

 private:
  Text op;
};

// Resumes at a section header: with a word, that reserved word followed
// by SECTION (WORKING-STORAGE SECTION); with an empty word, a procedure
// section's name, a data name or an unsigned integer, followed by
// SECTION.
class SectionRecoverer final : public Recoverer {
 public:
  explicit SectionRecoverer(const char* word) : word(word) {}
  int recover(Parser& parser) override;

 private:
  Text word;
};

// Resumes at the division header `word` DIVISION (for IDENTIFICATION,
// its short form ID DIVISION too).
class DivisionRecoverer final : public Recoverer {
 public:
  explicit DivisionRecoverer(const char* word) : word(word) {}
  int recover(Parser& parser) override;

 private:
  Text word;
};

// Resumes at END, which starts END PROGRAM and END DECLARATIVES, and at
// END PROGRAM written as one word (CobolParser::joinedEndProgramFollows).
class ProgramEndRecoverer final : public Recoverer {
 public:
  int recover(Parser& parser) override;
};

// Resumes at a period.
class DotRecoverer final : public Recoverer {
 public:
  int recover(Parser& parser) override;
};

// Resumes at a paragraph header: a data name or an unsigned integer
// followed by a period, right after a period or standing in area A.
// Without the period before it, a word in area B followed by a period
// is the end of a sentence whose own period is missing, not a new
// paragraph.
class ParagraphRecoverer final : public Recoverer {
 public:
  int recover(Parser& parser) override;
};

// Resumes where the body of a division starts whose header is missing
// (CobolParser::divisionBodyFollows), so that the body is read as the
// division's.
class DivisionBodyRecoverer final : public Recoverer {
 public:
  explicit DivisionBodyRecoverer(const char* division) : division(division) {}
  int recover(Parser& parser) override;

 private:
  Text division;
};

// Resumes at a verb, the start of the next statement.
class VerbRecoverer final : public Recoverer {
 public:
  int recover(Parser& parser) override;
};

// Whether word, which may be null, is one of the words that start a
// clause of a data description entry.
bool dataClauseWord(const char* word);

// Resumes at a word that starts a clause of a data description entry
// (PIC, USAGE, VALUE, OCCURS, ...), so that an unusable token inside an
// entry, or a phrase of OCCURS, ends at the next clause. Only reserved
// words count.
class DataRecordRecoverer final : public Recoverer {
 public:
  int recover(Parser& parser) override;
};

// Resumes at a word that starts a clause of a report group entry (TYPE,
// LINE, COLUMN, SOURCE, SUM, PICTURE, ...). Only reserved words count.
class ReportGroupRecoverer final : public Recoverer {
 public:
  int recover(Parser& parser) override;
};

// Whether word, which may be null, is one of the words that start a
// clause of a screen entry, reserved or not.
bool screenClauseWord(const char* word);

// Resumes at a word that starts a clause of a screen entry (LINE, PIC,
// FROM, HIGHLIGHT, ...). Most screen words are not reserved, so any word
// counts, reserved or not.
class ScreenDescriptionRecoverer final : public Recoverer {
 public:
  int recover(Parser& parser) override;
};

// ---------------------------------------------------------------------
// Guards. Each lives as a local object of the parse routine that opens
// the construct, and must not outlive it. Recoverer has no virtual
// destructor, so each guard deletes its recoverer as its own class.

// Pushes a new Own on the parser at construction; pops and deletes it
// at the end of the scope.
template <class Own>
class RecoveryGuard {
 public:
  RecoveryGuard(const RecoveryGuard&) = delete;
  RecoveryGuard& operator=(const RecoveryGuard&) = delete;

 protected:
  RecoveryGuard(CobolParser* parser, Own* recoverer) : parser(parser) {
    parser->pushRecoverer(recoverer);
  }
  ~RecoveryGuard() { delete static_cast<Own*>(parser->popRecoverer()); }

 private:
  CobolParser* parser;
};

class ProgramEndRecovery : public RecoveryGuard<ProgramEndRecoverer> {
 public:
  explicit ProgramEndRecovery(CobolParser* parser) : RecoveryGuard(parser, new ProgramEndRecoverer) {}
};

class DotRecovery : public RecoveryGuard<DotRecoverer> {
 public:
  explicit DotRecovery(CobolParser* parser) : RecoveryGuard(parser, new DotRecoverer) {}
};

class DivisionBodyRecovery : public RecoveryGuard<DivisionBodyRecoverer> {
 public:
  DivisionBodyRecovery(CobolParser* parser, const char* division)
      : RecoveryGuard(parser, new DivisionBodyRecoverer(division)) {}
};

class VerbRecovery : public RecoveryGuard<VerbRecoverer> {
 public:
  explicit VerbRecovery(CobolParser* parser) : RecoveryGuard(parser, new VerbRecoverer) {}
};

class ParagraphRecovery : public RecoveryGuard<ParagraphRecoverer> {
 public:
  explicit ParagraphRecovery(CobolParser* parser) : RecoveryGuard(parser, new ParagraphRecoverer) {}
};

class SectionRecovery : public RecoveryGuard<SectionRecoverer> {
 public:
  // Any procedure section header.
  explicit SectionRecovery(CobolParser* parser) : RecoveryGuard(parser, new SectionRecoverer("")) {}
  // The header word SECTION.
  SectionRecovery(CobolParser* parser, const char* word)
      : RecoveryGuard(parser, new SectionRecoverer(word)) {}
};

class DivisionRecovery : public RecoveryGuard<DivisionRecoverer> {
 public:
  DivisionRecovery(CobolParser* parser, const char* word)
      : RecoveryGuard(parser, new DivisionRecoverer(word)) {}
};

class DataRecordRecovery : public RecoveryGuard<DataRecordRecoverer> {
 public:
  explicit DataRecordRecovery(CobolParser* parser)
      : RecoveryGuard(parser, new DataRecordRecoverer) {}
};

class ReportGroupRecovery : public RecoveryGuard<ReportGroupRecoverer> {
 public:
  explicit ReportGroupRecovery(CobolParser* parser)
      : RecoveryGuard(parser, new ReportGroupRecoverer) {}
};

class ScreenDescriptionRecovery : public RecoveryGuard<ScreenDescriptionRecoverer> {
 public:
  explicit ScreenDescriptionRecovery(CobolParser* parser)
      : RecoveryGuard(parser, new ScreenDescriptionRecoverer) {}
};

class ParagraphHeaderRecovery : public RecoveryGuard<ParagraphHeaderRecoverer> {
 public:
  ParagraphHeaderRecovery(CobolParser* parser, const char* word)
      : RecoveryGuard(parser, new ParagraphHeaderRecoverer(word)) {}
};

class ReservedRecovery : public RecoveryGuard<ReservedRecoverer> {
 public:
  ReservedRecovery(CobolParser* parser, const char* word)
      : RecoveryGuard(parser, new ReservedRecoverer(word)) {}
};

#endif
