// The window's menus, edit actions and tool bar.
#include "MainWindow1.h"

#include "ListEditor.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace verzano::ui {

namespace {

using Handler = void (TMainForm1::*)();

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QMenu* AddMenu(QWidget* parent, QMenuBar* bar, const char* name, const char* caption,
               const char* hint) {
    auto* menu = new QMenu(Text(caption), parent);
    menu->setObjectName(Text(name));
    menu->menuAction()->setObjectName(Text(name));
    menu->menuAction()->setStatusTip(Text(hint));
    bar->addMenu(menu);
    return menu;
}

QMenu* AddSubmenu(QMenu* parent, const char* name, const char* caption, const char* hint) {
    QMenu* menu = parent->addMenu(Text(caption));
    menu->setObjectName(Text(name));
    menu->menuAction()->setObjectName(Text(name));
    menu->menuAction()->setStatusTip(Text(hint));
    return menu;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(Text(name));
    return separator;
}

// A client of a shared action: enabled with it, and triggering it.
void Follow(QAction* item, QAction* action) {
    item->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::enabledChanged, item, &QAction::setEnabled);
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
}

void Follow(QToolButton* button, QAction* action) {
    button->setIcon(action->icon());
    button->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
}

}  // namespace

void TMainForm1::BuildEditActions() {
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    const auto makeAction = [this](const char* name, ImageIndex image, const QKeySequence& key) {
        auto* action = new QAction(ImageList1[image], QString(), ActionList1);
        action->setObjectName(Text(name));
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
    const auto updatePaste = [this] { EditPaste1->setEnabled(Memo1->canPaste()); };
    updatePaste();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, updatePaste);
}

void TMainForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    const auto item = [this](QMenu* menu, const char* name, const char* caption,
                             const QKeySequence& shortcut, const char* hint, Handler handler) {
        QAction* action = menu->addAction(Text(caption));
        action->setObjectName(Text(name));
        action->setShortcut(shortcut);
        action->setStatusTip(Text(hint));
        if (handler) {
            connect(action, &QAction::triggered, this, handler);
        }
        return action;
    };
    const auto actionItem = [&](QMenu* menu, const char* name, const char* caption,
                                const char* hint, QAction* action) {
        QAction* client = item(menu, name, caption, action->shortcut(), hint, nullptr);
        Follow(client, action);
        return client;
    };
    const QKeySequence none;

    File1 = AddMenu(this, bar, "File1", "ファイル(&F)", "ファイル");
    N3 = item(File1, "N3", "新規(&N)", QKeySequence(Qt::CTRL | Qt::Key_N), "新規",
              &TMainForm1::N3Click);
    Open1 = item(File1, "Open1", "開く(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O), "開く",
                 &TMainForm1::Open1Click);
    N4 = AddSeparator(File1, "N4");
    Save1 = item(File1, "Save1", "保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S), "保存",
                 &TMainForm1::Save1Click);
    A1 = item(File1, "A1", "別名で保存(&A)...", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
              "別名で保存", &TMainForm1::A1Click);
    N5 = AddSeparator(File1, "N5");
    Exit1 = item(File1, "Exit1", "終了(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q), "終了",
                 &TMainForm1::Exit1Click);

    Edit2 = AddMenu(this, bar, "Edit2", "編集(&E)", "編集");
    Undo1 = item(Edit2, "Undo1", "元に戻す(&U)", QKeySequence(Qt::CTRL | Qt::Key_Z), "元に戻す",
                 &TMainForm1::Undo1Click);
    N1 = AddSeparator(Edit2, "N1");
    Cut1 = actionItem(Edit2, "Cut1", "切り取り(&T)", "切り取り", EditCut1);
    Copy1 = actionItem(Edit2, "Copy1", "コピー(&C)", "コピー", EditCopy1);
    Paste1 = actionItem(Edit2, "Paste1", "貼り付け(&P)", "貼り付け", EditPaste1);
    L1 = item(Edit2, "L1", "削除(&L)", QKeySequence(Qt::Key_Delete), "削除", &TMainForm1::L1Click);
    N2 = AddSeparator(Edit2, "N2");
    Find1 = item(Edit2, "Find1", "検索(&F)...", QKeySequence(Qt::CTRL | Qt::Key_F), "検索",
                 &TMainForm1::Find1Click);
    FindNext1 = item(Edit2, "FindNext1", "次を検索(&N)", QKeySequence(Qt::Key_F3), "次を検索",
                     &TMainForm1::FindDialog1Find);
    Replace1 = item(Edit2, "Replace1", "置換(&R)...", QKeySequence(Qt::CTRL | Qt::Key_H), "置換",
                    &TMainForm1::Replace1Click);
    N10 = AddSeparator(Edit2, "N10");
    SelectAll1 = item(Edit2, "SelectAll1", "すべて選択(&A)", QKeySequence(Qt::CTRL | Qt::Key_A),
                      "すべて選択", &TMainForm1::SelectAll1Click);

    // The editor's context menu holds the Edit menu's own editing items, enabled as they are.
    auto* editorMenu = new QMenu(this);
    editorMenu->addAction(Undo1);
    editorMenu->addSeparator();
    editorMenu->addActions({Cut1, Copy1, Paste1, L1});
    editorMenu->addSeparator();
    editorMenu->addAction(SelectAll1);
    Memo1->SetContextMenu(editorMenu);

    O1 = AddMenu(this, bar, "O1", "補助(&O)", "補助");
    G1 = item(O1, "G1", "フォルダ名の取得(&G)...", none, "フォルダ名の取得", &TMainForm1::G1Click);
    CollectOptions1 =
        item(O1, "CollectOptions1", "フォルダ名の取得(条件付き)(&K)...", none,
             "深さや除外する名前を指定してフォルダ名を取得", &TMainForm1::CollectOptions1Click);
    N7 = AddSeparator(O1, "N7");
    S2 = item(O1, "S2", "昇順に並べ替え(&S)", none, "昇順に並べ替え", &TMainForm1::S2Click);
    NaturalSort1 = item(O1, "NaturalSort1", "自然順で並べ替え(&M)", none,
                        "番号を数の大きさで比べて並べ替え", &TMainForm1::NaturalSort1Click);
    N9 = AddSeparator(O1, "N9");
    N8 = AddSubmenu(O1, "N8", "連番数字<4桁>の結合(&N)", "連番数字<4桁>の結合");
    F2 = item(N8, "F2", "前に(&F)", none, "前に", &TMainForm1::F2Click);
    B2 = item(N8, "B2", "後に(&B)", none, "後に", &TMainForm1::B2Click);
    N6 = AddSubmenu(O1, "N6", "任意文字列の結合(&W)", "任意文字列の結合");
    F1 = item(N6, "F1", "前に(&F)...", none, "前に", &TMainForm1::F1Click);
    B1 = item(N6, "B1", "後に(&B)...", none, "後に", &TMainForm1::B1Click);
    N12 = AddSeparator(O1, "N12");
    Expand1 = item(O1, "Expand1", "範囲・選択肢の展開(&E)", none,
                   "{1-12} や {企画;開発} を行に展開", &TMainForm1::Expand1Click);
    Outline1 = item(O1, "Outline1", "アウトラインをパスに変換(&T)", none,
                    "字下げした一覧をフォルダのパスに変換", &TMainForm1::Outline1Click);

    Help1 = AddMenu(this, bar, "Help1", "ヘルプ(&H)", "ヘルプ");
    G2 = item(Help1, "G2", "ユーザーズガイド(&G)", QKeySequence(Qt::Key_F1), "ユーザーズガイド",
              &TMainForm1::G2Click);
    N11 = AddSeparator(Help1, "N11");
    A2 = item(Help1, "A2", "インフォメーション(&I)...", none, "インフォメーション",
              &TMainForm1::A2Click);
}

void TMainForm1::BuildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(28);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->layout()->setSpacing(0);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    const auto button = [this](const char* name, const char* hint) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(Text(name));
        b->setAutoRaise(true);
        b->setFixedSize(23, 22);
        b->setToolTip(Text(hint));
        b->setStatusTip(Text(hint));
        b->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(b);
        return b;
    };
    const auto imageButton = [&](const char* name, const char* hint, ImageIndex image,
                                 Handler handler) {
        QToolButton* b = button(name, hint);
        b->setIcon(ImageList1[image]);
        if (handler) {
            connect(b, &QToolButton::clicked, this, handler);
        }
        return b;
    };
    const auto actionButton = [&](const char* name, const char* hint, QAction* action) {
        QToolButton* b = button(name, hint);
        Follow(b, action);
        return b;
    };
    const auto separator = [this](const char* name) {
        auto* line = new QFrame(ToolBar1);
        line->setObjectName(Text(name));
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setFixedSize(8, 22);
        ToolBar1->addWidget(line);
        return line;
    };

    ToolButton2 = imageButton("ToolButton2", "新規", kImageNew, &TMainForm1::N3Click);
    ToolButton12 = imageButton("ToolButton12", "開く", kImageOpen, &TMainForm1::Open1Click);
    ToolButton13 = imageButton("ToolButton13", "保存", kImageSave, &TMainForm1::Save1Click);
    ToolButton9 = separator("ToolButton9");
    ToolButton3 = actionButton("ToolButton3", "切り取り", EditCut1);
    ToolButton4 = actionButton("ToolButton4", "コピー", EditCopy1);
    ToolButton5 = actionButton("ToolButton5", "貼り付け", EditPaste1);
    ToolButton7 = imageButton("ToolButton7", "元に戻す", kImageUndo, &TMainForm1::Undo1Click);
    ToolButton6 = separator("ToolButton6");
    ToolButton1 = imageButton("ToolButton1", "フォルダ名の取得(サブフォルダ含む)",
                              kImageFolderNames, &TMainForm1::G1Click);
    ToolButton10 = imageButton("ToolButton10", "昇順に並べ替え", kImageSort, &TMainForm1::S2Click);
}

}  // namespace verzano::ui
