// Random text as a numeric field and as a term in X, on one interpreter for
// the whole run: TermError, P and the random generator carry over from one
// input to the next as they do in the window.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "term/errors.h"
#include "term/interpreter.h"
#include "tests/fuzz/fuzz_entry.h"

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
  static morvanta::term::TermInterpreter terms;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const double x : {1.0, -2.5, 1e12}) {
    try {
      terms.EvaluateTerm(text, x);
    } catch (const morvanta::term::TermFault&) {
      // The window shows this as a message; the next input starts afresh.
    }
  }
  try {
    terms.FieldValue(text);
  } catch (const morvanta::term::TermFault&) {
  }
  return 0;
}
