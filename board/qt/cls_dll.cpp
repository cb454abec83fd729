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
    if (cacheFolder_.isEmpty()) cacheFolder_ = DefaultCacheFolder();
}

QString ClsDll::DefaultCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           "/Quorvane/decks";
}

ClsDll ClsDll::Installed() {
    std::vector<std::string> kde = DefaultKdeDeckFolders();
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
        if (!svg.elementExists(id)) return false;
        const SheetCell c = CellOfCard(n);
        svg.render(&p, id, QRectF(c.x, c.y, kCardWidth, kCardHeight));
    }
    return true;
}

// The size a cached picture is rendered at: the face sheet or a back of either card size.
QSize RenderedSize(const QString& what, qreal dpr) {
    const bool faces = what == "faces", small = what == "back-small";
    const int w = faces ? kSheetWidth : small ? kSmallCardWidth : kCardWidth;
    const int h = faces ? kSheetHeight : small ? kSmallCardHeight : kCardHeight;
    return BlankImage(w, h, dpr).size();
}

// Something is drawn within the rectangle: not every pixel is transparent.
bool HoldsDrawing(const QImage& img, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) return true;
    return false;
}

// A cached picture is what it stands for: of the size it is rendered at, and a face sheet holds
// a card in each of its 52 cells, a back a back. Another picture copied over it, or one left
// blank, is rendered again.
bool CachedPictureHolds(const QImage& img, const QString& what, qreal dpr) {
    if (img.size() != RenderedSize(what, dpr)) return false;
    if (what != "faces") return HoldsDrawing(img, img.rect());
    for (int n = 1; n <= 52; ++n) {
        const SheetCell c = CellOfCard(n);
        const QRectF cell(c.x * dpr, c.y * dpr, kCardWidth * dpr, kCardHeight * dpr);
        if (!HoldsDrawing(img, cell.toAlignedRect() & img.rect())) return false;
    }
    return true;
}

bool RenderBack(QSvgRenderer& svg, DeckNaming naming, QImage& back) {
    const QString id = QString::fromStdString(BackElementId(naming));
    if (!svg.elementExists(id)) return false;
    QPainter p(&back);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, id, QRectF(QPointF(0, 0), back.deviceIndependentSize()));
    return true;
}
}  // namespace

QString ClsDll::CachePath(int index, const QString& what, qreal dpr) const {
    const InstalledDeck& d = decks_[index];
    // The file's path and date name the cache entry, so an updated deck renders again.
    const QFileInfo info(QString::fromStdString(d.svgPath));
    const QByteArray key =
        (info.absoluteFilePath() + "|" + QString::number(info.lastModified().toSecsSinceEpoch()))
            .toUtf8();
    const QString hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return cacheFolder_ + "/" + hash + "-" + what + "@" + QString::number(dpr) + ".png";
}

QImage ClsDll::Render(int index, const QString& what, qreal dpr) {
    if (index < 0 || index >= GetDecksQuantity()) return {};
    const QString cached = CachePath(index, what, dpr);
    QImage img;
    if (img.load(cached, "PNG") && CachedPictureHolds(img, what, dpr)) {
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
        const bool small = what == "back-small";
        img = BlankImage(small ? kSmallCardWidth : kCardWidth,
                         small ? kSmallCardHeight : kCardHeight, dpr);
        ok = RenderBack(svg, naming, img);
    }
    if (!ok) return {};
    // Written in one step: a picture cut short by a stop half-way would load as a part.
    QDir().mkpath(cacheFolder_);
    QByteArray png;
    QBuffer buffer(&png);
    if (buffer.open(QIODevice::WriteOnly) && img.save(&buffer, "PNG"))
        WriteFileAtomically(cached.toStdString(), png.toStdString(), nullptr);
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
    const QColor c =
        back.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    return (static_cast<Rgb>(c.red()) << 16) | (c.green() << 8) | c.blue();
}

bool ClsDll::GetCardFaces(int thisPicked, CardPictures& pictures) {
    if (thisPicked == 6) {
        pictures.UseBuiltInSheet();
        return true;
    }
    const QImage sheet = FaceSheet(thisPicked - 7, pictures.dpr());
    if (sheet.isNull()) {
        pictures.UseBuiltInSheet();
        return false;
    }
    pictures.SetSheet(sheet);
    return true;
}

bool ClsDll::GetCardBacks(int whichDeck, CardPictures& pictures) {
    if (whichDeck == 0) {
        pictures.UsePlainBack();
        return true;
    }
    const QImage small = BackPicture(whichDeck - 1, true, pictures.dpr());
    const QImage large = BackPicture(whichDeck - 1, false, pictures.dpr());
    if (small.isNull() || large.isNull()) {
        pictures.UsePlainBack();
        return false;
    }
    pictures.SetBacks(large, small);
    return true;
}
