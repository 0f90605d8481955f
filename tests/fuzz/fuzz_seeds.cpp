// Writes seed corpora for the fuzz targets from the catalogue: its formulas
// (formula/), its p, q, r and range texts (term/), each record as a drawing
// (drawing/) and as a surface file (surface/), into the folder given; and dictionaries of the names
// both languages know (formula.dict, term.dict).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/surface_file.h"
#include "formula/tokens.h"
#include "term/functions.h"

namespace fs = std::filesystem;
using namespace morvanta::catalogue;

namespace {

void WriteSeeds(const fs::path& folder, const std::set<std::string>& seeds) {
  fs::create_directories(folder);
  int n = 0;
  for (const std::string& seed : seeds) std::ofstream(folder / ("seed-" + std::to_string(++n))) << seed;
}

// One quoted entry per name; the formula language also takes lower case.
void WriteDictionary(const fs::path& file, const std::set<std::string>& names) {
  std::ofstream out(file);
  for (const std::string& name : names) out << '"' << name << "\"\n";
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int k = 0; k < times; ++k) repeated += text;
  return repeated;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Example n as a file, its display options taken from the bits of n.
SurfaceFile SurfaceFileOf(const ExampleRecord& record, int n) {
  SurfaceFile surface;
  surface.record = record;
  bool* const flags[] = {&surface.gridOff,        &surface.darkUnderside, &surface.blackBackground, &surface.gridOnly,
                         &surface.exactOcclusion, &surface.lighting,      &surface.smoothEdges,     &surface.axes};
  for (int bit = 0; bit < 8; ++bit) *flags[bit] = (n * 37 >> bit) & 1;
  surface.timeStep = n % 5;
  return surface;
}

std::set<std::string> FormulaNames() {
  std::set<std::string> names;
  for (const auto& token : morvanta::formula::FormulaTokens) {
    const std::string name(token.text);
    if (name.size() < 2) continue;
    names.insert(name);
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    names.insert(lower);
  }
  return names;
}

std::set<std::string> TermNames() {
  std::set<std::string> names;
  std::string_view list = morvanta::term::FunctionNames;
  while (!list.empty()) {
    const std::size_t blank = std::min(list.find(' '), list.size());
    names.insert(std::string(list.substr(0, blank)) + "(");
    list.remove_prefix(std::min(blank + 1, list.size()));
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  const fs::path root = argv[1];
  std::set<std::string> formulas, terms, drawings, surfaces;
  for (int n = 1; n <= kExampleCount; ++n) {
    const ExampleRecord r = Example(n);
    formulas.insert({r.formulaX, r.formulaY, r.formulaZ});
    terms.insert({r.p, r.q, r.r, r.uFrom, r.vFrom, r.tFrom, r.uTo, r.vTo, r.tTo});
    std::string drawing;
    for (const std::string& line : ExampleRecordLines(n)) drawing += line + "\n";
    // Options (spread over all eight bits), time index and a small panel.
    drawings.insert(drawing + std::to_string(n * 37 % 256) + "\n" + std::to_string(n % 7) + "\n64\n48\n");
    surfaces.insert(FormatSurfaceFile(SurfaceFileOf(r, n)));
  }
  // Long lines, which mutations alone reach only after hours: a formula and
  // a term of 30,000 characters (together within the 64 KB of a drawing's
  // input), a count of 30,000 digits, and a file of the largest size a
  // surface file may have.
  std::vector<std::string> lines = FormatRecord(Example(2));
  lines[1] = Repeated("u+", 15'000) + "u";
  lines[4] = Repeated("1+", 15'000) + "1";
  std::string longLines = Joined(lines);
  drawings.insert(longLines + "255\n3\n64\n48\n");
  surfaces.insert(longLines + "Achsen = ja\n");
  lines = FormatRecord(Example(43));
  lines[RecordLine(&ExampleRecord::uCount)] = "1" + std::string(30'000, '0');
  drawings.insert(Joined(lines) + "0\n0\n64\n48\n");
  surfaces.insert(Joined(lines));
  const std::string record = Joined(FormatRecord(Example(2)));
  surfaces.insert(record + "# " + std::string(kMaxSurfaceFileBytes - record.size() - 3, 'x') + "\n");

  WriteSeeds(root / "formula", formulas);
  WriteSeeds(root / "term", terms);
  WriteSeeds(root / "drawing", drawings);
  WriteSeeds(root / "surface", surfaces);
  WriteDictionary(root / "formula.dict", FormulaNames());
  WriteDictionary(root / "term.dict", TermNames());
  return 0;
}
