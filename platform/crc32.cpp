/*
 * Computes CRC-32 one byte at a time from a 256-entry table that is built once, on the first call.
 */
#include "platform/crc32.h"

#include <array>

std::uint32_t Crc32(std::uint32_t sum, std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Inverting the sum on entry and on exit lets a returned sum be passed back in to continue
    // over the next piece.
    sum = ~sum;
    for (const char b : bytes)
        sum = table[(sum ^ static_cast<unsigned char>(b)) & 0xFF] ^ (sum >> 8);
    return ~sum;
}
