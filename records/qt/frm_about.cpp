/*
 * Builds the about box: Brivo's picture, the title, the version line and texts read from the
 * program's text blocks, all in a grid whose second column holds every text. The credits text is
 * read once when the box is built and is shown under the picture's texts only while toggled on. An
 * event filter on the picture turns a mouse release on it into picIcon_Click, which shows or hides
 * the credits and plays a sound when parts_.sounds is set. showEvent places the box at the top of
 * the screen each time it opens.
 */
#include "records/qt/frm_about.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "engine/shared_helpers.h"
#include "platform/file_util.h"
#include "platform/vb_strings.h"
#include "records/qt/brivo_picture.h"
#include "records/qt/dialog_widgets.h"

namespace {

// Takes the std::string texts the box builds or reads and always word-wraps them, so every text
// label can grow in height inside the fixed-size box.
QLabel* NewLabel(const char* name, const std::string& text, QWidget* parent) {
    auto* l = new QLabel(QString::fromStdString(text), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// The numbers are joined by dots after "Version ", each written by Str.
std::string AboutVersionLine(int major, int minor, int revision) {
    return "Version " + Str(major) + "." + Str(minor) + "." + Str(revision);
}

// parts_ keeps the folder, version numbers, sound player and media check for the credits click as
// well as for the constructor.
FrmAbout::FrmAbout(AboutParts parts, QWidget* parent) : QDialog(parent), parts_(std::move(parts)) {
    setObjectName("frmAbout");
    setWindowTitle("About Quorvane");
    const std::string& app = parts_.appFolder;

    picIcon_ = new QLabel(this);
    picIcon_->setObjectName("picIcon");
    // A missing picture gives an empty pixmap, which leaves the label blank while it can still be
    // clicked.
    picIcon_->setPixmap(BrivoPicture(app, 64, parts_.media));
    picIcon_->setToolTip("special credits");
    picIcon_->setCursor(Qt::PointingHandCursor);
    // A label emits no clicks itself, so the box watches the label's events instead.
    picIcon_->installEventFilter(this);

    auto* lblTitle = NewLabel("lblTitle", "Quorvane: Brivo and Tessik\nDesktop Edition", this);
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    lblTitle->setFont(big);
    auto* lblVersion =
        NewLabel("lblVersion",
                 AboutVersionLine(parts_.major, parts_.minor, parts_.revision) +
                     "\nMade with care by the Quorvane developers.\nQuorvane\xE2\x84\xA2",
                 this);
    auto* lblDescription = NewLabel(
        "lblDescription",
        "Questions, ideas, a personality of your own?\nThe Quorvane developers like to hear "
        "from you.",
        this);
    auto* lblSite = NewLabel(
        "LblSite", "News, more personalities and backgrounds:\nsee the Quorvane project's pages.",
        this);
    auto* label2 = NewLabel("Label2", ReadTextBlock(app, 22, 22), this);
    auto* lblDis = NewLabel("lblDis", "Warning: Highly addictive.\n", this);
    QFont warning = lblDis->font();
    warning.setBold(true);
    lblDis->setFont(warning);
    auto* label3 = NewLabel("Label3", ReadTextBlock(app, 19, 21), this);
    // The credits start hidden; their text is set only when a click shows them.
    credit_ = NewLabel("credit", "Special Thanks to", this);
    credit_->setVisible(false);
    credit_->setFrameShape(QFrame::StyledPanel);
    // Read once here, so each later click only copies this text into the label.
    aboutCreditText_ = ReadTextBlock(app, 23, 28);

    auto* cmdOK = NewButton("cmdOK", "OK", this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    // The picture spans the title and version rows in column 0, and every text goes in column 1
    // below it.
    grid->addWidget(picIcon_, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(label3, 2, 1);
    grid->addWidget(label2, 3, 1);
    grid->addWidget(credit_, 4, 1);
    grid->addWidget(lblDescription, 5, 1);
    grid->addWidget(lblSite, 6, 1);
    grid->addWidget(lblDis, 7, 1);
    grid->addWidget(cmdOK, 8, 1, Qt::AlignRight);
    // Gives the wrapped labels a width to break at; without it they would have no width to wrap
    // against.
    grid->setColumnMinimumWidth(1, 360);
    // The box takes the height its wrapped texts need, again each time the credits come or go.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmAbout::showEvent(QShowEvent* e) {
    // The base class runs first so the box is shown before it is moved.
    QDialog::showEvent(e);
    // The box opens at the top of the screen.
    if (const QScreen* screen = this->screen()) move(x(), screen->availableGeometry().top());
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* e) {
    if (watched == picIcon_ && e->type() == QEvent::MouseButtonRelease) {
        picIcon_Click();
        // Returning true consumes the release, so the label does nothing else with it.
        return true;
    }
    // Every other event, and events of any other watched object, go on to the base class.
    return QDialog::eventFilter(watched, e);
}

void FrmAbout::picIcon_Click() {
    if (credit_->isVisible()) {
        credit_->setVisible(false);
    } else {
        // The text is set again each time the credits are shown, from what the constructor read.
        credit_->setText(QString::fromStdString(aboutCreditText_));
        credit_->setVisible(true);
    }
    // The credits have their tune even with the sounds turned off.
    if (parts_.sounds) parts_.sounds->PlaySound(JoinPath(parts_.appFolder, "Data/~119.tmp"), false);
}
