// The single entry through which the term interpreter reaches log-gamma,
// digamma and the Bessel functions J0 and J1. The routines report a refused
// argument only through the failed flag; the entry also clears the caller's
// status byte, so a call forgets any failure recorded before it.
#pragma once

#include <array>
#include <cstdint>

namespace morvanta::specfun {

// The fixed, non-consecutive numbering of the family.
enum SpecialFunctionCode : std::uint8_t {
  sfGammaLn = 2,   // ln Γ(x), GammaLn
  sfBesselJ0 = 4,  // J0(x), BesselJ0; never refuses
  sfBesselJ1 = 5,  // J1(x), BesselJ1; never refuses
  sfDigamma = 16,  // ψ(x) = Γ'(x)/Γ(x), Digamma
};

// The codes of the family, in increasing order.
inline constexpr std::array<SpecialFunctionCode, 4> kSpecialFunctionCodes = {sfGammaLn, sfBesselJ0, sfBesselJ1,
                                                                             sfDigamma};

// Sets failed to false and termError to 0, then computes the function the
// code names; a code outside the family gives 0 with failed false. n is not
// used by any member of the family. A refused argument gives 0 with failed set.
double EvalSpecialFunction(std::uint8_t code, bool& failed, double x, double n, std::uint8_t& termError);

}  // namespace morvanta::specfun
