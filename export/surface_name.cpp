/*
 * Joins the formulas as given; SvgWriter escapes them for its title.
 */
#include "export/surface_name.h"

namespace morvanta::exports {

std::string SurfaceName(const std::array<std::string, 3>& formulas) {
  return "x = " + formulas[0] + ", y = " + formulas[1] + ", z = " + formulas[2];
}

}  // namespace morvanta::exports
