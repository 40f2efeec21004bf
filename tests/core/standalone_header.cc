// Compiled alone against core/ only: the runtime header must stand on its
// own and accept the idioms that generated code writes, without warnings.
#include "trandle.h"

namespace {

unsigned char storage[64];

#define _CNT_v_1 (*((CobInt32 *) (storage + 1)))
#define _TOTAL_v_2 (*((CobUnt16 *) (storage + 5)))
#define _FLAG_v_3 (*((CobXchar *) (storage + 7)))
#define _NAME_v_4 ((CobXchar *) (storage + 8))
#define _AMOUNT_v_5 ((CobZchar *) (storage + 16))
#define _PACKED_v_6 ((CobPchar *) (storage + 24))
#define _IDX_v_7 (*((CobIndex  *) (storage + 28)))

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
