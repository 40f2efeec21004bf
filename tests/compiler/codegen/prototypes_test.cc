// Reading the prototype files of -c and the intrinsic table.

#include "codegen_fixture.h"

namespace {

using ProtoTypesTest = CodegenTest;

struct Read {
  std::vector<std::pair<std::string, std::string>> entries;  // in list order
  std::string errors;
};

// Parses contents from a temporary file and returns the resulting list and messages as plain
// strings, so a test can compare them after the list is gone.
Read readFile(const std::string& contents) {
  TempDir dir;
  const std::string path = dir.write("protos", contents);
  ProtoTypeDefinition* head = nullptr;
  CapturedOutput errors;
  readProtoTypeFile(path.c_str(), head);
  Read read;
  read.errors = errors.text();
  // The strings are copied here because freeProtoTypes below ends the life of the entries.
  for (ProtoTypeDefinition* entry = head; entry != nullptr; entry = entry->next) {
    read.entries.emplace_back(entry->name.getData(), entry->text.getData());
  }
  freeProtoTypes(head);
  return read;
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// Names are expected in lower case with - turned into _, so MY-PROG is stored as my_prog. The text
// keeps its blank after = but loses the line feed.
TEST_F(ProtoTypesTest, EntriesAndTheirTexts) {
  const struct {
    const char* label;
    const char* contents;
    Entries entries;  // newest first
    const char* errors;
  } cases[] = {
      {"name, blank, =, blank, text ending in ;", "MY-PROG = int my_prog (void *);\n",
       {{"my_prog", " int my_prog (void *)"}}, ""},
      {"no blanks around =", "SUB=void sub(int)\n", {{"sub", "void sub(int)"}}, ""},
      {"all trailing ; go, not those before blanks", "A=x;;;\nB=y; \n",
       {{"b", "y; "}, {"a", "x"}}, ""},
      {"blank lines are skipped but counted", "A=x\n\n\n B=y\nC=z\n", {{"a", "x"}},
       "Invalid prototype file at line 4\n"},
      {"a last line without a line feed", "A=x\nB=y", {{"b", "y"}, {"a", "x"}}, ""},
      {"the later line for a name comes first", "A=first\nA=second\n",
       {{"a", "second"}, {"a", "first"}}, ""},
      {"a line without =", "A=x\nB y\nC=z\n", {{"a", "x"}}, "Invalid prototype file at line 2\n"},
      {"tabs before =", "LONG-NAME\t\t= f()\n", {{"long_name", " f()"}}, ""},
  };
  for (const auto& c : cases) {
    const Read read = readFile(c.contents);
    // EXPECT lets the remaining rows run after a mismatch, and the label tells which row failed.
    EXPECT_EQ(read.entries, c.entries) << c.label;
    EXPECT_EQ(read.errors, c.errors) << c.label;
  }
}

// Both calls share one head, so an entry added by either would show in the final check.
TEST_F(ProtoTypesTest, AMissingFileOrPathLeavesTheListEmpty) {
  ProtoTypeDefinition* head = nullptr;
  readProtoTypeFile(nullptr, head);
  readProtoTypeFile("/nonexistent/protos", head);
  EXPECT_EQ(head, nullptr);
}

TEST_F(ProtoTypesTest, LookupTakesTheLatestLine) {
  TempDir dir;
  const std::string path = dir.write("protos", "A=first\nB=b\nA=second\n");
  ProtoTypeDefinition* head = nullptr;
  readProtoTypeFile(path.c_str(), head);
  // ASSERT leaves the test on null, before the next line dereferences the result.
  ASSERT_NE(findProtoType(head, "a"), nullptr);
  EXPECT_STREQ(findProtoType(head, "a")->text.getData(), "second");
  EXPECT_EQ(findProtoType(head, "c"), nullptr);
  freeProtoTypes(head);
}

}  // namespace
