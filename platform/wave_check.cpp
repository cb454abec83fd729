#include "platform/wave_check.h"

#include <cstdint>
#include <functional>

#include "platform/file_util.h"
#include "platform/little_endian.h"

namespace {

// `read(at, n)` gives up to n bytes of the file from byte `at`; `size` is the file's size.
bool WaveWhole(std::uint64_t size, const std::function<std::string(std::uint64_t, size_t)>& read) {
    const std::string head = read(0, 12);
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return false;
    // The RIFF chunk says how long the file is: a file shorter than that was cut short.
    if (Le32(head, 4) > size - 8) return false;
    bool format = false, data = false;
    for (std::uint64_t at = 12; at + 8 <= size;) {
        const std::string chunk = read(at, 24);
        if (chunk.size() < 8) return false;
        const std::string_view id = std::string_view(chunk).substr(0, 4);
        const std::uint64_t length = Le32(chunk, 4);
        if (at + 8 + length > size) return false;
        if (id == "fmt ") {
            if (length < 16 || chunk.size() < 24) return false;
            const std::uint16_t channels = Le16(chunk, 10);
            const std::uint32_t rate = Le32(chunk, 12);
            const std::uint16_t bits = Le16(chunk, 22);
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
