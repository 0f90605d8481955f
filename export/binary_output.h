// Little-endian numbers appended to a byte array, as the binary mesh formats
// store them.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <array>
#include <cstdint>

namespace morvanta::exports {

template <typename Number>
void AppendLittleEndian(QByteArray& bytes, Number value) {
  char raw[sizeof(Number)];
  qToLittleEndian(value, raw);
  bytes.append(raw, sizeof raw);
}

inline void AppendFloats(QByteArray& bytes, const std::array<double, 3>& v) {
  for (double c : v) AppendLittleEndian(bytes, static_cast<float>(c));
}

}  // namespace morvanta::exports
