// The window as it is built: names, captions, shortcuts, hints, order and layout.
#include "tests/ui/Window.h"
#include "ui/StatusBar.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <map>

using verzano::test::U;
using verzano::test::Window;
using verzano::ui::TMainForm1;

namespace {

// One expected menu entry. Rows of the same `menu` must stand in the order the menu shows them;
// rows of other menus may come between, as the two of N8 do among those of O1.
struct MenuRow {
    const char* menu;  // the object name of the menu the item is in
    const char* name;
    const char* caption;  // "-" for a separator
    const char* shortcut;
    const char* hint;
};

// Every item of the menu bar, in menu order.
const MenuRow kMenuRows[] = {
    {"MainMenu1", "File1", "ファイル(&F)", "", "ファイル"},
    {"File1", "N3", "新規(&N)", "Ctrl+N", "新規"},
    {"File1", "Open1", "開く(&O)...", "Ctrl+O", "開く"},
    {"File1", "N4", "-", "", ""},
    {"File1", "Save1", "保存(&S)", "Ctrl+S", "保存"},
    {"File1", "A1", "別名で保存(&A)...", "Ctrl+Alt+S", "別名で保存"},
    {"File1", "N5", "-", "", ""},
    {"File1", "Exit1", "終了(&X)", "Ctrl+Q", "終了"},
    {"MainMenu1", "Edit2", "編集(&E)", "", "編集"},
    {"Edit2", "Undo1", "元に戻す(&U)", "Ctrl+Z", "元に戻す"},
    {"Edit2", "N1", "-", "", ""},
    {"Edit2", "Cut1", "切り取り(&T)", "Ctrl+X", "切り取り"},
    {"Edit2", "Copy1", "コピー(&C)", "Ctrl+C", "コピー"},
    {"Edit2", "Paste1", "貼り付け(&P)", "Ctrl+V", "貼り付け"},
    {"Edit2", "L1", "削除(&L)", "Del", "削除"},
    {"Edit2", "N2", "-", "", ""},
    {"Edit2", "Find1", "検索(&F)...", "Ctrl+F", "検索"},
    {"Edit2", "FindNext1", "次を検索(&N)", "F3", "次を検索"},
    {"Edit2", "Replace1", "置換(&R)...", "Ctrl+H", "置換"},
    {"Edit2", "N10", "-", "", ""},
    {"Edit2", "SelectAll1", "すべて選択(&A)", "Ctrl+A", "すべて選択"},
    {"MainMenu1", "O1", "補助(&O)", "", "補助"},
    {"O1", "G1", "フォルダ名の取得(&G)...", "", "フォルダ名の取得"},
    {"O1", "CollectOptions1", "フォルダ名の取得(条件付き)(&K)...", "",
     "深さや除外する名前を指定してフォルダ名を取得"},
    {"O1", "N7", "-", "", ""},
    {"O1", "S2", "昇順に並べ替え(&S)", "", "昇順に並べ替え"},
    {"O1", "NaturalSort1", "自然順で並べ替え(&M)", "", "番号を数の大きさで比べて並べ替え"},
    {"O1", "N9", "-", "", ""},
    {"O1", "N8", "連番数字<4桁>の結合(&N)", "", "連番数字<4桁>の結合"},
    {"N8", "F2", "前に(&F)", "", "前に"},
    {"N8", "B2", "後に(&B)", "", "後に"},
    {"O1", "N6", "任意文字列の結合(&W)", "", "任意文字列の結合"},
    {"N6", "F1", "前に(&F)...", "", "前に"},
    {"N6", "B1", "後に(&B)...", "", "後に"},
    {"O1", "N12", "-", "", ""},
    {"O1", "Expand1", "範囲・選択肢の展開(&E)", "", "{1-12} や {企画;開発} を行に展開"},
    {"O1", "Outline1", "アウトラインをパスに変換(&T)", "", "字下げした一覧をフォルダのパスに変換"},
    {"O1", "N13", "-", "", ""},
    {"O1", "Check1", "作成先と照合(&C)...", "", "作成先と照合"},
    {"O1", "UndoRun1", "作成の取り消し(&U)...", "", "作成の取り消し"},
    {"MainMenu1", "Help1", "ヘルプ(&H)", "", "ヘルプ"},
    {"Help1", "G2", "ユーザーズガイド(&G)", "F1", "ユーザーズガイド"},
    {"Help1", "N11", "-", "", ""},
    {"Help1", "A2", "インフォメーション(&I)...", "", "インフォメーション"},
};

// One expected tool bar entry. `left` is the widget's x within the bar, and an `image` from 0 up
// is an index into ImageList1.
struct ButtonRow {
    const char* name;
    int left;
    const char* hint;  // empty for a separator
    int image;         // -1 for a separator, -2 for a picture from the style
};

// The row's position is the entry's position in the bar. The places follow from widths of 23 for a
// button and 8 for a separator: 4 + 23 = 27 for the second button, and 73 + 8 = 81 for the one
// after the first separator.
const ButtonRow kToolBarRows[] = {
    {"ToolButton2", 4, "新規", 4},
    {"ToolButton12", 27, "開く", 5},
    {"ToolButton13", 50, "保存", 6},
    {"ToolButton9", 73, "", -1},
    {"ToolButton3", 81, "切り取り", 0},
    {"ToolButton4", 104, "コピー", 1},
    {"ToolButton5", 127, "貼り付け", 2},
    {"ToolButton7", 150, "元に戻す", 3},
    {"ToolButton6", 173, "", -1},
    {"ToolButton1", 181, "フォルダ名の取得(サブフォルダ含む)", 9},
    {"ToolButton10", 204, "昇順に並べ替え", 10},
    {"ToolButton14", 227, "作成先と照合", -2},
};

// The actions a menu or the menu bar shows, in order.
QList<QAction*> ActionsOf(const TMainForm1& form, const char* menu) {
    // The menu bar is not a QMenu, so its name is handled apart. Other names must belong to a
    // QMenu of the form, since findChild gives null for an unknown one.
    if (QString(menu) == "MainMenu1") {
        return form.menuBar()->actions();
    }
    return form.findChild<QMenu*>(menu)->actions();
}

}  // namespace

// Checks the table in two passes: first each menu's list of names as a whole, then every row's own
// properties.
TEST(WindowStructure, MenusHoldEveryItemWithCaptionShortcutAndHint) {
    Window window;
    // Collects the names per menu in table order. File1, for example, gets N3, Open1, N4, Save1,
    // A1, N5, Exit1.
    std::map<QString, QStringList> expectedOrder;
    for (const MenuRow& row : kMenuRows) {
        expectedOrder[row.menu].append(row.name);
    }
    for (const auto& [menu, names] : expectedOrder) {
        QStringList actual;
        for (const QAction* action : ActionsOf(*window.form, menu.toUtf8().constData())) {
            actual.append(action->objectName());
        }
        // Comparing whole lists catches a missing, an extra and a moved item alike; the row checks
        // below would notice only a missing one.
        EXPECT_EQ(actual, names) << menu.toStdString();
    }
    for (const MenuRow& row : kMenuRows) {
        SCOPED_TRACE(row.name);
        const QAction* action = nullptr;
        // Looks in the row's own menu rather than the whole form, so an item sitting in another
        // menu does not count as found.
        for (QAction* a : ActionsOf(*window.form, row.menu)) {
            if (a->objectName() == row.name) {
                action = a;
            }
        }
        ASSERT_NE(action, nullptr);
        // A separator has only its name and its kind to check; the caption, shortcut and hint
        // apply to real items.
        if (QString(row.caption) == "-") {
            EXPECT_TRUE(action->isSeparator());
            continue;
        }
        EXPECT_EQ(action->text(), U(row.caption));
        // The portable form is the same on every platform and in every language, so the table can
        // hold plain text such as "Del". An item without a shortcut gives an empty string, which
        // is what its row holds.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), U(row.shortcut));
        EXPECT_EQ(action->statusTip(), U(row.hint));
    }
    // The edit items carry their actions' shortcuts, and the actions hold their images.
    EXPECT_EQ(window->EditCut1->shortcut(), window->Cut1->shortcut());
    EXPECT_EQ(window->EditCopy1->shortcut(), window->Copy1->shortcut());
    EXPECT_EQ(window->EditPaste1->shortcut(), window->Paste1->shortcut());
    // Copies of a QIcon share one cache key, so equal keys show that the action holds the list's
    // own image and not merely one that looks like it.
    EXPECT_EQ(window->EditCut1->icon().cacheKey(), window->ImageList1[0].cacheKey());
    EXPECT_EQ(window->EditCopy1->icon().cacheKey(), window->ImageList1[1].cacheKey());
    EXPECT_EQ(window->EditPaste1->icon().cacheKey(), window->ImageList1[2].cacheKey());
    EXPECT_EQ(window->EditCut1->parent(), window->ActionList1);
}

TEST(WindowStructure, ToolBarButtonsInOrderWithHintsImagesAndPlaces) {
    Window window;
    // The places checked below come from the layout, so the window has to be on screen first.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.form.get()));
    const QList<QAction*> entries = window->ToolBar1->actions();
    // Must stop the test on a mismatch, because the loop uses the index of each entry to read the
    // table.
    ASSERT_EQ(entries.size(), static_cast<int>(std::size(kToolBarRows)));
    for (int i = 0; i < entries.size(); ++i) {
        const ButtonRow& row = kToolBarRows[i];
        SCOPED_TRACE(row.name);
        // Separators have a widget in the bar as well, so their names and places are checked like
        // those of the buttons.
        QWidget* widget = window->ToolBar1->widgetForAction(entries[i]);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName(), U(row.name));
        EXPECT_EQ(widget->x(), row.left);
        if (row.image == -1) {
            EXPECT_EQ(widget->width(), 8);
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->autoRaise());
        EXPECT_EQ(button->toolTip(), U(row.hint));
        EXPECT_EQ(button->statusTip(), U(row.hint));
        // The picture depends on the style in use, so only its presence can be checked, not which
        // one it is.
        if (row.image == -2) {
            EXPECT_FALSE(button->icon().isNull());
        } else {
            EXPECT_EQ(button->icon().cacheKey(), window->ImageList1[row.image].cacheKey());
        }
    }
    EXPECT_EQ(window->ToolBar1->height(), 28);
}

TEST(WindowStructure, WindowEditorPanelAndHiddenList) {
    Window window;
    TMainForm1& form = *window.form;
    EXPECT_EQ(form.objectName(), "MainForm1");
    EXPECT_EQ(form.windowTitle(), "Verzano");
    EXPECT_EQ(form.width(), 384);
    EXPECT_EQ(form.font().family(), "IPAPGothic");
    EXPECT_EQ(form.font().pixelSize(), 12);
    // The virtual geometry spans all screens of the desktop. One pixel of difference is allowed
    // because the centre of an even size falls between two pixels and is rounded.
    const QPoint desktopCentre = QGuiApplication::primaryScreen()->virtualGeometry().center();
    EXPECT_LE((form.geometry().center() - desktopCentre).manhattanLength(), 1);

    EXPECT_EQ(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(form.Memo1->font(), form.font());
    EXPECT_TRUE(form.Memo1->IsEmpty());

    EXPECT_EQ(form.ProgressBar1->minimum(), 0);
    EXPECT_EQ(form.ProgressBar1->maximum(), 100);
    EXPECT_EQ(form.ProgressBar1->value(), 0);
    EXPECT_EQ(form.ProgressBar1->parent(), form.Panel2);
    EXPECT_EQ(form.BitBtn1->parent(), form.Panel2);
    EXPECT_EQ(form.BitBtn1->text(), U("作成開始(&C)"));
    EXPECT_EQ(form.BitBtn1->toolTip(), U("フォルダ作成を開始"));
    EXPECT_FALSE(form.BitBtn1->isEnabled());
    const QIcon glyph = form.BitBtn1->icon();
    EXPECT_EQ(glyph.actualSize(QSize(16, 16)), QSize(16, 16));
    // The disabled button must look different from the enabled one, so the two modes of the glyph
    // may not give the same image.
    EXPECT_NE(glyph.pixmap(16, QIcon::Disabled).toImage(),
              glyph.pixmap(16, QIcon::Normal).toImage());

    EXPECT_TRUE(form.ListBox1->isHidden());
    EXPECT_EQ(form.ListBox1->model()->rowCount(), 0);
    EXPECT_EQ(form.OpenDialog1->objectName(), "OpenDialog1");
    EXPECT_EQ(form.OpenDialog1->FileName, U("新規テキスト文書.txt"));

    EXPECT_EQ(form.StatusBar1->PanelText(1), "0 / 0");
    EXPECT_EQ(form.StatusBar1->PanelWidth(1), 50);
}

TEST(WindowStructure, EditorHasTheFocusAndPanelsFollowTheWidth) {
    Window window;
    TMainForm1& form = *window.form;
    form.show();
    // Without an active window the application has no focus widget, so the window is activated and
    // waited for before the focus is checked.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);

    // Anchors: the progress bar stretches, the button keeps 4 pixels to the panel's right side
    // and shows whole, at the opening width and after every resize.
    for (const int width : {384, 600, 450, 384}) {
        // The widths start at the opening one, grow, shrink and come back to it, so both
        // directions of resizing are covered.
        form.resize(width, 446);
        SCOPED_TRACE(width);
        const auto panels = form.StatusBar1->findChildren<QLabel*>();
        ASSERT_EQ(panels.size(), 2);
        // The layout may follow a resize only after further events, so this waits for the panel
        // and the status bar's label before anything is measured.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return form.Panel2->width() == width &&
                   panels[0]->width() == form.StatusBar1->width() - 142;
        }));
        // The 142 pixels are the 50 of the second panel and the 92 that both panels together leave
        // free in the bar.
        EXPECT_EQ(form.StatusBar1->PanelWidth(0), form.StatusBar1->width() - 142);
        EXPECT_EQ(panels[1]->width(), 50);
        // At 384 the bar is 235 + 384 - 392 = 227 wide and ends before x = 235, while the button
        // starts at 384 - 142 = 242. At 600 these are 443, 451 and 458, so the gap stays 7 pixels.
        EXPECT_EQ(form.ProgressBar1->geometry(), QRect(8, 8, 235 + width - 392, 14));
        EXPECT_EQ(form.BitBtn1->geometry(), QRect(width - 4 - 138, 4, 138, 22));
        EXPECT_TRUE(form.Panel2->rect().contains(form.BitBtn1->geometry()));
        EXPECT_LT(form.ProgressBar1->geometry().right(), form.BitBtn1->geometry().left());
    }
}

// Tries a medium, a very long and a short text in one window, so the panel has to grow for the
// text and shrink again after it.
TEST(WindowStructure, TheCaretPanelShowsItsWholeText) {
    Window window;
    TMainForm1& form = *window.form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto panels = form.StatusBar1->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 2);
    const struct {
        int lines;
        int caretLine;  // from 0
        const char* shown;
    } cases[] = {{200, 149, "150 / 200"}, {100000, 99998, "99999 / 100000"}, {3, 0, "1 / 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        QString text;
        for (int i = 0; i < c.lines; ++i) {
            text += QStringLiteral("f%1\n").arg(i);
        }
        // Drops the last line break, so that 200 lines hold 199 breaks and no empty line follows
        // the last one.
        text.chop(1);
        verzano::test::SetText(*form.Memo1, text);
        // Both ends are the same place, so this moves the caret without selecting. The line is
        // counted from 0 here and from 1 in the panel: 149 shows as 150.
        form.Memo1->SetSelection({c.caretLine, 0}, {c.caretLine, 0});
        ASSERT_EQ(form.StatusBar1->PanelText(1), c.shown);
        // Laid out as the bar lays it out, the text fits between the panel's frame.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return panels[1]->width() == panels[1]->maximumWidth(); }));
        EXPECT_LE(panels[1]->fontMetrics().horizontalAdvance(panels[1]->text()),
                  panels[1]->contentsRect().width());
        // A short text such as "1 / 3" does not make the panel narrower than 50.
        EXPECT_GE(panels[1]->width(), 50);
        // The first panel gives up the room: the two still end where they did.
        EXPECT_EQ(form.StatusBar1->PanelWidth(0) + form.StatusBar1->PanelWidth(1),
                  form.StatusBar1->width() - 92);
    }
    EXPECT_EQ(form.StatusBar1->PanelWidth(1), 50);  // short again
}

TEST(WindowStructure, HintsOfButtonsAndMenuItemsShowInTheFirstPanel) {
    Window window;
    TMainForm1& form = *window.form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // The events are sent straight to the widgets, so the test does not depend on where the mouse
    // is. On entering, Qt sends the widget's status tip up to the window, and on leaving an empty
    // one, which clears the panel.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(form.ToolButton10, &enter);
    EXPECT_EQ(form.StatusBar1->PanelText(0), U("昇順に並べ替え"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.ToolButton10, &leave);
    EXPECT_EQ(form.StatusBar1->PanelText(0), "");

    // The editor is empty, so this button is disabled, yet its hint has to show all the same.
    QApplication::sendEvent(form.BitBtn1, &enter);
    EXPECT_EQ(form.StatusBar1->PanelText(0), U("フォルダ作成を開始"));

    // A menu item highlighted in a menu opened from the menu bar.
    form.menuBar()->setActiveAction(form.O1->menuAction());
    // An item can be highlighted as a user would see it only once the menu has opened, so this
    // waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.O1->isVisible(); }));
    form.O1->setActiveAction(form.S2);
    // The panel last held the hint of BitBtn1, so this text can only have come from the menu item,
    // although ToolButton10 has the same hint.
    EXPECT_EQ(form.StatusBar1->PanelText(0), U("昇順に並べ替え"));
    form.O1->hide();
}
