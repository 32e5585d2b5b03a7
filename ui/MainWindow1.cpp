#include "ui/MainWindow1.h"

#include "engine/CollectFolderNames.h"
#include "engine/CreateFolders.h"
#include "platform/rtl/AnsiCompare.h"
#include "platform/rtl/Find.h"
#include "platform/rtl/Paths.h"
#include "ui/Application.h"
#include "ui/CreationRun.h"
#include "ui/FileDialog.h"
#include "ui/FindReplaceDialog.h"
#include "ui/ListEdit.h"
#include "ui/ListEditor.h"
#include "ui/MessagesAfterwards.h"
#include "ui/SortedListModel.h"
#include "ui/StatusBar.h"
#include "ui/WindowHost.h"

#include <QCoreApplication>
#include <QFrame>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace verzano::ui {

namespace {

// The panel along the bottom lays out its two children by anchors. They were placed for a panel
// 392 pixels wide: the progress bar keeps its distances to both sides and so stretches, the button
// keeps its distance of 4 pixels to the right side, and both stay whole at every width.
class AnchoredPanel : public QFrame {
  public:
    static constexpr int kDesignWidth = 392;

    AnchoredPanel(QWidget* stretched, QWidget* rightAnchored, QWidget* parent)
        : QFrame(parent), stretched_(stretched), rightAnchored_(rightAnchored) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        const int grown = width() - kDesignWidth;
        stretched_->setGeometry(8, 8, std::max(0, 235 + grown), 14);
        rightAnchored_->setGeometry(250 + grown, 4, 138, 22);
    }

  private:
    QWidget* stretched_;
    QWidget* rightAnchored_;
};

// Whether `pattern` (a path whose last level may hold wildcards) names at least one entry.
bool Found(const std::string& pattern) {
    rtl::TFindData data;
    const rtl::THandle search = rtl::FindFirstFile(pattern, data);
    if (search == rtl::INVALID_HANDLE_VALUE) {
        return false;
    }
    rtl::FindClose(search);
    return true;
}

}  // namespace

TMainForm1::TMainForm1(Dialogs& dialogs, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("Verzano"));
    setWindowIcon(ApplicationIcon());

    ImageList1 = LoadImageList();
    BuildClientArea();
    BuildEditActions();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    host_ = std::make_unique<WindowHost>(dialogs_, *ProgressBar1);

    // Every collection sets the walker's base and binds its own handler while it walks; the
    // root is a placeholder.
    SearchDir1 = std::make_unique<components::TSearchDir>(nullptr);
    SearchDir1->SetBaseDir("/");

    OpenDialog1 = new FileDialog(FileDialog::Kind::Open, dialogs_, this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("開く");
    OpenDialog1->Filter =
        QStringLiteral("テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*");
    OpenDialog1->DefaultExt = QStringLiteral("txt");
    OpenDialog1->FileName = QString::fromUtf8(kUnnamedDocument);
    SaveDialog1 = new FileDialog(FileDialog::Kind::Save, dialogs_, this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("保存");
    SaveDialog1->Filter = QStringLiteral("テキストファイル (*.txt)|*.txt");
    SaveDialog1->DefaultExt = QStringLiteral("txt");

    FindDialog1 = new FindReplaceDialog(FindReplaceDialog::Kind::Find, this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
    connect(FindDialog1, &FindReplaceDialog::Find, this, &TMainForm1::FindDialog1Find);
    ReplaceDialog1 = new FindReplaceDialog(FindReplaceDialog::Kind::Replace, this);
    ReplaceDialog1->setObjectName(QStringLiteral("ReplaceDialog1"));
    connect(ReplaceDialog1, &FindReplaceDialog::Find, this, &TMainForm1::ReplaceDialog1Find);
    connect(ReplaceDialog1, &FindReplaceDialog::Replace, this, &TMainForm1::ReplaceDialog1Replace);

    // The client area is 384 pixels wide; with a frame that makes the window 400 x 480.
    resize(384, 446);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->virtualGeometry().center() - rect().center());
    }
    Memo1->setFocus();

    FProgramDir = QCoreApplication::applicationDirPath();
    setAcceptDrops(true);
    FormCreate(arguments);
}

TMainForm1::~TMainForm1() {
    // A run still going is stopped before the widgets and the host it reaches go.
    delete run_;
}

void TMainForm1::SetWork(os::WorkOptions work) {
    work_ = work;
    SearchDir1->SetWork(work);
}

void TMainForm1::BuildClientArea() {
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Memo1 = new ListEditor(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    connect(Memo1, &ListEditor::textChanged, this, &TMainForm1::Memo1Change);
    connect(Memo1, &ListEditor::cursorPositionChanged, this, &TMainForm1::Memo1SelectionChange);
    connect(Memo1, &ListEditor::selectionChanged, this, &TMainForm1::Memo1SelectionChange);
    layout->addWidget(Memo1, 1);

    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    BitBtn1 = new QPushButton(QIcon(), QStringLiteral("作成開始(&C)"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(CreateButtonGlyph());
    BitBtn1->setIconSize(QSize(16, 16));
    BitBtn1->setToolTip(QStringLiteral("フォルダ作成を開始"));
    BitBtn1->setStatusTip(QStringLiteral("フォルダ作成を開始"));
    BitBtn1->setEnabled(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TMainForm1::BitBtn1Click);

    Panel2 = new AnchoredPanel(ProgressBar1, BitBtn1, client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setFixedHeight(30);
    ProgressBar1->setParent(Panel2);
    BitBtn1->setParent(Panel2);
    layout->addWidget(Panel2);

    // The sorted scratch list of the sort and the collection is never shown.
    ListBox1 = new QListView(client);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setUniformItemSizes(true);
    listBoxModel_ = new SortedListModel(listBoxItems_, ListBox1);
    ListBox1->setModel(listBoxModel_);
    ListBox1->setGeometry(252, 36, 133, 109);
    ListBox1->hide();

    setCentralWidget(client);
    setTabOrder(Memo1, BitBtn1);
}

void TMainForm1::BuildStatusBar() {
    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->SetPanelWidth(0, 250);
    StatusBar1->SetPanelWidth(1, kCaretPanelWidth);
    StatusBar1->SetPanelText(1, QStringLiteral("0 / 0"));
    setStatusBar(StatusBar1);
}

bool TMainForm1::event(QEvent* event) {
    // Hints of menu items, tool buttons and the creation button go to the first panel.
    if (event->type() == QEvent::StatusTip) {
        StatusBar1->SetPanelText(0, static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm1::FormResize() {
    // The first panel gives up what the second needs beyond its usual width.
    StatusBar1->SetPanelWidth(
        0, StatusBar1->width() - 142 - (StatusBar1->PanelWidth(1) - kCaretPanelWidth));
}

void TMainForm1::FormCreate(const QStringList& arguments) {
    try {
        for (const QString& argument : arguments) {
            if (!Found(argument.toStdString())) {
                continue;
            }
            FFileExt = QString::fromStdString(rtl::ExtractFileExt(argument.toStdString()));
            if (rtl::AnsiCompareText(FFileExt.toStdString(), ".TXT") == 0) {
                LoadDocument(argument);
            }
        }
    } catch (const ListFileError& error) {
        // The window still opens; the arguments after the one that failed are not taken.
        ShowFileError(error);
    } catch (...) {
        // The window still opens; the arguments after the one that failed are not taken.
        dialogs_.ShowException(CurrentExceptionMessage());
    }
}

void TMainForm1::Memo1Change() {
    BitBtn1->setEnabled(!Memo1->IsEmpty());
}

void TMainForm1::Memo1SelectionChange() {
    FCaretLine = Memo1->SelectionStart().line;
    StatusBar1->SetPanelText(1,
                             QStringLiteral("%1 / %2").arg(FCaretLine + 1).arg(Memo1->LineCount()));
    // A panel that cut off its own numbers would hide what it is there to tell.
    const int width = std::max(kCaretPanelWidth, StatusBar1->PanelTextWidth(1));
    if (width != StatusBar1->PanelWidth(1)) {
        StatusBar1->SetPanelWidth(1, width);
        FormResize();
    }
}

void TMainForm1::Undo1Click() {
    Memo1->undo();
}

void TMainForm1::SelectAll1Click() {
    Memo1->selectAll();
}

void TMainForm1::L1Click() {
    // The selection, or with none the character after the caret; the clipboard is left alone.
    Memo1->DeleteForward();
}

void TMainForm1::BitBtn1Click() {
    RunCreation({});
}

void TMainForm1::G1Click() {
    Collect({});
}

void TMainForm1::CollectOptions1Click() {
    if (const std::optional<CollectOptions> options = dialogs_.AskCollectOptions()) {
        Collect(*options);
    }
}

void TMainForm1::Collect(const CollectOptions& options) {
    ListEdit edit(*Memo1);
    // A collection that could not list some folders says so once its names are in the editor.
    MessagesAfterwards host(*host_);
    listBoxModel_->Modify([&](SortedList& items) {
        CollectFolderNames(edit.Lines(), items, *SearchDir1, host, options);
    });
    edit.Commit();
    host.ShowMessages();
}

void TMainForm1::S2Click() {
    ListEdit edit(*Memo1);
    listBoxModel_->Modify([&edit](SortedList& items) { SortLines(edit.Lines(), items); });
    edit.Commit();
}

void TMainForm1::NaturalSort1Click() {
    ListEdit edit(*Memo1);
    listBoxModel_->Modify([&edit](SortedList& items) { SortLines(edit.Lines(), items, true); });
    edit.Commit();
}

void TMainForm1::JoinNumbers(JoinPosition position) {
    Memo1->ReplaceLines(JoinSerialNumbers(Memo1->Lines(), position), Memo1->FinalBreak());
}

void TMainForm1::JoinTyped(JoinPosition position) {
    if (std::optional<FolderList> joined = JoinText(Memo1->Lines(), position, *host_)) {
        Memo1->ReplaceLines(std::move(*joined), Memo1->FinalBreak());
    }
}

void TMainForm1::F2Click() {
    JoinNumbers(JoinPosition::Before);
}

void TMainForm1::B2Click() {
    JoinNumbers(JoinPosition::After);
}

void TMainForm1::F1Click() {
    JoinTyped(JoinPosition::Before);
}

void TMainForm1::B1Click() {
    JoinTyped(JoinPosition::After);
}

}  // namespace verzano::ui
