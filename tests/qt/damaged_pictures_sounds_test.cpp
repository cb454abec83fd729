// The pictures and sounds of the program folder damaged between two runs: each is told once; the
// game's own copy takes the place of one the game ships and one the player added is set aside,
// the damaged file kept beside its place either way; nothing is shown blank or played as noise,
// and nothing else is told.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>

#include "board/card_geometry.h"
#include "board/qt/board_shell.h"
#include "board/qt/card_pictures.h"
#include "board/qt/cls_dll.h"
#include "board/qt/qt_board.h"
#include "board/qt/table_view.h"
#include "mainwindow/command_gate.h"
#include "mainwindow/qt/menu_bar_panel.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "platform/gif_writer.h"
#include "platform/qt/picture_check.h"
#include "platform/wave_check.h"
#include "records/folder_lists.h"
#include "records/record_list.h"
#include "shared/prefs_record.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"
#include "tests/qt/test_deck.h"

namespace fs = std::filesystem;

namespace {

void DamagedPicturesSoundsChange(const std::string& path,
                                 const std::function<void(std::string&)>& change) {
    std::string bytes = ReadWholeFile(path).value();
    change(bytes);
    ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr));
}

// One block of each format made to fail: a JPEG's frame of no height, a PNG's picture data not
// matching its check sum, a GIF's picture data coded with more bits than a GIF has, a WAV's
// format of no channels.
void SpoilJpeg(const std::string& path) {
    DamagedPicturesSoundsChange(
        path, [](std::string& b) { b.replace(b.find("\xFF\xC0") + 5, 2, 2, '\0'); });
}
void SpoilPng(const std::string& path) {
    DamagedPicturesSoundsChange(path, [](std::string& b) { b[b.find("IDAT") + 100] ^= '\xFF'; });
}
void SpoilGif(const std::string& path) {
    DamagedPicturesSoundsChange(path, [](std::string& b) {
        auto table = [&](size_t flagsAt) {
            const int flags = static_cast<unsigned char>(b[flagsAt]);
            return (flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0u;
        };
        size_t at = 13 + table(10);
        while (b[at] == '\x21') {  // extensions: their blocks, up to an empty one
            at += 2;
            while (b[at] != '\0') at += static_cast<unsigned char>(b[at]) + 1u;
            ++at;
        }
        b[at + 10 + table(at + 9)] = 15;  // the image's code size
    });
}
void SpoilWave(const std::string& path) {
    DamagedPicturesSoundsChange(path, [](std::string& b) { b[22] = b[23] = '\0'; });
}
// A BMP's pixels of no size.
void SpoilBmp(const std::string& path) {
    DamagedPicturesSoundsChange(path, [](std::string& b) { b[28] = b[29] = '\0'; });
}

// A copy of the picture `from` as a GIF (written by the game's own encoder) or a BMP.
void WriteAs(const std::string& from, const std::string& to) {
    const QImage picture(QString::fromStdString(from));
    ASSERT_FALSE(picture.isNull()) << from;
    if (!QString::fromStdString(to).endsWith(".gif", Qt::CaseInsensitive)) {
        ASSERT_TRUE(picture.save(QString::fromStdString(to), "BMP"));
        return;
    }
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    IndexedPicture gif{indexed.width(), indexed.height(), {}, {}, -1};
    for (const QRgb c : indexed.colorTable()) gif.palette.push_back(c & 0xFFFFFF);
    for (int y = 0; y < indexed.height(); ++y)
        gif.pixels.insert(gif.pixels.end(), indexed.constScanLine(y),
                          indexed.constScanLine(y) + indexed.width());
    ASSERT_TRUE(WriteFileAtomically(to, EncodeGif(gif), nullptr));
}

// Ada's table shows Walnut, a background listed after the player's own.
void ChooseWalnut(const std::string& folder) {
    const auto backgrounds = ListBackgrounds(folder);
    const auto walnut = std::find(backgrounds.begin(), backgrounds.end(), "Walnut.jpg");
    ASSERT_NE(walnut, backgrounds.end());
    const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
    auto records = ReadAllRecords<PrefsRecord>(prefs).value();
    records[1].BackgroundChoice = static_cast<i16>(walnut - backgrounds.begin());
    ASSERT_TRUE(WriteAllRecords(prefs, records));
}

void ShowsWalnut(ProgramRun& run) {
    const BoardLooks& looks = run.root->Board().board->Inputs().looks;
    const size_t shown = static_cast<size_t>(looks.BackgroundIndex);
    ASSERT_LT(shown, looks.BackgroundFiles.size());
    EXPECT_EQ(looks.BackgroundFiles[shown], "Walnut.jpg");
}

size_t HalfOf(const char* rel) {
    return fs::file_size(JoinPath(StagedProgramFolder(), rel)) / 2;
}

// The game's own copy is in place, whole.
void OwnAndWhole(const std::string& folder, const char* rel, bool picture) {
    const std::string path = JoinPath(folder, rel);
    EXPECT_EQ(ReadWholeFile(path), ReadWholeFile(JoinPath(StagedProgramFolder(), rel))) << rel;
    EXPECT_TRUE(picture ? PictureWhole(path) : WaveSoundWhole(ReadWholeFile(path).value_or("")));
}

DamagedFile DamagedPicturesSoundsShipped(const char* rel, bool picture,
                                         std::function<void(const std::string&)> spoil) {
    const std::string what = std::string(picture ? "The picture " : "The sound ") + rel;
    const std::string whole = picture ? " cannot be shown whole" : " cannot be played whole";
    const std::string back = ", so the game puts its own copy back.";
    return {rel,
            HalfOf(rel),
            std::move(spoil),
            [rel, picture](ProgramRun&, const std::string& folder, const std::string&) {
                OwnAndWhole(folder, rel, picture);
            },
            {{"missing", std::string("put back from the game's own copies; nothing of yours was "
                                     "in it: ") +
                             rel + "."},
             {"empty", what + " is empty" + back},
             {"cut", what + whole + back},
             {"random bytes", what + whole + back},
             {kSpoilt, what + whole + back}}};
}

// A picture or sound the player added, damaged: it goes from its folder's list (`listed`), and
// `used` holds of what the program uses once it is set aside.
DamagedFile Added(
    const char* rel, bool picture, size_t cutAt, std::function<void(const std::string&)> spoil,
    std::vector<std::string> (*listed)(const std::string&) = ListAvatars,
    std::function<void(ProgramRun&)> used = [](ProgramRun&) {}, const char* alters = "") {
    const std::string what = std::string(picture ? "The picture " : "The sound ") + rel;
    const std::string aside = picture ? ", so it is set aside: it is no longer offered."
                                      : ", so it is set aside: where it was chosen, nothing plays.";
    const std::string whole = picture ? " cannot be shown whole" : " cannot be played whole";
    DamagedFile file{
        rel,
        cutAt,
        std::move(spoil),
        [rel, listed, used](ProgramRun& run, const std::string& folder, const std::string& kind) {
            EXPECT_FALSE(fs::exists(JoinPath(folder, rel)));
            const std::vector<std::string> offered = listed(folder);
            const std::string name = fs::path(rel).filename().string();
            EXPECT_EQ(std::count(offered.begin(), offered.end(), name), 0);
            // One the player took away is no damage the game sees.
            if (kind != "missing") used(run);
        },
        {{"empty", what + " is empty" + aside},
         {"cut", what + whole + aside},
         {"random bytes", what + whole + aside},
         {kSpoilt, what + whole + aside}},
        "missing"};
    file.alters = alters;
    return file;
}

// The test deck installed in the desktop's data folder `share`, and Ada playing with its faces
// and back in the program folder `folder`.
void ChooseTheTestDeck(const std::string& share, const std::string& folder) {
    WriteTestDeck(QString::fromStdString(share + "/carddecks"));
    const ClsDll decks = ClsDll::Installed();
    int index = 0;
    while (index < decks.GetDecksQuantity() && decks.Deck(index).name != "Test Squares") ++index;
    ASSERT_LT(index, decks.GetDecksQuantity());
    const std::string prefs = JoinPath(folder, "Data/Prefs.sav");
    auto records = ReadAllRecords<PrefsRecord>(prefs).value();
    records[1].FaceDeck = static_cast<i16>(7 + index);
    records[1].BackStyle = static_cast<i16>(1 + index);
    ASSERT_TRUE(WriteAllRecords(prefs, records));
}

}  // namespace

TEST(DamagedFiles, PicturesAreNeverShownBlank) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::vector<DamagedFile> files = {
        DamagedPicturesSoundsShipped("Avatars/Tessik.jpg", true, SpoilJpeg),
        // A PNG picture under the name of a GIF one.
        DamagedPicturesSoundsShipped("backgrounds/GameBoard.gif", true, SpoilPng),
        DamagedPicturesSoundsShipped("Icons/Wink.gif", true, SpoilGif),
        DamagedPicturesSoundsShipped("Data/PMS/Brivo1.png", true, SpoilPng),
        // Damage in the middle, the header whole.
        DamagedPicturesSoundsShipped("Avatars/Ruun.jpg", true, SpoilMiddle),
        DamagedPicturesSoundsShipped("Icons/Angry.gif", true, SpoilMiddle),
        DamagedPicturesSoundsShipped("Data/PMS/Brivo2.png", true, SpoilMiddle),
        Added("Avatars/Mine.jpg", true, HalfOf("Avatars/Ruun.jpg"), SpoilJpeg),
        // The players' choices follow their pictures in the list.
        Added("backgrounds/Mine.jpg", true, HalfOf("backgrounds/Slate.jpg"), SpoilJpeg,
              ListBackgrounds, ShowsWalnut, "Data/Prefs.sav"),
    };
    RunDamagedFiles(home.path().toStdString(), files, [](const std::string& folder) {
        fs::copy_file(JoinPath(folder, "Avatars/Ruun.jpg"), JoinPath(folder, "Avatars/Mine.jpg"));
        fs::copy_file(JoinPath(folder, "backgrounds/Slate.jpg"),
                      JoinPath(folder, "backgrounds/Mine.jpg"));
        ChooseWalnut(folder);
    });
}

// The avatars and backgrounds take GIF and BMP pictures as well, their extensions written in
// either case: each is checked as the JPEG pictures above.
TEST(DamagedFiles, EveryPictureFormatTheFoldersTakeIsChecked) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::vector<DamagedFile> files = {
        Added("Avatars/Mine.gif", true, 0, SpoilGif),
        Added("Avatars/Mine.BMP", true, 0, SpoilBmp),
        Added("backgrounds/Mine.gif", true, 0, SpoilGif, ListBackgrounds, ShowsWalnut,
              "Data/Prefs.sav"),
        Added("backgrounds/Mine.bmp", true, 0, SpoilBmp, ListBackgrounds, ShowsWalnut,
              "Data/Prefs.sav"),
        // Damage in the middle, the header whole.
        Added("Avatars/Middle.jpg", true, 0, SpoilMiddle),
        Added("Avatars/Middle.gif", true, 0, SpoilMiddle),
        Added("Avatars/Middle.bmp", true, 0, SpoilMiddle),
    };
    RunDamagedFiles(home.path().toStdString(), files, [](const std::string& folder) {
        fs::copy_file(JoinPath(folder, "Avatars/Ruun.jpg"), JoinPath(folder, "Avatars/Middle.jpg"));
        for (const char* rel :
             {"Avatars/Mine.gif", "Avatars/Mine.BMP", "Avatars/Middle.gif", "Avatars/Middle.bmp"})
            WriteAs(JoinPath(folder, "Avatars/Ruun.jpg"), JoinPath(folder, rel));
        for (const char* rel : {"backgrounds/Mine.gif", "backgrounds/Mine.bmp"})
            WriteAs(JoinPath(folder, "backgrounds/Slate.jpg"), JoinPath(folder, rel));
        ChooseWalnut(folder);
    });
}

TEST(DamagedFiles, SoundsAreNeverPlayedAsNoise) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::vector<DamagedFile> files = {
        DamagedPicturesSoundsShipped("Sounds/slap.wav", false, SpoilWave),
        DamagedPicturesSoundsShipped("Data/snd105.wav", false, SpoilWave),
        DamagedPicturesSoundsShipped("Data/PMS/Brivo/Hello_Brivo.pmw", false, SpoilWave),
        Added("Sounds/Mine.wav", false, HalfOf("Sounds/slap.wav"), SpoilWave),
        // A sound with no sound chunk.
        DamagedPicturesSoundsShipped("Data/snd110.wav", false, SpoilMiddle),
        Added("Sounds/Middle.wav", false, HalfOf("Sounds/slap.wav"), SpoilMiddle),
    };
    RunDamagedFiles(home.path().toStdString(), files, [](const std::string& folder) {
        fs::copy_file(JoinPath(folder, "Sounds/slap.wav"), JoinPath(folder, "Sounds/Mine.wav"));
        fs::copy_file(JoinPath(folder, "Sounds/slap.wav"), JoinPath(folder, "Sounds/Middle.wav"));
    });
}

// A desktop card deck the player chose, damaged: the game's own cards (and plain backs, when its
// backs cannot be drawn either) are drawn, told once; the choice gives way for good, so the next
// start says nothing. A deck gone from the machine is no damage: the profile keeps the choice for
// when it is back. The desktop's file is the desktop's: no copy is kept.
TEST(DamagedFiles, ADesktopCardDeckThatCannotBeDrawnGivesWayToTheGamesOwn) {
    TestApp();
    QTemporaryDir home;
    const char* kSvg = "share/carddecks/svg-test/test.svg";
    const SheetCell heart = CellOfCard(30);
    const std::vector<DamagedFile> files = {
        {kSvg,
         2000,
         // The four of hearts' picture under another name.
         [](const std::string& path) {
             DamagedPicturesSoundsChange(
                 path, [](std::string& b) { b.replace(b.find("'4_heart'"), 9, "'4_heartx'"); });
         },
         [&](ProgramRun& run, const std::string&, const std::string& kind) {
             // The game's own faces, not blank ones: the test deck's four of hearts is red.
             const CardPictures& pictures = run.root->Board().pictures;
             const QColor shown = pictures.Sheet().pixelColor(heart.x + 35, heart.y + 48);
             EXPECT_EQ(shown.alpha(), 255);
             EXPECT_NE(shown, QColor(255, 0, 0));
             // Only the faces of a deck missing a card's picture give way; its back is drawn.
             EXPECT_EQ(pictures.LargeBack().pixelColor(35, 48) == QColor(255, 255, 0),
                       kind == kSpoilt);
         },
         {{"empty", "The card deck \"Test Squares\""},
          {"random bytes",
           "test.svg) cannot be drawn, so the game's own cards are used. Its "
           "backs cannot be drawn either: they are plain."},
          {"cut",
           "test.svg) cannot be drawn, so the game's own cards are used. Its backs cannot "
           "be drawn either: they are plain."},
          {kSpoilt, "test.svg) cannot be drawn, so the game's own cards are used."}},
         "missing",
         false,
         "Data/Prefs.sav"},
    };
    RunDamagedFiles(home.path().toStdString(), files, [](const std::string& folder) {
        ChooseTheTestDeck(folder + "/share", folder);
    });
}

// The pictures a desktop deck is rendered into are cached beside the player's other caches: one
// that cannot be read whole (or is gone), or that reads whole but is not what the game wrote (of
// another size, a face sheet with a card missing, a picture of the right size painted white,
// nearly clear or in another deck's colours), is rendered again and cached anew, without a word,
// and the deck is drawn as before.
TEST(DamagedFiles, ADesktopDecksCachedPictureThatCannotBeReadIsRenderedAgain) {
    TestApp();
    QTemporaryDir home;
    const std::string root = home.path().toStdString();
    const DesktopFolders restored;
    SettingsAndDesktopIn(root);
    const std::string folder = root + "/Home";
    PrepareHome(folder);
    ChooseTheTestDeck(root + "/share", folder);
    const SheetCell heart = CellOfCard(30);
    const auto drawnWithTheDeck = [&](ProgramRun& run) {
        const CardPictures& pictures = run.root->Board().pictures;
        EXPECT_EQ(pictures.Sheet().pixelColor(heart.x + 35, heart.y + 48), QColor(255, 0, 0));
        EXPECT_EQ(pictures.LargeBack().pixelColor(35, 48), QColor(255, 255, 0));
        EXPECT_EQ(pictures.SmallBack().pixelColor(29, 40), QColor(255, 255, 0));
    };
    {
        ProgramRun first;
        ASSERT_TRUE(first.Start(folder));
        drawnWithTheDeck(first);
    }
    const std::string cache = root + "/cache/Quorvane/decks";
    const std::vector<std::string> cached = ListFiles(cache, ".png");
    ASSERT_EQ(cached.size(), 3u);  // the face sheet and the two backs
    std::map<std::string, std::optional<std::string>> whole;
    for (const std::string& file : cached) whole[file] = ReadWholeFile(JoinPath(cache, file));
    // Pictures that read whole but stand for nothing they are cached as: each cached picture in
    // the place of the next (the small back over the face sheet, the sheet over the large back,
    // the large back over the small one), and the face sheet with the four of hearts blank.
    const std::string kAnother = "another cached picture", kBlankCard = "a card left blank";
    // Pictures of the right size, each pixel drawn: white, at 1% of its opacity, and another
    // deck's (its colours turned).
    const std::map<std::string, std::function<void(QImage&)>> repainted = {
        {"white", [](QImage& img) { img.fill(Qt::white); }},
        {"nearly clear",
         [](QImage& img) {
             img = img.convertToFormat(QImage::Format_ARGB32);
             for (int y = 0; y < img.height(); ++y)
                 for (int x = 0; x < img.width(); ++x)
                     img.setPixel(x, y, (img.pixel(x, y) & 0xFFFFFF) | 0x03000000u);
         }},
        {"another deck's",
         [](QImage& img) {
             img = img.convertToFormat(QImage::Format_ARGB32);
             img.invertPixels(QImage::InvertRgb);
         }},
    };
    std::vector<std::string> kinds(std::begin(kKinds), std::end(kKinds));
    kinds.insert(kinds.end(), {kAnother, kBlankCard});
    for (const auto& [kind, paint] : repainted) kinds.push_back(kind);
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        for (size_t i = 0; i < cached.size(); ++i) {
            const std::string path = JoinPath(cache, cached[i]);
            if (kind == kAnother) {
                ASSERT_TRUE(
                    WriteFileAtomically(path, *whole[cached[(i + 1) % cached.size()]], nullptr));
            } else if (kind == kBlankCard) {
                if (cached[i].find("-faces@") == std::string::npos) continue;
                QImage sheet(QString::fromStdString(path));
                QPainter p(&sheet);
                p.setCompositionMode(QPainter::CompositionMode_Clear);
                p.fillRect(heart.x, heart.y, kCardWidth, kCardHeight, Qt::transparent);
                p.end();
                ASSERT_TRUE(sheet.save(QString::fromStdString(path), "PNG"));
            } else if (const auto paint = repainted.find(kind); paint != repainted.end()) {
                QImage img(QString::fromStdString(path));
                paint->second(img);
                ASSERT_TRUE(img.save(QString::fromStdString(path), "PNG"));
            } else if (kind == kSpoilt) {
                SpoilPng(path);
            } else {
                Spoil(kind, path, whole[cached[i]]->size() / 2);
            }
        }
        ProgramRun run;
        ASSERT_TRUE(run.Start(folder));
        EXPECT_TRUE(run.boxes.empty()) << run.boxes.front().text;
        drawnWithTheDeck(run);
        for (const std::string& file : cached)
            EXPECT_EQ(ReadWholeFile(JoinPath(cache, file)), whole[file]) << file;
    }
}

namespace {

std::function<void(ProgramRun&)> CycleTo(const char* file) {
    return [file](ProgramRun& run) { CycleBackgroundTo(run, file); };
}

std::function<void(ProgramRun&)> Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return [key, modifiers](ProgramRun& run) {
        PressKey(run, key, modifiers);
        // The table is painted, as the screen shows it.
        run.root->Board().view->Grab();
    };
}

DamagedFile Shown(DamagedFile file, std::function<void(ProgramRun&)> show) {
    file.show = std::move(show);
    return file;
}

// The pointer comes onto the menu bar, which plays its sound the first time.
void OntoTheMenuBar(ProgramRun& run) {
    MenuReveal* reveal = run.root->Window().findChild<MenuReveal*>();
    ASSERT_NE(reveal, nullptr);
    QTest::mouseMove(reveal, reveal->rect().center());
    ASSERT_TRUE(run.root->Menus().BarShown());
    QTest::mouseMove(run.root->Menus().Bar(), QPoint(60, 8));
}

// A shipped sound the game plays under a second name, "Data/~<id>.tmp": told and mended under
// its own, and the second name plays the game's own copy.
DamagedFile PlayedAs(const char* rel, const char* played) {
    DamagedFile file = DamagedPicturesSoundsShipped(rel, false, SpoilWave);
    file.check = [rel, played](ProgramRun&, const std::string& folder, const std::string&) {
        OwnAndWhole(folder, rel, false);
        EXPECT_EQ(ReadWholeFile(JoinPath(folder, played)),
                  ReadWholeFile(JoinPath(StagedProgramFolder(), rel)));
    };
    return file;
}

}  // namespace

// A picture or sound damaged after the start's checks, then shown or played as a player does:
// told once when it is used and mended as a start mends it, the damaged file kept beside it.
// What is shown or played in its place is the game's own copy, or nothing of the player's file.
TEST(DamagedFiles, APictureOrSoundDamagedWhileTheProgramRunsIsToldWhenItIsUsed) {
    TestApp();
    QTemporaryDir home, config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const std::vector<DamagedFile> files = {
        Shown(DamagedPicturesSoundsShipped("backgrounds/Slate.jpg", true, SpoilJpeg),
              CycleTo("Slate.jpg")),
        Shown(Added(
                  "backgrounds/Mine.gif", true, 0, SpoilGif, ListBackgrounds, [](ProgramRun&) {},
                  "Data/Prefs.sav"),
              CycleTo("Mine.gif")),
        Shown(DamagedPicturesSoundsShipped("Icons/Wink.gif", true, SpoilGif), Keys(Qt::Key_W)),
        Shown(DamagedPicturesSoundsShipped("backgrounds/GameBoard.gif", true, SpoilPng),
              Keys(Qt::Key_F5, Qt::ControlModifier)),
        Shown(DamagedPicturesSoundsShipped("Avatars/Brivo.jpg", true, SpoilJpeg),
              [](ProgramRun& run) { run.root->Menus().Commands().Run(menu::kHelp, 8); }),
        Shown(DamagedPicturesSoundsShipped("Sounds/IntroB.wav", false, SpoilWave),
              Keys(Qt::Key_Home)),
        Shown(PlayedAs("Data/snd106.wav", "Data/~106.tmp"), OntoTheMenuBar),
    };
    RunDamagedWhileRunning(home.path().toStdString(), files, [](const std::string& folder) {
        WriteAs(JoinPath(folder, "backgrounds/Slate.jpg"),
                JoinPath(folder, "backgrounds/Mine.gif"));
    });
}
