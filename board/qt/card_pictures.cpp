/*
 * Holds every picture the table copies from, each one rebuilt only when its setter runs. Full
 * faces are cut from the sheet and small faces are scaled from those full faces. Number faces,
 * backs and placeholders are drawn at the stored pixel density. So a sheet must be set before
 * MakeCardFiles, and a new density must redo each of them in turn.
 */
#include "board/qt/card_pictures.h"

#include <QPainter>

#include "board/card_geometry.h"
#include "board/qt/board_art.h"
#include "board/qt/card_face_art.h"

CardPictures::CardPictures(qreal dpr) : dpr_(dpr) {
    // Order matters here: small faces are scaled from the full faces the sheet gives, and the
    // plain back must exist before UsePlainBack puts it in use.
    UseBuiltInSheet();
    MakeCardFiles();
    LoadFaceDeck(0);
    SetPlainBack(plainColour_);
    UsePlainBack();
    SetPlaceholderStyle(true);
}

void CardPictures::SetDevicePixelRatio(qreal dpr) {
    if (dpr == dpr_) return;
    dpr_ = dpr;
    // Memo keys name only the picture and size, so pictures at the old density are dropped here.
    memo_.clear();
    // An installed deck's sheet stays as loaded; only the built-in sheet is drawn again at the new
    // density.
    if (builtIn_) UseBuiltInSheet();
    MakeCardFiles();
    LoadFaceDeck(design_);
    // Whether the plain back is showing must be read before SetPlainBack replaces the plain
    // images; read afterwards, it could not match.
    const bool plain = backLarge_.cacheKey() == plainLarge_.cacheKey();
    SetPlainBack(plainColour_);
    if (plain) UsePlainBack();
    SetPlaceholderStyle(wood_);
}

void CardPictures::UseBuiltInSheet() {
    sheet_ = BuildStandardSheet(dpr_);
    builtIn_ = true;
    CutFullFaces();
}

void CardPictures::SetSheet(const QImage& sheet) {
    sheet_ = sheet;
    builtIn_ = false;
    CutFullFaces();
}

void CardPictures::CutFullFaces() {
    // Index 0 stays null, since cards are 1-52.
    for (int n = 1; n <= 52; ++n) fullFaces_[n] = FullFace(n);
}

QImage SheetFace(const QImage& sheet, int card) {
    const SheetCell c = CellOfCard(card);
    const qreal s = sheet.devicePixelRatio();
    // Sheet cells are in logical pixels, so they are multiplied by the sheet's density. At density
    // 2, a card 71 wide at x 71 is cut 142 device pixels wide at x 142.
    QImage face = sheet.copy(
        QRect(qRound(c.x * s), qRound(c.y * s), qRound(kCardWidth * s), qRound(kCardHeight * s)));
    face.setDevicePixelRatio(s);
    return face;
}

QImage CardPictures::FullFace(int card) const {
    return SheetFace(sheet_, card);
}

void CardPictures::MakeCardFiles() {
    for (int n = 1; n <= 52; ++n) {
        QImage small =
            fullFaces_[n].scaled(qRound(kSmallCardWidth * dpr_), qRound(kSmallCardHeight * dpr_),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        small.setDevicePixelRatio(dpr_);
        smallFaces_[n] = small;
    }
}

void CardPictures::LoadFaceDeck(int design) {
    // A design outside 0-5 falls back to design 0.
    design_ = design >= 0 && design < kNumberDesigns ? design : 0;
    for (int rank = 1; rank <= 13; ++rank) {
        numbers_[rank] = NumberCardImage(rank, design_, dpr_);
        smallNumbers_[rank] =
            NumberCardImage(rank, design_, dpr_, QSize(kSmallCardWidth, kSmallCardHeight));
    }
}

void CardPictures::SetPlainBack(Rgb colour) {
    plainColour_ = colour;
    plainLarge_ = PlainBack(colour, QSize(kCardWidth, kCardHeight), dpr_);
    plainSmall_ = PlainBack(colour, QSize(kSmallCardWidth, kSmallCardHeight), dpr_);
}

void CardPictures::SetBacks(const QImage& large, const QImage& small) {
    backLarge_ = large;
    backSmall_ = small;
}

void CardPictures::UsePlainBack() {
    SetBacks(plainLarge_, plainSmall_);
}

void CardPictures::SetPlaceholderStyle(bool wood) {
    wood_ = wood;
    emptyLarge_ = Placeholder(wood, false, dpr_);
    emptySmall_ = Placeholder(wood, true, dpr_);
}

QImage CardPictures::PictureFor(const CardLook& look) const {
    switch (look.picture) {
        case CardPicture::NumberFace:
            return NumberFace(look.face, false);
        case CardPicture::SheetFace:
            return look.face >= 1 ? fullFaces_[ReducedCard(look.face)] : FullFace(look.face);
        case CardPicture::SmallFace:
            // A small face outside 1-52 gives a null image.
            return look.face >= 1 && look.face <= 52 ? smallFaces_[look.face] : QImage();
        case CardPicture::LargeBack:
            return backLarge_;
        case CardPicture::SmallBack:
            return backSmall_;
        case CardPicture::LargeEmpty:
            return emptyLarge_;
        case CardPicture::SmallEmpty:
            return emptySmall_;
    }
    return QImage();
}

QImage CardPictures::NumberFace(int rank, bool small) const {
    if (rank < 1 || rank > 13) return QImage();
    return small ? smallNumbers_[rank] : numbers_[rank];
}

const QImage& CardPictures::Memo(const QString& key, const std::function<QImage()>& make) const {
    auto it = memo_.find(key);
    // make runs only the first time a key is asked for; later calls return the stored image.
    if (it == memo_.end()) it = memo_.insert(key, make());
    return *it;
}
