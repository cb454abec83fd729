/*
 * Builds the main form's designed model and serves it. Three helpers fill the form's control map,
 * keyed by name and index, with sizes from table_design, captions, tool tips and visibility.
 * DesignControl then answers from one static model built on its first call. HoldFrameCaption and
 * HoldFrameOwner build and take apart hold frame captions around one shared tail, so an owner read
 * back from a caption is the one written into it.
 */
#include "board/table_design.h"

namespace {

using namespace table_design;

// Every control starts in the label face size, 8 points; callers that want the message face or
// fitted text change the stored copy afterwards.
ControlGeom Make(ControlKind kind, double left, double top, DesignSize size, bool visible,
                 std::string caption = "", std::string toolTip = "") {
    ControlGeom c;
    c.Kind = kind;
    c.Left = left;
    c.Top = top;
    c.Width = size.Width;
    c.Height = size.Height;
    c.Visible = visible;
    c.Caption = std::move(caption);
    c.ToolTip = std::move(toolTip);
    c.FontSize = kLabelFontSize;
    return c;
}

void AddPileRows(FormModel& f) {
    const auto pile = ControlKind::PictureBox;
    f.Controls[ControlKey("Picture1", 0)] = Make(pile, 0, 0, kNormalCard, false);
    // With k from 1 to 10 this shows slot 1 and slots 7 to 10 of each row, and hides slots 2 to 6.
    for (int k = 1; k <= 10; ++k) {
        // Side pile and hold piles show from the start; the hand slots once cards are dealt.
        const bool shown = k == 1 || k >= 7;
        f.Controls[ControlKey("Picture7", k)] = Make(pile, 0, 392, kNormalCard, shown);
        f.Controls[ControlKey("Picture1", k)] = Make(pile, 0, 6, kNormalCard, shown);
    }
    // Only element 1 of the third and fourth players' rows is designed; the layout's HideAbsentRow
    // puts these back as designed when those players leave.
    f.Controls[ControlKey("Picture2", 1)] = Make(pile, 0, 5, kSmallCard, false);
    f.Controls[ControlKey("Picture3", 1)] = Make(pile, 0, 5, kSmallCard, false);
    for (int k = 0; k <= 3; ++k) {
        // On a wide table the stock keeps this height, under the avatar and its turn marker.
        ControlGeom c = Make(pile, 0, k == 0 ? kStockTop : 0, kNormalCard, true);
        // PicCenter 0 starts as a card back at kStockTop; PicCenter 1 to 3 start as empty piles at
        // top 0.
        c.Picture = k == 0 ? kNormalBack : kEmptyPile;
        f.Controls[ControlKey("PicCenter", k)] = c;
    }
    ControlGeom shape = Make(ControlKind::Shape, 0, 0, kNormalCard, false);
    f.Controls[ControlKey("Stack", 0)] = shape;
}

void AddLabels(FormModel& f) {
    const auto label = ControlKind::Label;
    for (int k = 1; k <= 3; ++k) {
        // Only three wild labels are designed; when the layout loads a fourth center, it copies
        // LblWild 1.
        f.Controls[ControlKey("LblWild", k)] = Make(label, 0, 0, kWildLabel, false);
        // In the player's font size: a large one is made smaller to fit the value's box.
        f.At("LblWild", k).FitText = true;
    }
    // Label9 5 and 6 are not designed here; the layout unloads them with the third and fourth
    // players.
    f.Controls[ControlKey("Label9", 0)] = Make(label, 0, 0, kNoticeLabel, true);
    f.Controls[ControlKey("Label9", 1)] = Make(label, 0, 0, kInfoLabel, true);
    f.Controls[ControlKey("Label9", 2)] = Make(label, 0, 0, kRemarkLabel, true);
    f.Controls[ControlKey("Label9", 3)] = Make(label, 0, 0, kNameLabel, true, "Tessik");
    f.Controls[ControlKey("Label9", 4)] = Make(label, 0, 0, kNameLabel, true, "Brivo");
    // Only the information line and the remark take the 9-point message face; the other labels
    // keep 8.
    for (int k = 1; k <= 2; ++k) f.At("Label9", k).FontSize = kMessageFontSize;
    // A name is shown whole, however wide its letters: the players tell each other by it.
    for (int k = 3; k <= 4; ++k) f.At("Label9", k).AutoSize = true;
    // The remark is drawn in the player's font size where its lines fit its room, else smaller.
    f.At("Label9", 2).FitText = true;
    // The information line grows down for a long text; one too long for its room shows smaller.
    f.At("Label9", 1).FitText = true;
    f.Controls[ControlKey("Label3", 0)] =
        Make(label, 0, 0, kHoldFrame, true, "Your HOLD piles -right click to see hidden cards");
    // The opponent's caption is built by HoldFrameCaption, so HoldFrameOwner reads "Brivo" back
    // from it; the human's caption lacks the possessive before the tail, so HoldFrameOwner finds
    // no owner there.
    f.Controls[ControlKey("Label3", 1)] =
        Make(label, 0, 0, kHoldFrame, true, HoldFrameCaption("Brivo"));
    f.Controls[ControlKey("lblHoldCard", 1)] = Make(label, 0, 0, {73, 99}, true);
    f.Controls["Label1"] = Make(label, 0, 0, {81, 106}, true);
    f.Controls["LabelPeek"] = Make(label, 0, 0, kPeekLabel, false);
    // These two captions are the only ones given a designed position here; every other control
    // starts at 0, 0.
    f.Controls["lblRules"] = Make(label, kCaptionsLeft, kRulesTop, kRulesLabel, true);
    f.Controls["lblLevel"] = Make(label, kCaptionsLeft, kLevelTop, kLevelLabel, true);
    f.Controls["lblHighlight"] = Make(label, 0, 0, {81, 106}, false);
    f.Controls["StatusMsg"] = Make(label, 0, 0, kStatusNotice, false);
    f.At("StatusMsg").FontSize = kMessageFontSize;
}

void AddImagesAndButtons(FormModel& f) {
    const auto image = ControlKind::Image;
    ControlGeom center = Make(image, 0, 0, kCenterBlockPicture, true);
    center.Picture = kCenterBlockWood;
    f.Controls["imgCenter"] = center;
    f.Controls["imgIcon"] = Make(image, 0, 0, kIcon, false);
    f.Controls["imgMenu"] = Make(image, 0, 0, kMenuImage, true);
    f.Controls["ImgTurn1"] = Make(image, 0, 0, kTurnMarker, false, "", "It's your turn!");
    f.Controls["ImgTurn2"] =
        Make(image, 0, 0, kTurnMarker, false, "", "It's your opponent's turn.");
    ControlGeom hold = Make(image, 0, 0, kNormalCard, false);
    hold.Picture = kNormalBack;
    f.Controls["ImgHold"] = hold;
    f.Controls["ImgAvatar"] = Make(image, 0, 0, kAvatarBox, true);
    f.Controls["imgSlap"] = Make(image, 0, 0, kAvatarBox, false);
    // These keys are the two that IsTipPointer accepts and KeepTipPointersInFront raises.
    f.Controls["imgTip"] = Make(image, 0, 0, kTipPointer, false);
    f.Controls["imgTipUp"] = Make(image, 0, 0, kTipPointer, false);
    f.Controls["cmdDeal"] = Make(ControlKind::CommandButton, 0, 0, kDealButton, false, "Deal");
    f.Controls["picPanel"] = Make(ControlKind::PictureBox, 0, 0, kMenuPanel, false);
    f.Controls["StatusBar1"] = Make(ControlKind::StatusBar, 0, 0, {800, kStatusBarHeight}, false);
}

}  // namespace

namespace {
const std::string kHoldPiles = "HOLD piles -right click to see hidden cards";
}  // namespace

// An empty owner gives the bare tail; "Brivo" gives "Brivo's HOLD piles -right click to see hidden
// cards".
std::string HoldFrameCaption(const std::string& owner) {
    return owner.empty() ? kHoldPiles : owner + "'s " + kHoldPiles;
}

// An owner needs at least one letter: a caption no longer than the tail, including the bare tail,
// gives empty, as does one ending otherwise.
std::string HoldFrameOwner(const std::string& caption) {
    const std::string tail = "'s " + kHoldPiles;
    if (caption.size() <= tail.size() ||
        caption.compare(caption.size() - tail.size(), tail.size(), tail) != 0)
        return {};
    return caption.substr(0, caption.size() - tail.size());
}

FormModel DesignMainForm() {
    FormModel f;
    f.Name = "frmBrivo";
    f.Width = 800;
    f.Height = 600;
    AddPileRows(f);
    AddLabels(f);
    AddImagesAndButtons(f);
    return f;
}

ControlGeom DesignControl(std::string_view name, int index) {
    // The design is built once, on the first call; each call returns a copy of the control.
    static const FormModel design = DesignMainForm();
    return design.At(name, index);
}
