// The function library of the term interpreter: the names, their codes and
// the lookup. A name in a text is looked up as a substring of FunctionNames,
// so a shortened name ("S", "GA", "BESSJ") selects the first listed name that
// begins with it, unless it occurs earlier inside another name ("T" in SQRT).
#pragma once

#include <cstdint>
#include <string_view>

namespace morvanta::term {

// The 72 names, separated by single blanks, in this exact order: a name's
// code is the 1-based position of its first byte here.
inline constexpr std::string_view FunctionNames =
    "SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN F1 F2 F3 F4 COT LD "
    "ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI BETA BESSJ0 BESSJ1 WURZEL WURZEL3 EHOCH "
    "WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN FRAC EXPP GAMMALN HEAVISIDE SINW COSW TANW COTW ARCTANW "
    "ARCSINW GSUMME SN CN DN EULERPHI AI BI ARCCOT ARCSEC DIGAMMA TIME ARCCSC COTH SZ W5";

// Function codes. P is termP, the second argument that ";" leaves; angles of
// the trigonometric functions are radians unless the name ends in W (degrees).
enum FunctionCode : std::int32_t {
  kSqr = 1,           // x²
  kSqrt = 5,          // √x
  kExp = 10,          // e^x, x clamped to -100 ... 100
  kLn = 14,           // ln x
  kAbs = 17,          // |x|
  kSi = 21,           // sine integral Si(x)
  kSin = 24,          // sin x
  kCos = 28,          // cos x
  kTan = 32,          // tan x
  kArccos = 36,       // arccos x
  kLg = 43,           // decimal logarithm
  kArctan = 46,       // arctan x
  kSinh = 53,         // sinh x
  kCosh = 58,         // cosh x
  kTanh = 63,         // tanh x
  kInt = 68,          // the integer at or below x; a step function
  kSgn = 72,          // sign of x; clears TermError
  kF1 = 76,           // user function 1
  kF2 = 79,           // user function 2
  kF3 = 82,           // user function 3
  kF4 = 85,           // user function 4
  kCot = 88,          // cot x
  kLd = 92,           // binary logarithm
  kArcsin = 95,       // arcsin x
  kArsinh = 102,      // inverse hyperbolic sine
  kArcosh = 109,      // inverse hyperbolic cosine
  kArtanh = 116,      // inverse hyperbolic tangent
  kSec = 123,         // 1/cos x
  kGamma = 127,       // Γ(x)
  kGauss = 133,       // standard normal density
  kMcarlo = 139,      // pseudo-random number
  kCi = 146,          // cosine integral Ci(x)
  kEi = 149,          // exponential integral Ei(x)
  kBeta = 152,        // B(x, P)
  kBessj0 = 157,      // Bessel J0(x)
  kBessj1 = 164,      // Bessel J1(x)
  kWurzel = 171,      // √x, as SQRT
  kWurzel3 = 178,     // cube root, odd
  kEhoch = 186,       // e^x, as EXP
  kWurzel4 = 192,     // fourth root
  kW3 = 200,          // as WURZEL3
  kW4 = 203,          // as WURZEL4
  kLog = 206,         // logarithm of x to the base P
  kCsc = 210,         // 1/sin x
  kWp = 214,          // P-th root of x
  kF5 = 217,          // user function 5
  kVorzeichen = 220,  // as SGN
  kFrac = 231,        // fractional part, with the sign of x
  kExpp = 236,        // P^x
  kGammaln = 241,     // ln Γ(x)
  kHeaviside = 249,   // unit step, 1/2 at 0; a step function
  kSinw = 259,        // sin of x degrees
  kCosw = 264,        // cos of x degrees
  kTanw = 269,        // tan of x degrees
  kCotw = 274,        // cot of x degrees
  kArctanw = 279,     // arctan x in [0, π)
  kArcsinw = 287,     // arcsin x folded into [0, π]
  kGsumme = 295,      // standard normal distribution function
  kSn = 302,          // Jacobi sn(x) for the modulus Q
  kCn = 305,          // Jacobi cn(x)
  kDn = 308,          // Jacobi dn(x)
  kEulerphi = 311,    // Euler's totient of the nearest integer
  kAi = 320,          // Airy Ai(x)
  kBi = 323,          // Airy Bi(x)
  kArccot = 326,      // arccot x in (-π/2, π/2]
  kArcsec = 333,      // arcsec x
  kDigamma = 340,     // ψ(x)
  kTime = 348,        // x brought into 0 ... 24
  kArccsc = 353,      // arccsc x
  kCoth = 360,        // coth x
  kSz = 365,          // triangle wave of period 2π, 0 ... π
  kW5 = 368,          // fifth root, odd
};

// The 1-based position of name's first occurrence in FunctionNames, 0 when it
// does not occur. Not every position is a function code.
std::int32_t FunctionPosition(std::string_view name);

}  // namespace morvanta::term
