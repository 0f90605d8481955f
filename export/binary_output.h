// Little-endian numbers appended to a byte string, as the binary mesh formats
// store them, whatever the machine's own order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace morvanta::exports {

template <typename Number>
void AppendLittleEndian(std::string& bytes, Number value) {
  static_assert(sizeof(Number) == 1 || sizeof(Number) == 2 || sizeof(Number) == 4);
  using Bits = std::conditional_t<sizeof(Number) == 1, std::uint8_t,
                                  std::conditional_t<sizeof(Number) == 2, std::uint16_t, std::uint32_t>>;
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (std::size_t k = 0; k < sizeof bits; ++k) bytes += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

inline void AppendFloats(std::string& bytes, const std::array<double, 3>& v) {
  for (double c : v) AppendLittleEndian(bytes, static_cast<float>(c));
}

}  // namespace morvanta::exports
