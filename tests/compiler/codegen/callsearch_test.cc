// CALL, CANCEL, SEARCH, PERFORM ... TIMES and intrinsic function values
// through zarvoc: a small program is translated, its generated source
// must hold the expected pieces, and g++ must accept it without a
// warning.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_process.h"
#include "temp_dir.h"

namespace {

struct Translation {
  std::string source;  // the generated .cc
  std::string header;  // the generated .h
  std::string err;     // zarvoc's standard error
  int status = -1;
};

class CallSearchTest : public ::testing::Test {
 protected:
  // The program of the working-storage and procedure lines (both in
  // area B), translated as a main program.
  Translation translate(const std::vector<std::string>& storage, const std::vector<std::string>& procedure,
                        const std::vector<std::string>& options = {}) {
    std::string text = "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PROG.\n"
                       "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n";
    for (const std::string& line : storage) text += "           " + line + "\n";
    text += "       PROCEDURE DIVISION.\n";
    for (const std::string& line : procedure) text += "           " + line + "\n";
    const std::string path = dir.write("prog.cbl", text);
    std::vector<std::string> arguments = {"-M", "-D", dir.path};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(path);
    const ProcessResult result = runProcess(ZARVOC_PATH, arguments, dir.path);
    return Translation{dir.read("prog.cc"), dir.read("prog.h"), result.err, result.status};
  }

  // g++ -Wall -Werror on the generated source; its messages, or "".
  std::string compileErrors() {
    const std::string command = std::string(ZARVO_CXX_COMPILER) + " -std=c++17 -Wall -Werror -fno-strict-aliasing -I" +
                                ZARVO_CORE_DIR + " -I" + dir.path + " -c " + (dir / "prog.cc") + " -o " +
                                (dir / "prog.o") + " 2>" + (dir / "gxx.err");
    if (std::system(command.c_str()) == 0) return "";
    return dir.read("gxx.err");
  }

  static void expectPieces(const std::string& text, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
      EXPECT_NE(text.find(piece), std::string::npos) << "missing: " << piece << "\n" << text;
    }
  }

  TempDir dir;
};

const std::vector<std::string> callStorage = {
    "01 A PIC 9(4).",       "01 B PIC X(5).",          "01 N BINARY-LONG.", "01 M BINARY-LONG.",
    "01 R PIC S9(9) COMP.", "01 R5 PIC 9(5).",         "01 RL BINARY-LONG.", "01 WS-NAME PIC X(8).",
    "01 L PIC S9(18) COMP."};

TEST_F(CallSearchTest, CallPassesEachParameterByItsMode) {
  Translation t = translate(callStorage, {"CALL 'PAY-CALC' USING A B",
                                          "CALL 'SUB' USING A BY CONTENT B A BY VALUE N M 5",
                                          "CALL 'LIT' USING 'TEXT'",
                                          "STOP RUN."});
  EXPECT_EQ(t.status, 0) << t.err;
  expectPieces(t.source, {"cobprog_pay_calc (_A_v_1, _B_v_2);",
                          "  {\n    char _content_1[5];\n    memcpy (_content_1, _B_v_2, 5);\n"
                          "    char _content_2[4];\n    memcpy (_content_2, _A_v_1, 4);\n"
                          "    cobprog_sub (_A_v_1, _content_1, _content_2, _N_v_3, _M_v_4, 5);\n  }",
                          // A literal BY REFERENCE: a fresh copy, its NUL byte
                          // included, that the called program may change.
                          "  {\n    char _content_1[5];\n    memcpy (_content_1, \"TEXT\", 5);\n"
                          "    cobprog_lit (_content_1);\n  }"});
  // The declaration follows the same carried-over modes.
  expectPieces(t.header, {"extern \"C\" void cobprog_sub(void *, void *, void *, int, int, int);"});
  EXPECT_EQ(compileErrors(), "");
}

TEST_F(CallSearchTest, CallThroughADataItemAndReturningValues) {
  Translation t = translate(callStorage, {"CALL WS-NAME USING A",
                                          "CALL WS-NAME USING A RETURNING R",
                                          "CALL WS-NAME USING BY VALUE N RETURNING RL",
                                          "CALL 'OTHER' USING A RETURNING R5",
                                          "CANCEL 'PAY-CALC' WS-NAME",
                                          "STOP RUN."});
  EXPECT_EQ(t.status, 0) << t.err;
  expectPieces(t.source, {"(*CobolProgram::getFunction (_WS_NAME_v_8, 8)) (_A_v_1);",
                          "move0 (&_R_v_5, 0x9000002, ((int (*)(...))CobolProgram::getFunction (_WS_NAME_v_8, 8)) "
                          "(_A_v_1));",
                          "_RL_v_7 = ((int (*)(...))CobolProgram::getFunction (_WS_NAME_v_8, 8)) (_N_v_3);",
                          "move0 (_R5_v_6, 0x5000000, cobprog_other (_A_v_1));",
                          "if (cobprog_pay_calc_Cancel) {\n    cobprog_pay_calc_Cancel ();\n  }",
                          "CobolProgram::cancelFunction (_WS_NAME_v_8, 8);"});
  expectPieces(t.header, {"extern \"C\" int cobprog_other(void *);",
                          "extern \"C\" void cobprog_pay_calc_Cancel () __attribute__ ((weak));"});
  EXPECT_EQ(compileErrors(), "");
}

TEST_F(CallSearchTest, PrototypeNamesTheFunctionAndTheParameterTypes) {
  Translation t = translate(callStorage,
                            {"CALL 'C-FUNC' AS",
                             "    'int c_func (long num_actual_parms, char *s, int n)'",
                             "    USING A B",
                             "CALL '.LEN.' USING B RETURNING N",
                             "CALL '.LOC.' USING B RETURNING L",
                             "STOP RUN."});
  EXPECT_EQ(t.status, 0) << t.err;
  // The count of parameters first; B by value once the type says int.
  expectPieces(t.source, {"c_func (2, (char *)_A_v_1, integer (SIDI (_B_v_2, 5)));",
                          "_N_v_3 = 5;",
                          "move0 (&_L_v_9, 0x12000002, (long long)(intptr_t)_B_v_2);"});
  EXPECT_EQ(compileErrors(), "");
}

// The loop variables of PERFORM ... TIMES are long long: a count beyond
// 32 bits runs whole. A decimal count and an unsigned 64-bit binary one
// are read through timesCount, any other binary count as it is; a
// literal count is the limit itself.
TEST_F(CallSearchTest, PerformTimesCountsInLongLong) {
  Translation t = translate({"01 D PIC 9(12).", "01 U BINARY-DOUBLE UNSIGNED.", "01 B PIC S9(18) COMP."},
                            {"PERFORM D TIMES CONTINUE END-PERFORM", "PERFORM U TIMES CONTINUE END-PERFORM",
                             "PERFORM B TIMES CONTINUE END-PERFORM", "PERFORM 4294967297 TIMES CONTINUE END-PERFORM",
                             "STOP RUN."});
  EXPECT_EQ(t.status, 0) << t.err;
  expectPieces(t.source, {"long long _lm_1 = 0;\n  long long _lc_1 = 0;",
                          "_lm_1 = timesCount (SIDI (_D_v_1, 0xc000000));\n    for (_lc_1 = 1; _lc_1 <= _lm_1; _lc_1++)",
                          "_lm_2 = timesCount (_U_v_2);", "_lm_3 = _B_v_3;",
                          "long long _lc_4 = 0;", "for (_lc_4 = 1; _lc_4 <= 4294967297LL; _lc_4++)"});
  EXPECT_EQ(t.source.find("_lm_4"), std::string::npos) << t.source;
  EXPECT_EQ(compileErrors(), "");
}

TEST_F(CallSearchTest, SearchStepsTheIndexWithinTheTable) {
  const std::vector<std::string> storage = {
      "01 N PIC 9(2).",  "01 V PIC 9(3).",
      "01 T.",           "   05 E PIC 9(3) OCCURS 5 INDEXED BY I.",
      "01 T2.",          "   05 F PIC 9(3) OCCURS 1 TO 10 DEPENDING ON N INDEXED BY J."};
  Translation t = translate(storage, {"SEARCH E VARYING J AT END STOP 'END'",
                                      "  WHEN E(I) = 3 STOP 'THREE'",
                                      "  WHEN E(I) = 4 STOP 'FOUR'.",
                                      "SEARCH E VARYING V WHEN E(I) = 3 STOP 'THREE'.",
                                      "SEARCH ALL F WHEN F(J) = 5 NEXT SENTENCE.",
                                      "STOP RUN."});
  // AT END is the loop's way out past the last entry; a WHEN that holds
  // leaves by its own break, so AT END never follows it.
  expectPieces(t.source, {"  for (; ; ) {\n    if (_I_i > 5) {\n      display (\"END\", 3);",
                          "      break;\n    }\n\n    if (_I_i >= 1) {\n      if (",
                          "        break;\n      }\n    }\n\n    _I_i++;\n    _J_i++;\n  }\n\n  for",
                          "    _I_i++;\n    cblException = 0;\n"
                          "    decimalAdd (_V_v_2, 0x3000000, 1, 0);\n  }",
                          "  {\n    int _lm_s1 = occursDepending (integer (SIDI (_N_v_1, 0x2000000)), 10);\n"
                          "    _J_i = 1;\n    for (; ; ) {\n      if (_J_i > _lm_s1) {\n        break;\n      }"});
  EXPECT_EQ(compileErrors(), "");
}

// A table inside a table without index: the search cannot name the
// outer entry, so the compile fails.
TEST_F(CallSearchTest, SearchOfATableUnderATableWithoutIndexFailsTheCompile) {
  Translation t = translate({"01 T.", "   05 ROW OCCURS 3.", "      10 C PIC X OCCURS 4 INDEXED BY K."},
                            {"SEARCH C WHEN C(1, K) = 'A' STOP 'A'.", "STOP RUN."});
  // Reported like every construct that is not translated, at the SEARCH.
  EXPECT_EQ(t.err, dir / "prog.cbl" + ": Not translated at 9(12):Missing index in table\n");
  EXPECT_EQ(t.status, 1);
  expectPieces(t.source, {"//  not implemented SEARCH of this table\n  unimplemented (9);"});
}

TEST_F(CallSearchTest, FunctionValuesAsCallArguments) {
  const std::vector<std::string> storage = {
      "01 N PIC 9(2).", "01 A PIC 9(3).", "01 B PIC 9(3).", "01 X PIC X(5).", "01 Y PIC X(5).",
      "01 T.", "   05 E PIC 9(3) OCCURS 1 TO 10 DEPENDING ON N."};
  Translation t = translate(storage, {"CALL 'F' USING BY VALUE FUNCTION SUM (E(ALL))",
                                      "    FUNCTION ORD-MAX (3 7 7) FUNCTION LENGTH (T)",
                                      "    FUNCTION SQRT (FUNCTION MEAN (A B))",
                                      "    FUNCTION NUMVAL-C (X Y)",
                                      "    BY REFERENCE FUNCTION MAX (X Y).",
                                      "NEXT SENTENCE CALL 'G' USING FUNCTION MIN (X Y).",
                                      "STOP RUN."});
  EXPECT_EQ(t.status, 0) << t.err;
  // Each function is evaluated once, into a temporary of the block that
  // the call closes, and the call passes the temporaries.
  expectPieces(t.source,
               {"  int _ord_1;\n  const char *_tmp_2;\n  int _len_2;\n  {\n    auto _fn_1 = ( {\n"
                "      Statistics _stat;\n      for (int _inx_0 = 1; _inx_0 <= occursDepending ("
                "integer (SIDI (_N_v_1, 0x2000000)), 10); _inx_0++) {\n        _stat.addValue (SIDI (_E_v_7(_inx_0), "
                "0x3000000));\n      }\n\n      _stat.SUM ();\n    });\n    auto _fn_2 = ( {",
                "_ord_1 = 0;\n      SIDI _ordValue;\n      _seq++;\n      _ordValue = SIDI (3);\n      _ord_1 = 1;\n"
                "      _seq++;\n      if (SIDI (7) > _ordValue) {\n        _ordValue = SIDI (7);\n        _ord_1 = _seq;",
                "_ord_1;\n    });\n    auto _fn_3 = ( {", "_stat.MEAN ();", "auto _fn_4 = SQRT (_fn_3);",
                "auto _fn_5 = NUMVAL_C ((const char *)_X_v_4, 5, (const char *)_Y_v_5, 5);\n"
                "    _tmp_2 = 0;\n    _len_2 = 0;\n    _tmp_2 = (const char *)_X_v_4;\n    _len_2 = 5;\n"
                "    if (compare (_Y_v_5, 5, 0, _tmp_2, _len_2, 0) > 0) {",
                // MAX and MIN give one of their arguments: BY REFERENCE
                // passes a copy, which the called program may change.
                "char _content_1[_len_2];\n      memcpy (_content_1, _tmp_2, _len_2);\n"
                "      cobprog_f (integer (_fn_1), integer (_fn_2), 30 - (10 - occursDepending (integer (SIDI (_N_v_1, "
                "0x2000000)), 10)) * 3, integer (_fn_4), integer (_fn_5), _content_1);",
                "if (compare (_Y_v_5, 5, 0, _tmp_3, _len_3, 0) < 0) {", "  goto _L_1;\n  const char *_tmp_3;",
                "memcpy (_content_1, _tmp_3, _len_3);\n      cobprog_g (_content_1);"});
  // No initialised declaration stands in the way of the jump.
  EXPECT_EQ(compileErrors(), "");
}

// The called side: BY VALUE items arrive as ints and live in the
// parameters, the RETURNING item in a local that the function returns,
// and an INITIAL program is reset on every call.
TEST_F(CallSearchTest, EntryFunctionTakesValuesAndReturnsItsItem) {
  const std::string path = dir.write("sub.cbl",
                                     "       IDENTIFICATION DIVISION.\n"
                                     "       PROGRAM-ID. SUB IS INITIAL.\n"
                                     "       DATA DIVISION.\n"
                                     "       LINKAGE SECTION.\n"
                                     "       01 L-A PIC X(4).\n"
                                     "       01 L-N BINARY-LONG.\n"
                                     "       01 L-R PIC S9(9) COMP.\n"
                                     "       PROCEDURE DIVISION USING L-A BY VALUE L-N RETURNING L-R.\n"
                                     "           GOBACK.\n");
  const ProcessResult result = runProcess(ZARVOC_PATH, {"-D", dir.path, path}, dir.path);
  EXPECT_EQ(result.status, 0) << result.err;
  expectPieces(dir.read("sub.cc"), {"extern \"C\" int cobprog_sub (void *_r_L_A, int _r_L_N) {\n"
                                    "  cobprog_sub_Program.cancel ();\n"
                                    "  int _r_L_R {};\n"
                                    "  cobprog_sub_Program._r_L_R = &_r_L_R;\n"
                                    "  cobprog_sub_Program._r_L_A = _r_L_A;\n"
                                    "  cobprog_sub_Program._r_L_N = &_r_L_N;\n"
                                    "  cobprog_sub_Program.procedure ();\n"
                                    "  return _r_L_R;\n}"});
}

TEST_F(CallSearchTest, FunctionsTheRuntimeLacksAreReported) {
  Translation t = translate({"01 X PIC X(5)."}, {"CALL 'F' USING BY VALUE FUNCTION NUMVAL-F (X)",
                                                 "    FUNCTION SQRT (1 2).", "STOP RUN."});
  const std::string report = ":Cobol::FunctionCall not yet implemented in Clip* genFunction(const Descriptor&)\n";
  EXPECT_EQ(t.err, dir / "prog.cbl: Not translated at 7(36)" + report + dir / "prog.cbl: Not translated at 8(16)" +
                       report);
  EXPECT_EQ(t.status, 1);
}

}  // namespace
