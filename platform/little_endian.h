#pragma once
// Numbers stored low byte first, as WAV, BMP and GIF files store them.
#include <cstddef>
#include <cstdint>
#include <string_view>

inline std::uint16_t Le16(const unsigned char* b) {
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

inline std::uint32_t Le32(const unsigned char* b) {
    return std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | b[0];
}

// The number at byte `at` of `bytes`, which holds it whole.
inline std::uint16_t Le16(std::string_view bytes, size_t at) {
    return Le16(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

inline std::uint32_t Le32(std::string_view bytes, size_t at) {
    return Le32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}
