/*
 * Joins the structural check to the toolkit's decoder. A picture whose format is recognised but
 * whose parts are not whole is rejected without decoding; an unrecognised one is judged by
 * decoding alone. ReadShownPicture reports damage through MediaCheck and then reads the file once
 * more.
 */
#include "platform/qt/picture_check.h"

#include <QImageReader>
#include <filesystem>

#include "platform/media_check.h"
#include "platform/picture_structure.h"

namespace {
// The picture as the toolkit decodes it, its format found from its bytes.
QImage Decode(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
}  // namespace

QImage ReadWholePicture(const std::string& path) {
    const PictureStructure parts = ReadPictureStructure(path);
    if (parts.format != PictureFormat::Unknown && !parts.whole) return {};
    return Decode(path);
}

bool PictureWhole(const std::string& path) {
    return !ReadWholePicture(path).isNull();
}

bool PictureLooksWhole(const std::string& path) {
    const PictureStructure parts = ReadPictureStructure(path);
    if (parts.format == PictureFormat::Unknown) return !Decode(path).isNull();
    if (!parts.whole) return false;
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty();
}

QImage ReadShownPicture(const std::string& path, const MediaCheck& media) {
    std::error_code ec;
    // A path that is missing, or is not a regular file, returns a null picture without calling
    // Damaged.
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    const QImage picture = ReadWholePicture(path);
    if (!picture.isNull()) return picture;
    media.Damaged(path);
    // Read again because Damaged may have put another file in its place; if that too is not whole,
    // a null picture is returned and Damaged is not called a second time.
    return ReadWholePicture(path);
}
