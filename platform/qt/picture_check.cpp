#include "platform/qt/picture_check.h"

#include <QImageReader>

#include "platform/file_util.h"

namespace {

std::uint32_t U32(const std::string& b, size_t at) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
    return v;
}

// Where the format marks the picture's end: a JPEG's end-of-image mark after its scan begins, a
// BMP's size in its header.
bool ReachesItsEnd(const std::string& bytes, const QByteArray& format) {
    if (format == "jpeg") {
        const size_t scan = bytes.find("\xFF\xDA");
        return scan != std::string::npos && bytes.find("\xFF\xD9", scan) != std::string::npos;
    }
    if (format == "bmp") return bytes.size() >= 6 && U32(bytes, 2) <= bytes.size();
    return true;
}

}  // namespace

bool PictureWhole(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes || bytes->empty()) return false;
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    return !reader.read().isNull() && ReachesItsEnd(*bytes, format);
}
