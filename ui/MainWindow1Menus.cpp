// The window's menus, edit actions and tool bar.
#include "ui/MainWindow1.h"

#include "ui/ListEditor.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <variant>

namespace verzano::ui {

namespace {

using Handler = void (TMainForm1::*)();

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A client of a shared action: enabled with it, and triggering it.
void Follow(QAction* item, QAction* action) {
    // enabledChanged reports only later changes, so the present state is copied first. Without
    // this an item built while its action is disabled would stay clickable until the next change.
    item->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::enabledChanged, item, &QAction::setEnabled);
    // The item calls no editor slot itself. It triggers the shared action, whose own connections
    // do the work, and trigger() does nothing while that action is disabled.
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
}

void Follow(QToolButton* button, QAction* action) {
    // The icon is copied once, here; unlike the enabled state, a later change of the action's icon
    // does not reach the button.
    button->setIcon(action->icon());
    button->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
}

// The menus and the tool bar as one table each: the glossary of the window's commands. A row names
// its object as the form does, or, where the comment says "ours", as we added it; the captions,
// shortcuts (portable key text) and hints are what the user sees.
struct MenuRow {
    // The first three kinds steer where later rows go: kMenu and kSubmenu make their new menu the
    // current one, kEndSubmenu goes back to the enclosing one. The other three add a single entry
    // to the current menu.
    enum Kind { kMenu, kSubmenu, kEndSubmenu, kItem, kActionItem, kSeparator };
    Kind kind;
    const char* name;
    // Fields are given as pointers to members, so the table can be a constant that knows no
    // window; BuildMenus applies them to its own `this`.
    QMenu* TMainForm1::*menu = nullptr;    // kMenu, kSubmenu: the field it fills
    QAction* TMainForm1::*item = nullptr;  // kItem, kActionItem, kSeparator: the field it fills
    const char* caption = "";
    const char* shortcut = "";
    const char* hint = "";
    Handler handler = nullptr;               // kItem: what it calls
    QAction* TMainForm1::*action = nullptr;  // kActionItem: the shared action it follows
};

using M = TMainForm1;
using R = MenuRow;

// This and the following builders fill MenuRow by position, so a field added or moved in the
// struct must be matched in each of them.
MenuRow Menu(const char* name, QMenu* M::*field, const char* caption, const char* hint) {
    return {R::kMenu, name, field, nullptr, caption, "", hint};
}
MenuRow Submenu(const char* name, QMenu* M::*field, const char* caption, const char* hint) {
    return {R::kSubmenu, name, field, nullptr, caption, "", hint};
}
// BuildMenus reads only the kind of this row, so the fields can keep their defaults.
MenuRow EndSubmenu() {
    return {R::kEndSubmenu, ""};
}
// `action` stays null here, and that is what makes BuildMenus connect the handler instead of
// following a shared action.
MenuRow Item(const char* name, QAction* M::*field, const char* caption, const char* shortcut,
             const char* hint, Handler handler) {
    return {R::kItem, name, nullptr, field, caption, shortcut, hint, handler};
}
// There is no shortcut parameter because BuildMenus copies the key from the shared action; a key
// is therefore changed in BuildEditActions alone.
MenuRow ActionItem(const char* name, QAction* M::*field, const char* caption, const char* hint,
                   QAction* M::*action) {
    return {R::kActionItem, name, nullptr, field, caption, "", hint, nullptr, action};
}
// Qt represents a separator as a QAction too, which is why it is kept in an `item` field.
MenuRow Separator(const char* name, QAction* M::*field) {
    return {R::kSeparator, name, nullptr, field};
}

// The order of the rows is the order on screen and also the nesting. F2 and B2 follow the submenu
// row N8 and land in it; the end row after them makes O1 current again, so that N6 becomes N8's
// sibling and not its child. The first row must be a Menu, since until then there is no menu to
// add to.
const MenuRow kMenuRows[] = {
    Menu("File1", &M::File1, "ファイル(&F)", "ファイル"),
    Item("N3", &M::N3, "新規(&N)", "Ctrl+N", "新規", &M::N3Click),
    Item("Open1", &M::Open1, "開く(&O)...", "Ctrl+O", "開く", &M::Open1Click),
    Separator("N4", &M::N4),
    Item("Save1", &M::Save1, "保存(&S)", "Ctrl+S", "保存", &M::Save1Click),
    Item("A1", &M::A1, "別名で保存(&A)...", "Ctrl+Alt+S", "別名で保存", &M::A1Click),
    Separator("N5", &M::N5),
    Item("Exit1", &M::Exit1, "終了(&X)", "Ctrl+Q", "終了", &M::Exit1Click),

    Menu("Edit2", &M::Edit2, "編集(&E)", "編集"),
    Item("Undo1", &M::Undo1, "元に戻す(&U)", "Ctrl+Z", "元に戻す", &M::Undo1Click),
    Separator("N1", &M::N1),
    ActionItem("Cut1", &M::Cut1, "切り取り(&T)", "切り取り", &M::EditCut1),
    ActionItem("Copy1", &M::Copy1, "コピー(&C)", "コピー", &M::EditCopy1),
    ActionItem("Paste1", &M::Paste1, "貼り付け(&P)", "貼り付け", &M::EditPaste1),
    Item("L1", &M::L1, "削除(&L)", "Del", "削除", &M::L1Click),
    Separator("N2", &M::N2),
    Item("Find1", &M::Find1, "検索(&F)...", "Ctrl+F", "検索", &M::Find1Click),
    Item("FindNext1", &M::FindNext1, "次を検索(&N)", "F3", "次を検索", &M::FindDialog1Find),
    Item("Replace1", &M::Replace1, "置換(&R)...", "Ctrl+H", "置換", &M::Replace1Click),
    Separator("N10", &M::N10),
    Item("SelectAll1", &M::SelectAll1, "すべて選択(&A)", "Ctrl+A", "すべて選択",
         &M::SelectAll1Click),

    Menu("O1", &M::O1, "補助(&O)", "補助"),
    Item("G1", &M::G1, "フォルダ名の取得(&G)...", "", "フォルダ名の取得", &M::G1Click),
    // ours
    Item("CollectOptions1", &M::CollectOptions1, "フォルダ名の取得(条件付き)(&K)...", "",
         "深さや除外する名前を指定してフォルダ名を取得", &M::CollectOptions1Click),
    Separator("N7", &M::N7),
    Item("S2", &M::S2, "昇順に並べ替え(&S)", "", "昇順に並べ替え", &M::S2Click),
    // ours
    Item("NaturalSort1", &M::NaturalSort1, "自然順で並べ替え(&M)", "",
         "番号を数の大きさで比べて並べ替え", &M::NaturalSort1Click),
    Separator("N9", &M::N9),
    Submenu("N8", &M::N8, "連番数字<4桁>の結合(&N)", "連番数字<4桁>の結合"),
    Item("F2", &M::F2, "前に(&F)", "", "前に", &M::F2Click),
    Item("B2", &M::B2, "後に(&B)", "", "後に", &M::B2Click),
    EndSubmenu(),
    Submenu("N6", &M::N6, "任意文字列の結合(&W)", "任意文字列の結合"),
    Item("F1", &M::F1, "前に(&F)...", "", "前に", &M::F1Click),
    Item("B1", &M::B1, "後に(&B)...", "", "後に", &M::B1Click),
    EndSubmenu(),
    // ours, to the end of the menu
    Separator("N12", &M::N12),
    Item("Expand1", &M::Expand1, "範囲・選択肢の展開(&E)", "", "{1-12} や {企画;開発} を行に展開",
         &M::Expand1Click),
    Item("Outline1", &M::Outline1, "アウトラインをパスに変換(&T)", "",
         "字下げした一覧をフォルダのパスに変換", &M::Outline1Click),
    Separator("N13", &M::N13),
    Item("Check1", &M::Check1, "作成先と照合(&C)...", "", "作成先と照合", &M::Check1Click),
    Item("UndoRun1", &M::UndoRun1, "作成の取り消し(&U)...", "", "作成の取り消し",
         &M::UndoRun1Click),

    Menu("Help1", &M::Help1, "ヘルプ(&H)", "ヘルプ"),
    Item("G2", &M::G2, "ユーザーズガイド(&G)", "F1", "ユーザーズガイド", &M::G2Click),
    Separator("N11", &M::N11),
    Item("A2", &M::A2, "インフォメーション(&I)...", "", "インフォメーション", &M::A2Click),
};

// A tool button shows a picture of the image list, the desktop style's own picture, or that of
// the shared action it follows; a row without a hint is a separator.
struct ToolRow {
    const char* name;
    // A row sets either `button` or `separator` and leaves the other null; BuildToolBar decides by
    // `hint` which of the two it writes through.
    QToolButton* TMainForm1::*button;
    QFrame* TMainForm1::*separator;
    const char* hint;
    std::variant<ImageIndex, QAction * TMainForm1::*> picture;
    // Null for a button that follows a shared action, because Follow has already connected its
    // click.
    Handler handler;
};

ToolRow Button(const char* name, QToolButton* M::*field, const char* hint, ImageIndex image,
               Handler handler) {
    return {name, field, nullptr, hint, image, handler};
}
// No handler is accepted: with one besides the action, a single click would run two commands.
ToolRow ActionButton(const char* name, QToolButton* M::*field, const char* hint,
                     QAction* M::*action) {
    return {name, field, nullptr, hint, action, nullptr};
}
// The null hint is the mark of a separator; an empty string would make it a button. kImageCut only
// fills the variant and is not read, as BuildToolBar leaves the row before it looks at the
// picture.
ToolRow ToolSeparator(const char* name, QFrame* M::*field) {
    return {name, nullptr, field, nullptr, kImageCut, nullptr};
}

// Rows run from left to right. Plain buttons name the same handlers as the menu rows, so
// ToolButton2 and the menu item N3 both end in N3Click.
const ToolRow kToolRows[] = {
    Button("ToolButton2", &M::ToolButton2, "新規", kImageNew, &M::N3Click),
    Button("ToolButton12", &M::ToolButton12, "開く", kImageOpen, &M::Open1Click),
    Button("ToolButton13", &M::ToolButton13, "保存", kImageSave, &M::Save1Click),
    ToolSeparator("ToolButton9", &M::ToolButton9),
    ActionButton("ToolButton3", &M::ToolButton3, "切り取り", &M::EditCut1),
    ActionButton("ToolButton4", &M::ToolButton4, "コピー", &M::EditCopy1),
    ActionButton("ToolButton5", &M::ToolButton5, "貼り付け", &M::EditPaste1),
    Button("ToolButton7", &M::ToolButton7, "元に戻す", kImageUndo, &M::Undo1Click),
    ToolSeparator("ToolButton6", &M::ToolButton6),
    Button("ToolButton1", &M::ToolButton1, "フォルダ名の取得(サブフォルダ含む)", kImageFolderNames,
           &M::G1Click),
    Button("ToolButton10", &M::ToolButton10, "昇順に並べ替え", kImageSort, &M::S2Click),
    // ours
    Button("ToolButton14", &M::ToolButton14, "作成先と照合", kImageCheck, &M::Check1Click),
};

}  // namespace

// Must run before BuildMenus and BuildToolBar, which both read the three actions made here through
// their tables. It needs Memo1 and the pictures of ImageList1 to exist already.
void TMainForm1::BuildEditActions() {
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    const auto makeAction = [this](const char* name, ImageIndex image, const QKeySequence& key) {
        // The action is owned by ActionList1, which the window owns, so menus and buttons that
        // follow it need not delete it.
        auto* action = new QAction(ImageList1[image], QString(), ActionList1);
        action->setObjectName(Text(name));
        // A QAction answers its key only once it is added to a widget, and the builders here add
        // none of these three. The key is kept for the menu item that copies it; adding the action
        // to a widget as well would give two claimants for the same key.
        action->setShortcut(key);
        return action;
    };
    EditCut1 = makeAction("EditCut1", kImageCut, QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy1 = makeAction("EditCopy1", kImageCopy, QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste1 = makeAction("EditPaste1", kImagePaste, QKeySequence(Qt::CTRL | Qt::Key_V));

    connect(EditCut1, &QAction::triggered, Memo1, &ListEditor::cut);
    connect(EditCopy1, &QAction::triggered, Memo1, &ListEditor::copy);
    connect(EditPaste1, &QAction::triggered, Memo1, &ListEditor::paste);

    // Cut and copy need a selection, paste needs text on the clipboard.
    EditCut1->setEnabled(false);
    EditCopy1->setEnabled(false);
    connect(Memo1, &ListEditor::copyAvailable, EditCut1, &QAction::setEnabled);
    connect(Memo1, &ListEditor::copyAvailable, EditCopy1, &QAction::setEnabled);
    // The clipboard is first asked once the event loop runs: on X the question goes to the program
    // that holds the clipboard, and the window must not wait for its answer to appear.
    EditPaste1->setEnabled(false);
    // Shared by the first check and by each later clipboard change, so both apply the same test.
    const auto updatePaste = [this] { EditPaste1->setEnabled(Memo1->canPaste()); };
    QTimer::singleShot(0, this, updatePaste);
    // The clipboard object belongs to the application. Passing `this` as the context ends the
    // connection with the window, so the lambda cannot run on a destroyed one.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, updatePaste);
}

// Goes through kMenuRows once, carrying the current menu from row to row. Rows that open a menu
// leave the switch with `break` to reach the naming code below it; the others use `continue`,
// which acts on the loop and skips that code.
void TMainForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* menu = nullptr;   // the menu rows go into
    // Only one enclosing menu is remembered, so submenus can be one level deep: a second level
    // would overwrite it, and the outer end row could not find its way back.
    QMenu* outer = nullptr;  // the menu of the submenu being filled
    for (const MenuRow& row : kMenuRows) {
        switch (row.kind) {
            case MenuRow::kMenu:
                menu = new QMenu(Text(row.caption), this);
                bar->addMenu(menu);
                this->*row.menu = menu;
                break;
            case MenuRow::kSubmenu:
                outer = menu;
                menu = outer->addMenu(Text(row.caption));
                this->*row.menu = menu;
                break;
            case MenuRow::kEndSubmenu:
                menu = outer;
                continue;
            case MenuRow::kSeparator:
                this->*row.item = menu->addSeparator();
                (this->*row.item)->setObjectName(Text(row.name));
                continue;
            case MenuRow::kItem:
            case MenuRow::kActionItem: {
                QAction* item = menu->addAction(Text(row.caption));
                item->setObjectName(Text(row.name));
                item->setStatusTip(Text(row.hint));
                // Cut1, for instance, has an action and takes Ctrl+X from EditCut1, while Open1
                // has none and gets its key from the row's "Ctrl+O".
                if (row.action) {
                    item->setShortcut((this->*row.action)->shortcut());
                    Follow(item, this->*row.action);
                } else {
                    // PortableText reads the names of the keys the same way in every locale. An
                    // empty text gives an empty sequence, which means no shortcut.
                    item->setShortcut(QKeySequence(Text(row.shortcut), QKeySequence::PortableText));
                    // triggered carries a bool that the handlers do not take; Qt allows a slot to
                    // have fewer arguments than the signal.
                    connect(item, &QAction::triggered, this, row.handler);
                }
                this->*row.item = item;
                continue;
            }
        }
        // A menu row: the menu and the action that opens it are both named.
        menu->setObjectName(Text(row.name));
        // What the bar or the parent menu displays is the menu's own action, so the status tip has
        // to be set there to appear when the entry is pointed at.
        menu->menuAction()->setObjectName(Text(row.name));
        menu->menuAction()->setStatusTip(Text(row.hint));
    }

    // The editor's context menu holds the Edit menu's own editing items, enabled as they are.
    auto* editorMenu = new QMenu(this);
    // These are the same QAction objects, not copies, so the loop must have filled the fields
    // first. A menu does not own actions added this way, and deleting this one leaves the Edit
    // menu intact.
    editorMenu->addAction(Undo1);
    editorMenu->addSeparator();
    editorMenu->addActions({Cut1, Copy1, Paste1, L1});
    editorMenu->addSeparator();
    editorMenu->addAction(SelectAll1);
    Memo1->SetContextMenu(editorMenu);
}

// Needs BuildEditActions to have run, but not BuildMenus: the buttons follow the shared actions
// directly.
void TMainForm1::BuildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(28);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->layout()->setSpacing(0);
    // Stops a right click at the tool bar. Otherwise it would go on to the main window, whose
    // standard popup lets the user hide tool bars.
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    for (const ToolRow& row : kToolRows) {
        if (!row.hint) {
            auto* line = new QFrame(ToolBar1);
            line->setObjectName(Text(row.name));
            line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            line->setFixedSize(8, 22);
            ToolBar1->addWidget(line);
            this->*row.separator = line;
            continue;
        }
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(Text(row.name));
        button->setAutoRaise(true);
        button->setFixedSize(23, 22);
        button->setToolTip(Text(row.hint));
        button->setStatusTip(Text(row.hint));
        // A click leaves the keyboard focus where it is, so the user can type on in the editor
        // after using a button.
        button->setFocusPolicy(Qt::NoFocus);
        // get_if yields null when the variant holds the other alternative, so the std::get in the
        // else branch cannot throw.
        if (const auto* image = std::get_if<ImageIndex>(&row.picture)) {
            button->setIcon(ImageList1[*image]);
        } else {
            Follow(button, this->*std::get<QAction * TMainForm1::*>(row.picture));
        }
        if (row.handler) {
            connect(button, &QToolButton::clicked, this, row.handler);
        }
        ToolBar1->addWidget(button);
        this->*row.button = button;
    }
}

}  // namespace verzano::ui
