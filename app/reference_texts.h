// The reference of the two languages the user types: the surface formulas of
// x, y and z, and the terms of the numeric fields (ranges and p, q, r). The
// function names of the terms come from the term interpreter's own table, so
// the list cannot drift from what it reads.
#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace morvanta::app {

struct ReferenceEntry {
  QString entry;    // what is typed
  QString meaning;  // one sentence
  QString example;  // may be empty
};

struct ReferenceSection {
  QString title;
  std::vector<ReferenceEntry> entries;
};

// Every section, the formula language first.
std::vector<ReferenceSection> LanguageReference();

// The sentence on a function name of the term language, "" for a name it
// does not know.
QString TermFunctionSentence(std::string_view name);

}  // namespace morvanta::app
