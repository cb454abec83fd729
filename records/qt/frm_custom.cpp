/*
 * Edits a file of custom comment lines in a non-modal window: kCommentLines line boxes in two
 * columns, a name box, and menu items and buttons that start a new file, open one or save one.
 * Opening and saving each check that the chosen path lies in the comment folder, and the player is
 * told of any refusal before anything is shown or written. A save whose name matches Opp[1]'s
 * CommentFile puts its lines in use at once, and the tick box makes the open file that choice.
 * changed_ follows edits in any line, so that leaving can ask to save first.
 */
#include "records/qt/frm_custom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "engine/shared_helpers.h"
#include "platform/file_util.h"
#include "platform/qt/dialog_screen_fit.h"
#include "platform/vb_strings.h"
#include "records/picked_files.h"
#include "records/qt/dialog_widgets.h"
#include "records/record_paths.h"

namespace {

// The comment file that opens at once when it is the only one in the folder.
constexpr const char* kCustomFile = "Custom.cmt";
// The refusals NameRefused shows, for a name holding a letter the players' file cannot keep and
// for one longer than its field.
constexpr LetterRefusal kCommentNameLetters{
    "The file name holds a letter that the players' file cannot keep.\n\nPlease name the "
    "comment file with other letters.",
    "Custom Comments"};
constexpr LengthRefusal kCommentNameLength{"The file name", "the players' file",
                                           "Please enter a name", "Custom Comments"};

// A line's box, and the narrowest it becomes on a small screen.
constexpr int kLineWidth = 300;
constexpr int kNarrowestLine = 150;

// The text is set black as well, so it stays readable on the white and yellow backgrounds SaveFile
// uses.
void SetBackground(QLineEdit* box, const QColor& colour) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Text, Qt::black);
    box->setPalette(pal);
}

}  // namespace

FrmCustom::FrmCustom(CustomParts parts, QWidget* parent)
    : QDialog(parent), parts_(std::move(parts)) {
    setObjectName("frmCustom");
    setWindowTitle("Custom Comments");
    // Non-modal, so the player can use other windows while this one is open.
    setModal(false);
    const std::string& app = parts_.g.AppFolder;

    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu("&File");
    // These three menu items go to GetGoing_Click with the same indexes as the New, Open and Save
    // buttons, so both routes run the same code.
    const char* items[] = {"&New Comment file...", "&Open Existing...", "&Save..."};
    for (int i = 0; i < 3; ++i) {
        QAction* a = file->addAction(items[i]);
        a->setObjectName(ElementName("GetGoing", i));
        connect(a, &QAction::triggered, this, [this, i] { GetGoing_Click(i); });
    }
    file->addSeparator();
    QAction* exitCus = file->addAction("E&xit");
    exitCus->setObjectName("ExitCus");
    connect(exitCus, &QAction::triggered, this, &QDialog::close);
    QAction* help = menus->addAction("&Help");
    help->setObjectName("HelpComments");
    // The Help item is shown only when a help callback was given, so its handler never runs
    // without one.
    help->setVisible(static_cast<bool>(parts_.showHelp));
    connect(help, &QAction::triggered, this, [this] { parts_.showHelp(); });

    auto* label1 = new QLabel(QString::fromStdString(ReadTextBlock(app, 9, 11)), this);
    label1->setObjectName("Label1");
    label1->setWordWrap(true);

    auto* lines = new QGridLayout;
    for (int i = 1; i <= kCommentLines; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(ElementName("Text1", i));
        box->setMinimumWidth(kLineWidth);
        // Any change to a line clears the saved notice and marks the file changed; ShowLines
        // triggers this too, so callers that fill the lines reset changed_ after it.
        connect(box, &QLineEdit::textChanged, this, [this] {
            label4_->setText(" ");
            changed_ = true;
        });
        // text1_ is indexed from 1 to kCommentLines, matching CommentLines.
        text1_[i] = box;
        // Two columns of ten lines.
        const int row = (i - 1) % 10, column = (i - 1) / 10;
        auto* number = new QLabel(QString::number(i), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lines->addWidget(number, row, 2 * column);
        lines->addWidget(box, row, 2 * column + 1);
    }

    fileTxt_ = new QLineEdit(this);
    fileTxt_->setObjectName("FileTxt");
    fileTxt_->setToolTip("Name for this comment file");
    label4_ = new QLabel(" ", this);
    label4_->setObjectName("Label4");
    label4_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Room for the two lines of the saved notice.
    label4_->setMinimumHeight(2 * label4_->fontMetrics().lineSpacing() + 4);
    check1_ = NewCheck("Check1", "Set as Comment Option choice", this);
    // The tick box stays off until a file has been opened or saved, so the choice always names a
    // file that was read or written.
    check1_->setEnabled(false);
    connect(check1_, &QCheckBox::clicked, this, &FrmCustom::Check1_Click);

    const char* captions[] = {"New", "Open", "Save"};
    const char* tips[] = {"Write a new comment file", "Open a comment file",
                          "Don't forget to save!"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* b = NewButton(ElementName("Command3", i), captions[i], this);
        b->setToolTip(tips[i]);
        connect(b, &QPushButton::clicked, this, [this, i] { GetGoing_Click(i); });
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* command1 = NewButton("Command1", "Return", this);
    connect(command1, &QPushButton::clicked, this, &FrmCustom::Command1_Click);
    buttons->addWidget(command1);

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("Custom file name:", this));
    name->addWidget(fileTxt_, 1);
    name->addWidget(check1_);

    auto* all = new QVBoxLayout(this);
    all->setMenuBar(menus);
    all->addWidget(label1);
    all->addLayout(lines);
    all->addLayout(name);
    all->addWidget(label4_);
    all->addLayout(buttons);
    // Must come after the whole layout is built, since it measures the layout's minimum width with
    // every line box still at kLineWidth.
    FitLinesAcross();

    // The one comment file there is, when it is the one the game started with, opens at once.
    const std::string folder = CommentFolder(app);
    // Opening only when exactly one .cmt file exists and it is Custom.cmt; a read that fails
    // leaves the lines empty without a message.
    const auto files = ListFiles(folder, ".cmt");
    if (files.size() == 1 && files.front() == kCustomFile) {
        if (auto loaded = ReadCommentFile(JoinPath(folder, kCustomFile))) {
            ShowLines(*loaded);
            fileTxt_->setText(kCustomFile);
        }
    }
    // Filling the lines above set changed_ through textChanged, and an untouched file must not ask
    // to be saved.
    changed_ = false;
}

CommentLines FrmCustom::Lines() const {
    CommentLines lines;
    for (int i = 1; i <= kCommentLines; ++i) lines[i] = text1_[i]->text().toStdString();
    return lines;
}

// The two columns of lines take the width the screen has room for, up to their own: on a small
// screen the window scrolls down to its last lines and buttons, never sideways.
void FrmCustom::FitLinesAcross() {
    // `others` is all the width the layout needs apart from the two columns of line boxes.
    const int others = layout()->totalMinimumSize().width() - 2 * kLineWidth;
    // With 500 pixels of room and others at 100, each box gets (500 − 100) / 2 = 200; with 300 of
    // room the 100 found is raised to 150, and the window scrolls instead.
    const int width =
        std::clamp((DialogScreenFit::RoomAcross(*this) - others) / 2, kNarrowestLine, kLineWidth);
    for (int i = 1; i <= kCommentLines; ++i) text1_[i]->setMinimumWidth(width);
}

void FrmCustom::ShowLines(const CommentLines& lines) {
    for (int i = 1; i <= kCommentLines; ++i) text1_[i]->setText(QString::fromStdString(lines[i]));
}

// 0 to 2 come from the menu items and buttons, and MayLeave uses 2 to save; 3 closes, and any
// other index does nothing.
void FrmCustom::GetGoing_Click(int index) {
    switch (index) {
        case 0:
            return NewFile();
        case 1:
            return OpenFile();
        case 2:
            return SaveFile();
        case 3:
            close();
            return;
        default:
            return;
    }
}

// The lines are emptied and the tick box turned off, because the name no longer belongs to a saved
// file.
void FrmCustom::NewFile() {
    check1_->setEnabled(false);
    ShowLines(NewCommentLines());
    // The placeholder is selected so that typing replaces it.
    fileTxt_->setText("filename");
    fileTxt_->setFocus();
    fileTxt_->selectAll();
    changed_ = false;
}

void FrmCustom::OpenFile() {
    const std::string folder = CommentFolder(parts_.g.AppFolder);
    const std::string path = parts_.chooseOpen(folder);
    // Cancelling the chooser changes nothing.
    if (path.empty()) return;
    // Files outside the comment folder are refused before anything is read.
    if (!InCommentFolder(parts_.g.AppFolder, path)) {
        if (parts_.dialogs)
            parts_.dialogs->MsgBox(kOutsideUsersText, mb::Exclamation, "Custom Comments");
        return;
    }
    // A damaged file is never shown: its lost lines would read as empty or garbage.
    if (const auto refused = CommentFileRefused(path)) {
        if (parts_.dialogs) parts_.dialogs->MsgBox(*refused, mb::Exclamation, "Custom Comments");
        return;
    }
    // The tick box is turned off before the read, so a failed read leaves it off.
    check1_->setEnabled(false);
    const auto lines = ReadCommentFile(path);
    if (!lines) return Problem("The comment file " + path + " cannot be read.");
    // The name box shows the file's title, not its folder or extension.
    const std::string fileName = std::filesystem::path(path).filename().string();
    fileTxt_->setText(QString::fromStdString(CommentFileTitle(fileName)));
    ShowLines(*lines);
    // Reset after ShowLines, whose textChanged signals set it.
    changed_ = false;
    check1_->setEnabled(true);
}

void FrmCustom::SaveFile() {
    check1_->setEnabled(false);
    label4_->setText(" ");
    // Earlier highlights are cleared first, so only the line at fault in this check is shown
    // yellow.
    for (int i = 1; i <= kCommentLines; ++i) SetBackground(text1_[i], Qt::white);
    const CommentLines lines = Lines();
    const CommentSaveCheck check = CheckCommentSave(lines, fileTxt_->text().toStdString());
    switch (check.result) {
        case CommentSaveCheck::LineTooLong:
        case CommentSaveCheck::LetterNotKept:
            // check.line is the first line at fault; it is highlighted and focused, and the notice
            // tells why.
            SetBackground(text1_[check.line], QColor(0xFF, 0xFF, 0x00));
            text1_[check.line]->setFocus();
            label4_->setText(check.result == CommentSaveCheck::LineTooLong ? kLineTooLongText
                                                                           : kLetterNotKeptText);
            if (parts_.sounds) parts_.sounds->Beep();
            return;
        case CommentSaveCheck::NoComments:
            if (parts_.dialogs)
                parts_.dialogs->MsgBox(kNoCommentsText, mb::Information, "Custom Comments");
            text1_[1]->setFocus();
            return;
        case CommentSaveCheck::NoName:
            if (parts_.dialogs)
                parts_.dialogs->MsgBox(kNoNameText, mb::Information, "Custom Comments");
            fileTxt_->setFocus();
            return;
        case CommentSaveCheck::Ok:
            break;
    }
    // The typed name is checked before the chooser opens, and the chosen file's title is checked
    // again after it, since the chooser can name another file.
    if (NameRefused(check.name)) {
        fileTxt_->setFocus();
        return;
    }
    const std::string folder = CommentFolder(parts_.g.AppFolder);
    // The chooser starts in the comment folder with the typed name plus ".cmt"; an empty path
    // means it was cancelled.
    std::string path = parts_.chooseSave(folder, check.name + ".cmt");
    if (path.empty()) return;
    if (!InCommentFolder(parts_.g.AppFolder, path)) {
        if (parts_.dialogs)
            parts_.dialogs->MsgBox(kOutsideUsersText, mb::Exclamation, "Custom Comments");
        return;
    }
    std::string fileName = std::filesystem::path(path).filename().string();
    // When the title equals the whole file name, ".cmt" is added to both name and path, so "Jokes"
    // is written as "Jokes.cmt".
    if (CommentFileTitle(fileName) == fileName) {
        fileName += ".cmt";
        path += ".cmt";
    }
    if (NameRefused(CommentFileTitle(fileName))) return;
    std::string error;
    if (!WriteCommentFile(path, lines, &error))
        return Problem("The comment file could not be written: " + error);
    // The last four characters are cut, so "Jokes.cmt" shows as "Jokes".
    fileTxt_->setText(QString::fromStdString(fileName.substr(0, fileName.size() - 4)));
    // A save of the file the profile has in use takes effect at once.
    if (fileTxt_->text().toStdString() == parts_.g.Opp[1].CommentFile) UseCommentsNow();
    // Lets other windows learn that the list of comment files has changed.
    if (parts_.commentFilesChanged) parts_.commentFilesChanged();
    if (parts_.g.SoundMode != 2 && parts_.sounds)
        parts_.sounds->PlaySound(parts_.g.CompSounds[12], false);
    label4_->setText("\nCustom Comments Saved!");
    check1_->setEnabled(true);
    changed_ = false;
}

// The profile keeps the name of the comment file in use, one byte a letter in a field of its own.
bool FrmCustom::NameRefused(const std::string& name) {
    // Each check shows its own refusal; true means the name must not be saved.
    return BadLetters(name, kCommentNameLetters, *parts_.dialogs) ||
           TooLong(name, SeatRecord::kCommentsWidth, kCommentNameLength, *parts_.dialogs);
}

// Every failure reaches the player as one critical box, and nothing is shown when there is no
// dialog service.
void FrmCustom::Problem(const std::string& what) {
    if (parts_.dialogs)
        parts_.dialogs->MsgBox("Here's the problem:\n" + what, mb::Critical, "Custom Comments");
}

void FrmCustom::Check1_Click(bool ticked) {
    // Unticking does nothing; only a tick sets the choice.
    if (!ticked) return;
    parts_.g.Opp[1].CommentFile = fileTxt_->text().toStdString();
    UseCommentsNow();
}

// The :: calls the free function of the same name; without it, the name would find this member.
void FrmCustom::UseCommentsNow() {
    const CommentLines lines = Lines();
    std::string error;
    // The lines in use are the ones in the boxes, saved or not, stored through the players' file.
    if (!::UseCommentsNow(parts_.g, parts_.profile, lines, PrefsFilePath(parts_.g.AppFolder),
                          &error))
        Problem(error);
    // While connected, each trimmed line is also passed on as the chat phrase of its number.
    if (parts_.g.NetConnected != 0 && parts_.chatPhrase)
        for (int i = 1; i <= kCommentLines; ++i) parts_.chatPhrase(i, Trim(lines[i]));
}

void FrmCustom::Command1_Click() {
    close();
}

// Returns true to let the window close; a "No" answer, no changes or no dialog service all let it
// close without saving.
bool FrmCustom::MayLeave() {
    if (!changed_ || !parts_.dialogs) return true;
    if (parts_.dialogs->MsgBox("Do you want to save your changes?", mb::YesNo, "Custom Comments") !=
        mb::Yes)
        return true;
    // The save runs and the window stays, so the player sees how it went.
    GetGoing_Click(2);
    return false;
}

// Escape, the close button and close() all reach here through QDialog's close handling, so a
// refused leave keeps the window open.
void FrmCustom::reject() {
    if (MayLeave()) QDialog::reject();
}
