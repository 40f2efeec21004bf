// The node table: what cobolnodes.def says, held in memory.
//
// gennodes reads the table (readNodeTable), checks it (checkNodeTable,
// checkNodeTotals) and only then writes C++ (nodewriter.h).  Every problem
// is reported with the line of the table it comes from.
#ifndef NODETABLE_H
#define NODETABLE_H

#include <string>
#include <vector>

namespace nodegen {

enum class MemberKind { Text, Flag, Code8, U16, S16, U32, Node, List };

enum class Ownership { None, Owns, Refers, Mixed };

struct Member {
  int line = 0;
  std::string name;
  MemberKind kind = MemberKind::Text;
  std::string target;              // class of a node or list element
  Ownership ownership = Ownership::None;
  std::string meaning;
  bool noPrint = false;            // left out of the debug print
  bool hides = false;              // redeclares a base member on purpose
  bool floorAtZero = false;        // a count that is never lowered below 0
};

enum class ClassTag { None, BaseOnly, NeverBuilt };

struct NodeClass {
  int line = 0;
  int number = 0;
  std::string name;
  std::string base;
  std::string meaning;
  ClassTag tag = ClassTag::None;
  int family = -1;                 // index into NodeTable::families
  std::vector<Member> members;
};

struct Family {
  int line = 0;
  int first = 0;
  int last = 0;
  std::string title;
};

struct NodeTable {
  std::string version;             // the 14-digit stamp
  int versionLine = 0;
  std::vector<Family> families;
  std::vector<NodeClass> classes;  // in the order of the table

  // The class with this name or number, or null.
  const NodeClass* find(const std::string& name) const;
  const NodeClass* find(int number) const;
};

struct Diagnostic {
  int line;                        // 0 when no single line is to blame
  std::string message;
};

// Reads the rows of a table; syntax errors go to diagnostics.
NodeTable readNodeTable(const std::string& text,
                        std::vector<Diagnostic>& diagnostics);

// Structural rules: numbering, bases, families, members, targets.
void checkNodeTable(const NodeTable& table,
                    std::vector<Diagnostic>& diagnostics);

// The counts the syntax tree is known to have; a row lost or added by
// mistake shows up as a wrong total.
struct NodeTotals {
  int classes;
  int members;
  int nodes;
  int lists;
  int texts;
  int eightBit;                    // flags and 8-bit codes together
  int u32;
  int u16;
  int s16;
  int directlyFromCobolNode;
  int baseOnly;
  int neverBuilt;
  int notPrinted;
  int hiding;
};

const NodeTotals& cobolNodeTotals();

void checkNodeTotals(const NodeTable& table, const NodeTotals& expected,
                     std::vector<Diagnostic>& diagnostics);

// "name" with its first letter in upper case, as accessors spell it.
std::string capitalised(const std::string& name);

}  // namespace nodegen

#endif
