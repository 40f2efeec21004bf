// Prototype files: the -c file of ordinary CALLs and the intrinsic table
// of CALL INTRINSIC, one "name = prototype" entry per line.

#include <cstdio>
#include <cstring>

#include "cgen.h"

// Turns a file of name and prototype lines into a singly linked list and looks names up in it. The
// reader pushes entries onto the head the caller passes by reference, the lookup walks from that
// head, and freeing deletes the entries and leaves the head null, so the list can be filled again.
ProtoTypeDefinition* protoTypes = nullptr;
ProtoTypeDefinition* intrinsics = nullptr;
bool protoTypesRead = false;

// A null path or a file that cannot be opened leaves the list as it was, without a message.
void readProtoTypeFile(const char* path, ProtoTypeDefinition*& head) {
  if (path == nullptr) return;
  FILE* file = std::fopen(path, "r");
  if (file == nullptr) return;
  int line = 1;
  for (;;) {
    int c = std::fgetc(file);
    if (c == EOF) break;
    if (c == '\n') {
      ++line;
      continue;
    }
    Text name;
    while (c != EOF && c != ' ' && c != '\t' && c != '=' && c != '\n') {
      name.add(static_cast<char>(c));
      c = std::fgetc(file);
    }
    while (c == ' ' || c == '\t') c = std::fgetc(file);
    makeCName(name, lowerCase);
    // Entries read before the bad line stay in the list; the lines after it are not read.
    if (c != '=' || name.size() == 0) {
      std::fflush(stdout);
      std::fprintf(stderr, "Invalid prototype file at line %d\n", line);
      std::fflush(stderr);
      break;
    }
    Text text;
    for (c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) {
      text.add(static_cast<char>(c));
    }
    while (text.size() > 0 && text.getElement(text.size() - 1) == ';') text.truncate(text.size() - 1);
    auto* entry = new ProtoTypeDefinition;
    entry->name = name;
    entry->text = text;
    // Because entries go in front, the later of two entries with the same name is the one
    // findProtoType returns.
    entry->next = head;
    head = entry;
    if (c == EOF) break;
    ++line;
  }
  std::fclose(file);
}

ProtoTypeDefinition* findProtoType(ProtoTypeDefinition* head, const char* name) {
  for (ProtoTypeDefinition* entry = head; entry != nullptr; entry = entry->next) {
    if (entry->name == name) return entry;
  }
  return nullptr;
}

void freeProtoTypes(ProtoTypeDefinition*& head) {
  while (head != nullptr) {
    ProtoTypeDefinition* next = head->next;
    delete head;
    head = next;
  }
}
