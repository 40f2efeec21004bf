// OPENs that the system refuses, in every organisation: the status says
// what happened ("37" permission refused or a folder where the file is
// written, "35" a file that is not there for INPUT, I-O or EXTEND, "30"
// any other refusal), and the file keeps the system's reason for the file
// error report.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "ordinaryuser.h"
#include "temp_dir.h"

namespace {

using F = CobolFile;

struct Organisation {
  char const* name;
  int code;
};

Organisation const organisations[] = {{"sequential", F::organizationSequential},
                                      {"line", F::organizationLineSequential},
                                      {"relative", F::organizationRelative},
                                      {"random", F::organizationRandom},
                                      {"indexed", F::organizationIndexed}};

int const modes[] = {F::openInput, F::openOutput, F::openExtend, F::openIO};

// One cause: the name opened (the indexed pair adds ".data" and
// ".index"), whether the SELECT is OPTIONAL, the statuses of OPEN INPUT,
// OUTPUT, EXTEND and I-O per organisation in the order above, and the
// system's texts that OPENs failing with "30", "35" and "37" keep.
struct Cause {
  char const* title;
  std::string name;
  bool optional;
  std::vector<char const*> statuses;
  std::map<std::string, char const*> reasons;
};

bool exists(std::string const& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0;
}

class OpenRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    keys_.count = 1;
    keys_.keys[0] = IndexedKey{0, 4, keyChar, 0, false};
  }

  CobolSelect select(Organisation const& organisation, std::string const& name, bool optional) const {
    return CobolSelect(name.c_str(), organisation.code, F::accessSequential, 8, optional);
  }

  // "status status status status" of the four OPENs, each closed again
  // and the files it created removed, with the reason of each failure
  // that lacks the expected text.
  std::string outcomes(Organisation const& organisation, Cause const& cause) {
    std::string result;
    for (int mode : modes) {
      std::vector<std::string> created;
      for (char const* suffix : {"", ".data", ".index"})
        if (!exists(cause.name + suffix)) created.push_back(cause.name + suffix);
      CobolFile file;
      file.open(select(organisation, cause.name, cause.optional), mode, F::sharingAll, &keys_);
      std::string status(F::mLastStatus, 2);
      result += (result.empty() ? "" : " ") + status;
      std::string reason = file.getOpenFailure();
      auto expected = cause.reasons.find(status);
      // A line sequential file opened I-O fails for that alone.
      bool lineIO = organisation.code == F::organizationLineSequential && mode == F::openIO;
      if (lineIO) expected = cause.reasons.end();
      if (expected != cause.reasons.end() ? reason.find(expected->second) == std::string::npos
                                          : status[0] != '0' && reason.empty())
        result += "(" + reason + ")";
      file.close(F::closeNormal);
      for (std::string const& name : created) std::remove(name.c_str());
    }
    return result;
  }

  void expectOutcomes(Cause const& cause) {
    for (size_t i = 0; i < std::size(organisations); ++i) {
      SCOPED_TRACE(std::string(cause.title) + " " + organisations[i].name);
      EXPECT_EQ(outcomes(organisations[i], cause), cause.statuses[i]);
    }
  }

  TempDir dir_;
  IndexedKeys keys_{};
};

char const noFile[] = "No such file or directory";

TEST_F(OpenRefusals, GiveTheStatusOfWhatHappened) {
  dir_.makeDir("adir");
  dir_.makeDir("adir.data");
  dir_.makeDir("adir.index");
  std::string const longName = dir_ / std::string(300, 'n');
  // A line sequential file is never opened I-O ("37").
  for (Cause const& cause : {
           Cause{"no such folder",
                 dir_ / "nofolder/f",
                 false,
                 {"35 30 35 35", "35 30 35 37", "35 30 35 35", "35 30 35 35", "35 30 35 35"},
                 {{"35", noFile}, {"30", noFile}}},
           // An optional file is absent for INPUT; the folder it would be
           // created in is missing for the other modes.
           Cause{"no such folder, optional",
                 dir_ / "nofolder/f",
                 true,
                 {"05 30 30 30", "05 30 30 37", "05 30 30 30", "05 30 30 30", "05 30 30 30"},
                 {{"30", noFile}}},
           Cause{"a folder",
                 dir_ / "adir",
                 false,
                 {"35 37 37 37", "35 37 37 37", "35 37 37 37", "35 37 37 37", "35 37 37 37"},
                 {{"35", "Is a directory"}, {"37", "Is a directory"}}},
           Cause{"a folder, optional",
                 dir_ / "adir",
                 true,
                 {"35 37 37 37", "35 37 37 37", "35 37 37 37", "35 37 37 37", "35 37 37 37"},
                 {{"35", "Is a directory"}, {"37", "Is a directory"}}},
           Cause{"a name too long",
                 longName,
                 false,
                 {"30 30 30 30", "30 30 30 37", "30 30 30 30", "30 30 30 30", "30 30 30 30"},
                 {{"30", "File name too long"}}},
           Cause{"absent",
                 dir_ / "absent",
                 false,
                 {"35 00 35 35", "35 00 35 37", "35 00 35 35", "35 00 35 35", "35 00 35 35"},
                 {{"35", noFile}}},
           Cause{"absent, optional",
                 dir_ / "absent",
                 true,
                 {"05 05 05 05", "05 05 05 37", "05 05 05 05", "05 05 05 05", "05 05 05 05"},
                 {}},
       })
    expectOutcomes(cause);
}

// Permission refused: a read-only file, a read-only folder. The superuser
// may write anything, so a superuser runs these in a child process that
// has given up its rights.
TEST_F(OpenRefusals, PermissionRefusedGivesThirtySeven) {
  dir_.write("ro", "12345678");
  CobolFile pair;
  pair.open(select(organisations[4], dir_ / "ro", false), F::openOutput, F::sharingAll, &keys_);
  pair.close(F::closeNormal);
  dir_.makeDir("rodir");
  for (char const* name : {"ro", "ro.data", "ro.index"}) chmod((dir_ / name).c_str(), 0444);
  chmod((dir_ / "rodir").c_str(), 0555);
  chmod(dir_.path.c_str(), 0777);
  std::vector<Cause> const causes = {
      Cause{"a read-only file",
            dir_ / "ro",
            false,
            {"00 37 37 37", "00 37 37 37", "00 37 37 37", "00 37 37 37", "00 37 37 37"},
            {{"37", "Permission denied"}}},
      Cause{"a read-only folder",
            dir_ / "rodir/f",
            false,
            {"35 37 35 35", "35 37 35 37", "35 37 35 35", "35 37 35 35", "35 37 35 35"},
            {{"37", "Permission denied"}, {"35", noFile}}},
  };
  std::optional<std::string> text = asOrdinaryUser([&] {
    std::string outcomesSeen;
    for (Cause const& cause : causes)
      for (Organisation const& organisation : organisations)
        outcomesSeen += outcomes(organisation, cause) + "\n";
    return outcomesSeen;
  });
  ASSERT_TRUE(text) << "the child without the superuser's rights did not report";
  std::string expected;
  for (Cause const& cause : causes)
    for (char const* statuses : cause.statuses) expected += std::string(statuses) + "\n";
  EXPECT_EQ(*text, expected);
}

}  // namespace
