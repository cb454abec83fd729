// A file of the player's folder damaged or missing while the game's own copy of it, in the folder
// the game is installed with, is damaged too: nothing is mended or put back from that copy, the
// player is told once that the game's files need installing again, nothing damaged is shown or
// offered, and a start after that says nothing and keeps no further copy of the file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <filesystem>

#include "mainwindow/command_gate.h"
#include "mainwindow/qt/menu_controller.h"
#include "platform/file_util.h"
#include "records/score_record.h"
#include "tests/qt/damaged_home.h"
#include "tests/qt/qt_test_app.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Offered(ProgramRun& run) {
    std::vector<std::string> names;
    run.OnWindow("frmMulti", [&](QWidget* w) {
        auto* box = Find<QComboBox>(*w, "CboOpponent");
        for (int i = 0; i < box->count(); ++i) names.push_back(box->itemText(i).toStdString());
        static_cast<QDialog*>(w)->reject();
    });
    run.root->Menus().Commands().Run(menu::kOptions, 5);
    QApplication::processEvents();
    return names;
}

std::string TipShown(ProgramRun& run) {
    run.root->Menus().Commands().Run(menu::kHelp, 2);
    QApplication::processEvents();
    auto* tips = run.root->Window().findChild<QWidget*>("frmTip");
    auto* label = tips ? tips->findChild<QLabel*>("lblTipText") : nullptr;
    return label ? label->text().toStdString() : "(no tips window)";
}

bool Has(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

const char* kNoTips = "That the TIPOFDAY.TXT file was not found?";
const char* kInstall = "The game's files need installing again.";
const char* kMiddle = "damaged in its middle";
const char* kShown = " cannot be shown whole";
const char* kPlayed = " cannot be played whole";

// The box of a picture or sound whose game's copy is damaged too.
std::string SetAside(const std::string& what, const char* whole) {
    const std::string rel = what.substr(what.find(' ', 4) + 1);
    return what + whole +
           ", and the game's own copy of it is damaged too, so it cannot be mended: it is set "
           "aside. " +
           kInstall + " The damaged file is kept as " + rel + ".damaged.";
}

std::function<void(ProgramRun&, const std::string&)> Gone(const char* rel) {
    return [rel](ProgramRun&, const std::string& folder) {
        EXPECT_FALSE(fs::exists(JoinPath(folder, rel)));
    };
}

}  // namespace

TEST(DamagedFiles, AFileWhoseGamesCopyIsDamagedTooIsToldOnceAndNeverShown) {
    const PreparedHome home;
    const struct {
        const char* rel;
        const char* kind;  // the player's copy's damage
        const char* ownKind;
        size_t cutAt;
        std::string told;
        // What the program shows of it at each of the two starts.
        std::function<void(ProgramRun&, const std::string& folder)> check;
        std::string more = "";  // what else the first start tells of its loss
    } cases[] = {
        {"TIPOFDAY.TXT", "random bytes", "random bytes", 0,
         std::string(", and the game's own copy of it is damaged too, so it cannot be mended: it "
                     "is set aside. ") +
             kInstall + " The damaged file is kept as TIPOFDAY.TXT.damaged.",
         [](ProgramRun& run, const std::string& folder) {
             EXPECT_FALSE(fs::exists(JoinPath(folder, "TIPOFDAY.TXT")));
             EXPECT_EQ(TipShown(run).rfind(kNoTips, 0), 0u);
         }},
        {"TIPOFDAY.TXT", "missing", "cut", 2000,
         std::string("The game's own copy of TIPOFDAY.TXT is damaged, so it cannot be put in the "
                     "game's folder. ") +
             kInstall,
         [](ProgramRun& run, const std::string& folder) {
             EXPECT_FALSE(fs::exists(JoinPath(folder, "TIPOFDAY.TXT")));
             EXPECT_EQ(TipShown(run).rfind(kNoTips, 0), 0u);
         }},
        // Tessik is still offered: each part his copies cannot give is Brivo's.
        {"Data/PMS/Tessik.pms", "random bytes", "random bytes", 0,
         std::string("The personality file Data/PMS/Tessik.pms is damaged, and the game's own "
                     "copy of Tessik is damaged too, so Brivo's parts take the places it cannot "
                     "fill. ") +
             kInstall + " The damaged file is kept as Data/PMS/Tessik.pms.damaged.",
         [](ProgramRun& run, const std::string& folder) {
             EXPECT_EQ(ReadWholeFile(JoinPath(folder, "Data/PMS/Tessik.pms")),
                       ReadWholeFile(JoinPath(StagedProgramFolder(), "Data/PMS/Brivo.pms")));
             EXPECT_TRUE(Has(Offered(run), "Tessik"));
         }},
        {"Data/PMS/Tessik.pms", "missing", "random bytes", 0,
         std::string("The game's own copy of Data/PMS/Tessik.pms is damaged, so it cannot be put "
                     "in the game's folder. ") +
             kInstall,
         [](ProgramRun& run, const std::string& folder) {
             EXPECT_FALSE(fs::exists(JoinPath(folder, "Data/PMS/Tessik.pms")));
             const auto offered = Offered(run);
             EXPECT_FALSE(Has(offered, "Tessik"));
             EXPECT_TRUE(Has(offered, "Zed"));
         },
         // Ada's third seat played Tessik.
         "The personality file Data/PMS/Tessik.pms is missing, so Brivo plays in Tessik's "
         "place."},
        {"Avatars/Ruun.jpg", "cut", "cut", 400,
         std::string("The picture Avatars/Ruun.jpg cannot be shown whole, and the game's own copy "
                     "of it is damaged too, so it cannot be mended: it is set aside. ") +
             kInstall + " The damaged file is kept as Avatars/Ruun.jpg.damaged.",
         [](ProgramRun&, const std::string& folder) {
             EXPECT_FALSE(fs::exists(JoinPath(folder, "Avatars/Ruun.jpg")));
         }},
        // The game's copy of each format of picture and sound damaged in its middle.
        {"Icons/Angry.gif", "cut", kMiddle, 200, SetAside("The picture Icons/Angry.gif", kShown),
         Gone("Icons/Angry.gif")},
        {"Data/PMS/Brivo3.png", "random bytes", kMiddle, 0,
         SetAside("The picture Data/PMS/Brivo3.png", kShown), Gone("Data/PMS/Brivo3.png")},
        {"Avatars/Tessik.jpg", "random bytes", kMiddle, 0,
         SetAside("The picture Avatars/Tessik.jpg", kShown), Gone("Avatars/Tessik.jpg")},
        {"Data/snd111.wav", "cut", kMiddle, 30, SetAside("The sound Data/snd111.wav", kPlayed),
         Gone("Data/snd111.wav")},
        {"Data/PMS/Brivo/Hello_Brivo.pmw", "random bytes", kMiddle, 0,
         SetAside("The sound Data/PMS/Brivo/Hello_Brivo.pmw", kPlayed),
         Gone("Data/PMS/Brivo/Hello_Brivo.pmw")},
        // Record 11, the computer players' best side run, with a control byte in both copies.
        {"Data/scores.ran", "one bad record", "one bad record", 0,
         std::string("record 11 (its name is not text) is lost. With it goes the computer "
                     "players' best side run. The game's own copy of the file is damaged too, so "
                     "the record starts empty; the other records are kept. ") +
             kInstall,
         [](ProgramRun&, const std::string& folder) {
             EXPECT_EQ(Records(folder, "Data/scores.ran", ScoreRecord::kSize, 11, 11),
                       std::string(ScoreRecord::kSize, '\0'));
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rel) + ": " + c.kind + ", the game's copy " + c.ownKind);
        const std::string folder = home.Copy(++n), staged = folder + "-staged";
        fs::copy(StagedProgramFolder(), staged, fs::copy_options::recursive);
        for (const auto& [where, kind] : {std::pair{staged, c.ownKind}, {folder, c.kind}}) {
            const std::string path = JoinPath(where, c.rel);
            if (std::string(kind) == kSpoilt)
                SpoilText(path, ScoreRecord::kSize, 11, 2);
            else if (std::string(kind) == kMiddle)
                SpoilMiddle(path);
            else
                Spoil(kind, path, c.cutAt);
        }
        const auto damaged = ReadWholeFile(JoinPath(folder, c.rel));
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            ProgramRun run;
            ASSERT_TRUE(run.Start(folder, staged));
            QApplication::processEvents();
            std::string all;
            for (const auto& box : run.boxes) all += "[" + box.title + "] " + box.text + "\n";
            EXPECT_EQ(run.BoxesWith(c.told), start == 1 ? 1 : 0) << all;
            if (!c.more.empty()) {
                EXPECT_EQ(run.BoxesWith(c.more), start == 1 ? 1 : 0) << all;
            }
            EXPECT_EQ(run.boxes.size(), start == 1 ? 1u + !c.more.empty() : 0u) << all;
            c.check(run, folder);
            run.Close();
            // The player's file as it was is kept once, and only once.
            EXPECT_EQ(ReadWholeFile(JoinPath(folder, std::string(c.rel) + ".damaged")),
                      damaged && !damaged->empty() ? damaged : std::nullopt);
            EXPECT_FALSE(fs::exists(JoinPath(folder, std::string(c.rel) + ".damaged2")));
        }
        // The game's copy of a file the folder no longer holds damaged otherwise: told again,
        // once.
        if (!fs::exists(JoinPath(folder, c.rel))) {
            SCOPED_TRACE("the game's copy changed");
            const std::string own = JoinPath(staged, c.rel);
            fs::resize_file(own, fs::file_size(own) - 1);
            for (int start = 3; start <= 4; ++start) {
                ProgramRun run;
                ASSERT_TRUE(run.Start(folder, staged));
                QApplication::processEvents();
                EXPECT_EQ(run.BoxesWith(std::string("The game's own copy of ") + c.rel +
                                        " is damaged, so it cannot be put in the game's folder. " +
                                        kInstall),
                          start == 3 ? 1 : 0);
                EXPECT_EQ(run.BoxesWith(c.rel), start == 3 ? 1 : 0);
                run.Close();
            }
        }
        if (::testing::Test::HasFailure()) return;
    }
}
