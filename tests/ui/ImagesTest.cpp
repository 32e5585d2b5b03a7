// The tool bar's pictures: the desktop's icon theme where it has a role, our own otherwise.
#include "tests/support/TempDir.h"
#include "ui/Images.h"
#include "ui/WindowStyle.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using verzano::test::TempDir;
using namespace verzano::ui;

namespace {

// How many pixels of a 16 x 16 rendering are not transparent.
int DrawnPixels(const QIcon& icon) {
    const QImage image = icon.pixmap(16, 16).toImage();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    return drawn;
}

const int kRoles[] = {kImageCut,  kImageCopy, kImagePaste,       kImageUndo, kImageNew,
                      kImageOpen, kImageSave, kImageFolderNames, kImageSort, kImageCheck};

// Makes `dir` an icon theme named "probe" that has only a cut picture, and selects it.
class ProbeTheme {
  public:
    explicit ProbeTheme(const TempDir& dir) {
        dir.WriteFile("probe/index.theme",
                      "[Icon Theme]\nName=probe\nDirectories=16x16/actions\n\n"
                      "[16x16/actions]\nSize=16\nType=Fixed\n");
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        dir.MakeDirs("probe/16x16/actions");
        red.save(QString::fromStdString(dir / "probe/16x16/actions/edit-cut.png"));
        QIcon::setThemeSearchPaths({QString::fromStdString(dir.Path().string())});
        QIcon::setThemeName("probe");
    }
    ~ProbeTheme() {
        QIcon::setThemeName(name_);
        QIcon::setThemeSearchPaths(paths_);
    }

  private:
    QString name_ = QIcon::themeName();
    QStringList paths_ = QIcon::themeSearchPaths();
};

}  // namespace

TEST(Images, EveryRoleHasAPictureOnAMachineWithoutIconTheme) {
    const ImageList images = LoadImageList();
    for (const int role : kRoles) {
        EXPECT_GT(DrawnPixels(images[role]), 40) << role;
    }
    EXPECT_TRUE(images[7].isNull());
    EXPECT_TRUE(images[8].isNull());
    // Our pictures differ from one another.
    for (const int a : kRoles) {
        for (const int b : kRoles) {
            if (a < b) {
                EXPECT_NE(images[a].pixmap(16).toImage(), images[b].pixmap(16).toImage());
            }
        }
    }
}

TEST(Images, TheThemePictureIsTakenWhereTheThemeHasOne) {
    TempDir dir;
    const ProbeTheme theme(dir);
    const ImageList images = LoadImageList();
    EXPECT_EQ(images[kImageCut].pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_NE(images[kImageCopy].pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_GT(DrawnPixels(images[kImageCopy]), 40);
}

// Our pictures are drawn when shown, at the size asked for: the icon writer's sizes come out
// exactly, the platform is offered the title bar's sizes, and a disabled tool button looks
// disabled.
TEST(Images, DrawnPicturesComeAtTheSizeAskedForAndInEveryMode) {
    const QIcon icon = ApplicationIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const int side : {16, 20, 48, 256, 512}) {
        const QImage picture = icon.pixmap(QSize(side, side)).toImage();
        EXPECT_EQ(picture.size(), QSize(side, side)) << side;
        EXPECT_GT(qAlpha(picture.pixel(side / 2, side / 2)), 0) << side;
    }
    // One drawing of 32 pixels serves 32 points on a plain screen and 16 on a dense one, each
    // with its own pixel ratio, whichever is asked for first.
    const QPixmap dense = icon.pixmap(QSize(16, 16), 2.0);
    const QPixmap plain = icon.pixmap(QSize(32, 32), 1.0);
    EXPECT_EQ(dense.size(), QSize(32, 32));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_EQ(plain.size(), QSize(32, 32));
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    EXPECT_EQ(ApplicationIcon().pixmap(QSize(32, 32), 1.0).devicePixelRatio(), 1.0);
    // Wider than high: the square picture fits the height.
    EXPECT_EQ(icon.actualSize(QSize(40, 24)), QSize(24, 24));

    const QIcon sort = LoadImageList()[kImageSort];
    const QImage normal = sort.pixmap(16, QIcon::Normal).toImage();
    const QImage disabled = sort.pixmap(16, QIcon::Disabled).toImage();
    EXPECT_NE(normal, disabled);
    // A copy of the icon shares what was drawn and draws the same.
    const QIcon copy = sort;
    EXPECT_EQ(copy.pixmap(16).toImage(), normal);
}

// The window's style draws the arrows of a narrow bar itself and leaves every other picture to
// the style it draws through.
TEST(Images, TheWindowsStyleDrawsOnlyTheBarArrows) {
    WindowStyle style(QApplication::style()->name());
    for (const auto arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        EXPECT_GT(DrawnPixels(style.standardIcon(arrow)), 10) << arrow;
    }
    EXPECT_NE(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage(),
              style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).pixmap(16).toImage());
    EXPECT_EQ(style.standardIcon(QStyle::SP_DirIcon).pixmap(16).toImage(),
              QApplication::style()->standardIcon(QStyle::SP_DirIcon).pixmap(16).toImage());
}
