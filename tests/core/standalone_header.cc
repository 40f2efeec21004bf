// Compiled alone against core/ only: the runtime header must stand on its
// own and accept the idioms that generated code writes, without warnings.
#include "trandle.h"
// The picture compiler and the integer of a text, which the compiler
// uses and generated code does not, have their own headers outside the
// runtime header.
#include "picture.h"
#include "toint.h"

namespace {

// Stands for the record storage of a program. The macros lay typed fields over it at fixed
// offsets, several of them odd, so the item types and the runtime calls must cope with fields that
// are not aligned.
char storage[96];

// Fields used as single values are dereferenced here and act as lvalues, so calls take their
// address with '&'. Fields used as arrays stay plain pointers and are passed as they are.
#define _CNT_v_1 (*((CobInt32 *) (storage + 1)))
#define _TOTAL_v_2 (*((CobUnt16 *) (storage + 5)))
#define _FLAG_v_3 (*((CobXchar *) (storage + 7)))
#define _NAME_v_4 ((CobXchar *) (storage + 8))
#define _AMOUNT_v_5 ((CobZchar *) (storage + 16))
#define _PACKED_v_6 ((CobPchar *) (storage + 24))
#define _IDX_v_7 (*((CobIndex  *) (storage + 28)))
#define _LONG_v_8 (*((long *) (storage + 33)))
#define _REAL_v_9 (*((double *) (storage + 48)))
#define _BYTE_v_10 (*((unsigned char *) (storage + 56)))
#define _EDITED_v_11 ((CobXchar *) (storage + 60))

}  // namespace

// The item types have to behave like built-in integers under assignment, compound assignment and
// increment. The counter runs 0, 5, 4, 12, 6, 7, so the total becomes 14 and then 21.
int exerciseGeneratedIdioms() {
  _CNT_v_1 = 0;
  _CNT_v_1 += 5;
  _CNT_v_1 -= 1;
  _CNT_v_1 *= 3;
  _CNT_v_1 /= 2;
  _CNT_v_1++;
  _TOTAL_v_2 = _CNT_v_1 * 2;
  _TOTAL_v_2 += _CNT_v_1;
  _FLAG_v_3 = 'Y';
  _NAME_v_4[0] = _FLAG_v_3;
  _AMOUNT_v_5[0] = '0';
  _PACKED_v_6[0] = 0x1C;
  _IDX_v_7 = 1;
  _IDX_v_7 += 2;

  // Cleared before the arithmetic so that a bit found afterwards comes from this calculation.
  cblException = 0;
  SIDI a, b;
  SIDI sidi_0 (a + b * a - b / a);
  // Joins the six comparison operators in one condition so that each must exist for two SIDI
  // operands and give a result usable with '||'.
  if (sidi_0 > a || sidi_0 < b || sidi_0 == a || sidi_0 != b || sidi_0 >= a || sidi_0 <= b)
    sidi_0.truncate(2);
  int errorOccurred = 0;
  errorOccurred |= cblException;
  if (errorOccurred & sizeError) return 1;
  if (cblException && overflowError) return 2;
  // The pointer type selects the overload: text takes a length as second argument, while zoned,
  // packed and binary items take a descriptor word in the same place.
  if (_FLAG_v_3 == 'Y' && testClass(_NAME_v_4, 8, cobolClassAlphabetic) &&
      testClass(_AMOUNT_v_5, 0x5020002, cobolClassNumeric) &&
      testClass(_PACKED_v_6, 0x3000002, cobolClassNumeric) &&
      testClass(&_CNT_v_1, 0x9000002, cobolClassNumeric) && _CNT_v_1 > 3)
    return integer(sidi_0) + static_cast<int>(real(-a));
  return 0;
}

// The move family as the MOVE generator and the statement generators
// write it.
void exerciseMoves() {
  CobolEnvironment _cobEnv;
  _cobEnv.setDecimalPointIsComma ();
  _cobEnv.setCurrencySign ('E', "EUR");

  cblException = 0;
  // Builds a SIDI from each kind of operand. Items with a decimal description pass an address and
  // a word, while the index, the long and the double are passed by value.
  SIDI sidi_1 (SIDI (_AMOUNT_v_5, 0x5020002) + SIDI (_PACKED_v_6, 0x3000002) + SIDI (&_CNT_v_1, 0x9000002) +
               SIDI (_IDX_v_7) + SIDI (_LONG_v_8) + SIDI (_REAL_v_9) + SIDI ((CobZchar *) "325-", 0x3020010));
  // The same value goes to each kind of target. The last argument is the size-error flag, and the
  // pointer type decides how the second argument is read: a word for numeric items, a length for
  // text.
  sidi_1.move (_AMOUNT_v_5, 0x5020082, 1);
  sidi_1.move (_PACKED_v_6, 0x3000002, 0);
  sidi_1.move (&_CNT_v_1, 0x9000002, 0);
  sidi_1.move (&_TOTAL_v_2, 0x4000000, 0);
  sidi_1.move (&_IDX_v_7, 0x0, 0);
  sidi_1.move (&_LONG_v_8, 0x80, 0);
  sidi_1.move (&_REAL_v_9, 0x0, 1);
  sidi_1.move (&_BYTE_v_10, 0x0, 0);
  sidi_1.move (_NAME_v_4, 8, 0);

  // The target comes first and the source second, each followed by its own word. Swapping the
  // pairs would still compile for many type combinations, but the data would flow the other way.
  move0 (_AMOUNT_v_5, 0x5020002, _PACKED_v_6, 0x3000002);
  move0 (_PACKED_v_6, 0x3000082, &_CNT_v_1, 0x9000002);
  move0 (&_TOTAL_v_2, 0x4000000, &_IDX_v_7, 0x9000000);
  move0 (&_LONG_v_8, 0x0, &_REAL_v_9, 0x0);
  move0 (&_REAL_v_9, 0x80, &_BYTE_v_10, 0x0);
  // A literal 0 is an int and also a null pointer constant. It needs an exact int overload, or the
  // call could become ambiguous between number and pointer sources.
  move0 (_AMOUNT_v_5, 0x5020002, 0);
  move0 (_AMOUNT_v_5, 0x5020002, 12);
  // This literal does not fit 32 bits, so the source parameter must accept a long long without
  // narrowing it.
  move0 (_AMOUNT_v_5, 0x5020002, 12345678901LL);
  move0 (_AMOUNT_v_5, 0x5020002, (CobZchar *) "325-", 0x3020010);
  move0 (_AMOUNT_v_5, 0x5020002, "12", 2);
  move0 (_AMOUNT_v_5, 0x5020002, "\377", 1, 1);
  move0 (_NAME_v_4, 8, " ", 1);
  move0 (_NAME_v_4, 8, "\"", 1, 1);
  move0 (_NAME_v_4, 8, (const char *) (storage + 2), 3);
  move0 (_NAME_v_4, 8, cobolYYYYMMDD ());
  move0 (_AMOUNT_v_5, 0x5020002, cobolTime ());
  move0 (_AMOUNT_v_5, 0x5020002, sidi_1);
  // A bool promotes to int, which ranks above the conversions to other arithmetic types, so this
  // settles on the int overload where no bool one exists.
  move0 (_AMOUNT_v_5, 0x5020002, true);
  // The source starts at the second byte of the field and is three bytes long: a part of a field
  // is written as pointer arithmetic and a length.
  move0 (&_CNT_v_1, 0x9000002, (const CobXchar *) _NAME_v_4 + 1, 3);

  {
    // The number is first turned into five zoned digits and then copied as text. The memset fills
    // the other three bytes of the eight-byte field, which would otherwise keep their old content.
    CobZchar _tmp_v_0[5];
    move0 (_tmp_v_0, 0x5000000, &_CNT_v_1, 0x9000002);
    memcpy (_EDITED_v_11, _tmp_v_0, 5);
    memset ((char *) _EDITED_v_11 + 5, ' ', 3);
  }
  move ((CobXchar *) _NAME_v_4, 8, "AB", 2, 1);
  // Source and target share storage: bytes 2 to 4 are written while bytes 0 to 7 are the source.
  move ((char *) _NAME_v_4 + 2, 3, (const char *) _NAME_v_4, 8);
  move (_NAME_v_4, 8, CURRENT_DATE (), 21);
  move (_NAME_v_4, 8, &_IDX_v_7, 4);
  moveJustified ((char *) _NAME_v_4, 8, (const char *) _AMOUNT_v_5, 5);
  cblException = 0;
  move (_AMOUNT_v_5, 0x5000000, 42);
  move (&_CNT_v_1, 0x9000002, 42L);
  if (cblException && overflowError) return;

  CobZchar buffer[5];
  cblException = 0;
  // The template arguments are written out, target element type first and source type second. move
  // must therefore stay a template with its parameters in that order; turning it into plain
  // overloads would break these calls.
  move<CobZchar, long long> (buffer, 0x5000002, -12LL);
  move<CobZchar, char> (buffer, 0x5000002, "-12", 3);
  // The texts of the date and time functions and of the command line,
  // moved as ACCEPT moves them.
  move0 (_NAME_v_4, 8, CURRENT_DATE3000 ());
  move0 (_NAME_v_4, 8, CobolProgram::getArgValue ());
  move0 (_AMOUNT_v_5, 0x5020002, CobolProgram::getEnvValue ());
  moveJustified ((char *) _NAME_v_4, 8, WHEN_COMPILED3000 ());
  moveJustified ((char *) _NAME_v_4, 8, CobolProgram::getCommandLine ());
  moveJustified ((char *) _NAME_v_4, 8, cobolYYMMDD ());
}

// The statement helpers as the statement generators write their calls.
int exerciseStatementHelpers() {
  if (compare (_NAME_v_4, 8, "AB", 2) < 0 || compare (_NAME_v_4, 8, 0, " ", 1, 1) != 0)
    return 1;

  // STRING ... DELIMITED BY SIZE, without and with POINTER.
  concat (_NAME_v_4, 8, (const char *) _EDITED_v_11, 8, "AB", 2, 0);
  {
    // A COBOL pointer counts from 1 and the offset from 0. The test keeps the offset within the
    // eight bytes before it is used, and concat gets only the room that is left: a counter of 3
    // gives offset 2 and six bytes.
    int _pointer = _CNT_v_1 - 1;
    if (_pointer >= 0 && _pointer < 8) {
      _pointer += concat ((char *) _NAME_v_4 + _pointer, 8 - _pointer, _EDITED_v_11, 3, 0);
    }
  }

  // UNSTRING ... DELIMITED BY.
  {
    char *_src = (char *) _NAME_v_4;
    int _srcSize = 8;
    int _mvSize;
    int _pointer = 0;
    int _tally = _CNT_v_1;
    {
      // The splitter receives the addresses of _pointer and _mvSize, so both must outlive it. They
      // are declared in the outer block, and _u ends with the inner one.
      UnStringer _u (_src, _srcSize, &_pointer, &_mvSize);
      _u.addDelimiter (",", 1);
      _u.addDelimiter (" ", 1, 1);
      if (_u.next ()) {
        // Limits the piece to what remains of the source: at offset 5 of 8, at most three bytes
        // are moved.
        if (_mvSize > _srcSize - _pointer) _mvSize = _srcSize - _pointer;
        move ((char *) _EDITED_v_11, 8, (const char *) _src + _pointer, _mvSize);
        // Must follow the move, which still needs the start of the current piece in _pointer.
        // Advancing earlier would copy from the wrong place.
        _pointer = _u.getOffset ();
        _tally++;
        _u.getDelimiter (_NAME_v_4, 1);
        move0 (&_CNT_v_1, 0x9000002, _u.getCount ());
      }
      if (_u.next ()) {
        move0 (_AMOUNT_v_5, 0x5020002, (const CobXchar *) _src + _pointer, _mvSize);
        _pointer = _u.getOffset ();
      }
    }
    // An offset short of the end means that source text is left over after the last receiving
    // field.
    if (_pointer < _srcSize) return 2;
  }

  // INSPECT: the inline forms and the engine.
  {
    char *_src = (char *) _NAME_v_4;
    int _srcSize = 8;
    // Both results are offsets into the source and bound the part to examine. With _after 2 and
    // _before 5, the three bytes at offsets 2, 3 and 4 are counted.
    int _after = afterFirst (_src, _srcSize, "=", 1);
    int _before = beforeFirst (_src, _srcSize, ".", 1);
    // Counting starts from the present value of the counter, because TALLYING adds to it and does
    // not reset it. The result is stored back before the next count reads the counter again.
    int _tally = _CNT_v_1 + countAll (_src + _after, _before - _after, "A", 1);
    move0 (&_CNT_v_1, 0x9000002, _tally);
    _tally = _CNT_v_1 + countLeading (_src, _srcSize, "0", 1);
    Inspecter _insp (_src, _srcSize);
    // The literal 0 stands where the next call passes a text, so that parameter must accept a null
    // pointer. The last two arguments are the bounds that the other call takes from afterFirst and
    // beforeFirst.
    _insp.addTally (0, 0, 0, 0, 0, -1);
    _insp.addTally (1, 1, "A", 1, afterFirst (_src, _srcSize, "=", 1), beforeFirst (_src, _srcSize, ".", 1));
    // Phrases are registered first and then applied together. getTally is asked only after
    // doTally, and the replacing phrases follow the same pattern with doReplace.
    _insp.doTally ();
    move0 (&_CNT_v_1, 0x9000002, _CNT_v_1 + _insp.getTally (0));
    _insp.addReplacing (0, 0, 0, "X", 1, 0, -1);
    _insp.addReplacing (3, "A", 1, " ", 1, 0, -1);
    _insp.doReplace ();
    convertCharacters (_src + _after, _before - _after, "abc", 3, "ABC", 3);
  }

  // EXAMINE.
  int _examined = countAll (_NAME_v_4, 8, ' ') + countLeading (_NAME_v_4, 8, '0') +
                  countUntilFirst (_NAME_v_4, 8, 'A');
  _examined += replaceAll (_NAME_v_4, 8, '0', ' ') + replaceLeading (_NAME_v_4, 8, '0', ' ') +
               replaceUntilFirst (_NAME_v_4, 8, 'A', '*');
  replaceFirst (_NAME_v_4, 8, 'A', 'B');

  // ACCEPT and STOP literal.
  accept (_NAME_v_4, 8);
  // The cast selects the text overload, since a bare 0 is an int. An empty target of length 0 must
  // be accepted by the declaration.
  accept ((char *) 0, 0);
  accept (_AMOUNT_v_5, 0x5020002);
  accept (_PACKED_v_6, 0x3000002);
  accept (&_CNT_v_1, 0x9000002);
  accept (&_REAL_v_9, 0x0);
  SIDI sidi_2;
  accept (sidi_2);
  accept ((CobAEchar *) _EDITED_v_11, "\202\017\001 \202\017", 0x0);
  accept ((CobNEchar *) _EDITED_v_11, "\202\v\r\003.\202\r", 0x5020000);

  PerformStack performStack;
  // Taking the address of a label with '&&' and jumping to it with 'goto *' are GNU extensions, so
  // this code needs a compiler that supports them. The stack stores such addresses, whence()
  // compares one and pop() yields the address to jump to.
  performStack.push (&&done, &&done);
  if (performStack.whence (&&done)) goto *performStack.pop ();
done:
  // Declared after the label, so the jump to it does not pass over a constructor.
  Statistics _stat;
  if (_examined + toInt ("12") < 0) stopRun ();
  return 0;
}

// Edited items as the MOVE generator and the runtime write their calls:
// the address, the picture program as a string literal and the word.
void exerciseEditedMoves() {
  // Both items lie in the common storage. The eight bytes used at offset 60 for _EDITED_v_11 reach
  // into the item at 64, so neither can be relied on after the other is written.
  CobNEchar *_E_v_12 = (CobNEchar *) (storage + 64);
  CobAEchar *_AE_v_13 = (CobAEchar *) (storage + 80);
  cblException = 0;
  SIDI sidi_3 (SIDI (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000) + SIDI (1));
  sidi_3.move (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020080, 1);
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, _AMOUNT_v_5, 0x5020002);
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, 12);
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, 0);
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, sidi_3);
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, (CobZchar *) "325-", 0x3020010);
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, " ", 1);
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, "\377", 1, 1);
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, &_CNT_v_1, 0x9000002);
  // Source and target have the same address but different picture programs, so each side needs its
  // own program and word.
  move0 (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, _E_v_12, "\203\r\t", 0x4000000);
  move0 (_AMOUNT_v_5, 0x5020002, _E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000);
  move0 (&_REAL_v_9, 0x80, _E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000);
  move0 (_AE_v_13, "\202\017\001 \202\017", 0x0, (const char *) _NAME_v_4, 8, 0);
  move0 (_AE_v_13, "\202\017\001 \202\017", 0x0, (const char *) "*", 1, 1);
  move (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, "1.5", 3, 0);
  move (_E_v_12, "\202\v\002,\202\v\r\003.\202\r", 0x7020000, 42);
  move (_AE_v_13, "\202\017\001 \202\017", 0x0, (const char *) _NAME_v_4, 8, 0);

  // What the compiler asks of a PICTURE, and the screens of a program.
  Pic pic ("ZZ,ZZ9.99");
  // The digits are asked for only after compile() has succeeded. The picture has five digit places
  // before the point and two after it, which makes 7; the comma and the point do not count.
  if (pic.compile (0, '$') && pic.getDigits () == 7 && Pic::isInsertionCode (1)) {
    PicProg prog (pic.getProgram ());
    char insertion;
    // getCode moves through the program by itself and returns 0 at the end, so the loop body stays
    // empty.
    while (prog.getCode (&insertion) != 0) {
    }
  }
}

// Intrinsic functions, '**' and console DISPLAY as the generators write
// them.
void exerciseFunctionsAndDisplay() {
  cblException = 0;
  // The last operand is a GNU statement expression: the block creates a Statistics, adds two
  // values, and its final expression becomes the value of the whole. The object is destroyed at
  // the end of the block, so the median has to be returned by value.
  SIDI sidi_4 (power (SIDI (_AMOUNT_v_5, 0x5020002), SIDI (2)) + SQRT (SIDI (_IDX_v_7)) +
               MOD (SIDI (&_CNT_v_1, 0x9000002), SIDI (_REAL_v_9)) + RANDOM () + PI () +
               NUMVAL ((const char *) _NAME_v_4, 8) + NUMVAL_C ((const char *) _NAME_v_4, 8) +
               INTEGER_OF_DATE (SIDI (20240115)) +
               ({ Statistics _stat; _stat.addValue (SIDI (_LONG_v_8)); _stat.addValue (SIDI (1)); _stat.MEDIAN (); }));
  char _tmp_1[1];
  char _tmp_2[8];
  // COBOL counts character ordinals from 1 and the character code starts at 0, hence the
  // subtraction: ordinal 66 is code 65, 'A' in ASCII.
  CHAR (_tmp_1, integer (sidi_4) - 1);
  UPPER_CASE (_tmp_2, (const char *) _NAME_v_4, 8);
  // The length covers the newline but not the terminating null.
  display ("ABC\n", 4);
  display (_NAME_v_4, 8);
  display ((char *) _AMOUNT_v_5, 5);
  display ((CobZchar *) "12345+", 0x5020010);
  display (&_CNT_v_1, 0x9000002);
  display (&_IDX_v_7, 0x9000000);
  display (&_REAL_v_9, 0x0);
  display (12);
  display (0);
  display (sidi_4);
  // The buffer has exactly eight bytes and no room for a terminating null, so the length must be
  // passed.
  display (_tmp_2, 8);
  display ('\n');
}

// A subprogram, CALL by name, EXTERNAL data and a file as the entry point
// and statement generators write them.
extern "C" void subprog (void *A_1);
// Passes its name and the address of its entry function to the base class. The statements run in
// procedure(), while cancel() closes the file by force.
class C_subprog : public CobolProgram {
  static CobolSelect _IN_FILE_select;
  static CobolFile _IN_FILE;
  static char _IN_FILE_f[80];
  void *W_EXT;
 public:
  C_subprog () : CobolProgram ("subprog", (CobolProgram::Function) subprog) {}
  void cancel () { _IN_FILE.close (CobolFile::closeForced); }
  int procedure ();
};
// The record length of 80 matches the buffer _IN_FILE_f and the length given to read and write.
// These must be changed together.
CobolSelect C_subprog::_IN_FILE_select ("IN-DATA", CobolFile::organizationLineSequential,
                                        CobolFile::accessSequential, 80, false);
int C_subprog::procedure () {
  // The external area is looked up on the first entry only. W_EXT keeps the address for later
  // calls of the same object.
  if (!is_initialized) {
    W_EXT = CobolProgram::getExternal ("W_EXT", 100);
    is_initialized = 1;
  }
  _IN_FILE.open (_IN_FILE_select, CobolFile::openInput | CobolFile::openAbortOnError, CobolFile::sharingAll, 0);
  CobolFile::getIoStatus (_NAME_v_4);
  _IN_FILE.read (CobolFile::readPrevious | CobolFile::readLock, _IN_FILE_f, 80);
  // The end of the file is one bit in an exception mask, so it is tested with '&' directly after
  // the read that may set it.
  if (CobolFile::getException () & CobolFile::atEnd) {
    CobolFile::setIoStatus ("14");
  }
  _IN_FILE.advance (CobolFile::advancePageBefore);
  _IN_FILE.write (CobolFile::writeNormal | CobolFile::writeLock, _IN_FILE_f, 80);
  _IN_FILE.close (CobolFile::closeNormal);
  (*CobolProgram::getFunction (_NAME_v_4, 8)) (_NAME_v_4);
  CobolProgram::cancelFunction (_NAME_v_4, 8);
  move0 (_NAME_v_4, 8, CobolProgram::getCommandLine ());
  move0 (_NAME_v_4, 8, CobolProgram::getArgValue ());
  move0 (&_CNT_v_1, 0x9000002, CobolProgram::getArgNumber ());
  CobolProgram::setArgNumber (_CNT_v_1);
  CobolProgram::setEnvName (_NAME_v_4, 8);
  move0 (_NAME_v_4, 8, CobolProgram::getEnvValue ());
  switch_1 = 1;
  return returnCode + tally + switch_1 + static_cast<int>(cobFlags.size ());
}

// SORT, MERGE, RELEASE and RETURN as the statement generator writes them:
// the key type words without qualification, the default arguments of
// addKey and sort, and the work-file name taken from ASSIGN USING.
class C_sorter : public CobolProgram {
  static CobolSelect _IN_FILE_select;
  static CobolFile _IN_FILE;
  static CobolFile _OUT_FILE;
  static char _SORTWK_f[80];
  SortMergeFile *_SORTWK;
 public:
  // There is no entry function, and the sort file starts as a null pointer until procedure()
  // creates it.
  C_sorter () : CobolProgram ("sorter", 0), _SORTWK (0) {}
  int procedure ();
};
CobolSelect C_sorter::_IN_FILE_select ("IN-DATA", CobolFile::organizationLineSequential,
                                       CobolFile::accessSequential, 80, false);
int C_sorter::procedure () {
  _SORTWK = new SortMergeFile ("SORTWK", 80);
  // The arguments give offset, length, type and word of each key, and offsets count from 0. The
  // keys lie side by side: 4 + 10 = 14, 14 + 4 = 18, 18 + 2 = 20, 20 + 3 = 23, and the last ends
  // at 28, well inside the 80 bytes.
  _SORTWK->addKey (4, 10, keyChar, 0x0);
  _SORTWK->addKey (14, 4, keySignedBinary, 0x9000002, true);
  _SORTWK->addKey (18, 2, keyUnsignedBinary, 0x4000000);
  _SORTWK->addKey (20, 3, keyPacked, 0x5000002);
  _SORTWK->addKey (23, 5, keyZoned, 0x5020002, true);
  // The input is opened before it is added and stays open until sort() has returned. The result is
  // taken after that, while the sort file still exists.
  _IN_FILE.open (_IN_FILE_select, CobolFile::openInput, CobolFile::sharingAll, 0);
  _SORTWK->addFile (&_IN_FILE);
  _SORTWK->sort ();
  _IN_FILE.close (CobolFile::closeNormal);
  _SORTWK->getResult (&_OUT_FILE);
  delete _SORTWK;
  _SORTWK = 0;

  // The name comes from a field without a terminating null, so its length 8 is passed before the
  // record length 80.
  _SORTWK = new SortMergeFile ((char *) _NAME_v_4, 8, 80, SortMergeFile::fixedRecords);
  // Records are released before the sort and returned after it; the size of the last record is
  // used only if the read raised no exception.
  _SORTWK->write (CobolFile::writeNormal, _SORTWK_f, 80);
  _SORTWK->sort (true);
  _SORTWK->read (CobolFile::readNormal, _SORTWK_f, 80);
  if (!CobolFile::getException ()) {
    move0 (&_CNT_v_1, 0x9000002, _SORTWK->getLastRecordSize ());
  }
  delete _SORTWK;
  _SORTWK = new SortMergeFile ((char *) _AMOUNT_v_5, 5, 80, SortMergeFile::varyingRecords);
  _SORTWK->merge ();
  delete _SORTWK;
  _SORTWK = 0;
  {
    SortMergeFile *_file = new SortMergeFile ("_file", 8);
    _file->addKey (0, 2, keyChar, 0x0);
    // The subscript counts from 1, so the tenth record starts at 8 * 9 = 72 and ends at 80, inside
    // the 96 bytes of storage.
    for (unsigned int _s_0 = 1; _s_0 <= 10; _s_0++) {
      _file->write (CobolFile::writeNormal, storage + 8 * (_s_0 - 1), 8);
    }
    _file->sort ();
    delete _file;
  }
  return returnCode;
}
