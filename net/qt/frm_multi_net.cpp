/*
 * A dialog that edits the Internet players' setup held in setup_. Each widget action calls a
 * setup_ method inside Then, and Refresh copies setup_'s current panel and score option back into
 * the widgets. The four setup buttons choose whether the frame edits one of three opponents or the
 * player; a panel setup of 3 is the player. While Refresh runs, refreshing_ stops the signals that
 * its own setValue and setEditText emit from reaching setup_. Done closes the dialog only when
 * setup_.Done() agrees, while Cancel and Escape go through reject and call setup_.Cancel().
 */
#include "net/qt/frm_multi_net.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "records/qt/dialog_widgets.h"

namespace {

// The avatar picture is 110 pixels square; the scroll bar and AvatarPixmap use the same size.
constexpr int kAvatarBox = 110;

QString FrmMultiNetQ(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

FrmMultiNET::FrmMultiNET(NetPlayersParts parts, const MediaCheck& media,
                         std::function<void(QWidget*)> changeSounds, QWidget* parent)
    : QDialog(parent),
      setup_(parts),
      appFolder_(parts.game.AppFolder),
      media_(media),
      changeSounds_(std::move(changeSounds)) {
    setObjectName("frmMultiNET");
    setWindowTitle("Internet Players Setup");

    auto* lblChoose = NewLabel(
        "lblChoose", "Click on the Opponent buttons below to setup up individual opponents.", this);
    const char* captions[] = {"Opponent 1", "Opponent 2", "Opponent 3", "Player"};
    auto* setupRow = new QHBoxLayout;
    // Buttons 0 to 2 stand for the opponents and button 3 for the player, matching the captions.
    for (int i = 0; i < 4; ++i) {
        cmdSetup_[i] = NewButton(ElementName("CmdSetup", i), captions[i], this);
        connect(cmdSetup_[i], &QPushButton::clicked, this,
                [this, i] { Then([&] { setup_.SetupClicked(i); }); });
        setupRow->addWidget(cmdSetup_[i]);
    }
    auto* cmdDone = NewButton("cmdDone", "&Done", this);
    cmdDone->setDefault(true);
    connect(cmdDone, &QPushButton::clicked, this, [this] {
        // A refused Done keeps the dialog open and refreshes it to show what setup_ holds now.
        if (!setup_.Done()) return Refresh();
        setupDone_ = true;
        accept();
    });
    auto* cmdCancel = NewButton("CmdCancel", "&Cancel", this);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmMultiNET::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdDone);
    buttons->addWidget(cmdCancel);

    auto* all = new QVBoxLayout(this);
    all->addWidget(lblChoose);
    all->addLayout(setupRow);
    all->addWidget(BuildFrame());
    all->addWidget(BuildScores());
    all->addLayout(buttons);

    // The lists are filled in BuildFrame from setup_.lists(); setup_.Open() runs afterwards, and
    // Refresh then shows its panel.
    setup_.Open();
    Refresh();
}

QGroupBox* FrmMultiNET::BuildFrame() {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    lblOppName_ = NewLabel("lblOppName", "", frame1_, false);
    const char* tips[] = {"Change your name NOW if you need too!",
                          "You can leave this blank or enter the name YOU want to call your "
                          "opponent."};
    // Field 0 is the player's name and field 1 the opponent's. Both share one grid cell, and
    // Refresh shows only one of them.
    for (int i = 0; i < 2; ++i) {
        txtOpponent_[i] = new QLineEdit(frame1_);
        txtOpponent_[i]->setObjectName(ElementName("TxtOpponent", i));
        txtOpponent_[i]->setToolTip(tips[i]);
        connect(txtOpponent_[i], &QLineEdit::textEdited, this, [this](const QString& text) {
            Then([&] { setup_.NameEdited(text.toStdString()); });
        });
    }
    lblNameNote_ = NewLabel(
        "lblNameNote", "Leave this blank if you would like to use the name your Opponent is using.",
        frame1_);
    lblOppSet_ = NewLabel("lblOppSet", "Chat Comment File:", frame1_, false);
    cboComment_ = NewList("CboComment", frame1_);
    FillList(cboComment_, setup_.lists().comments);
    connect(cboComment_, &QComboBox::activated, this,
            [this](int i) { Then([&] { setup_.CommentChosen(i); }); });
    cboOpponent_ = NewList("CboOpponent", frame1_);
    FillList(cboOpponent_, setup_.lists().personalities);
    cboOpponent_->setToolTip("The personality whose remarks your chat buttons offer");
    connect(cboOpponent_, &QComboBox::activated, this,
            [this](int i) { Then([&] { setup_.PersonalityChosen(i); }); });

    lblAvatar_ = NewLabel("lblAvatar", "", frame1_, false);
    imgOppAvatar_ = new QLabel(frame1_);
    imgOppAvatar_->setObjectName("imgOppAvatar");
    imgOppAvatar_->setFixedSize(kAvatarBox, kAvatarBox);
    imgOppAvatar_->setAlignment(Qt::AlignCenter);
    hScrollAvatar_ = new QScrollBar(Qt::Horizontal, frame1_);
    hScrollAvatar_->setObjectName("HScrollAvatar");
    hScrollAvatar_->setFixedWidth(kAvatarBox);
    // A page step of 1 means a click in the trough moves by one avatar.
    hScrollAvatar_->setPageStep(1);
    connect(hScrollAvatar_, &QScrollBar::valueChanged, this, [this](int v) {
        // Refresh's setRange and setValue emit valueChanged; the guard keeps those from being sent
        // back as scrolls.
        if (!refreshing_) Then([&] { setup_.AvatarScrolled(v); });
    });
    auto* command1 = NewButton("Command1", "&Add new Avatar", frame1_);
    connect(command1, &QPushButton::clicked, this, [this] { Then([&] { setup_.AddAvatar(); }); });
    ckNoPlayerAvatar_ = NewCheck("ckNoPlayerAvatar", "Player Avatar", frame1_);
    connect(ckNoPlayerAvatar_, &QCheckBox::clicked, this,
            [this](bool on) { Then([&] { setup_.PlayerAvatarTicked(on); }); });
    ckShowAvatar_ = NewCheck("ckShowAvatar", "Show Avatar", frame1_);
    connect(ckShowAvatar_, &QCheckBox::clicked, this,
            [this](bool on) { Then([&] { setup_.ShowAvatarTicked(on); }); });
    auto* cmdSounds = NewButton("cmdSounds", "Change &Sounds", frame1_);
    // The sound settings are opened directly, not through Then, with this dialog as their parent.
    connect(cmdSounds, &QPushButton::clicked, this, [this] { changeSounds_(this); });
    cmdApply_ = NewButton("CmdApply", "", frame1_);
    connect(cmdApply_, &QPushButton::clicked, this, [this] { Then([&] { setup_.Apply(); }); });

    auto* grid = new QGridLayout(frame1_);
    grid->addWidget(lblOppName_, 0, 0);
    grid->addWidget(txtOpponent_[0], 0, 1);
    grid->addWidget(txtOpponent_[1], 0, 1);
    grid->addWidget(lblNameNote_, 1, 0, 1, 2);
    grid->addWidget(lblOppSet_, 2, 0);
    grid->addWidget(cboComment_, 2, 1);
    grid->addWidget(cboOpponent_, 3, 1);
    grid->addWidget(lblAvatar_, 4, 0, Qt::AlignTop);
    auto* avatar = new QGridLayout;
    avatar->addWidget(imgOppAvatar_, 0, 0);
    avatar->addWidget(hScrollAvatar_, 1, 0);
    auto* avatarButtons = new QVBoxLayout;
    avatarButtons->addWidget(command1);
    avatarButtons->addWidget(ckNoPlayerAvatar_);
    avatarButtons->addWidget(ckShowAvatar_);
    avatarButtons->addWidget(cmdSounds);
    avatarButtons->addStretch();
    avatar->addLayout(avatarButtons, 0, 1, 2, 1);
    grid->addLayout(avatar, 4, 1);
    grid->addWidget(cmdApply_, 5, 1, Qt::AlignRight);
    frame1_->setMinimumWidth(400);
    return frame1_;
}

QGroupBox* FrmMultiNET::BuildScores() {
    auto* fraScores = new QGroupBox("Net Score File", this);
    fraScores->setObjectName("fraScores");
    const char* options[] = {"Use Player's Default Score File", "Use Competition Score File:"};
    for (int i = 0; i < 2; ++i) {
        optNetScore_[i] = NewOption("optNetScore", i, options[i], fraScores);
        connect(optNetScore_[i], &QRadioButton::clicked, this,
                [this, i] { Then([&] { setup_.ScoreOptionClicked(i); }); });
    }
    lblCompete_ = NewLabel(
        "lblCompete", "Select existing competition or type in new competition name:", fraScores);
    combo1_ = NewList("Combo1", fraScores);
    // Typed names are not added to the list; they reach setup_ through CompetitionTyped.
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    connect(combo1_, &QComboBox::activated, this,
            [this](int i) { Then([&] { setup_.CompetitionChosen(i); }); });
    connect(combo1_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // Guarded for the same reason as the scroll bar, since Refresh calls setEditText.
        if (!refreshing_) Then([&] { setup_.CompetitionTyped(text.toStdString()); });
    });
    lblScoreFile_ = NewLabel("lblScoreFile", "Current Score File: ", fraScores);
    auto* box = new QVBoxLayout(fraScores);
    box->addWidget(optNetScore_[0]);
    box->addWidget(optNetScore_[1]);
    box->addWidget(lblCompete_);
    box->addWidget(combo1_);
    box->addWidget(lblScoreFile_);
    return fraScores;
}

void FrmMultiNET::Refresh() {
    refreshing_ = true;
    const NetPlayerPanel& p = setup_.panel();
    const bool player = p.setup == 3;
    for (int i = 0; i < 4; ++i) cmdSetup_[i]->setEnabled(setup_.setupEnabled(i));
    frame1_->setTitle(FrmMultiNetQ(p.frame));
    lblOppName_->setText(FrmMultiNetQ(p.nameLabel));
    // The player edits field 0 and an opponent field 1.
    QLineEdit* shown = txtOpponent_[player ? 0 : 1];
    txtOpponent_[0]->setVisible(player);
    txtOpponent_[1]->setVisible(!player);
    // Set only on a change, so the cursor stays put while the user types; setText does not emit
    // textEdited.
    if (shown->text() != FrmMultiNetQ(p.name)) shown->setText(FrmMultiNetQ(p.name));
    lblNameNote_->setVisible(!player);
    cboComment_->setCurrentIndex(p.comment);
    cboOpponent_->setVisible(player && p.personalityShown);
    cboOpponent_->setCurrentIndex(p.personality);
    lblAvatar_->setText(FrmMultiNetQ(p.avatarLabel));
    // avatars is the size of the avatar list less one. With 5 entries the range is 1 to 4; with
    // one entry or none it is 0 to 0.
    const int avatars = static_cast<int>(setup_.lists().avatars.size()) - 1;
    hScrollAvatar_->setRange(avatars > 0 ? 1 : 0, std::max(avatars, 0));
    hScrollAvatar_->setValue(p.avatar);
    const QPixmap picture = AvatarPixmap(appFolder_, p.avatarFile, kAvatarBox, media_);
    // Without a picture the label is cleared instead of keeping the previous avatar.
    if (picture.isNull())
        imgOppAvatar_->clear();
    else
        imgOppAvatar_->setPixmap(picture);
    ckNoPlayerAvatar_->setVisible(player);
    ckNoPlayerAvatar_->setChecked(p.playerAvatar);
    ckShowAvatar_->setChecked(setup_.avatarShown());
    cmdApply_->setText(FrmMultiNetQ(p.applyCaption));
    cmdApply_->setEnabled(setup_.applyEnabled());

    // Score option 1 is the competition file, and only then are the competition label and box
    // shown.
    const bool competition = setup_.scoreOption() == 1;
    SelectOption(std::span<QRadioButton* const>(optNetScore_), setup_.scoreOption());
    lblCompete_->setVisible(competition);
    combo1_->setVisible(competition);
    if (competition) {
        const auto& entries = setup_.competitions().entries;
        // The box is refilled only when the number of entries differs.
        if (combo1_->count() != static_cast<int>(entries.size())) FillList(combo1_, entries);
        // The edit text is set only when it differs, which also keeps editTextChanged from firing
        // for no change.
        if (combo1_->currentText() != FrmMultiNetQ(setup_.competitionText()))
            combo1_->setEditText(FrmMultiNetQ(setup_.competitionText()));
    }
    lblScoreFile_->setText(FrmMultiNetQ(setup_.scoreCaption()));
    refreshing_ = false;
}

void FrmMultiNET::reject() {
    setup_.Cancel();
    // setupDone_ is set on cancel just as on Done, so either ending marks the dialog finished.
    setupDone_ = true;
    QDialog::reject();
}
