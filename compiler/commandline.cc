#include "commandline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "comp_ibox.h"
#include "settings.h"

void Usage(const char* name, std::FILE* stream) {
  std::fprintf(stream,
               "Usage: %s [options] inputfiles...\n"
               "Options:\n"
               "  -3     (parse Cobol 3000)\n"
               "  -c <proto_type_file>\n"
               "         (specify the prototype file for called subprograms)\n"
               "  -enn   (show the first nn errors; the rest are counted, not shown)\n"
               "  -f [no-]<feature>\n"
               "         (switch a code generation feature on, or off with no-:\n"
               "          perform-call (on by default; no-perform-call reaches\n"
               "          sections and paragraphs through one dispatcher),\n"
               "          camel-case, optimize-next-sentence, propagate-unary-not,\n"
               "          split-working-storage, omit-unused-labels,\n"
               "          nice-code (the six before), ascii-sign)\n"
               "  -g     (enable debugging (requires debug plugin))\n"
               "  -h, --help\n"
               "         (print this text and exit)\n"
               "  -i     (generate code to move spaces to uninitialised data)\n"
               "  -I <directory>\n"
               "         (specify include directories for the parser)\n"
               "  -D <directory>\n"
               "         (specify output directory for the generator)\n"
               "  -L     (list input lines)\n"
               "  -M     (generate main program)\n"
               "  -N     (suppress code generation)\n"
               "  -p <directory>\n"
               "         (specify the plug-in directory)\n"
               "  -R     (generate non-static working storage)\n"
               "  -RM    (generate non-static working storage for main programs)\n"
               "  -S     (report statistics such as CPU time)\n"
               "  -Vi    (verbosity level i)\n"
               "  -W     (give all warnings)\n"
               "  -x <extension>\n"
               "         (specify extension for copy files)\n"
               "  -X     (generate cross reference (requires debug plugin))\n"
               "  --version\n"
               "         (print the version and exit)\n",
               name);
}

namespace {

void reportUnknownOption(const char* withoutDash) {
  std::fprintf(stderr, "Unknown option '%s'\n", withoutDash);
}

// One word of -f, optionally preceded by "no-". An unknown word is
// reported and otherwise ignored; shown names the option as the message
// gives it.
void readFeature(const char* feature, const char* shown) {
  bool on = true;
  if (std::strncmp(feature, "no-", 3) == 0) {
    on = false;
    feature += 3;
  }
  struct Feature {
    const char* word;
    bool* setting;
  };
  // nice-code stands for the first six.
  static const int niceCodeCount = 6;
  static const Feature features[] = {
      {"camel-case", &camelCase},
      {"optimize-next-sentence", &optimizeNextSentence},
      {"propagate-unary-not", &propagateUnaryNot},
      {"perform-call", &performCall},
      {"split-working-storage", &splitWorkingStorage},
      {"omit-unused-labels", &omitUnusedLables},
      {"ascii-sign", &asciiSign},
  };
  if (std::strcmp(feature, "nice-code") == 0) {
    for (int i = 0; i < niceCodeCount; ++i) *features[i].setting = on;
    return;
  }
  for (const Feature& f : features) {
    if (std::strcmp(feature, f.word) == 0) {
      *f.setting = on;
      return;
    }
  }
  reportUnknownOption(shown);
}

bool takesValue(char letter) { return std::strchr("DIcefpx", letter) != nullptr; }

}  // namespace

bool readOptions(int argc, char** argv, DriverOptions& options) {
  for (int i = 1; i < argc; ++i) {
    char* const argument = argv[i];
    if (argument == nullptr || argument[0] != '-') continue;
    argv[i] = nullptr;
    if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
      options.wantHelp = true;
      continue;
    }
    if (std::strcmp(argument, "--version") == 0) {
      options.wantVersion = true;
      continue;
    }
    const char letter = argument[1];
    const char* value = nullptr;
    if (letter != 0 && takesValue(letter)) {
      value = argument + 2;
      if (*value == 0) {
        if (i + 1 >= argc) {
          std::fprintf(stderr, "Missing parameter for option %s\n", argument);
          Usage(argv[0]);
          return false;
        }
        value = argv[++i];
        argv[i] = nullptr;
      }
    }
    switch (letter) {
      case '3':
        dialect = dialectHp3000;
        wantMainProgram = true;
        break;
      case 'c': protoTypeFile = value; break;
      case 'D': options.outputDirectory = value; break;
      case 'e': options.errorLimit = std::atoi(value); break;
      case 'f':
        // A separate value leaves only the letter to show.
        readFeature(value, value == argument + 2 ? argument + 1 : "f");
        break;
      case 'g':
        wantDebug = true;
        performCall = false;
        break;
      case 'I': FileInputBox::addIncludeDir(value); break;
      case 'i': wantInitializeWs = true; break;
      case 'L': options.wantList = true; break;
      case 'M': wantMainProgram = true; break;
      case 'N': options.generate = false; break;
      case 'p': options.pluginDirectory = value; break;
      case 'R':
        if (argument[2] != 'M') wantRecursive = true;
        wantRecursiveMain = true;
        break;
      case 'S': options.statistics = true; break;
      case 'V': verbose = argument[2] != 0 ? std::atoi(argument + 2) : 1; break;
      case 'W': wantWarnings = true; break;
      case 'x': copyExtension = value; break;
      case 'X': wantXref = true; break;
      default:
        reportUnknownOption(argument + 1);
        Usage(argv[0]);
        return false;
    }
  }
  return true;
}
