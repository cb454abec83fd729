/*
 * Turns installed SVG card decks into pictures for CardPictures. Render draws either the 52-card
 * face sheet or one size of back from a deck's SVG elements at a given density. It keeps the
 * result as a PNG beside a checksum file in the cache folder, so a later call with the same file,
 * date and density reads the picture back instead of drawing it again. GetCardFaces and
 * GetCardBacks map the player's choice numbers to deck indices and hand the pictures over. On
 * failure they switch CardPictures to the built-in sheet or the plain back before returning false.
 */
#include "board/qt/cls_dll.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include "board/card_geometry.h"
#include "board/qt/card_pictures.h"
#include "board/qt/textures.h"
#include "platform/file_util.h"

ClsDll::ClsDll(std::vector<InstalledDeck> decks, QString cacheFolder)
    : decks_(std::move(decks)), cacheFolder_(std::move(cacheFolder)) {
    // An empty folder name means the per-user cache location.
    if (cacheFolder_.isEmpty()) cacheFolder_ = DefaultCacheFolder();
}

QString ClsDll::DefaultCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           "/Quorvane/decks";
}

ClsDll ClsDll::Installed() {
    std::vector<std::string> kde = DefaultKdeDeckFolders();
    // The user's own data folder is searched along with the default deck folders.
    kde.push_back(
        (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/carddecks")
            .toStdString());
    return ClsDll(FindInstalledDecks(kde, DefaultGnomeDeckFolders()));
}

namespace {
bool RenderFaces(QSvgRenderer& svg, DeckNaming naming, QImage& sheet) {
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int n = 1; n <= 52; ++n) {
        const QString id = QString::fromStdString(CardElementId(naming, n));
        // One missing card element fails the whole deck, and Render drops the partly drawn sheet.
        if (!svg.elementExists(id)) return false;
        const SheetCell c = CellOfCard(n);
        svg.render(&p, id, QRectF(c.x, c.y, kCardWidth, kCardHeight));
    }
    return true;
}

// The sum kept beside a cached picture: its bytes and the name they were written under, so that
// another picture put in its place, whatever it shows and even another cached picture with its
// sum, is not taken for it.
QByteArray CacheSum(const QString& path, const std::string& bytes) {
    QCryptographicHash sum(QCryptographicHash::Sha256);
    // The file name and a newline go in before the bytes, so the same bytes under another cache
    // name give another sum.
    sum.addData(QFileInfo(path).fileName().toUtf8());
    sum.addData(QByteArrayView("\n"));
    sum.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return sum.result().toHex();
}

QString SumPath(const QString& path) {
    return path + ".sum";
}

// The cached picture as the game wrote it, else a null image: a picture is trusted only as what
// was rendered, not for what it looks like.
QImage ReadCached(const QString& path) {
    const auto bytes = ReadWholeFile(path.toStdString());
    const auto sum = ReadWholeFile(SumPath(path).toStdString());
    // A missing picture, a missing sum or a sum that does not match each give a null image, and
    // Render then draws the deck again.
    if (!bytes || !sum || QByteArray::fromStdString(*sum) != CacheSum(path, *bytes)) return {};
    return QImage::fromData(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size())),
                            "PNG");
}

// Each file written in one step, the picture before its sum: a stop between the two leaves a
// sum that does not match, and the picture is rendered again.
void WriteCached(const QString& path, const QImage& img) {
    QByteArray png;
    QBuffer buffer(&png);
    // The picture is encoded to PNG in memory first; if that fails, nothing is written.
    if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, "PNG")) return;
    const std::string bytes = png.toStdString();
    // The sum is written only after the picture itself was written.
    if (WriteFileAtomically(path.toStdString(), bytes, nullptr))
        WriteFileAtomically(SumPath(path).toStdString(), CacheSum(path, bytes).toStdString(),
                            nullptr);
}

bool RenderBack(QSvgRenderer& svg, DeckNaming naming, QImage& back) {
    const QString id = QString::fromStdString(BackElementId(naming));
    if (!svg.elementExists(id)) return false;
    QPainter p(&back);
    p.setRenderHint(QPainter::Antialiasing);
    // The device-independent size is the pixel size divided by the density, so the back fills the
    // whole image in logical units.
    svg.render(&p, id, QRectF(QPointF(0, 0), back.deviceIndependentSize()));
    return true;
}
}  // namespace

QString ClsDll::CachePath(int index, const QString& what, qreal dpr) const {
    const InstalledDeck& d = decks_[index];
    // The file's path and date name the cache entry, so an updated deck renders again.
    const QFileInfo info(QString::fromStdString(d.svgPath));
    // The key is the absolute path, a bar, and the modification time in seconds.
    const QByteArray key =
        (info.absoluteFilePath() + "|" + QString::number(info.lastModified().toSecsSinceEpoch()))
            .toUtf8();
    const QString hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return cacheFolder_ + "/" + hash + "-" + what + "@" + QString::number(dpr) + ".png";
}

QImage ClsDll::Render(int index, const QString& what, qreal dpr) {
    // Indices outside the installed decks give a null image before any file is touched.
    if (index < 0 || index >= GetDecksQuantity()) return {};
    const QString cached = CachePath(index, what, dpr);
    QImage img = ReadCached(cached);
    if (!img.isNull()) {
        // The density is set again on a cached image so that it draws at its logical size.
        img.setDevicePixelRatio(dpr);
        return img;
    }
    QSvgRenderer svg(QString::fromStdString(decks_[index].svgPath));
    if (!svg.isValid()) return {};
    const DeckNaming naming = decks_[index].naming;
    bool ok = false;
    if (what == "faces") {
        img = BlankImage(kSheetWidth, kSheetHeight, dpr);
        ok = RenderFaces(svg, naming, img);
    } else {
        // Any name other than "faces" or "back-small" draws the large back.
        const bool small = what == "back-small";
        img = BlankImage(small ? kSmallCardWidth : kCardWidth,
                         small ? kSmallCardHeight : kCardHeight, dpr);
        ok = RenderBack(svg, naming, img);
    }
    // A failed render is not cached, so the next call tries the SVG again.
    if (!ok) return {};
    // The folder is made first, since the first write may find none there.
    QDir().mkpath(cacheFolder_);
    WriteCached(cached, img);
    return img;
}

QImage ClsDll::FaceSheet(int index, qreal dpr) {
    return Render(index, "faces", dpr);
}

QImage ClsDll::BackPicture(int index, bool small, qreal dpr) {
    return Render(index, small ? "back-small" : "back-large", dpr);
}

Rgb ClsDll::DeckBackColor(int index, qreal dpr) {
    const QImage back = BackPicture(index, true, dpr);
    if (back.isNull()) return 0;
    // Smooth scaling down to one pixel averages the small back into a single colour.
    const QColor c =
        back.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    // The colour is packed as 0xRRGGBB: red 0x12, green 0x34 and blue 0x56 give 0x123456.
    return (static_cast<Rgb>(c.red()) << 16) | (c.green() << 8) | c.blue();
}

bool ClsDll::GetCardFaces(int thisPicked, CardPictures& pictures) {
    // Choice 6 is the built-in sheet; choices 7 and up are installed decks, with choice 7 being
    // deck 0.
    if (thisPicked == 6) {
        pictures.UseBuiltInSheet();
        return true;
    }
    const QImage sheet = FaceSheet(thisPicked - 7, pictures.dpr());
    if (sheet.isNull()) {
        // On failure the built-in sheet is put in place so the old deck's faces do not remain, and
        // false lets the caller tell the player.
        pictures.UseBuiltInSheet();
        return false;
    }
    pictures.SetSheet(sheet);
    return true;
}

bool ClsDll::GetCardBacks(int whichDeck, CardPictures& pictures) {
    // Back choice 0 is the plain back; choice n is the back of installed deck n - 1.
    if (whichDeck == 0) {
        pictures.UsePlainBack();
        return true;
    }
    const QImage small = BackPicture(whichDeck - 1, true, pictures.dpr());
    const QImage large = BackPicture(whichDeck - 1, false, pictures.dpr());
    // Both sizes are needed; if either fails, neither is used.
    if (small.isNull() || large.isNull()) {
        pictures.UsePlainBack();
        return false;
    }
    pictures.SetBacks(large, small);
    return true;
}
