/*
 * Builds the house-rules dialog and keeps its controls in step with a HouseRules object that holds
 * the pending choices. Every control's click handler passes the change to `rules_` and then calls
 * Refresh, which rewrites every option, check and enabled state from `rules_.controls()`. The
 * widgets therefore never hold state of their own. Defaults are restored through `rules_` in the
 * same way. Save accepts the dialog only when `rules_.Apply()` reports Applied. Run builds the
 * dialog, skips showing it when Open failed, and reports whether an accepted Apply changed the
 * rules.
 */
#include "records/qt/frm_rules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "records/qt/dialog_widgets.h"

namespace {

// The help keyword that Help passes to `showHelp_`.
constexpr const char* kHelpKeyword = "rules, changing the rules";

}  // namespace

// Build must come first, because Refresh writes into the widgets it creates. Refresh also runs
// when Open failed, even though Run then never shows the dialog.
FrmRules::FrmRules(Engine& engine, std::function<void(const std::string&)> showHelp,
                   QWidget* parent)
    : QDialog(parent), rules_(engine), showHelp_(std::move(showHelp)) {
    setObjectName("frmRules");
    setWindowTitle("Rules");
    Build();
    opened_ = rules_.Open();
    Refresh();
}

// Returns true only when the dialog was accepted and `rulesChanged()` holds. A failed Open,
// Cancel, or an Apply that needs no new game all give false.
bool FrmRules::Run(Engine& engine, std::function<void(const std::string&)> showHelp,
                   QWidget* parent) {
    FrmRules dialog(engine, std::move(showHelp), parent);
    if (!dialog.opened()) return false;
    dialog.exec();
    return dialog.result() == QDialog::Accepted && dialog.rulesChanged();
}

void FrmRules::Build() {
    const char* sides[] = {"20 cards", "26 cards", "15 cards", "10 cards"};
    // The option index `i` (0 to 3) is passed unchanged to SideClicked and follows the order of
    // `sides`. So 0 is "20 cards" and 3 is "10 cards".
    for (int i = 0; i < 4; ++i) {
        optSide_[i] = NewOption("optSide", i, sides[i], this);
        connect(optSide_[i], &QRadioButton::clicked, this, [this, i] {
            rules_.SideClicked(i);
            Refresh();
        });
    }
    const char* shuffles[] = {"Shuffle decks together", "Shuffle decks separately"};
    for (int i = 0; i < 2; ++i) {
        optShuffle_[i] = NewOption("optShuffle", i, shuffles[i], this);
        connect(optShuffle_[i], &QRadioButton::clicked, this, [this, i] {
            rules_.ShuffleClicked(i);
            Refresh();
        });
        // The centre options share the shuffle loop because both groups have two entries. Index 0
        // is "3" and index 1 is "4".
        optCenter_[i] = NewOption("optCenter", i, i == 0 ? "3" : "4", this);
        connect(optCenter_[i], &QRadioButton::clicked, this, [this, i] {
            rules_.CenterClicked(i);
            Refresh();
        });
    }
    chkWild_ = NewCheck("chkWild", "Can't use Wild card as Ace", this);
    connect(chkWild_, &QCheckBox::clicked, this, [this](bool on) {
        rules_.WildClicked(on);
        Refresh();
    });
    chkNoForced_ = NewCheck("chkNoForced", "No Forced cards", this);
    connect(chkNoForced_, &QCheckBox::clicked, this, [this](bool on) {
        rules_.NoForcedClicked(on);
        Refresh();
    });
    // The forced boxes use indexes 1, 2 and 4 of the five-slot `chkForced_`. Slots 0 and 3 stay
    // null, and Refresh touches only 1, 2 and 4.
    const std::pair<int, const char*> forced[] = {
        {1, "Forced Ace"}, {2, "Forced Two"}, {4, "Force visible cards only (V)"}};
    for (const auto& [box, caption] : forced) {
        chkForced_[box] = NewCheck(ElementName("chkForced", box), caption, this);
        connect(chkForced_[box], &QCheckBox::clicked, this, [this, box](bool on) {
            rules_.ForcedClicked(box, on);
            Refresh();
        });
    }

    QWidget* sideControls[] = {optSide_[0], optSide_[1], optSide_[2], optSide_[3]};
    QWidget* shuffleControls[] = {optShuffle_[0], optShuffle_[1]};
    QWidget* centerControls[] = {optCenter_[0], optCenter_[1]};
    QWidget* wildControls[] = {chkWild_};
    QWidget* forcedControls[] = {chkNoForced_, chkForced_[1], chkForced_[2], chkForced_[4]};

    auto* cmdSave = NewButton("cmdSave", "&Apply", this);
    auto* cmdReturn = NewButton("cmdReturn", "&Cancel", this);
    auto* cmdDefault = NewButton("cmdDefault", "Restore &Defaults", this);
    auto* cmdHelp = NewButton("cmdHelp", "&Help", this);
    cmdSave->setDefault(true);
    connect(cmdSave, &QPushButton::clicked, this, &FrmRules::Save);
    connect(cmdReturn, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDefault, &QPushButton::clicked, this, [this] {
        rules_.RestoreDefaults();
        Refresh();
    });
    connect(cmdHelp, &QPushButton::clicked, this, &FrmRules::Help);

    // Side Piles spans rows 0 and 1 of column 0, beside the shuffle and centre frames stacked in
    // column 1. Forced Cards and Wild Card share row 2.
    auto* grid = new QGridLayout;
    grid->addWidget(NewFrame("Side Piles", sideControls), 0, 0, 2, 1);
    grid->addWidget(NewFrame("Setup Deck Shuffle", shuffleControls), 0, 1);
    grid->addWidget(NewFrame("Number of Center Piles", centerControls, true), 1, 1);
    grid->addWidget(NewFrame("Forced Cards", forcedControls), 2, 0);
    grid->addWidget(NewFrame("Wild Card", wildControls), 2, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdReturn, cmdDefault, cmdHelp}) buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttons);
    // Fixes the dialog at the size the finished layout asks for, so it cannot be resized.
    setFixedSize(sizeHint());
}

void FrmRules::Refresh() {
    const HouseRulesControls& c = rules_.controls();
    SelectOption<QRadioButton>(optSide_, c.side);
    SelectOption<QRadioButton>(optShuffle_, c.shuffle);
    SelectOption<QRadioButton>(optCenter_, c.center);
    // The "4" centre option can be greyed out when the rules' state does not allow it.
    optCenter_[1]->setEnabled(c.fourCentersEnabled);
    chkWild_->setChecked(c.wild);
    chkNoForced_->setChecked(c.noForced);
    for (int box : {1, 2, 4}) {
        chkForced_[box]->setChecked(c.forced[box]);
        chkForced_[box]->setEnabled(c.forcedEnabled[box]);
    }
}

void FrmRules::Save() {
    // Any result other than Applied leaves the dialog open with the pending choices kept.
    if (rules_.Apply() == HouseRules::ApplyResult::Applied) accept();
}

void FrmRules::Help() {
    showHelp_(kHelpKeyword);
}
