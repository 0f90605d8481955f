// The entry point each fuzz target defines: one input, of any bytes. The
// libFuzzer build and the replay program both call it.
#pragma once

#include <cstddef>
#include <cstdint>

int FuzzOneInput(const std::uint8_t* data, std::size_t size);
