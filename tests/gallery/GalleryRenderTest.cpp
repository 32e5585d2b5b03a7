// The gallery's rendered picture against its description: the grid fits the picture, every row
// shows each state once, and each cell holds exactly what the button its description gives
// paints in that state.
#include "platform/classes/FormFile.h"
#include "tests/components/ShineFixtures.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace shine_test;

namespace {

const std::map<QString, TShineButtonState> kStateNames{{"sbsDownActive", sbsDownActive},
                                                       {"sbsDown", sbsDown},
                                                       {"sbsUpActive", sbsUpActive},
                                                       {"sbsUp", sbsUp},
                                                       {"sbsDisabled", sbsDisabled}};

// The pixels where two pictures differ, as "x,y" of the first one and their number.
std::string Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    int count = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF) && count++ == 0) {
                first = std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return count ? std::to_string(count) + " from " + first : "";
}

}  // namespace

TEST(Gallery, TheRenderedPictureIsWhatItsGridDescribes) {
    verzano::test::TempDir dir;
    const std::string png = dir / "gallery.png";
    const auto run = verzano::test::RunProcess({GALLERY_PROGRAM, "--render", png});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QImage picture(QString::fromStdString(png));
    ASSERT_FALSE(picture.isNull());
    QFile file(QString::fromStdString(dir / "gallery.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject grid = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(grid["image"].toString(), "gallery.png");
    EXPECT_EQ(grid["width"].toInt(), picture.width());
    EXPECT_EQ(grid["height"].toInt(), picture.height());

    ShineSpdBtn::Register();
    const QJsonArray cells = grid["cells"].toArray();
    ASSERT_GE(cells.size(), 5 * 13);  // every active and disabled effect
    std::map<int, std::set<TShineButtonState>> statesOfRow;
    std::vector<QRect> taken;
    for (const QJsonValue& value : cells) {
        const QJsonObject cell = value.toObject();
        const QRect rect(cell["x"].toInt(), cell["y"].toInt(), cell["width"].toInt(),
                         cell["height"].toInt());
        const std::string what =
            cell["label"].toString().toStdString() + " " + cell["state"].toString().toStdString();
        ASSERT_TRUE(picture.rect().contains(rect)) << what;
        for (const QRect& other : taken) {
            ASSERT_FALSE(other.intersects(rect)) << what;
        }
        taken.push_back(rect);
        ASSERT_TRUE(kStateNames.count(cell["state"].toString())) << what;
        const TShineButtonState state = kStateNames.at(cell["state"].toString());
        EXPECT_TRUE(statesOfRow[cell["row"].toInt()].insert(state).second) << what;

        // The button of the description, in the state of the description, painted here.
        HostedWindow w(rect.width(), rect.height(), graphics::clBtnFace);  // a new panel's
        classes::ReadComponentText(cell["form"].toString().toStdString(), w.form);
        w.form.SetBounds(0, 0, rect.width(), rect.height());
        ASSERT_EQ(w.form.ControlCount(), 1) << what;
        auto* button = dynamic_cast<TShineSpeedButton*>(w.form.Controls(0));
        ASSERT_NE(button, nullptr) << what;
        Into(*button, state);
        EXPECT_EQ(Differences(w.Grab(), picture.copy(rect)), "") << what;

        // The shine colour (clYellow) is drawn as it is by the outlines and the checkerboard,
        // in the two active states only.
        const bool shining = button->ActiveImage() == aiFrameLight ||
                             button->ActiveImage() == aiFrameLight2 ||
                             button->ActiveImage() == aiMaskLight;
        bool yellow = false;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                yellow = yellow || (picture.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
            }
        }
        EXPECT_EQ(yellow, shining && (state == sbsUpActive || state == sbsDownActive)) << what;
    }
    for (const auto& [row, states] : statesOfRow) {
        EXPECT_EQ(states.size(), 5u) << "row " << row;
    }
}
