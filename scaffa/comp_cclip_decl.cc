/*
 * Builds the clips for comments, preprocessor lines, classes and functions. Constructors and
 * setters append the parts as children and keep pointers to them; finalize later inserts keywords,
 * punctuation and line-break wishes and moves the parts into printing order. Callers may therefore
 * supply parts in almost any order, as long as they do so before finalization. A function can also
 * repeat another one's declaration, which it then finalizes first and prints through references.
 */
#include "comp_cclip_decl.h"

#include "comp_cclip_parts.h"
#include "comp_obox.h"

using cclip::addColumns;
using cclip::spaced;

namespace {

// The lines outside the statement structure start at the beginning of
// their line, whatever encloses them.
void startOwnLine(Clip* c, int newlinesAfter) {
  c->newlinesBefore = 1;
  c->newlinesAfter = static_cast<signed char>(newlinesAfter);
  c->noIndent = 1;
}

bool hasText(const char* s) { return s != nullptr && *s != 0; }

// "template<" args " >" in a clip of its own.
Clip* templateClause(Clip* host, Clip* args) {
  Clip* clause = host->add(new Clip);
  clause->add("template<");
  clause->add(args);
  // The blank keeps a ">" that ends the arguments from joining this one into the token ">>".
  clause->add(" >");
  return clause;
}

}  // namespace

// ---------------------------------------------------------------------
// Comments, preprocessor lines and line directives

CCommentLine::CCommentLine() {
  startOwnLine(this, 0);
  add("// ");
}

CCommentLine::CCommentLine(const char* comment) : CCommentLine() {
  if (hasText(comment)) add(comment);
}

CCommentBlock::CCommentBlock() { startOwnLine(this, 0); }

void CCommentBlock::finalize() {
  // The margins go in before the frame does, so the two rules added below get no " * ". A margin
  // is inserted before the current line, so the walk does not meet it again.
  for (Clip* line = getChild(); line != nullptr; line = line->getNext()) {
    if (line->newlinesBefore == 0) continue;
    TextClip* margin = addBefore(" * ", line);
    margin->newlinesBefore = 1;
    margin->newlinesAfter = -1;  // the line's text follows on the same line
  }
  // pad counts the leading character, so the top rule is 72 characters long; the bottom one has 73
  // with its closing slash.
  const int rule = 1 + 71;  // a leading character and 71 asterisks
  Text top("/");
  top.pad(rule, '*');
  addFirst(top)->newlinesAfter = 1;
  Text end(" ");
  end.pad(rule, '*');
  end.add('/');
  TextClip* bottom = add(end);
  bottom->newlinesBefore = 1;
  bottom->newlinesAfter = 1;
}

CPrepro::CPrepro() {
  startOwnLine(this, 1);
  add("#");
}

// The directive goes in as pieces that each end after a blank: a large
// program's header holds thousands of #define lines alike but for a few
// characters, and as whole texts they would crowd one chain of the
// interned strings, whose hash samples a long text.
CPrepro::CPrepro(const char* directive) : CPrepro() {
  if (!hasText(directive)) return;
  const char* piece = directive;
  for (const char* p = directive; *p != 0; ++p) {
    // A cut is made at the last blank of a run, and not at the end of the text: "define A  1"
    // becomes "define ", "A  " and "1". The piece left after the loop is therefore not empty.
    if (*p == ' ' && p[1] != ' ' && p[1] != 0) {
      add(Text(piece, static_cast<int>(p + 1 - piece)));
      piece = p + 1;
    }
  }
  add(piece);
}

CDebugLocation::CDebugLocation(const char* file, int line) {
  startOwnLine(this, 1);
  Text directive("#line ");
  directive << line;
  if (file != nullptr) {
    // The name is a path from outside: escaped, a quote, backslash or
    // line break in it cannot end the directive or start a new line.
    directive << " \"";
    char escaped[5];
    for (const char* p = file; *p != 0; ++p) {
      // The cast keeps bytes above 127 from arriving as negative numbers where char is signed.
      cEscape(static_cast<unsigned char>(*p), false, escaped);
      directive << escaped;
    }
    directive << '"';
  }
  add(directive);
}

// ---------------------------------------------------------------------
// Classes

CClass::CClass() { addSections(); }

CClass::CClass(const char* className) {
  setName(new TextClip(className));
  addSections();
}

// All four sections exist from construction on, so members can be added to them in any order. The
// order here is the order of printing.
void CClass::addSections() {
  publicPart = add(new Clip);
  protectedPart = add(new Clip);
  privatePart = add(new Clip);
  friendPart = add(new Clip);
}

Clip* CClass::setTemplate(Clip* args) {
  // A null argument is ignored and does not use up the one permitted call.
  if (args == nullptr) return nullptr;
  CCLIP_REQUIRE(template_ == nullptr, "template_ == 0");
  template_ = templateClause(this, args);
  return template_;
}

Clip* CClass::setName(Clip* c) {
  if (c == nullptr) return nullptr;
  CCLIP_REQUIRE(name == nullptr, "name == 0");
  name = add(c);
  return c;
}

Clip* CClass::addInheritance(Clip* base) {
  if (base == nullptr) return nullptr;
  // The first base creates the list and gets ":", later ones get ",": bases A and B give ": A, B".
  const char* separator = ",";
  if (inheritance == nullptr) {
    inheritance = add(new Clip);
    inheritance->newlinesBefore = 1;
    inheritance->newlinesAfter = 1;
    addColumns(inheritance, 2);
    separator = ":";
  }
  inheritance->add(spaced(new TextClip(separator), 0, 1));
  return inheritance->add(base);
}

void CClass::finalize() {
  newlinesBefore = 2;
  newlinesAfter = 2;
  // Parts set after construction were appended behind the sections; here they come to the front.
  cclip::orderParts(this, {template_, new TextClip("class"), name, inheritance});
  if (name != nullptr) {
    name->spacesBefore = 1;
    name->newlinesAfter = 1;
  }
  // publicPart is the first section, so the brace precedes all of them even when there are no
  // public members.
  TextClip* brace = addBefore("{", publicPart);
  brace->newlinesBefore = 1;
  brace->newlinesAfter = 1;

  const struct {
    Clip* part;
    const char* label;
  } sections[] = {
      {publicPart, "public:"}, {protectedPart, "protected:"}, {privatePart, "private:"}};
  for (const auto& section : sections) {
    if (section.part->getChild() == nullptr) continue;
    // The label becomes a sibling of the section and not its child, so it keeps its own 2 columns
    // while the members get 4.
    TextClip* label = addBefore(section.label, section.part);
    label->newlinesBefore = 2;
    addColumns(label, 2);
    addColumns(section.part, 4);
  }
  if (friendPart->getChild() != nullptr) {
    // Without a label, the section itself carries the empty line and the 2 columns that a label
    // would have.
    friendPart->newlinesBefore = 2;
    addColumns(friendPart, 2);
  }
  add("};")->newlinesBefore = 1;
}

// ---------------------------------------------------------------------
// Functions

CFunction::CFunction(bool withBody) { createParts(withBody); }

CFunction::CFunction(const char* functionName, bool withBody) {
  setName(new TextClip(functionName));
  createParts(withBody);
}

CFunction::CFunction(Clip* functionName, bool withBody) {
  setName(functionName);
  createParts(withBody);
}

// Just the pointer is stored, so the declaration can still gain parts until this clip is
// finalized, and it must still exist then.
CFunction::CFunction(CFunction* declared) : declaration(declared) {}

void CFunction::createParts(bool withBody) {
  parameters = add(new Clip);
  // A null body marks a declaration; finalize and placeSpecifiers choose their layout by it.
  if (withBody) body = add(new CBody);
}

Clip* CFunction::setTemplate(Clip* args) {
  if (args == nullptr) return nullptr;
  CCLIP_REQUIRE(template_ == nullptr, "template_ == 0");
  template_ = templateClause(this, args);
  template_->newlinesAfter = 1;
  return template_;
}

Clip* CFunction::setName(Clip* c) {
  if (c == nullptr) return nullptr;
  CCLIP_REQUIRE(name == nullptr, "name == 0");
  name = add(c);
  name->spacesAfter = 1;
  return c;
}

Clip* CFunction::setReturnType(Clip* c) {
  if (c == nullptr) return nullptr;
  CCLIP_REQUIRE(returnType == nullptr, "returnType == 0");
  returnType = add(c);
  returnType->spacesAfter = 1;
  return c;
}

Clip* CFunction::setClassName(Clip* c) {
  if (c == nullptr) return nullptr;
  CCLIP_REQUIRE(className == nullptr, "className == 0");
  // The name and its "::" share a wrapper, so finalize can move them as one. The wrapper is
  // returned, not c.
  className = add(new Clip);
  className->spacesBefore = 1;
  className->add(c);
  className->add("::");
  return className;
}

Clip* CFunction::addParameter(Clip* type, Clip* parameterName) {
  if (type == nullptr && parameterName == nullptr) return nullptr;
  CCLIP_REQUIRE(parameters != nullptr, "parameters != 0");
  // The comma depends on what is already in the list: adding (int, a) and then (char, null) gives
  // "int a, char".
  if (parameters->getChild() != nullptr) parameters->add(spaced(new TextClip(","), 0, 1));
  Clip* last = nullptr;
  if (type != nullptr) {
    last = parameters->add(type);
    type->spacesAfter = 1;
  }
  if (parameterName != nullptr) last = parameters->add(parameterName);
  return last;
}

Clip* CFunction::addToBody(Clip* c) {
  CCLIP_REQUIRE(body != nullptr, "body != 0");
  return body->add(c);
}

Clip* CFunction::addInitializer(Clip* c) {
  // The body is checked before c, so even a null initializer needs a function with a body.
  CCLIP_REQUIRE(body != nullptr, "body != 0");
  if (c == nullptr) return nullptr;
  if (initializers == nullptr) {
    // The list is created on first use, so a function without initializers prints no colon. It
    // stands directly before the body, behind the parameters.
    initializers = addBefore(new Clip, body);
    initializers->newlinesBefore = 1;
    initializers->indentDelta = 1;
    initializers->add(": ");
  } else {
    initializers->add(", ");
  }
  return initializers->add(c);
}

CFunction* CFunction::setConst() {
  isConst = true;
  return this;
}

CFunction* CFunction::setInline() {
  isInline = true;
  return this;
}

CFunction* CFunction::setStatic() {
  isStatic = true;
  return this;
}

CFunction* CFunction::setPure() {
  isPure = true;
  isVirtual = true;
  return this;
}

CFunction* CFunction::setVirtual() {
  isVirtual = true;
  return this;
}

CFunction* CFunction::setConstructor() {
  isConstructor = true;
  return this;
}

// The declaration's parts are printed a second time through references;
// finalizing it first gives it the return type it prints.
void CFunction::repeatDeclaration() {
  declaration->finalizeOnce();
  if (declaration->returnType != nullptr) {
    returnType = add(new ReferenceClip(declaration->returnType));
  }
  if (declaration->className != nullptr) {
    className = add(new ReferenceClip(declaration->className));
  }
  name = add(new ReferenceClip(declaration->name));
  parameters = add(new ReferenceClip(declaration->parameters));
  // These assignments replace flags set on the repeating function. isInline and isPure are not
  // copied, so a repeated pure function prints no " = 0" unless setPure was called on the repeat
  // itself.
  isConst = declaration->isConst;
  isStatic = declaration->isStatic;
  isVirtual = declaration->isVirtual;
  isConstructor = declaration->isConstructor;
}

// Directly before the return type, in this order. "static" and
// "virtual" belong to the declaration only.
void CFunction::placeSpecifiers() {
  const bool declarationOnly = body == nullptr;
  if (isInline) addBefore(spaced(new TextClip("inline"), 0, 1), returnType);
  if (isStatic && declarationOnly) addBefore(spaced(new TextClip("static"), 0, 1), returnType);
  if (isVirtual && declarationOnly) addBefore(spaced(new TextClip("virtual"), 0, 1), returnType);
}

void CFunction::finalize() {
  // This must come first, as it supplies the name, parameters and flags used below.
  if (declaration != nullptr) repeatDeclaration();
  CCLIP_REQUIRE(name != nullptr, "name != 0");
  if (body != nullptr) {
    body->newlinesBefore = 1;  // the opening brace on a line of its own
    newlinesBefore = 2;
    newlinesAfter = 2;
  } else {
    // The semicolon goes to the end now; what follows is inserted around the parameters and so
    // stays ahead of it.
    add(";");
    newlinesBefore = 1;
    newlinesAfter = 1;
  }

  // Both insertions go directly before the parameters, so the later "(" lands between them and the
  // name.
  addBefore(name, parameters);
  addBefore(spaced(new TextClip("("), 1, 0), parameters);
  // tail moves on to the last piece inserted, which yields ") const = 0" when both flags are set.
  Clip* tail = addAfter(")", parameters);
  if (isConst) tail = addAfter(" const", tail);
  if (isPure) addAfter(" = 0", tail);

  if (className != nullptr) addBefore(className, name);
  if (returnType == nullptr) {
    // A constructor gets an empty clip instead of null, because placeSpecifiers needs a return
    // type to insert before.
    returnType = isConstructor ? new Clip : spaced(new TextClip("void"), 0, 1);
  }
  addBefore(returnType, className != nullptr ? className : name);
  placeSpecifiers();
  // setTemplate appended the clause behind the parameters or body; it belongs ahead of the
  // specifiers.
  addFirst(template_);
}
