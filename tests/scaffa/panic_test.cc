/*
 * Checks that a panic prints its framed report word for word and ends the process by SIGABRT.
 */
#include <csignal>

#include "comp_panic.h"
#include "gtest/gtest.h"
#include "panic_report.h"

// PANIC stands two lines below this one, and the report names that line.
static const int brokenWidgetLine = __LINE__ + 2;
[[noreturn]] static void reportBrokenWidget(int code, const char* name) {
  PANIC("Widget %d (%s) is broken", code, name);
}

TEST(PanicTest, PrintsFramedReportOnStandardErrorAndAborts) {
  EXPECT_EXIT(reportBrokenWidget(7, "50% gear"), testing::KilledBySignal(SIGABRT),
              wholePanicReport("void reportBrokenWidget(int, const char*)", "panic_test.cc",
                               brokenWidgetLine, "Widget 7 (50% gear) is broken"));
}
