#include "platform/wave_check.h"

#include <cstdint>

namespace {

std::uint32_t U32(std::string_view b, size_t at) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
    return v;
}

std::uint16_t U16(std::string_view b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

bool WaveSoundWhole(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return false;
    // The RIFF chunk says how long the file is: a file shorter than that was cut short.
    if (U32(bytes, 4) > bytes.size() - 8) return false;
    bool format = false, data = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = U32(bytes, at + 4);
        if (at + 8 + size > bytes.size()) return false;
        if (id == "fmt ") {
            if (size < 16) return false;
            const std::uint16_t channels = U16(bytes, at + 10);
            const std::uint32_t rate = U32(bytes, at + 12);
            const std::uint16_t bits = U16(bytes, at + 22);
            format = channels > 0 && rate > 0 && bits > 0;
            if (!format) return false;
        } else if (id == "data") {
            data = format;
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    return format && data;
}
