// Names a camel-case identifier derived from a COBOL name must not take:
// the C++ keywords, and the names that the runtime header (trandle.h)
// and the generated code define or use. Generated data names become
// macros, so an item named NEW or COMPARE would otherwise rewrite the
// code that follows; such a name gets "_" appended instead.
//
// Keep the list sorted (byte order): the compiler searches it by halves.
// Add every name that generated code comes to use.
#ifndef RESERVEDNAMES_H
#define RESERVEDNAMES_H

// Holds the reserved names as one table of C strings, compared with their case: "Positions" is
// listed, "positions" is not. In byte order digits come before capitals, capitals before "_", and
// "_" before small letters, so "ZonedLayout", "_dividend" and "abort" follow each other, and
// "switch_10" stands before "switch_2". A name that begins another comes first, as in "not",
// "notOpen", "not_eq". An entry out of place can hide itself or others from a search by halves. No
// null pointer ends the table ("NULL" is a name like the rest), so its length must come from the
// size of the array.
static const char* const reservedCNames[] = {
    "Argument", "ByteField", "CacheEntry", "CblExceptionBit", "CobAEchar", "CobFlagBit", "CobIndex",
    "CobInt16", "CobInt32", "CobInt64", "CobInt8", "CobNEchar", "CobPchar", "CobUnalignedDouble",
    "CobUnalignedFloat", "CobUnalignedInt", "CobUnalignedLongLong", "CobUnalignedShort",
    "CobUnalignedUInt", "CobUnalignedULongLong", "CobUnalignedUShort", "CobUnt16", "CobUnt32",
    "CobUnt64", "CobUnt8", "CobXchar", "CobZchar", "CobolClass", "CobolEnvironment", "CobolFile",
    "CobolProgram", "CobolScreenGroup", "CobolScreenItem", "CobolSelect", "Delimiter", "EOF",
    "ImplCobolFile", "IndexedKeys", "Inspecter", "KeyType", "Mode", "NULL", "PerformEntry",
    "PerformStack", "Pic", "PicProg", "PictureCode", "PictureMaskBit", "Positions", "ReplaceClause",
    "SIDI", "Sending", "SortKey", "SortMergeFile", "Statistics", "TallyClause", "UnStringer",
    "ZonedLayout", "_dividend", "_divisor", "_product", "_quotient", "_remainder", "_result",
    "_tmp_v_0", "abort", "accept", "add", "addDelimiter", "addFile", "addKey", "addReplacing",
    "addTally", "addValue", "address", "advance", "afterFirst", "alignDigits", "alignas", "aligned",
    "alignof", "and", "and_eq", "appendEntry", "appendSlot", "applyDecimals", "asm", "assert",
    "auto", "bShl", "bShr", "beforeFirst", "binaryDigits", "bitand", "bitor", "bool", "break",
    "c_str", "calloc", "cancel", "cancelFunction", "capacity", "case", "catch", "cblException",
    "char", "char16_t", "char32_t", "char8_t", "clampRange", "class", "close", "co_await",
    "co_return", "co_yield", "cobAlternativeSign", "cobBlankWhenZero", "cobFlag", "cobFlags",
    "cobJustified", "cobRounded", "cobSignLeading", "cobSignSeparate", "cobSignTrailing",
    "cobSigned", "cobolClassAlphabetic", "cobolClassAlphabeticLower", "cobolClassAlphabeticUpper",
    "cobolClassBoolean", "cobolClassNumeric", "cobolClock", "cobolDayOfWeek", "cobolTime",
    "cobolYYDDD", "cobolYYMMDD", "cobolYYYYDDD", "cobolYYYYMMDD", "compare", "compareKey",
    "compile", "compl", "concat", "concatArguments", "concept", "const", "const_cast", "consteval",
    "constexpr", "constinit", "continue", "convertCharacters", "count", "countAll", "countLeading",
    "countUntilFirst", "dShl", "dShr", "data", "decimalsFromFlag", "decltype", "default", "delete",
    "delimiterAt", "digitsFromFlag", "digitsPassingOut", "display", "displayWs", "do", "doReplace",
    "doTally", "double", "dynamic_cast", "editedSize", "else", "endLabel", "entries", "entryCount",
    "enum", "errno", "errorOccurred", "exit", "explicit", "exponent", "export", "extern", "fail",
    "false", "final", "float", "for", "free", "friend", "generalMove", "generate", "getArgNumber",
    "getArgValue", "getAsteriskWhenZero", "getBlankWhenZero", "getBuffer", "getChar", "getCode",
    "getComma", "getCommandLine", "getCount", "getCurrencyString", "getCurrencySymbol",
    "getCurrentRecordNumber", "getDecimals", "getDelimiter", "getDigit", "getDigits", "getEnvName",
    "getEnvValue", "getErrorMessage", "getException", "getExternal", "getFloatingChar",
    "getFunction", "getIoStatus", "getLastRecordSize", "getLinageCounter", "getNextRecordNumber",
    "getOffset", "getOpenMode", "getPictureMask", "getPoint", "getProgram", "getProgramSize",
    "getResult", "getSign", "getSize", "getTally", "goto", "high", "if", "initialise",
    "initialize_ws", "inline", "innermost", "int", "int32_t", "int64_t", "integer", "intptr_t",
    "isAddress", "isInsertionCode", "isNormalLeft", "isZero", "is_initialized", "itemSize", "join",
    "leadingZeroDigits", "length", "loadPacked", "loadZoned", "long", "longjmp", "low",
    "lowerString", "lt", "mException", "main", "malloc", "mantissa", "measure", "memcmp", "memcpy",
    "memset", "merge", "move", "move0", "moveJustified", "mutable", "namespace", "negate", "new",
    "next", "noexcept", "normalize", "normalizeLeft", "not", "notOpen", "not_eq", "nullptr",
    "number", "offsetof", "open", "openAbortOnError", "openRegularFile", "operator", "or", "or_eq",
    "overflowError", "overpunchChar", "overpunchDigit", "override", "packedPadding", "packedSize",
    "performStack", "pi", "pictureLength", "pop", "power", "printf", "private", "procedure",
    "programKey", "programSymbol", "programSymbolPrefix", "protected", "public", "push", "puts",
    "query", "rand", "read", "readInput", "readSlot", "real", "receive", "recordPoint", "register",
    "reinterpret_cast", "release", "remove", "replaceAll", "replaceFirst", "replaceLeading",
    "replaceUntilFirst", "requires", "resetStatus", "resize", "resizeArray", "result", "return",
    "returnCode", "rewind", "rewrite", "round", "scr_", "sections", "secureRead", "secureWrite",
    "sendEdited", "sendField", "sendNumber", "sendText", "set", "setAcceptInput", "setArgNumber",
    "setCurrencySign", "setDecimalPointIsComma", "setEnvName", "setEnvValue", "setException",
    "setField", "setIoStatus", "setLinage", "setMagnitude", "setName", "setSeed", "setStatus",
    "setUp", "setjmp", "shiftDigitIn", "shiftLeft", "shiftRight", "short", "sidi_initial", "sign",
    "signed", "size", "sizeError", "size_t", "sizeof", "sort", "sorted", "split", "spread", "start",
    "startLabel", "static", "static_assert", "static_cast", "std", "stderr", "stdin", "stdout",
    "stopRun", "storePacked", "storeZoned", "strcmp", "strcpy", "string", "strlen", "struct",
    "subtract", "switch", "switch_0", "switch_1", "switch_10", "switch_11", "switch_12",
    "switch_13", "switch_14", "switch_15", "switch_2", "switch_3", "switch_4", "switch_5",
    "switch_6", "switch_7", "switch_8", "switch_9", "systemClock", "takes", "tally", "template",
    "testClass", "this", "thread_local", "throw", "timesSix", "toInt", "toSidi", "toString", "top",
    "topDigit", "true", "truncate", "try", "typedef", "typeid", "typename", "u128", "uint32_t",
    "uint64_t", "uintptr_t", "unimplemented", "union", "unsigned", "unsignedValue", "using",
    "va_arg", "va_end", "va_list", "va_start", "values", "virtual", "void", "volatile", "wchar_t",
    "whence", "while", "wideBits", "wrap", "write", "ws_", "xor", "xor_eq", "zonedLayout",
};

#endif
