#include "platform/picture_structure.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/crc32.h"
#include "platform/little_endian.h"

namespace {

// A file read front to back through a buffer of its own, whatever its size.
class ByteStream {
  public:
    explicit ByteStream(const std::string& path) : in_(path, std::ios::binary) {
        std::error_code ec;
        size_ = std::filesystem::file_size(path, ec);
        if (ec) in_.close();
    }
    bool Open() const { return in_.is_open(); }
    std::uint64_t Size() const { return size_; }

    // The next byte; -1 at the end of the file.
    int Get() {
        if (at_ == end_ && !Fill()) return -1;
        return static_cast<unsigned char>(buffer_[at_++]);
    }
    // False when the file ends first.
    bool Read(void* out, size_t n) {
        auto* to = static_cast<char*>(out);
        while (n > 0) {
            if (at_ == end_ && !Fill()) return false;
            const size_t piece = std::min(n, end_ - at_);
            std::memcpy(to, buffer_.data() + at_, piece);
            to += piece, at_ += piece, n -= piece;
        }
        return true;
    }
    // Passes the next `n` bytes to `use` piece by piece; false when the file ends first.
    template <typename Use>
    bool Pass(std::uint64_t n, Use&& use) {
        while (n > 0) {
            if (at_ == end_ && !Fill()) return false;
            const size_t piece = static_cast<size_t>(std::min<std::uint64_t>(n, end_ - at_));
            use(buffer_.data() + at_, piece);
            at_ += piece, n -= piece;
        }
        return true;
    }
    // Steps over `n` bytes without reading them; false when they run past the end.
    bool Skip(std::uint64_t n) {
        if (n <= end_ - at_) {
            at_ += static_cast<size_t>(n);
            return true;
        }
        n -= end_ - at_;
        at_ = end_;
        if (next_ + n > size_) return false;
        next_ += n;
        in_.seekg(static_cast<std::streamoff>(next_));
        return static_cast<bool>(in_);
    }
    // Steps to the next byte `value`, which it takes; false when none is left.
    bool SeekByte(unsigned char value) {
        for (;;) {
            if (at_ == end_ && !Fill()) return false;
            const void* found = std::memchr(buffer_.data() + at_, value, end_ - at_);
            if (found) {
                at_ = static_cast<size_t>(static_cast<const char*>(found) - buffer_.data()) + 1;
                return true;
            }
            at_ = end_;
        }
    }

  private:
    bool Fill() {
        if (next_ >= size_) return false;
        const auto n = static_cast<size_t>(std::min<std::uint64_t>(buffer_.size(), size_ - next_));
        if (!in_.read(buffer_.data(), static_cast<std::streamsize>(n))) return false;
        next_ += n;
        at_ = 0, end_ = n;
        return true;
    }

    std::ifstream in_;
    std::uint64_t size_ = 0;
    std::uint64_t next_ = 0;  // the file's byte that the next fill starts at
    std::vector<char> buffer_ = std::vector<char>(64 * 1024);
    size_t at_ = 0, end_ = 0;
};

std::uint32_t Be32(const unsigned char* b) {
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}
unsigned Be16(const unsigned char* b) {
    return unsigned{b[0]} << 8 | b[1];
}

// JPEG: the next marker, as a decoder finds it: bytes between segments and fill bytes are
// passed over, and within a scan's coded data a 0xFF followed by 0 or by a restart mark is data.
// -1 at the end of the file.
int NextMarker(ByteStream& in, bool inScan) {
    for (;;) {
        if (!in.SeekByte(0xFF)) return -1;
        int b = in.Get();
        while (b == 0xFF) b = in.Get();
        if (b != 0 && !(inScan && b >= 0xD0 && b <= 0xD7)) return b;
    }
}

bool IsFrameMarker(int m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// A frame of a height and width, then at least one scan, then the end-of-picture mark.
bool JpegWhole(ByteStream& in) {
    bool frame = false, scan = false;
    int m = NextMarker(in, false);  // the start-of-picture mark was read to tell the format
    for (;;) {
        if (m < 0 || m == 0xD8) return false;
        if (m == 0xD9) return frame && scan;
        if ((m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            m = NextMarker(in, false);
            continue;
        }
        unsigned char len[2];
        if (!in.Read(len, 2) || Be16(len) < 2) return false;
        const unsigned body = Be16(len) - 2;
        if (IsFrameMarker(m)) {
            std::array<unsigned char, 6> f{};
            if (body < f.size() || !in.Read(f.data(), f.size())) return false;
            const unsigned height = Be16(&f[1]), width = Be16(&f[3]), parts = f[5];
            if (height == 0 || width == 0 || parts == 0 || body != 6 + 3 * parts) return false;
            if (!in.Skip(body - f.size())) return false;
            frame = true;
        } else if (!in.Skip(body)) {
            return false;
        }
        if (m == 0xDA) {
            if (!frame) return false;
            scan = true;
        }
        m = NextMarker(in, m == 0xDA);
    }
}

// PNG: a header chunk of a height and width first, picture data, an end chunk; every chunk
// within the file, and the check sum of each chunk a decoder cannot do without (its type begins
// with a capital) right, as a decoder refuses one that is not.
bool PngWhole(ByteStream& in) {
    bool first = true, data = false;
    for (;;) {
        unsigned char head[8];
        if (!in.Read(head, sizeof head)) return false;
        const std::uint32_t length = Be32(head);
        const std::string type(reinterpret_cast<const char*>(head) + 4, 4);
        if (length > 0x7FFFFFFFu) return false;
        if (first && (type != "IHDR" || length != 13)) return false;
        if (!(type[0] >= 'A' && type[0] <= 'Z')) {
            if (!in.Skip(std::uint64_t{length} + 4)) return false;
            continue;
        }
        std::uint32_t crc = Crc32(0, type);
        std::array<unsigned char, 8> size{};
        std::uint64_t at = 0;
        const bool read = in.Pass(length, [&](const char* bytes, size_t n) {
            for (size_t i = 0; i < n && at + i < size.size(); ++i)
                size[at + i] = static_cast<unsigned char>(bytes[i]);
            at += n;
            crc = Crc32(crc, std::string_view(bytes, n));
        });
        unsigned char sum[4];
        if (!read || !in.Read(sum, 4) || Be32(sum) != crc) return false;
        if (first && (Be32(&size[0]) == 0 || Be32(&size[4]) == 0)) return false;
        first = false;
        data = data || type == "IDAT";
        if (type == "IEND") return data;
    }
}

// GIF: data blocks, each led by its length, up to an empty one.
bool SkipGifBlocks(ByteStream& in) {
    for (;;) {
        const int n = in.Get();
        if (n < 0) return false;
        if (n == 0) return true;
        if (!in.Skip(static_cast<unsigned>(n))) return false;
    }
}

std::uint64_t GifColourTable(int flags) {
    return (flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0u;
}

// A picture's codes read as a decoder reads them, counting the pixels they give without keeping
// them: only the length of each entry of the code table is kept.
class GifCodes {
  public:
    explicit GifCodes(int minSize)
        : minSize_(static_cast<unsigned>(minSize)), clear_(1u << minSize_), length_(4096) {
        Clear();
    }
    // False when a code names no entry yet: the decoder cannot go on. Bytes after the end code
    // are passed over.
    bool Take(unsigned char byte) {
        if (ended_) return true;
        bits_ |= std::uint32_t{byte} << held_;
        held_ += 8;
        while (held_ >= size_ && !ended_) {
            const unsigned code = bits_ & ((1u << size_) - 1);
            bits_ >>= size_;
            held_ -= size_;
            if (!Code(code)) return false;
        }
        return true;
    }
    std::uint64_t Pixels() const { return pixels_; }

  private:
    void Clear() {
        next_ = clear_ + 2;
        size_ = minSize_ + 1;
        prev_ = kNone;
    }
    std::uint32_t LengthOf(unsigned code) const { return code < clear_ ? 1 : length_[code]; }
    bool Code(unsigned code) {
        if (code == clear_) {
            Clear();
            return true;
        }
        if (code == clear_ + 1) {
            ended_ = true;
            return true;
        }
        if (prev_ == kNone) {
            if (code >= clear_) return false;
            ++pixels_;
            prev_ = code;
            return true;
        }
        if (code > next_ || (code == next_ && next_ >= length_.size())) return false;
        pixels_ += code == next_ ? LengthOf(prev_) + 1 : LengthOf(code);
        if (next_ < length_.size()) {
            length_[next_++] = LengthOf(prev_) + 1;
            if (next_ == (1u << size_) && size_ < 12) ++size_;
        }
        prev_ = code;
        return true;
    }

    static constexpr unsigned kNone = ~0u;
    const unsigned minSize_, clear_;
    std::vector<std::uint32_t> length_;
    unsigned next_ = 0, size_ = 0, prev_ = kNone;
    std::uint32_t bits_ = 0;
    unsigned held_ = 0;
    bool ended_ = false;
    std::uint64_t pixels_ = 0;
};

// A picture's data blocks, whose codes give each of its `pixels` pixels.
bool GifPictureWhole(ByteStream& in, int minSize, std::uint64_t pixels) {
    GifCodes codes(minSize);
    bool readable = true;
    for (;;) {
        const int n = in.Get();
        if (n < 0) return false;
        if (n == 0) return readable && codes.Pixels() >= pixels;
        const bool passed = in.Pass(static_cast<unsigned>(n), [&](const char* bytes, size_t k) {
            for (size_t i = 0; i < k && readable; ++i)
                readable = codes.Take(static_cast<unsigned char>(bytes[i]));
        });
        if (!passed) return false;
    }
}

// After the header: the screen's colour table, then extensions and pictures, each picture of a
// height and width and coded with 1 to 11 bits whose codes give each of its pixels, up to the
// trailer. Once a picture is whole, the end of the file, or a byte that begins nothing (a stray
// zero before the trailer), ends it as the trailer does: decoders show it whole.
bool GifWhole(ByteStream& in) {
    unsigned char screen[7];
    if (!in.Read(screen, sizeof screen) || !in.Skip(GifColourTable(screen[4]))) return false;
    int pictures = 0;
    for (;;) {
        const int b = in.Get();
        if (b == 0x21) {
            if (in.Get() < 0 || !SkipGifBlocks(in)) return false;
        } else if (b == 0x2C) {
            unsigned char d[9];
            if (!in.Read(d, sizeof d) || Le16(&d[4]) == 0 || Le16(&d[6]) == 0) return false;
            if (!in.Skip(GifColourTable(d[8]))) return false;
            const int codeSize = in.Get();
            if (codeSize < 1 || codeSize > 11 ||
                !GifPictureWhole(in, codeSize, std::uint64_t{Le16(&d[4])} * Le16(&d[6])))
                return false;
            ++pictures;
        } else {
            return pictures > 0;
        }
    }
}

// BMP: a header of a known kind naming a height, a width and a pixel size, and its pixels (or,
// packed, as many bytes as it names) within the file; the file no shorter than it says it is.
bool BmpWhole(ByteStream& in) {
    unsigned char h[50] = {};  // after the two letters "BM": the rest of the two headers
    if (!in.Read(h, 16)) return false;
    const std::uint64_t size = in.Size();
    const std::uint32_t offset = Le32(&h[8]), info = Le32(&h[12]);
    if (Le32(&h[0]) > size || offset >= size) return false;
    std::int64_t width = 0, height = 0;
    unsigned bits = 0;
    std::uint32_t packing = 0, packed = 0;
    if (info == 12) {
        if (!in.Read(&h[16], 8)) return false;
        width = Le16(&h[16]), height = Le16(&h[18]), bits = Le16(&h[22]);
    } else if (info >= 40) {
        if (!in.Read(&h[16], 24)) return false;
        width = static_cast<std::int32_t>(Le32(&h[16]));
        height = static_cast<std::int32_t>(Le32(&h[20]));
        bits = Le16(&h[26]), packing = Le32(&h[28]), packed = Le32(&h[32]);
    } else {
        return false;
    }
    if (offset < 14 + info || width <= 0 || height == 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t room = size - offset;
    // Rows counted by division: their product can pass the largest number and come round small.
    if (packing == 0 || packing == 3 || packing == 6) return rows <= room / row;
    // Packed rows: as many bytes as the header names, which it must name.
    return packed > 0 && packed <= room;
}

}  // namespace

PictureStructure ReadPictureStructure(const std::string& path) {
    ByteStream in(path);
    unsigned char magic[6] = {};
    if (!in.Open() || !in.Read(magic, 2)) return {};
    if (magic[0] == 0xFF && magic[1] == 0xD8) return {PictureFormat::Jpeg, JpegWhole(in)};
    if (magic[0] == 'B' && magic[1] == 'M') return {PictureFormat::Bmp, BmpWhole(in)};
    if (!in.Read(magic + 2, 4)) return {};
    if (std::memcmp(magic, "\x89PNG\r\n", 6) == 0) {
        unsigned char rest[2];
        if (!in.Read(rest, 2) || rest[0] != 0x1A || rest[1] != '\n') return {};
        return {PictureFormat::Png, PngWhole(in)};
    }
    if (std::memcmp(magic, "GIF87a", 6) == 0 || std::memcmp(magic, "GIF89a", 6) == 0)
        return {PictureFormat::Gif, GifWhole(in)};
    return {};
}
