/*
 * A frameless chat window whose widgets hand every user action to room_ and then call Refresh,
 * which copies the room's state back into the widgets: the history, the input line, the emoticon
 * picture, the sound and icon lists and a request to close. Build creates all widgets once, before
 * the room is loaded, so ShowPhrases and Refresh always find them. A web address from a peer only
 * fills a bar under the history and is opened by a button click. The drop-down lists are placed
 * over the history, just above the input strip, on every refresh and resize.
 */
#include "net/qt/frm_chat.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "board/qt/form_skin.h"
#include "platform/qt/picture_check.h"
#include "platform/qt/standing_popup.h"
#include "records/qt/dialog_widgets.h"

namespace {

// The phrase buttons are numbered 1 to 20; slot 0 of cmdChat_ stays unused.
constexpr int kPhrases = 20;
constexpr int kSmallButton = 22;
// ToggleSize switches between this size and 0.8 of it, which is 376 by 240.
const QSize kNormalSize(470, 300);

QString FrmChatQ(const std::string& s) {
    return QString::fromStdString(s);
}

// The history as the window shows it: lines parted by line feeds.
QString HistoryText(const std::string& history) {
    QString text = FrmChatQ(history);
    // Each CR LF pair in the stored history becomes a single line feed, so it makes exactly one
    // line break in the text box.
    text.replace("\r\n", "\n");
    return text;
}

// A small speech bubble with the button's number: the canned-phrase buttons' pictures.
QIcon PhraseIcon(int number) {
    // An 18 by 16 picture: a 17 by 12 rounded box with a tail reaching down to y 15.5, and the
    // number centred in the top 13 rows.
    QPixmap pm(18, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x50, 0x80), 1));
    p.setBrush(QColor(0xE8, 0xF2, 0xFF));
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.5, 0.5, 17, 12), 4, 4);
    bubble.moveTo(4, 12.5);
    bubble.lineTo(3, 15.5);
    bubble.lineTo(8, 12.5);
    // simplified() merges the tail and the box into a single outline before it is drawn.
    p.drawPath(bubble.simplified());
    QFont f;
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 18, 13), Qt::AlignCenter, QString::number(number));
    return QIcon(pm);
}

// The pin: upright while the window is kept on top, lying down when it is not.
QIcon PinIcon(bool pinned) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing is centred on the pixmap so that the 60-degree turn of the unpinned pin pivots about
    // the middle.
    p.translate(8, 8);
    if (!pinned) p.rotate(60);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.4));
    p.drawLine(QPointF(0, 1), QPointF(0, 7));
    p.setPen(QPen(QColor(0x80, 0x10, 0x10), 1));
    p.setBrush(QColor(0xE0, 0x30, 0x30));
    p.drawEllipse(QRectF(-4, -7, 8, 6));
    p.drawRect(QRectF(-2, -2, 4, 3));
    return QIcon(pm);
}

// Square, 22 pixels, and never focused, so clicking one leaves the keyboard focus where it was.
QPushButton* SmallButton(const QString& name, const QString& tip, QWidget* parent) {
    auto* b = NewButton(name, "", parent);
    b->setToolTip(tip);
    b->setFixedSize(kSmallButton, kSmallButton);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Lists start hidden; Refresh shows each one only while the room reports it open.
QListWidget* DropList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFrameShape(QFrame::Box);
    list->setIconSize(QSize(20, 20));
    list->hide();
    return list;
}

}  // namespace

FrmChat::FrmChat(ChatWindowParts parts, QWidget* parent)
    // On top of the table as a tool window of the main window, not in the window system's top
    // layer: there it stood over the boxes the program raises, covering their title bars.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      room_(parts.appFolder, parts.link, parts.sounds, parts.dialogs, parts.seq),
      media_(parts.media),
      wood_(parts.wood) {
    // Build runs before room_.Load, so the phrase buttons exist when ShowPhrases sets their tips
    // from the loaded phrases.
    setObjectName("frmChat");
    setWindowTitle("Chat");
    // The window starts pinned, matching the upright pin that Build puts on cmdOnTop_.
    keep_.SetOnTop(true);
    // Closing does not delete the window, so the object and its room outlive a close; closeEvent
    // unloads the room instead.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Build();
    room_.Load(parts.phrases, parts.soundSets, parts.opponents);
    ShowPhrases();
    PaintFormSkinColours(this, wood_);
    resize(kNormalSize);
    Refresh();
}

void FrmChat::SetPhrases(const CannedPhrases& phrases) {
    room_.SetPhrases(phrases);
    ShowPhrases();
}

void FrmChat::ShowPhrases() {
    // The phrases are indexed from 1, the same as the buttons.
    for (int i = 1; i <= kPhrases; ++i) cmdChat_[i]->setToolTip(FrmChatQ(room_.phrases()[i]));
}

FrmChat::~FrmChat() {
    // The room is unloaded on destruction as well as in closeEvent.
    room_.Unload();
}

void FrmChat::Build() {
    label1_ = new QLabel("  Chat", this);
    label1_->setObjectName("Label1");
    label1_->setToolTip("Drag to move. Right-click to start or stop the chat log.");
    // The title label's presses are taken in eventFilter: a left press drags the window, a right
    // press opens the log menu.
    label1_->installEventFilter(this);
    QFont bold = label1_->font();
    bold.setBold(true);
    label1_->setFont(bold);

    auto* larger = SmallButton(ElementName("cmdText", 0), "Make font larger", this);
    larger->setText("A+");
    // ChangeFont changes both text boxes by 2 points, kept within 6 to 28.
    connect(larger, &QPushButton::clicked, this, [this] { ChangeFont(2); });
    auto* smaller = SmallButton(ElementName("cmdText", 1), "Make font smaller", this);
    smaller->setText("A-");
    connect(smaller, &QPushButton::clicked, this, [this] { ChangeFont(-2); });
    cmdOnTop_ = SmallButton("cmdOnTop", "Keep this window on top", this);
    cmdOnTop_->setIcon(PinIcon(true));
    connect(cmdOnTop_, &QPushButton::clicked, this, [this] { OnTop(!keep_.OnTop()); });
    auto* cmdSize = SmallButton("cmdSize", "Change window size", this);
    cmdSize->setText("\u2922");
    connect(cmdSize, &QPushButton::clicked, this, &FrmChat::ToggleSize);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    // Click focus lets the history be selected with the mouse, while Tab passes it by.
    text1_->setFocusPolicy(Qt::ClickFocus);

    auto* phrases = new QGridLayout;
    phrases->setSpacing(2);
    for (int i = 1; i <= kPhrases; ++i) {
        cmdChat_[i] = SmallButton(ElementName("CmdChat", i), "", this);
        cmdChat_[i]->setIcon(PhraseIcon(i));
        cmdChat_[i]->setFixedWidth(kSmallButton + 2);
        // After the room handles the phrase, Refresh shows the result and the focus goes back to
        // the input line.
        connect(cmdChat_[i], &QPushButton::clicked, this, [this, i] {
            room_.PhraseClicked(i);
            Refresh();
            text2_->setFocus();
        });
        // All twenty buttons sit in a single row, in columns 0 to 19.
        phrases->addWidget(cmdChat_[i], 0, i - 1);
    }

    cmdShowSounds_ = SmallButton("cmdShowSounds", "Send Sound", this);
    cmdShowSounds_->setText("\u266A");
    connect(cmdShowSounds_, &QPushButton::clicked, this, [this] {
        room_.ShowSoundList();
        Refresh();
    });
    cmdIcon_ = SmallButton("cmdIcon", "Send icon", this);
    cmdIcon_->setText("\u263A");
    connect(cmdIcon_, &QPushButton::clicked, this, [this] {
        room_.ShowIconList();
        Refresh();
    });

    picture1_ = new QWidget(this);
    picture1_->setObjectName("Picture1");
    imgIcon_ = new QLabel(picture1_);
    imgIcon_->setObjectName("imgIcon");
    imgIcon_->hide();
    text2_ = new QLineEdit(picture1_);
    text2_->setObjectName("Text2");
    // The input line's mouse presses and its Backspace presses on an empty line are reported to
    // the room in eventFilter.
    text2_->installEventFilter(this);
    // textEdited fires only on user edits and not on setText, so Refresh can rewrite the line
    // without its text being echoed back into the room.
    connect(text2_, &QLineEdit::textEdited, this,
            [this](const QString& text) { room_.SetInput(text.toStdString()); });
    // Enter sends the message just as the Send button does.
    connect(text2_, &QLineEdit::returnPressed, this, [this] {
        room_.Send();
        Refresh();
    });
    auto* strip = new QHBoxLayout(picture1_);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(2);
    strip->addWidget(imgIcon_);
    strip->addWidget(text2_, 1);

    linkBar_ = new QWidget(this);
    linkBar_->setObjectName("linkBar");
    lblLink_ = new QLabel(linkBar_);
    lblLink_->setObjectName("lblLink");
    // Plain text, so an address sent by a peer is never read as rich text or markup.
    lblLink_->setTextFormat(Qt::PlainText);
    auto* cmdOpenLink = NewButton("cmdOpenLink", "Open", linkBar_);
    cmdOpenLink->setToolTip("Open this address in your web browser");
    connect(cmdOpenLink, &QPushButton::clicked, this, [this] {
        // The address is parsed strictly, and the bar goes away once it has been opened.
        QDesktopServices::openUrl(QUrl(lblLink_->text(), QUrl::StrictMode));
        linkBar_->hide();
    });
    auto* cmdDropLink = NewButton("cmdDropLink", "\u2715", linkBar_);
    cmdDropLink->setToolTip("Don't open it");
    cmdDropLink->setFixedWidth(kSmallButton + 4);
    // Dismissing the address only hides the bar; nothing is opened.
    connect(cmdDropLink, &QPushButton::clicked, linkBar_, &QWidget::hide);
    auto* link = new QHBoxLayout(linkBar_);
    link->setContentsMargins(0, 0, 0, 0);
    link->addWidget(new QLabel("Web address from your opponent:", linkBar_));
    link->addWidget(lblLink_, 1);
    link->addWidget(cmdOpenLink);
    link->addWidget(cmdDropLink);
    linkBar_->hide();

    auto* command1 = NewButton("Command1", "Send", this);
    command1->setFocusPolicy(Qt::NoFocus);
    connect(command1, &QPushButton::clicked, this, [this] {
        room_.Send();
        Refresh();
    });

    lstWavs_ = DropList("lstWavs", this);
    connect(lstWavs_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The clicked row number is the index the room uses for that sound.
        room_.SoundChosen(lstWavs_->row(item));
        Refresh();
    });
    lstIcons_ = DropList("lstIcons", this);
    connect(lstIcons_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        room_.IconChosen(lstIcons_->row(item));
        Refresh();
        text2_->setFocus();
    });

    auto* title = new QHBoxLayout;
    title->setSpacing(2);
    title->addWidget(label1_, 1);
    for (QWidget* w : {static_cast<QWidget*>(larger), static_cast<QWidget*>(smaller),
                       static_cast<QWidget*>(cmdOnTop_), static_cast<QWidget*>(cmdSize)})
        title->addWidget(w);
    auto* input = new QHBoxLayout;
    input->setSpacing(3);
    input->addWidget(cmdShowSounds_);
    input->addWidget(cmdIcon_);
    input->addWidget(picture1_, 1);
    input->addWidget(command1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(6, 5, 6, 6);
    all->setSpacing(4);
    all->addLayout(title);
    all->addWidget(text1_, 1);
    all->addWidget(linkBar_);
    all->addLayout(phrases);
    all->addLayout(input);
}

void FrmChat::Refresh() {
    // The history is compared with the cached copy, so the text is replaced and scrolled to the
    // end only when it has changed; otherwise the user's scroll position is kept.
    if (room_.history().text() != shownHistory_) {
        shownHistory_ = room_.history().text();
        text1_->setPlainText(HistoryText(shownHistory_));
        text1_->moveCursor(QTextCursor::End);
        text1_->verticalScrollBar()->setValue(text1_->verticalScrollBar()->maximum());
    }
    // The input is written only when it differs, so the cursor is not reset while the user types.
    if (text2_->text().toStdString() != room_.input()) text2_->setText(FrmChatQ(room_.input()));

    const std::string picture = room_.EmoticonPicture();
    // An empty picture name means no image. If a named picture fails to load, the label is still
    // shown, with an empty pixmap. Pictures are scaled to a height of 24.
    const QImage icon = picture.empty() ? QImage() : ReadShownPicture(picture, media_);
    imgIcon_->setPixmap(
        icon.isNull() ? QPixmap()
                      : QPixmap::fromImage(icon.scaledToHeight(24, Qt::SmoothTransformation)));
    imgIcon_->setVisible(!picture.empty());

    // The emoticons are listed with their pictures.
    const QString icons = FrmChatQ(room_.EmoticonFolder());
    auto fill = [this](QListWidget* list, const std::vector<ChatRoom::ListEntry>& entries,
                       const QString& pictures) {
        // A list whose count and names already match is left alone, so its icon files are not read
        // again on every refresh.
        if (list->count() == static_cast<int>(entries.size())) {
            bool same = true;
            for (int i = 0; i < list->count() && same; ++i)
                same = list->item(i)->text() == FrmChatQ(entries[static_cast<size_t>(i)].name);
            if (same) return;
        }
        list->clear();
        for (const auto& e : entries) {
            auto* item = new QListWidgetItem(FrmChatQ(e.name), list);
            // Icons are only loaded for lists that have a picture folder; the sound list is passed
            // an empty folder and gets none.
            if (!pictures.isEmpty() && !e.file.empty())
                item->setIcon(QIcon(QPixmap::fromImage(
                    ReadShownPicture((pictures + "/" + FrmChatQ(e.file)).toStdString(), media_))));
        }
    };
    fill(lstWavs_, room_.soundList(), QString());
    fill(lstIcons_, room_.iconList(), icons);
    lstWavs_->setVisible(room_.soundListOpen());
    lstIcons_->setVisible(room_.iconListOpen());
    // The lists are placed again here, since opening them or changes in the layout can move the
    // spots they must cover.
    PlaceLists();
    // A close requested by the room goes through close() and so through closeEvent.
    if (room_.closeRequested()) close();
}

void FrmChat::ShowLine(const std::string& line) {
    room_.ShowLine(line);
    Refresh();
}

void FrmChat::OfferLink(const std::string& url) {
    lblLink_->setText(FrmChatQ(url));
    linkBar_->show();
}

void FrmChat::SetHistory(const std::string& text) {
    room_.SetHistory(text);
    Refresh();
}

void FrmChat::OnTop(bool isTop) {
    keep_.SetOnTop(isTop);
    cmdOnTop_->setIcon(PinIcon(isTop));
    keep_.TopForm(this, parentWidget());
    raise();
    activateWindow();
}

void FrmChat::ChangeFont(int points) {
    for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(text2_)}) {
        QFont f = w->font();
        // For example, 27 + 2 is held at 28, and 6 - 2 stays at 6.
        f.setPointSize(std::clamp(f.pointSize() + points, 6, 28));
        w->setFont(f);
    }
}

void FrmChat::ToggleSize() {
    small_ = !small_;
    resize(small_ ? kNormalSize * 0.8 : kNormalSize);
}

void FrmChat::PlaceLists() {
    const QRect history = text1_->geometry();
    // The height is the history's height plus 30, at most 180. With an input strip at y 250, a
    // 180-high list starts at y 68; a top above 0 is held at 0.
    const int height = std::min(history.height() + 30, 180);
    const int top = picture1_->geometry().top() - height - 2;
    lstWavs_->setGeometry(cmdShowSounds_->x(), std::max(top, 0), 190, height);
    lstIcons_->setGeometry(cmdIcon_->x(), std::max(top, 0), 160, height);
    // Raised so the lists draw over the history and the link bar.
    lstWavs_->raise();
    lstIcons_->raise();
}

void FrmChat::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The geometry of the input strip and the history changes on resize, so the lists follow them.
    PlaceLists();
}

void FrmChat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The window has no frame from the system, so the skin and the border are painted here.
    PaintFormSkin(p, rect(), wood_, devicePixelRatioF());
    DrawFormFrame(p, rect());
}

void FrmChat::Drag() {
    // The window system moves the window itself. There is no handle before the window has first
    // been shown.
    if (windowHandle()) windowHandle()->startSystemMove();
}

void FrmChat::mousePressEvent(QMouseEvent* event) {
    // A left press anywhere on the bare window background drags it too.
    if (event->button() == Qt::LeftButton) Drag();
    QWidget::mousePressEvent(event);
}

// The title's pop-up stands while the game goes on behind it; its choice is carried out once it
// has closed.
void FrmChat::LogMenu(const QPoint& at) {
    auto* menu = new QMenu(this);
    menu->setObjectName("Chat");
    QAction* start = menu->addAction("Start Logging");
    QAction* stop = menu->addAction("Stop Logging");
    // The menu is not waited on; the callback runs once it closes, and chosen may be null when
    // nothing was picked, in which case it only refreshes.
    OpenStandingPopup(*menu, at, nullptr, [this, start, stop](QAction* chosen) {
        if (chosen && chosen == start) {
            const QDateTime now = QDateTime::currentDateTime();
            const QLocale locale;
            // The log is started with the current local date and time in the locale's short
            // format.
            room_.StartLogging((locale.toString(now.date(), QLocale::ShortFormat) + " " +
                                locale.toString(now.time(), QLocale::ShortFormat))
                                   .toStdString());
        } else if (chosen && chosen == stop) {
            room_.StopLogging();
        }
        Refresh();
    });
}

bool FrmChat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label1_ && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            LogMenu(mouse->globalPosition().toPoint());
            // The press is used up here, so the label does nothing more with it.
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            Drag();
            return true;
        }
    }
    if (watched == text2_ && event->type() == QEvent::MouseButtonPress) {
        // This press is not consumed, so the line edit still places its cursor.
        room_.InputClicked();
        Refresh();
    }
    if (watched == text2_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace && text2_->text().isEmpty()) {
        room_.BackspaceInEmptyInput();
        Refresh();
    }
    return QWidget::eventFilter(watched, event);
}

void FrmChat::closeEvent(QCloseEvent* event) {
    // The pin is dropped and the room unloaded before the base class closes the window.
    keep_.SetOnTop(false);
    room_.Unload();
    QWidget::closeEvent(event);
}
