#pragma once
// The CRC-32 check sum of PNG chunks and ZIP files, continued over pieces: start from 0 and pass
// each piece with the sum so far.
#include <cstddef>
#include <cstdint>
#include <string_view>

std::uint32_t Crc32(std::uint32_t sum, std::string_view bytes);
