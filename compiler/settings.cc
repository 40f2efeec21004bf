#include "settings.h"

int dialect;
int syncBits;
bool performCall;
int verbose;
bool camelCase;
bool doEmbeddedSql;
bool hasEmbeddedSql;
bool omitUnusedLables;
bool optimizeNextSentence;
bool propagateUnaryNot;
bool splitWorkingStorage;
bool wantDebug;
bool wantInitializeWs;
bool wantMainProgram;
bool wantRecursive;
bool wantRecursiveMain;
bool wantWarnings;
bool wantXref;
bool asciiSign;
const char* copyExtension;
const char* protoTypeFile;
const char* intrinsicFile;

void resetSettings() {
  dialect = dialectStandard;
  syncBits = 32;
  performCall = true;
  verbose = 0;
  camelCase = false;
  doEmbeddedSql = false;
  hasEmbeddedSql = false;
  omitUnusedLables = false;
  optimizeNextSentence = false;
  propagateUnaryNot = false;
  splitWorkingStorage = false;
  wantDebug = false;
  wantInitializeWs = false;
  wantMainProgram = false;
  wantRecursive = false;
  wantRecursiveMain = false;
  wantWarnings = false;
  wantXref = false;
  asciiSign = false;
  copyExtension = nullptr;
  protoTypeFile = nullptr;
  intrinsicFile = "COBINTR";
}

namespace {

// The defaults hold before main runs, without anyone calling
// resetSettings.
const bool settingsInitialised = (resetSettings(), true);

}  // namespace

void startFileSettings() {
  // A CONTROL card or an EXEC SQL statement of one file must not change
  // the layout or the headers of the files after it.
  syncBits = 32;
  hasEmbeddedSql = false;
  if (dialect & dialectHp3000) {
    wantMainProgram = true;
    wantRecursive = false;
  }
}
