// What names a surface in the files that take a name or a comment:
// "x = ..., y = ..., z = ...", its three formulas as typed.
#pragma once

#include <array>
#include <string>

namespace morvanta::exports {

std::string SurfaceName(const std::array<std::string, 3>& formulas);

}  // namespace morvanta::exports
