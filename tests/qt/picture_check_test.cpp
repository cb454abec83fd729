// The start's check of a picture without decoding it takes every picture a decoder shows whole
// in the forms cameras and editors write, and none that is cut short: a photo wrongly taken for
// damaged would be set aside at the start.
#include "platform/qt/picture_check.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>

#include "platform/file_util.h"
#include "platform/gif_writer.h"
#include "tests/qt/qt_test_app.h"

namespace {

QImage Sample(QImage::Format format = QImage::Format_RGB32) {
    QImage img(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 255));
    return img.convertToFormat(format);
}

std::string Written(const QImage& img, const char* format,
                    const std::function<void(QImageWriter&)>& set = {}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (set) set(writer);
    EXPECT_TRUE(writer.write(img)) << format;
    return bytes.toStdString();
}

std::string Gif(int frames) {
    const QImage indexed = Sample().convertToFormat(QImage::Format_Indexed8);
    IndexedPicture gif{indexed.width(), indexed.height(), {}, {}, -1};
    for (const QRgb c : indexed.colorTable()) gif.palette.push_back(c & 0xFFFFFF);
    for (int y = 0; y < indexed.height(); ++y)
        gif.pixels.insert(gif.pixels.end(), indexed.constScanLine(y),
                          indexed.constScanLine(y) + indexed.width());
    std::string bytes = EncodeGif(gif);
    // More frames: the first frame's picture block again before the trailer.
    const size_t image = bytes.find('\x2C', 13 + 3 * gif.palette.size());
    const std::string frame = bytes.substr(image, bytes.size() - 1 - image);
    for (int f = 1; f < frames; ++f) bytes.insert(bytes.size() - 1, frame);
    return bytes;
}

// A JPEG whose APP1 segment holds a small JPEG of its own, as a camera's thumbnail.
std::string JpegWithThumbnail() {
    const std::string thumb = Written(Sample().scaled(8, 6), "JPG");
    std::string app1 = "\xFF\xE1";
    const size_t length = thumb.size() + 2 + 6;
    app1 += static_cast<char>(length >> 8);
    app1 += static_cast<char>(length & 0xFF);
    app1 += std::string("Exif\0\0", 6) + thumb;
    std::string photo = Written(Sample(), "JPG");
    return photo.insert(2, app1);
}

}  // namespace

TEST(PictureCheck, TakesEveryWholePictureAndNoneCutShortWithoutDecodingIt) {
    TestApp();
    QTemporaryDir dir;
    QImage withText = Sample(QImage::Format_ARGB32);
    withText.setText("Comment", "taken at the lake");
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {"JPEG", Written(Sample(), "JPG")},
        {"progressive JPEG",
         Written(Sample(), "JPG", [](QImageWriter& w) { w.setProgressiveScanWrite(true); })},
        {"JPEG with a thumbnail", JpegWithThumbnail()},
        {"JPEG with bytes after its end", Written(Sample(), "JPG") + std::string(300, '\0')},
        {"PNG with text", Written(withText, "PNG")},
        {"PNG of two colours", Written(Sample(QImage::Format_Mono), "PNG")},
        {"PNG of a palette", Written(Sample(QImage::Format_Indexed8), "PNG")},
        {"GIF", Gif(1)},
        {"GIF of three frames", Gif(3)},
        {"BMP", Written(Sample(), "BMP")},
        {"BMP of a palette", Written(Sample(QImage::Format_Indexed8), "BMP")},
        {"BMP of two colours", Written(Sample(QImage::Format_Mono), "BMP")},
        {"BMP with transparency", Written(Sample(QImage::Format_ARGB32), "BMP")},
    };
    for (const auto& [what, bytes] : pictures) {
        SCOPED_TRACE(what);
        const std::string path = dir.filePath("picture").toStdString();
        ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
        ASSERT_TRUE(PictureWhole(path));
        EXPECT_TRUE(PictureLooksWhole(path));
        // Cut short by its last few bytes, it is damaged: a GIF's trailer alone may go, as
        // decoders show it whole without.
        const size_t cut = what.starts_with("GIF") ? 2 : what.ends_with("its end") ? 302 : 1;
        ASSERT_TRUE(WriteFileAtomically(path, bytes.substr(0, bytes.size() - cut), nullptr));
        EXPECT_FALSE(PictureLooksWhole(path));
        EXPECT_FALSE(PictureWhole(path));
    }
}

namespace {

// The codes packed as a GIF packs them, low bits first, `width` bits each, in one data block.
std::string CodeBlock(std::initializer_list<unsigned> codes, int width) {
    std::string packed;
    unsigned bits = 0, held = 0;
    for (unsigned code : codes) {
        bits |= code << held;
        for (held += width; held >= 8; held -= 8, bits >>= 8)
            packed += static_cast<char>(bits & 0xFF);
    }
    if (held > 0) packed += static_cast<char>(bits & 0xFF);
    return static_cast<char>(packed.size()) + packed + '\0';
}

}  // namespace

// What a decoder shows whole is whole, whatever stands after it; what it cannot show whole (a
// picture whose codes give fewer pixels than it has, or none, rows past the file's end) is not.
TEST(PictureCheck, APictureIsDamagedWhenItCannotBeShownWhole) {
    TestApp();
    QTemporaryDir dir;
    const std::string gif = Gif(1);
    const size_t image = 13 + 3 * (2u << (gif[10] & 7));  // after the colour table
    ASSERT_EQ(gif[image], '\x2C');
    const size_t codes = image + 10;  // the smallest code's size; the data blocks follow
    const int size = gif[codes];
    const unsigned clear = 1u << size;
    const std::string head = gif.substr(0, codes + 1);
    std::string taller = Written(Sample(), "BMP");
    taller[22] = static_cast<char>(31);  // 31 rows where the file holds 30
    std::string packed = Written(Sample(QImage::Format_Indexed8), "BMP");
    packed[30] = 1;  // rows packed as runs, of a size the header does not give
    packed[34] = packed[35] = packed[36] = packed[37] = 0;
    const struct {
        const char* what;
        std::string bytes;
        bool whole;
    } cases[] = {
        {"GIF with a stray zero before its trailer", gif.substr(0, gif.size() - 1) + '\0' + ';',
         true},
        {"GIF with stray zeros and no trailer", gif.substr(0, gif.size() - 1) + "\0\0", true},
        {"GIF with no picture", gif.substr(0, image) + ';', false},
        {"GIF whose picture has no codes", head + '\0' + ';', false},
        {"GIF whose codes end at once", head + CodeBlock({clear, clear + 1}, size + 1) + ';',
         false},
        // Two pixels, then a code the table does not hold yet.
        {"GIF with a code out of its table",
         head + CodeBlock({clear, 0, clear + 9, clear + 1}, size + 1) + ';', false},
        {"GIF with a stray byte before its picture",
         gif.substr(0, image) + '\0' + gif.substr(image), false},
        {"BMP whose rows run past the file", taller, false},
        {"BMP of packed rows of no size", packed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.filePath("picture").toStdString();
        ASSERT_TRUE(WriteFileAtomically(path, c.bytes, nullptr));
        EXPECT_EQ(PictureLooksWhole(path), c.whole);
        EXPECT_EQ(PictureWhole(path), c.whole);
    }
}
