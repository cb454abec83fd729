/*
 * A frameless sign-in dialog that asks for the player's name before play. The combo box is filled
 * from WelcomeNames, and the dialog draws its own background, either the picture or the mat
 * colour. Command1_Click checks the typed name with CheckSignInName and passes the trimmed name to
 * the `signIn` hook; only a successful sign-in stores the name and accepts. With no title bar, the
 * window is dragged by pressing and moving on the dialog or on its label: the event filter sends
 * the label's mouse events to the same drag code.
 */
#include "records/qt/frm_welcome.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/qt/board_art.h"
#include "platform/vb_strings.h"
#include "records/qt/dialog_widgets.h"
#include "records/sign_in.h"

namespace {
// A sunken horizontal rule; one is placed above the content and one below it.
QFrame* NewLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
}  // namespace

FrmWelcome::FrmWelcome(WelcomeParts parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), parts_(std::move(parts)) {
    setObjectName("frmWelcome");
    setWindowTitle("Welcome");

    label1_ = new QLabel("Please enter your name so I can keep score:", this);
    label1_->setObjectName("Label1");
    QFont f = label1_->font();
    f.setPointSize(f.pointSize() + 1);
    // The label is bold only when a background picture is set, which is also when paintEvent draws
    // the picture instead of the mat colour.
    f.setBold(!parts_.background.isNull());
    label1_->setFont(f);
    QPalette pal = label1_->palette();
    pal.setColor(QPalette::WindowText, ToQColor(parts_.fontColor));
    label1_->setPalette(pal);
    // The label's mouse presses and moves go through eventFilter, so they drag the window as well.
    label1_->installEventFilter(this);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    combo1_->setEditable(true);
    // NoInsert keeps a typed name out of the drop-down list; only the text counts.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setToolTip("Enter your player name");
    for (const std::string& n :
         WelcomeNames(parts_.playerName, parts_.lastPlayerName, parts_.knownPlayers))
        combo1_->addItem(QString::fromStdString(n));
    // Index 0 shows the first name WelcomeNames returns.
    combo1_->setCurrentIndex(0);

    command1_ = NewButton("Command1", "Let's play already", this);
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &FrmWelcome::Command1_Click);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(18, 14, 18, 14);
    box->addWidget(NewLine(this));
    box->addWidget(label1_);
    box->addWidget(combo1_);
    box->addWidget(command1_, 0, Qt::AlignHCenter);
    box->addWidget(NewLine(this));
    // The width is fixed at 380. The height comes from the layout's size hint, so this has to run
    // after every widget is added.
    setFixedSize(QSize(380, sizeHint().height()));
    combo1_->setFocus();
}

void FrmWelcome::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (parts_.background.isNull())
        p.fillRect(rect(), ToQColor(parts_.matColor));
    else
        p.drawImage(rect(), parts_.background);
    // A grey one-pixel border. Shrinking the rect by one keeps the right and bottom edges inside
    // the widget.
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FrmWelcome::keyPressEvent(QKeyEvent* e) {
    // Without a player there is nobody to play for: Esc does not leave then.
    if (e->key() == Qt::Key_Escape && !parts_.someoneSignedIn) return;
    QDialog::keyPressEvent(e);
}

void FrmWelcome::Command1_Click() {
    // The button stays disabled while the name is checked and signed in, so a second click or
    // Enter cannot start another attempt.
    command1_->setEnabled(false);
    const std::string typed = combo1_->currentText().toStdString();
    const NameCheck check =
        CheckSignInName(typed, parts_.knownPlayers, parts_.lastPlayerName, *parts_.dialogs);
    // On any result other than Ok the dialog stays open with the button enabled again;
    // ClearAndRetry also empties the typed text.
    if (check != NameCheck::Ok) {
        if (check == NameCheck::ClearAndRetry) combo1_->setEditText("");
        command1_->setEnabled(true);
        combo1_->setFocus();
        return;
    }
    // The check runs on the text as typed, but sign-in and the stored name use the trimmed text.
    const std::string name = Trim(typed);
    outcome_ = parts_.signIn(name);
    // A failed sign-in keeps the dialog open; `outcome_` still holds Failed.
    if (outcome_ == SignInResult::Failed) {
        command1_->setEnabled(true);
        return;
    }
    signedIn_ = true;
    name_ = name;
    accept();
}

void FrmWelcome::mousePressEvent(QMouseEvent* e) {
    // Stores the cursor's offset from the frame's top-left corner; Drag keeps this offset fixed
    // while the window moves.
    dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void FrmWelcome::mouseMoveEvent(QMouseEvent* e) {
    Drag(e);
}

void FrmWelcome::Drag(QMouseEvent* e) {
    // The window moves only while the left button is held.
    if (!(e->buttons() & Qt::LeftButton)) return;
    move(e->globalPosition().toPoint() - dragOffset_);
}

bool FrmWelcome::eventFilter(QObject* watched, QEvent* e) {
    if (watched == label1_ && e->type() == QEvent::MouseButtonPress)
        mousePressEvent(static_cast<QMouseEvent*>(e));
    if (watched == label1_ && e->type() == QEvent::MouseMove) Drag(static_cast<QMouseEvent*>(e));
    // The base result is returned, so the label still handles its own events after the drag code
    // has seen them.
    return QDialog::eventFilter(watched, e);
}
