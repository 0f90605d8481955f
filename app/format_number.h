// Numbers as the window shows them: fixed decimals, no trailing zeros, a
// decimal comma in German, a point in English (the examples below are German).
#pragma once

#include <QString>

namespace morvanta::app {

// x with at most `decimals` digits after the comma: (52.5, 1) gives "52,5",
// (50, 1) gives "50", (-0.04, 1) gives "0".
QString FormatNumber(double x, int decimals);

// x in the shortest decimal form that reads back as exactly x, with a decimal
// comma and no exponent: 22.5 gives "22,5", 0.1 + 0.2 gives
// "0,30000000000000004".
QString FormatExact(double x);

}  // namespace morvanta::app
