// Compiled alone against core/ only: the runtime header must stand on its
// own and accept the idioms that generated code writes, without warnings.
#include "trandle.h"

namespace {

char storage[96];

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

  string text = "ok";
  cblException = 0;
  SIDI a, b;
  SIDI sidi_0 (a + b * a - b / a);
  if (sidi_0 > a || sidi_0 < b || sidi_0 == a || sidi_0 != b || sidi_0 >= a || sidi_0 <= b)
    sidi_0.truncate(2);
  int errorOccurred = 0;
  errorOccurred |= cblException;
  if (errorOccurred & sizeError) return 1;
  if (cblException && overflowError) return 2;
  if (_FLAG_v_3 == 'Y' && testClass(_NAME_v_4, 8, cobolClassAlphabetic) &&
      testClass(_AMOUNT_v_5, 0x5020002, cobolClassNumeric) &&
      testClass(_PACKED_v_6, 0x3000002, cobolClassNumeric) &&
      testClass(&_CNT_v_1, 0x9000002, cobolClassNumeric) && _CNT_v_1 > 3)
    return integer(sidi_0) + static_cast<int>(real(-a)) + static_cast<int>(text.size());
  return 0;
}

// The move family as the MOVE generator and the statement generators
// write it.
void exerciseMoves() {
  CobolEnvironment _cobEnv;
  _cobEnv.setDecimalPointIsComma ();
  _cobEnv.setCurrencySign ('E', "EUR");

  cblException = 0;
  SIDI sidi_1 (SIDI (_AMOUNT_v_5, 0x5020002) + SIDI (_PACKED_v_6, 0x3000002) + SIDI (&_CNT_v_1, 0x9000002) +
               SIDI (_IDX_v_7) + SIDI (_LONG_v_8) + SIDI (_REAL_v_9) + SIDI ((CobZchar *) "325-", 0x3020010));
  sidi_1.move (_AMOUNT_v_5, 0x5020082, 1);
  sidi_1.move (_PACKED_v_6, 0x3000002, 0);
  sidi_1.move (&_CNT_v_1, 0x9000002, 0);
  sidi_1.move (&_TOTAL_v_2, 0x4000000, 0);
  sidi_1.move (&_IDX_v_7, 0x0, 0);
  sidi_1.move (&_LONG_v_8, 0x80, 0);
  sidi_1.move (&_REAL_v_9, 0x0, 1);
  sidi_1.move (&_BYTE_v_10, 0x0, 0);
  sidi_1.move (_NAME_v_4, 8, 0);

  move0 (_AMOUNT_v_5, 0x5020002, _PACKED_v_6, 0x3000002);
  move0 (_PACKED_v_6, 0x3000082, &_CNT_v_1, 0x9000002);
  move0 (&_TOTAL_v_2, 0x4000000, &_IDX_v_7, 0x9000000);
  move0 (&_LONG_v_8, 0x0, &_REAL_v_9, 0x0);
  move0 (&_REAL_v_9, 0x80, &_BYTE_v_10, 0x0);
  move0 (_AMOUNT_v_5, 0x5020002, 0);
  move0 (_AMOUNT_v_5, 0x5020002, 12);
  move0 (_AMOUNT_v_5, 0x5020002, 12345678901LL);
  move0 (_AMOUNT_v_5, 0x5020002, (CobZchar *) "325-", 0x3020010);
  move0 (_AMOUNT_v_5, 0x5020002, "12", 2);
  move0 (_AMOUNT_v_5, 0x5020002, "\377", 1, 1);
  move0 (_NAME_v_4, 8, " ", 1);
  move0 (_NAME_v_4, 8, "\"", 1, 1);
  move0 (_NAME_v_4, 8, (const char *) (storage + 2), 3);
  move0 (_NAME_v_4, 8, cobolYYYYMMDD ());
  move0 (_AMOUNT_v_5, 0x5020002, cobolTime ());
  move0 (_AMOUNT_v_5, 0x5020002, string ("7"));
  move0 (_AMOUNT_v_5, 0x5020002, sidi_1);
  move0 (_AMOUNT_v_5, 0x5020002, true);
  move0 (&_CNT_v_1, 0x9000002, (const CobXchar *) _NAME_v_4 + 1, 3);

  {
    CobZchar _tmp_v_0[5];
    move0 (_tmp_v_0, 0x5000000, &_CNT_v_1, 0x9000002);
    memcpy (_EDITED_v_11, _tmp_v_0, 5);
    memset ((char *) _EDITED_v_11 + 5, ' ', 3);
  }
  move ((CobXchar *) _NAME_v_4, 8, "AB", 2, 1);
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
  move<CobZchar, long long> (buffer, 0x5000002, -12LL);
  move<CobZchar, char> (buffer, 0x5000002, "-12", 3);
  string text;
  sidi_1.move (text);
  text = sidi_1.toString () + CURRENT_DATE3000 () + WHEN_COMPILED3000 () + TIME_OF_DAY3000 () +
         cobolDayOfWeek () + cobolYYMMDD () + cobolYYDDD () + cobolYYYYDDD () +
         CobolEnvironment::getCurrencySymbol ();
}
