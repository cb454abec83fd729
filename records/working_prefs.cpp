/*
 * Checks a stored profile record and converts it to and from the working form. CorrectProfile runs
 * four passes over separate groups of fields, table, looks, hold window and seats, and each pass
 * sends its changes through one Corrector. The Corrector writes a field only when the new value
 * differs, appends the field's name to the changed list and, for values out of range, adds a
 * sentence to the optional told list. WorkingFromRecord then reads the corrected record into
 * WorkingPrefs, turning stored 16-bit truth values into bools, and StoreWorking writes them back
 * through VbBool.
 */
#include "records/working_prefs.h"

#include <algorithm>

#include "platform/file_util.h"
#include "records/preferences.h"
#include "records/sign_in.h"
#include "records/speed_settings.h"
#include "shared/comment_record.h"

namespace {

// How a value reads to the player; a value with no word of its own reads as its number.
using Shown = std::string (*)(int);

std::string Number(int v) {
    return std::to_string(v);
}

// Picks words[v] for an index inside the table and falls back to the number otherwise, so a stored
// 5 for a three-word table reads as "5" rather than reading past the array.
template <size_t N>
std::string Word(const char* const (&words)[N], int v) {
    return v >= 0 && v < static_cast<int>(N) ? words[v] : Number(v);
}

std::string LevelWord(int v) {
    static const char* const words[] = {"Average", "Clever", "Ruthless"};
    return Word(words, v);
}
// SpeedWord may give an empty string for a level it has no word for, and then the bare number is
// shown.
std::string SpeedShown(int v) {
    const std::string word = SpeedWord(v);
    return word.empty() ? Number(v) : word;
}
std::string SoundModeWord(int v) {
    static const char* const words[] = {"all sounds", "reduced sounds", "silent"};
    return Word(words, v);
}
std::string CardSoundWord(int v) {
    static const char* const words[] = {"Wood", "Metallic"};
    return Word(words, v);
}
std::string SoundSetWord(int v) {
    static const char* const words[] = {"Default", "Custom"};
    return Word(words, v);
}
// The stored side pile size is the card count minus one, so a stored 19 reads as "20 cards".
std::string SideCards(int v) {
    return std::to_string(v + 1) + " cards";
}

// Records the correction of one field, and tells the player of those that were out of range.
class Corrector {
  public:
    // `changed` is held by reference and must outlive the Corrector; `told` may be null, and then
    // every message is dropped.
    Corrector(std::vector<std::string>& changed, std::vector<std::string>* told)
        : changed_(changed), told_(told) {}

    template <class T>
    void Set(T& field, T value, const char* name) {
        // Only real changes are recorded, so a field already at its target never shows up among
        // the changed names.
        if (field == value) return;
        field = value;
        changed_.push_back(name);
    }
    // A value out of its range, told as "<what> was <old> and is now <new>".
    void Told(i16& field, i16 value, const char* name, const std::string& what,
              Shown show = Number) {
        if (field == value) return;
        // The message is built before Set so that show(field) still reads the old value; in the
        // other order it would print the new value twice.
        Tell(what + " was " + show(field) + " and is now " + show(value));
        Set(field, value, name);
    }
    // Keeps a value inside lo..hi, else takes `fallback` and tells the player.
    void Range(i16& field, int lo, int hi, i16 fallback, const char* name, const std::string& what,
               Shown show = Number) {
        // Both bounds are inclusive. For example, Range(NumPlayers, 2, 4, 2, ...) on a stored 9
        // tells "the number of players was 9 and is now 2".
        if (field < lo || field > hi) Told(field, fallback, name, what, show);
    }
    // A stored truth value reads as True whenever it is not 0; it is kept as -1.
    void Truth(i16& field, const char* name) { Set(field, VbBool(field != 0), name); }
    // Records a name without comparing any values, for changes made outside Set such as
    // SeatDefaults.
    void Note(const char* name) { changed_.push_back(name); }
    void Tell(const std::string& text) {
        if (told_) told_->push_back(text);
    }

  private:
    std::vector<std::string>& changed_;
    std::vector<std::string>* told_;
};

bool OneOf(i16 v, std::initializer_list<i16> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

void CorrectTable(PrefsRecord& p, Corrector& fix) {
    // The player count is corrected first because the center-pile rule below reads it: a stored 9
    // becomes 2 and so no longer forces four center piles.
    fix.Range(p.NumPlayers, 2, 4, 2, "players", "the number of players");
    // A count out of range becomes 4 here, so the rule for more than two players then finds
    // nothing left to change and tells nothing twice.
    fix.Range(p.NumCenters, 3, 4, 4, "centers", "the number of center piles");
    // More than two players always play on four center piles.
    if (p.NumPlayers > 2)
        fix.Told(p.NumCenters, 4, "centers",
                 "the number of center piles (with more than two players)");
    // Only these four stored sizes are kept, and anything else becomes 19, told in cards: a stored
    // 7 reads "the side pile was 8 cards and is now 20 cards".
    if (!OneOf(p.Rules[0], {9, 14, 19, 25}))
        fix.Told(p.Rules[0], 19, "SidePileSize", "the side pile", SideCards);
    fix.Range(p.Rules[1], 0, 7, 0, "ForcedCards", "the forced-cards rule");
    // Truth changes are recorded but never told, so a stored 1 quietly becomes the stored true
    // value.
    fix.Truth(p.Rules[2], "ShuffleSeparately");
    fix.Truth(p.Rules[3], "NoWildAce");
}

void CorrectLooks(PrefsRecord& p, const PrefsEnvironment& env, Corrector& fix) {
    // 0 stands for the screen's default colour.
    if (p.DeckColor == 0)
        fix.Set(p.DeckColor, env.lowColour ? kDeckColorLowColour : kDeckColorHighColour,
                "DeckColor");
    // A font size outside kMinFontSize..kMaxFontSize becomes 12.
    fix.Range(p.FontSize, kMinFontSize, kMaxFontSize, 12, "FontSize", "the labels' font size");
    // Past the pictures comes the plain mat (count + 1).
    fix.Range(p.BackgroundChoice, 0, env.backgroundCount + 1, 0, "BackgroundChoice",
              "the background's number");
    // The message shows the speed's word where SpeedWord has one and the number otherwise.
    fix.Range(p.SpeedLevel, 0, 5, 2, "SpeedLevel", "the computer's speed", SpeedShown);
    // The step must equal one of the dialog's steps exactly: a stored 44 is not one of them and
    // becomes 45, told as numbers.
    if (std::find(std::begin(kAnimationSpeeds), std::end(kAnimationSpeeds), p.AnimationSpeed) ==
        std::end(kAnimationSpeeds))
        fix.Told(p.AnimationSpeed, 45, "AnimationSpeed", "the card-animation step");
    fix.Range(p.SoundMode, 0, 2, 0, "SoundMode", "the sound level", SoundModeWord);
    fix.Range(p.CardSoundSet, 0, 1, 0, "CardSoundSet", "the card sound set", CardSoundWord);
    // 6 is the game's own faces, 7 and up the installed decks; back 0 the plain one.
    fix.Range(p.FaceDeck, 0, 6 + env.deckCount, 6, "FaceDeck", "the card faces' number");
    // With two installed decks, backs 0 to 2 are kept, while faces run 0 to 8.
    fix.Range(p.BackStyle, 0, env.deckCount, 0, "BackStyle", "the card backs' number");
    // Any nonzero menu style becomes VbTrue without a message, so later reads see a single true
    // value.
    if (p.MenuStyle != 0) fix.Set(p.MenuStyle, VbTrue, "MenuStyle");
}

void CorrectHoldWindow(PrefsRecord& p, const PrefsEnvironment& env, Corrector& fix) {
    // With no known screen size the place cannot be judged, so it is left as stored.
    if (env.screenWidthTw <= 0 || env.screenHeightTw <= 0) return;
    // (100, 100) is the place older versions stored for "not placed yet".
    const bool unplaced = p.HoldLeft == 100 && p.HoldTop == 100;
    // Only the top-left corner is tested against the screen, so a window whose corner is on the
    // screen is kept even if it reaches past an edge.
    const bool placed = p.HoldLeft >= 0 && p.HoldTop >= 0 && p.HoldLeft < env.screenWidthTw &&
                        p.HoldTop < env.screenHeightTw && !unplaced;
    if (placed) return;
    // The (100, 100) marker is replaced silently; only a real place off the screen is told.
    if (!unplaced)
        fix.Tell("the hold-cards window's place (" + Number(p.HoldLeft) + ", " + Number(p.HoldTop) +
                 ") lay off the screen and is now its first place");
    // Both coordinates are reset together, even when only one of them was off the screen.
    fix.Set(p.HoldLeft, kHoldDefaultLeft, "HoldLeft");
    fix.Set(p.HoldTop, kHoldDefaultTop, "HoldTop");
}

void CorrectSeats(PrefsRecord& p, const PrefsEnvironment& env, Corrector& fix) {
    SeatRecord& me = p.Seats[0];
    // A name that is not text is cleared silently, not told.
    if (!NameIsText(me.Name)) fix.Set(me.Name, std::string(), "Name");
    // A comments choice survives when it is one of the two fixed values or names a file that
    // CommentFilePath finds in users/; anything else falls back to the default without a message.
    if (me.Comments != kNoComments && me.Comments != kDefaultComments &&
        !CommentFilePath(env.appFolder, me.Comments))
        fix.Set(me.Comments, std::string(kDefaultComments), "Comments");
    if (!me.Avatar.empty()) {
        // The name must be a plain file name before it is joined to Avatars/, so a name with a
        // folder in it counts as missing.
        const bool there = IsPlainFileName(me.Avatar) &&
                           FileExists(JoinPath(env.appFolder, "Avatars/" + me.Avatar));
        if (!there) {
            fix.Tell("the picture Avatars/" + me.Avatar + " is missing, so no picture is shown");
            fix.Set(me.Avatar, std::string(), "Avatar");
        }
    }
    for (int s = 1; s <= 3; ++s) {
        SeatRecord& seat = p.Seats[s];
        // An empty name means the seat was never set up, so the whole seat takes its defaults, is
        // noted once as "seat", and its level and sound set are not checked.
        if (seat.Name.empty()) {
            SeatDefaults(seat);
            fix.Note("seat");
            continue;
        }
        const std::string opponent = "opponent " + Number(s) + "'s ";
        // Messages name the seat, as in "opponent 2's ability level was 5 and is now Average".
        fix.Range(seat.Level, 0, 2, 0, "Level", opponent + "ability level", LevelWord);
        fix.Range(seat.SoundSet, 0, 1, 0, "SoundSet", opponent + "sound set", SoundSetWord);
    }
}

}  // namespace

std::vector<std::string> CorrectProfile(PrefsRecord& p, const PrefsEnvironment& env,
                                        std::vector<std::string>* told) {
    // Names can repeat in this list, since each opponent seat adds its own "Level", "SoundSet" or
    // "seat".
    std::vector<std::string> changed;
    Corrector fix(changed, told);
    // Each pass touches only its own fields, so the order of the passes affects only the order of
    // the names and messages.
    CorrectTable(p, fix);
    CorrectLooks(p, env, fix);
    CorrectHoldWindow(p, env, fix);
    CorrectSeats(p, env, fix);
    return changed;
}

WorkingPrefs WorkingFromRecord(const PrefsRecord& p) {
    // Copies without any checks of its own, so every value comes out as stored; CorrectProfile
    // keeps them in range.
    WorkingPrefs w;
    w.PlayerName = p.Seats[0].Name;
    w.PlayerAvatar = p.Seats[0].Avatar;
    w.FontColor = p.FontColor;
    w.MatColor = p.MatColor;
    w.DeckColor = p.DeckColor;
    w.NumPlayers = p.NumPlayers;
    w.NumCenters = p.NumCenters;
    w.FontSize = p.FontSize;
    w.BackgroundChoice = p.BackgroundChoice;
    w.SpeedLevel = p.SpeedLevel;
    w.AnimationSpeed = p.AnimationSpeed;
    w.SoundMode = p.SoundMode;
    w.CardSoundSet = p.CardSoundSet;
    w.FaceDeck = p.FaceDeck;
    w.BackStyle = p.BackStyle;
    w.HoldLeft = p.HoldLeft;
    w.HoldTop = p.HoldTop;
    // FontBackdrop and the later flags read any nonzero value as on, unlike the three that follow.
    w.FontBackdrop = p.FontBackdrop != 0;
    // These three are on only when stored as True (-1).
    w.StatusBar = p.StatusBar == VbTrue;
    w.ShowAvatar = p.ShowAvatar == VbTrue;
    w.AutoSave = p.AutoSave == VbTrue;
    // Each player's own choice: a stored 0 means no intro music, anything else plays it.
    w.NoIntro = p.IntroMusic == 0;
    w.PlaceholderStyle = p.PlaceholderStyle != 0;
    // MenuStyle collapses to 0 or 1, whatever nonzero value was stored.
    w.MenuStyle = p.MenuStyle != 0 ? 1 : 0;
    w.SmallDisplay = p.SmallDisplay != 0;
    w.NoLoseAnimation = p.NoLoseAnimation != 0;
    w.NoWinAnimation = p.NoWinAnimation != 0;
    // SidePileSize keeps the stored form, the card count minus one.
    w.SidePileSize = p.Rules[0];
    w.ForcedCards = p.Rules[1];
    w.ShuffleSeparately = p.Rules[2] != 0;
    w.NoWildAce = p.Rules[3] != 0;
    w.StretchBackground = p.StretchBackground != 0;
    return w;
}

void StoreWorking(const WorkingPrefs& w, PrefsRecord& p) {
    p.Seats[0].Name = w.PlayerName;
    p.Seats[0].Avatar = w.PlayerAvatar;
    p.FontColor = w.FontColor;
    p.MatColor = w.MatColor;
    p.DeckColor = w.DeckColor;
    p.NumPlayers = w.NumPlayers;
    p.NumCenters = w.NumCenters;
    p.FontSize = w.FontSize;
    p.BackgroundChoice = w.BackgroundChoice;
    p.SpeedLevel = w.SpeedLevel;
    p.AnimationSpeed = w.AnimationSpeed;
    p.SoundMode = w.SoundMode;
    p.CardSoundSet = w.CardSoundSet;
    p.FaceDeck = w.FaceDeck;
    p.BackStyle = w.BackStyle;
    p.HoldLeft = w.HoldLeft;
    p.HoldTop = w.HoldTop;
    // Every flag is written through VbBool, so a record stored from working values holds only the
    // two truth values that VbBool gives.
    p.FontBackdrop = VbBool(w.FontBackdrop);
    p.StatusBar = VbBool(w.StatusBar);
    p.ShowAvatar = VbBool(w.ShowAvatar);
    p.AutoSave = VbBool(w.AutoSave);
    // NoIntro is inverted back, so a player who keeps the intro music stores VbBool(true).
    p.IntroMusic = VbBool(!w.NoIntro);
    p.PlaceholderStyle = VbBool(w.PlaceholderStyle);
    p.MenuStyle = VbBool(w.MenuStyle != 0);
    p.SmallDisplay = VbBool(w.SmallDisplay);
    p.NoLoseAnimation = VbBool(w.NoLoseAnimation);
    p.NoWinAnimation = VbBool(w.NoWinAnimation);
    // The whole rules array is replaced in its stored order.
    p.Rules = {w.SidePileSize, w.ForcedCards, VbBool(w.ShuffleSeparately), VbBool(w.NoWildAce)};
    p.StretchBackground = VbBool(w.StretchBackground);
}

float MovePauseFor(int speedLevel, float current) {
    // Pauses shrink from 0.9 s at level 0 to none at level 5; for example, level 2 gives 0.4.
    static constexpr float kPauses[] = {0.9f, 0.6f, 0.4f, 0.2f, 0.05f, 0.0f};
    // Any other level leaves the caller's pause as it is.
    if (speedLevel < 0 || speedLevel > 5) return current;
    return kPauses[speedLevel];
}
