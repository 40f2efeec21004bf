#ifndef SETTINGS_H
#define SETTINGS_H

// The compiler's configuration: plain process-wide variables. The driver
// writes them from the command line, the environment and the plug-in
// tests before the first source file; the front end and the code
// generator read them directly, and a few constructs of the source (the
// HP-3000 CONTROL card, EXEC SQL) change them while a file is parsed.
// Texts point into the argument list or the environment and are never
// freed.

// Bits of dialect. A reserved word counts when its table mask and the
// dialect share a bit.
const int dialectStandard = 1;  // the standard COBOL words
const int dialect2002 = 2;      // the words of the 2002 standard; nothing selects them
const int dialectHp3000 = 4;    // HP-3000 words, $ cards, octal literals, the backslash operator

extern int dialect;               // 1; -3 makes it 4
extern int syncBits;              // 32; CONTROL SYNC16 / SYNC32
extern bool performCall;          // on: PERFORM calls the generated procedure functions
extern int verbose;               // not 0: a "Compiling '" line per input file
extern bool camelCase;            // generated names in camel case
extern bool doEmbeddedSql;        // the SQL plug-in is present
extern bool hasEmbeddedSql;       // an EXEC SQL statement was accepted in this file
extern bool omitUnusedLables;     // labels only for procedures that are reached
extern bool optimizeNextSentence; // NEXT SENTENCE optimisation of IF statements
extern bool propagateUnaryNot;    // accepted, without effect on the output
extern bool splitWorkingStorage;  // own storage for each level-01 working-storage record
extern bool wantDebug;            // debugging code (needs the debug plug-in)
extern bool wantInitializeWs;     // records without VALUE are filled with spaces
extern bool wantMainProgram;      // the first program of each file gets a main
extern bool wantRecursive;        // every program is recursive
extern bool wantRecursiveMain;    // the main program is recursive
extern bool wantWarnings;         // the parsers' optional warnings are reported
extern bool wantXref;             // cross-reference listing (needs the debug plug-in)
extern bool asciiSign;            // signed items get the alternative-sign bit
extern const char* copyExtension; // file-name extension of COPY members; null: none
extern const char* protoTypeFile; // prototype file of called subprograms; null: none
extern const char* intrinsicFile; // HP-3000 intrinsic prototype table

// Puts every setting back to its default, as at process start.
void resetSettings();

// Per-file defaults, set before each source file: the synchronisation
// unit is 32 bits and no embedded SQL has been seen; in the HP-3000
// dialect every file starts as a main program that is not recursive,
// whatever CONTROL cards of the previous file chose.
void startFileSettings();

#endif
