// The preferences dialog's pages: what each shows, what its Apply commits, and that a page
// left without Apply keeps nothing.
#include "records/preferences.h"

#include <gtest/gtest.h>

namespace {
using Entries = std::vector<std::string>;

// Installed backs 0, 1, 2 have the colours 0x10, 0x20, 0x30.
Preferences PreferencesDialog(PreferenceValues v = {}, int decks = 3, bool lowColour = false) {
    // The dialog is built with no installed decks when decks is 0, which the reset test uses.
    return Preferences(v, decks, decks, lowColour, [](int i) { return 0x10 * (i + 1); });
}

TEST(Preferences, TheDeckListCountsTheInstalledDecks) {
    // The list holds one entry more than the count passed, then "Select Deck": a count of 2 gives
    // Deck 1 to Deck 3.
    EXPECT_EQ(DeckListEntries(0), (Entries{"Deck  1", "Select Deck"}));
    EXPECT_EQ(DeckListEntries(2), (Entries{"Deck  1", "Deck  2", "Deck  3", "Select Deck"}));
    Preferences d = PreferencesDialog();
    EXPECT_EQ(d.DeckListIndex(), 0);
    d.ShowDeckSample(3);
    // With three decks the list is Deck 1 to Deck 4 and then "Select Deck" at index 4, which is
    // selected for a deck sample that has no entry of its own.
    EXPECT_EQ(d.DeckListIndex(), 4);  // "Select Deck"
    EXPECT_EQ(d.NumberDesign(), 3);
    EXPECT_EQ(NumberDesignCaption(4), "Brivo's");
}

TEST(Preferences, ADeckIsAppliedOnlyFromItsOwnPage) {
    Preferences d = PreferencesDialog();
    d.ShowDeckSample(8);
    EXPECT_TRUE(d.applyEnabled());
    // A deck choice belongs to the Cards page; moving to another page before Apply keeps the
    // sample but commits nothing from it.
    d.ShowPage(PrefsPage::Font);  // page 1's choice is only shown, not applied
    PreferenceEffects fx = d.Apply();
    EXPECT_FALSE(fx.cardFaces);
    EXPECT_EQ(d.applied().FaceDeck, 6);

    d.ShowPage(PrefsPage::Cards);  // the deck last shown is still in the samples
    EXPECT_EQ(d.pending().NewFaceDeck, 8);
    // The pending deck survives the round trip, but the Apply button is not re-enabled; Apply
    // itself, as OK calls it, still commits the deck.
    EXPECT_FALSE(d.applyEnabled());
    fx = d.Apply();  // as OK does
    EXPECT_TRUE(fx.cardFaces);
    EXPECT_TRUE(fx.redraw);
    EXPECT_TRUE(fx.hideSidePiles);
    EXPECT_EQ(fx.message, "To change backgrounds, use the Up/Down Arrow keys.");
    EXPECT_EQ(d.applied().FaceDeck, 8);
}

TEST(Preferences, TheSameDeckAgainChangesNothing) {
    Preferences d = PreferencesDialog();
    // Face deck 6 is the one already applied, so choosing it again leaves Apply disabled and
    // produces no effects.
    d.ShowDeckSample(6);
    EXPECT_FALSE(d.applyEnabled());
    const PreferenceEffects fx = d.Apply();
    EXPECT_FALSE(fx.cardFaces || fx.redraw || fx.cardBacks);
}

TEST(Preferences, AnUnappliedBackIsDroppedByAnotherPage) {
    PreferenceValues v;
    v.FontSize = 13;
    Preferences d = PreferencesDialog(v);
    d.ShowPage(PrefsPage::Backs);
    // Scroll position 3 shows the colour of installed back 2, 0x30: the dialog's back n takes the
    // colour of installed back n-1.
    d.BackScrolled(3);
    EXPECT_EQ(d.pending().backColour, 0x30);
    d.ShowPage(PrefsPage::Font);
    d.FontSizeStep(1);
    const PreferenceEffects fx = d.Apply();
    EXPECT_TRUE(fx.labels);
    EXPECT_FALSE(fx.cardBacks);
    // The back was left on its page without Apply, so only the font change, from 13 to 14, is
    // committed.
    EXPECT_EQ(d.applied().BackStyle, 0);
    EXPECT_EQ(d.applied().FontSize, 14);
}

// Worked rows: on face deck 10, back 2 takes 0x20 and back 1 takes 0x10. Back 1 on decks 6 and 8
// takes 0xC0E0FF and on deck 7 takes 0xC0C0C0, while back 0 keeps the stored 0x123456. The mat
// colour is committed in every row.
TEST(Preferences, ABackTakesItsColourExceptTheFirstOneWithTheOldDecks) {
    const struct {
        i16 faceDeck;
        int back;
        i32 deckColor;
    } rows[] = {{10, 2, 0x20},    {10, 1, 0x10},    {6, 1, 0xC0E0FF},
                {8, 1, 0xC0E0FF}, {7, 1, 0xC0C0C0}, {7, 0, 0x123456}};
    for (const auto& r : rows) {
        PreferenceValues v;
        v.FaceDeck = r.faceDeck;
        v.DeckColor = 0x123456;
        Preferences d = PreferencesDialog(v, 5);
        d.ShowPage(PrefsPage::Backs);
        d.BackScrolled(r.back);
        d.DeckMatChosen(0x4455);
        EXPECT_TRUE(d.Apply().cardBacks);
        EXPECT_EQ(d.applied().BackStyle, r.back);
        EXPECT_EQ(d.applied().DeckColor, r.deckColor) << r.faceDeck << "/" << r.back;
        EXPECT_EQ(d.applied().MatColor, 0x4455);
    }
}

TEST(Preferences, TheResetSampleProposesTheFirstBackAndADarkGreenMat) {
    Preferences d = PreferencesDialog();
    d.ShowPage(PrefsPage::Backs);
    d.ResetSampleClicked();
    EXPECT_EQ(d.pending().NewBackStyle, 1);
    // 0x8000 is stored with red in the low byte, so as RGB it is 0x008000, a dark green.
    EXPECT_EQ(d.pending().deckMat, 0x8000);
    EXPECT_EQ(d.pending().fontSize, 12);
    EXPECT_EQ(d.pending().fontColour, 0);
    // Without installed decks it proposes the plain back in its default colour.
    Preferences bare = PreferencesDialog({}, 0, true);
    bare.ShowPage(PrefsPage::Backs);
    bare.ResetSampleClicked();
    EXPECT_EQ(bare.pending().NewBackStyle, 0);
    EXPECT_EQ(bare.pending().backColour, 0xC0FFFF);
}

TEST(Preferences, ThePlainBackClickedReturnsToItsDefaultColour) {
    PreferenceValues v;
    v.DeckColor = 0x112233;
    Preferences d = PreferencesDialog(v);
    d.ShowPage(PrefsPage::Backs);
    // The page opens showing the stored colour; the plain back then resets it to 0xC0E0FF, which
    // Apply commits.
    EXPECT_EQ(d.pending().backColour, 0x112233);
    d.PlainBackClicked();
    EXPECT_EQ(d.pending().backColour, 0xC0E0FF);
    d.Apply();
    EXPECT_EQ(d.applied().DeckColor, 0xC0E0FF);
}

TEST(Preferences, NoGameSoundsSilencesAndKeepsTheCardSounds) {
    PreferenceValues v;
    v.CardSoundSet = 1;
    Preferences d = PreferencesDialog(v);
    d.ShowPage(PrefsPage::Sounds);
    // Card sound choice 2 means no game sounds: it sets the sound mode to 2 and leaves the stored
    // card sound set at 1.
    d.CardSoundChosen(2);
    d.MenuChosen(1);
    d.Apply();
    EXPECT_EQ(d.applied().SoundMode, 2);
    EXPECT_EQ(d.applied().CardSoundSet, 1);
    EXPECT_EQ(d.applied().MenuStyle, 1);
    d.ShowPage(PrefsPage::Sounds);
    // Choosing set 0 changes only the set; the mode stays 2, so reopening the page shows choice 2
    // again.
    d.CardSoundChosen(0);
    d.Apply();
    EXPECT_EQ(d.applied().CardSoundSet, 0);
    EXPECT_EQ(d.applied().SoundMode, 2);  // still silent: the sound level says so
    d.ShowPage(PrefsPage::Sounds);
    EXPECT_EQ(d.pending().cardSound, 2);
}

TEST(Preferences, TheFontSizeStaysReadable) {
    PreferenceValues v;
    v.FontSize = 13;
    Preferences d = PreferencesDialog(v);
    d.ShowPage(PrefsPage::Font);
    d.FontSizeStep(1);
    d.FontSizeStep(1);
    EXPECT_EQ(d.pending().fontSize, 14);
    // Steps up stop at 14 and steps down stop at 6, whatever the number of steps.
    for (int i = 0; i < 40; ++i) d.FontSizeStep(-1);
    EXPECT_EQ(d.pending().fontSize, 6);
}

TEST(Preferences, ColoursConvertBetweenTheProfileAndTheTable) {
    // The conversion swaps the low and high bytes and keeps the middle one, in both directions.
    EXPECT_EQ(RgbOfVbColour(0xC0E0FF), 0xFFE0C0u);
    EXPECT_EQ(VbColourOfRgb(0xFFE0C0u), 0xC0E0FF);
    EXPECT_EQ(RgbOfVbColour(0x8000), 0x008000u);
}

}  // namespace
