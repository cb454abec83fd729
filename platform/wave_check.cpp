#include "platform/wave_check.h"

#include <cstdint>
#include <functional>

#include "platform/file_util.h"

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

// `read(at, n)` gives up to n bytes of the file from byte `at`; `size` is the file's size.
bool WaveWhole(std::uint64_t size, const std::function<std::string(std::uint64_t, size_t)>& read) {
    const std::string head = read(0, 12);
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return false;
    // The RIFF chunk says how long the file is: a file shorter than that was cut short.
    if (U32(head, 4) > size - 8) return false;
    bool format = false, data = false;
    for (std::uint64_t at = 12; at + 8 <= size;) {
        const std::string chunk = read(at, 24);
        if (chunk.size() < 8) return false;
        const std::string_view id = std::string_view(chunk).substr(0, 4);
        const std::uint64_t length = U32(chunk, 4);
        if (at + 8 + length > size) return false;
        if (id == "fmt ") {
            if (length < 16 || chunk.size() < 24) return false;
            const std::uint16_t channels = U16(chunk, 10);
            const std::uint32_t rate = U32(chunk, 12);
            const std::uint16_t bits = U16(chunk, 22);
            format = channels > 0 && rate > 0 && bits > 0;
            if (!format) return false;
        } else if (id == "data") {
            data = format;
        }
        at += 8 + length + (length & 1);  // chunks are padded to an even length
    }
    return format && data;
}

}  // namespace

bool WaveSoundWhole(std::string_view bytes) {
    return WaveWhole(bytes.size(), [bytes](std::uint64_t at, size_t n) {
        return at >= bytes.size() ? std::string() : std::string(bytes.substr(at, n));
    });
}

bool WaveFileWhole(const std::string& path) {
    const auto size = ReadableFileSize(path);
    return size && WaveWhole(*size, [&path](std::uint64_t at, size_t n) {
               return ReadFileRange(path, at, n).value_or("");
           });
}
