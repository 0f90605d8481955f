#include "formula/tokens.h"

namespace morvanta::formula {

const std::array<FormulaToken, kTokenCount + 1> FormulaTokens = {{
    {"", 0},    {"$", 0},    {"(", 0},      {")", 0},   {",", 0},   {"+", 2},  {"-", 2},    {"*", 2},
    {"/", 2},   {"SINH", 1}, {"COSH", 1},   {"EXP", 1}, {"LN", 1},  {"^", 2},  {"SQRT", 1}, {"~", 1},
    {"SIN", 1}, {"COS", 1},  {"ARCTAN", 1}, {"TAN", 1}, {"ABS", 1}, {"PI", 0}, {"R", 0},    {"Q", 0},
    {"P", 0},   {"X", 0},    {"Y", 0},      {"U", 0},   {"V", 0},   {"K", 0},  {"T", 0},
}};

namespace {

// The codes fall into groups whose rows and columns are identical.
enum Group { N, D, LP, RP, CM, PL, MI, MU, DV, F, PW, NG, V, kGroupCount };

constexpr Group GroupOf(int code) {
  switch (code) {
    case kLiteral: return N;
    case kEnd: return D;
    case kOpen: return LP;
    case kClose: return RP;
    case kComma: return CM;
    case kPlus: return PL;
    case kMinus: return MI;
    case kTimes: return MU;
    case kDivide: return DV;
    case kPower: return PW;
    case kNegate: return NG;
    case kSinh:
    case kCosh:
    case kExp:
    case kLn:
    case kSqrt:
    case kSin:
    case kCos:
    case kArctan:
    case kTan:
    case kAbs: return F;
    default: return V;
  }
}

// What the relations make of a formula. Binding, weakest first: "+" and "-";
// "*" and "/"; the unary minus ('-u*v' is (-u)*v, '-u^2' is -(u^2)); "^"; a
// function and the bracket after it ('sin(u)^2' is (sin u)^2). "-" and "/"
// group to the left, and so does an operator of the same level after them
// ('u-v+w' is (u-v)+w, 'u/v*w' is (u/v)*w); after "+" or "*" one of the same
// level groups to the right ('u+v-w' is u+(v-w), 'u*v/w' is u*(v/w)); "^"
// groups to the right. Operands side by side multiply ('2u', 'u(v+1)',
// 'sin(u)v'), except after a bracketed group ('(u+1)v' fails).
//
// Row: incoming group; column: group of the entry below.
//                                                      N  D LP RP CM PL MI MU DV  F PW NG  V
constexpr std::uint8_t kGroupRelations[kGroupCount][kGroupCount] = {
    /* N  */ {1, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0, 0, 7},
    /* D  */ {1, 1, 3, 2, 5, 1, 1, 1, 1, 1, 1, 1, 1},
    /* LP */ {7, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 7},
    /* RP */ {1, 4, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    /* CM */ {1, 0, 0, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    /* PL */ {1, 0, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1},
    /* MI */ {1, 0, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1},
    /* MU */ {1, 0, 0, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1},
    /* DV */ {1, 0, 0, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1},
    /* F  */ {7, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0, 0, 7},
    /* PW */ {1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 1},
    /* NG */ {7, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0, 0, 7},
    /* V  */ {7, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0, 0, 7},
};

constexpr auto ExpandGroups() {
  std::array<std::array<std::uint8_t, kTokenCount + 1>, kTokenCount + 1> matrix{};
  for (int incoming = 0; incoming <= kTokenCount; ++incoming)
    for (int below = 0; below <= kTokenCount; ++below)
      matrix[incoming][below] = kGroupRelations[GroupOf(incoming)][GroupOf(below)];
  return matrix;
}

}  // namespace

const std::array<std::array<std::uint8_t, kTokenCount + 1>, kTokenCount + 1> PrecedenceMatrix = ExpandGroups();

}  // namespace morvanta::formula
