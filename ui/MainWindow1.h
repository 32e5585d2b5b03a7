#pragma once

#include "components/SearchFile.h"
#include "engine/ListCodec.h"
#include "engine/ListTransforms.h"
#include "engine/SortedList.h"
#include "ui/Dialogs.h"
#include "ui/Images.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QFrame;
class QListView;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace verzano::ui {

class FileDialog;
class FindReplaceDialog;
class ListEditor;
class CreationRun;
class SortedListModel;
class StatusBar;
class WindowHost;

// What closing the window does with it, as FormClose decides.
enum class TCloseAction { caNone, caFree };

// The main window: the editor that holds the folder list, its menus and tool bar, the creation
// button with its progress bar, and the status bar. Every command is a handler of this class; the
// list commands hand the editor's lines to the engine and take the result back as one edit.
class TMainForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // The current file name of a document that has none.
    static constexpr const char* kUnnamedDocument = "新規テキスト文書.txt";
    // The caret line's panel is this wide, or wider when its text needs it.
    static constexpr int kCaretPanelWidth = 50;

    // The window's dialogs come from `dialogs`; `arguments` are the command-line arguments after
    // the program's name, loaded as FormCreate says.
    TMainForm1(Dialogs& dialogs, const QStringList& arguments, QWidget* parent = nullptr);
    ~TMainForm1() override;

    // The form's components keep the names the form gives them, short designer names included;
    // the comment says what an opaque one is. Names marked "ours" are additions of this program.
    // The captions, shortcuts and hints are in the tables of MainWindow1Menus.cpp.

    // Menu bar (MainMenu1).
    QMenu* File1;
    QAction* N3;  // 新規(&N)
    QAction* Open1;
    QAction* N4;  // separator
    QAction* Save1;
    QAction* A1;  // 別名で保存(&A)...
    QAction* N5;  // separator
    QAction* Exit1;
    QMenu* Edit2;
    QAction* Undo1;
    QAction* N1;  // separator
    QAction* Cut1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* L1;  // 削除(&L)
    QAction* N2;  // separator
    QAction* Find1;
    QAction* FindNext1;
    QAction* Replace1;
    QAction* N10;  // separator
    QAction* SelectAll1;
    QMenu* O1;    // 補助(&O)
    QAction* G1;  // フォルダ名の取得(&G)...
    QAction* N7;  // separator
    QAction* S2;  // 昇順に並べ替え(&S)
    QAction* N9;  // separator
    QMenu* N8;    // 連番数字<4桁>の結合(&N)
    QAction* F2;  // 連番: 前に(&F)
    QAction* B2;  // 連番: 後に(&B)
    QMenu* N6;    // 任意文字列の結合(&W)
    QAction* F1;  // 任意文字列: 前に(&F)...
    QAction* B1;  // 任意文字列: 後に(&B)...
    QMenu* Help1;
    QAction* G2;   // ユーザーズガイド(&G)
    QAction* N11;  // separator
    QAction* A2;   // インフォメーション(&I)...
    // Ours, in the 補助 menu.
    QAction* CollectOptions1;
    QAction* NaturalSort1;
    QAction* N12;  // separator
    QAction* Expand1;
    QAction* Outline1;
    QAction* N13;  // separator
    QAction* Check1;
    QAction* UndoRun1;

    // The edit actions that menu items and tool buttons share; their own shortcuts are shown by
    // the menu items.
    QObject* ActionList1;
    QAction* EditCut1;
    QAction* EditCopy1;
    QAction* EditPaste1;
    ImageList ImageList1;

    QToolBar* ToolBar1;
    QToolButton* ToolButton2;   // 新規
    QToolButton* ToolButton12;  // 開く
    QToolButton* ToolButton13;  // 保存
    QFrame* ToolButton9;        // separator
    QToolButton* ToolButton3;   // 切り取り
    QToolButton* ToolButton4;   // コピー
    QToolButton* ToolButton5;   // 貼り付け
    QToolButton* ToolButton7;   // 元に戻す
    QFrame* ToolButton6;        // separator
    QToolButton* ToolButton1;   // フォルダ名の取得
    QToolButton* ToolButton10;  // 昇順に並べ替え
    QToolButton* ToolButton14;  // ours: 作成先と照合

    ListEditor* Memo1;
    QFrame* Panel2;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn1;
    StatusBar* StatusBar1;
    QListView* ListBox1;
    std::unique_ptr<components::TSearchDir> SearchDir1;
    FileDialog* OpenDialog1;
    FileDialog* SaveDialog1;
    FindReplaceDialog* FindDialog1;
    FindReplaceDialog* ReplaceDialog1;

    // Handlers, named by the component and the event. BitBtn1 is 作成開始(&C).
    void SelectAll1Click();
    void Undo1Click();
    void N3Click();  // New
    void Open1Click();
    void Save1Click();
    void A1Click();  // Save As
    void FormClose(TCloseAction& Action);
    void FormCloseQuery(bool& CanClose);
    void BitBtn1Click();  // the creation run
    void Exit1Click();
    void Memo1SelectionChange();
    void G1Click();  // collect folder names
    void S2Click();  // sort
    void F1Click();  // join a typed text before
    void B1Click();  // join a typed text after
    void F2Click();  // join serial numbers before
    void B2Click();  // join serial numbers after
    void FormResize();
    void Memo1Change();
    void FormCreate(const QStringList& arguments);
    void L1Click();  // delete
    // Dropped files, in the order given.
    void WMDropFiles(const QStringList& files);
    void Find1Click();
    void FindDialog1Find();
    void Replace1Click();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace();
    void G2Click();  // the user guide
    void A2Click();  // the information page
    // Ours.
    void CollectOptions1Click();
    void NaturalSort1Click();
    void Expand1Click();
    void Outline1Click();
    void Check1Click();
    void UndoRun1Click();

    // The encoding and line breaks the document is saved with.
    const ListFormat& DocumentFormat() const { return documentFormat_; }
    // How wide the window's runs over many folders go (create, check, undo, collect), set once
    // by the program from its settings.
    void SetWork(os::WorkOptions work);

  signals:
    // Ours: a creation run has ended, everything it asked has been answered and the window takes
    // input again.
    void RunEnded();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildMenus();
    void BuildEditActions();
    void BuildToolBar();
    void BuildClientArea();
    void BuildStatusBar();
    // The document commands' steps. Each Save returns whether the document was written.
    enum class SaveWith { Save, SaveAs };
    enum class Gate { Proceed, PassOver, Abandon };
    // The changes question before New, Open, a dropped file or a close, asked only while the text
    // is modified: Proceed after No, or after Yes and a save with `yesSaves` that wrote the
    // document; Abandon when that save did not happen; `onCancel` after Cancel.
    Gate MaybeSaveChanges(SaveWith yesSaves, Gate onCancel);
    bool SaveDocument();
    bool SaveDocumentAs();
    bool WriteDocument(const QString& fileName);
    void LoadDocument(const QString& fileName);
    void ShowFileError(const ListFileError& error);
    void JoinNumbers(JoinPosition position);
    void JoinTyped(JoinPosition position);
    void Collect(const CollectOptions& options);
    // Where the find and replace dialogs open: at the editor's top-right corner, taken in the
    // window's client area and used as a screen point.
    QPoint DialogPosition() const;
    void FindFromSelection(const QString& text);
    void ShowNotFound(const QString& text);
    // Starts the creation run with its journal on a thread of its own while the window is held,
    // into `destination` when one was chosen already (empty: the run asks for it).
    void RunCreation(const std::string& destination);
    // The run's end: what it threw is shown, and RunEnded tells it.
    void CreationRunEnded();
    void GoToLine(int lineNumber);

    int FCaretLine = 0;
    QString FProgramDir;
    QString FFileExt;

    Dialogs& dialogs_;
    std::unique_ptr<WindowHost> host_;
    CreationRun* run_ = nullptr;  // while a creation run goes; a child of the window
    SortedList listBoxItems_;
    SortedListModel* listBoxModel_;
    ListFormat documentFormat_;
    os::WorkOptions work_;
};

}  // namespace verzano::ui
