// Checking a node table before any C++ is written from it.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "nodetable.h"

namespace nodegen {

namespace {

const char* const rootName = "CobolNode";
const char* const rootBase = "SyntaxNode";

bool isCppKeyword(const std::string& word) {
  static const std::set<std::string> keywords = {
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor",
      "bool", "break", "case", "catch", "char", "char16_t", "char32_t", "class",
      "compl", "const", "constexpr", "const_cast", "continue", "decltype",
      "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
      "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
      "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept",
      "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
      "protected", "public", "register", "reinterpret_cast", "return", "short",
      "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
      "switch", "template", "this", "thread_local", "throw", "true", "try",
      "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual",
      "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};
  return keywords.count(word) != 0;
}

// The accessor names a member brings into its class.
std::vector<std::string> accessorsOf(const Member& member) {
  std::string x = capitalised(member.name);
  if (member.kind == MemberKind::List) return {"get" + x, "get" + x + "Count", "add" + x};
  return {"get" + x, "set" + x};
}

class Checker {
 public:
  Checker(const NodeTable& table, std::vector<Diagnostic>& diagnostics)
      : table(table), diagnostics(diagnostics) {}

  void run() {
    checkClassNames();
    checkNumbering();
    checkBases();
    checkFamilies();
    for (const NodeClass& c : table.classes) checkMembers(c);
  }

 private:
  void error(int line, const std::string& message) { diagnostics.push_back({line, message}); }

  void checkClassNames() {
    std::map<std::string, int> seen;
    for (const NodeClass& c : table.classes) {
      if (isCppKeyword(c.name)) error(c.line, "class name " + c.name + " is a C++ keyword");
      auto [it, fresh] = seen.emplace(c.name, c.line);
      if (!fresh) error(c.line, "class " + c.name + " is already declared at line " + std::to_string(it->second));
    }
  }

  // Numbers run from 1 to the number of classes, each used once.
  void checkNumbering() {
    std::map<int, const NodeClass*> byNumber;
    int count = static_cast<int>(table.classes.size());
    for (const NodeClass& c : table.classes) {
      if (c.number < 1 || c.number > count) {
        error(c.line, "class number " + std::to_string(c.number) + " of " + c.name +
                          " is outside 1 to " + std::to_string(count));
        continue;
      }
      auto [it, fresh] = byNumber.emplace(c.number, &c);
      if (!fresh)
        error(c.line, "class number " + std::to_string(c.number) + " is already taken by " + it->second->name);
    }
    for (int n = 1; n <= count; ++n)
      if (!byNumber.count(n)) error(0, "no class has the number " + std::to_string(n));
  }

  void checkBases() {
    for (const NodeClass& c : table.classes) {
      if (c.number == 1) {
        if (c.name != rootName || c.base != rootBase)
          error(c.line, std::string("class 1 must be ") + rootName + " with the base " + rootBase);
        continue;
      }
      const NodeClass* base = table.find(c.base);
      if (base == nullptr) {
        error(c.line, "base " + c.base + " of " + c.name + " is not a class of the table");
      } else if (base->number >= c.number) {
        error(c.line, "base " + c.base + " (" + std::to_string(base->number) + ") of " + c.name + " (" +
                          std::to_string(c.number) + ") must have a lower number");
      }
      if (c.tag == ClassTag::BaseOnly && !hasSubclass(c))
        error(c.line, c.name + " is marked BASE_ONLY but no class derives from it");
    }
    const NodeClass* root = table.find(1);
    if (root != nullptr && root->tag == ClassTag::BaseOnly && !hasSubclass(*root))
      error(root->line, std::string(rootName) + " is marked BASE_ONLY but no class derives from it");
  }

  bool hasSubclass(const NodeClass& c) const {
    return std::any_of(table.classes.begin(), table.classes.end(),
                       [&](const NodeClass& other) { return other.base == c.name && other.number != 1; });
  }

  // Families are disjoint, cover every number, and hold exactly the
  // classes listed under them.
  void checkFamilies() {
    std::vector<const Family*> sorted;
    for (const Family& f : table.families) sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(), [](const Family* a, const Family* b) { return a->first < b->first; });
    int expectedFirst = 1;
    for (const Family* f : sorted) {
      if (f->first != expectedFirst)
        error(f->line, "family \"" + f->title + "\" starts at " + std::to_string(f->first) + ", expected " +
                           std::to_string(expectedFirst));
      expectedFirst = f->last + 1;
    }
    int count = static_cast<int>(table.classes.size());
    if (!sorted.empty() && expectedFirst != count + 1)
      error(sorted.back()->line, "the families end at " + std::to_string(expectedFirst - 1) +
                                     ", but there are " + std::to_string(count) + " classes");
    for (const NodeClass& c : table.classes) {
      const Family& f = table.families[static_cast<size_t>(c.family)];
      if (c.number < f.first || c.number > f.last)
        error(c.line, "class " + std::to_string(c.number) + " " + c.name + " lies outside its family \"" +
                          f.title + "\" (" + std::to_string(f.first) + "-" + std::to_string(f.last) + ")");
    }
  }

  // The members a class inherits, nearest base last; stops at unknown
  // bases and at cycles, which checkBases reports.
  std::vector<const Member*> inheritedMembers(const NodeClass& c) const {
    std::vector<const NodeClass*> chain;
    const NodeClass* base = c.number == 1 ? nullptr : table.find(c.base);
    while (base != nullptr && base->number < c.number && chain.size() < table.classes.size()) {
      chain.push_back(base);
      base = base->number == 1 ? nullptr : table.find(base->base);
    }
    std::vector<const Member*> members;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      for (const Member& m : (*it)->members) members.push_back(&m);
    return members;
  }

  void checkMembers(const NodeClass& c) {
    std::vector<const Member*> inherited = inheritedMembers(c);
    std::map<std::string, const Member*> ownAccessors;
    std::map<std::string, const Member*> baseAccessors;
    for (const Member* m : inherited)
      for (const std::string& a : accessorsOf(*m)) baseAccessors[a] = m;

    std::set<std::string> ownNames;
    for (const Member& m : c.members) {
      std::string where = c.name + "." + m.name;
      if (isCppKeyword(m.name)) error(m.line, "member " + where + " is a C++ keyword");
      if (m.name == "classNumber") error(m.line, "member name classNumber is taken by the class number constant");
      if (table.find(m.name) != nullptr) error(m.line, "member " + where + " has the name of a class");
      if (!ownNames.insert(m.name).second) error(m.line, "member " + where + " is declared twice");

      bool inBase = std::any_of(inherited.begin(), inherited.end(),
                                [&](const Member* b) { return b->name == m.name; });
      if (inBase && !m.hides)
        error(m.line, "member " + where + " repeats a member of a base class; mark it HIDES if that is meant");
      if (!inBase && m.hides) error(m.line, "member " + where + " is marked HIDES but hides nothing");

      if ((m.kind == MemberKind::Node || m.kind == MemberKind::List) && table.find(m.target) == nullptr)
        error(m.line, "member " + where + " names the unknown class " + m.target);

      for (const std::string& a : accessorsOf(m)) {
        auto own = ownAccessors.emplace(a, &m);
        if (!own.second)
          error(m.line, "accessor " + a + " of " + where + " clashes with member " + own.first->second->name);
        auto base = baseAccessors.find(a);
        if (base != baseAccessors.end() && !(m.hides && base->second->name == m.name))
          error(m.line, "accessor " + a + " of " + where + " hides the one of base member " + base->second->name);
      }
    }
  }

  const NodeTable& table;
  std::vector<Diagnostic>& diagnostics;
};

}  // namespace

void checkNodeTable(const NodeTable& table, std::vector<Diagnostic>& diagnostics) {
  Checker(table, diagnostics).run();
}

const NodeTotals& cobolNodeTotals() {
  static const NodeTotals totals = {
      /*classes*/ 377, /*members*/ 846, /*nodes*/ 382, /*lists*/ 142,
      /*texts*/ 112, /*eightBit*/ 165, /*u32*/ 37, /*u16*/ 7, /*s16*/ 1,
      /*directlyFromCobolNode*/ 139, /*baseOnly*/ 37, /*neverBuilt*/ 14,
      /*notPrinted*/ 2, /*hiding*/ 1};
  return totals;
}

void checkNodeTotals(const NodeTable& table, const NodeTotals& expected,
                     std::vector<Diagnostic>& diagnostics) {
  NodeTotals found{};
  found.classes = static_cast<int>(table.classes.size());
  for (const NodeClass& c : table.classes) {
    if (c.base == rootName) ++found.directlyFromCobolNode;
    if (c.tag == ClassTag::BaseOnly) ++found.baseOnly;
    if (c.tag == ClassTag::NeverBuilt) ++found.neverBuilt;
    for (const Member& m : c.members) {
      ++found.members;
      if (m.noPrint) ++found.notPrinted;
      if (m.hides) ++found.hiding;
      switch (m.kind) {
        case MemberKind::Text: ++found.texts; break;
        case MemberKind::Flag:
        case MemberKind::Code8: ++found.eightBit; break;
        case MemberKind::U16: ++found.u16; break;
        case MemberKind::S16: ++found.s16; break;
        case MemberKind::U32: ++found.u32; break;
        case MemberKind::Node: ++found.nodes; break;
        case MemberKind::List: ++found.lists; break;
      }
    }
  }
  auto compare = [&](const char* what, int got, int want) {
    if (got != want)
      diagnostics.push_back({0, std::string("the table has ") + std::to_string(got) + " " + what +
                                    ", expected " + std::to_string(want)});
  };
  compare("classes", found.classes, expected.classes);
  compare("members", found.members, expected.members);
  compare("node members", found.nodes, expected.nodes);
  compare("list members", found.lists, expected.lists);
  compare("text members", found.texts, expected.texts);
  compare("8-bit members (flags and codes)", found.eightBit, expected.eightBit);
  compare("32-bit unsigned members", found.u32, expected.u32);
  compare("16-bit unsigned members", found.u16, expected.u16);
  compare("16-bit signed members", found.s16, expected.s16);
  compare("classes derived directly from CobolNode", found.directlyFromCobolNode, expected.directlyFromCobolNode);
  compare("BASE_ONLY classes", found.baseOnly, expected.baseOnly);
  compare("NEVER_BUILT classes", found.neverBuilt, expected.neverBuilt);
  compare("NOPRINT members", found.notPrinted, expected.notPrinted);
  compare("HIDES members", found.hiding, expected.hiding);
}

}  // namespace nodegen
