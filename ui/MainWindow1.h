#pragma once

#include "Dialogs.h"
#include "Images.h"
#include "ListCodec.h"
#include "ListTransforms.h"
#include "SearchFile.h"
#include "SortedList.h"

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

    // Menu bar.
    QMenu* File1;
    QAction* N3;  // 新規(&N)
    QAction* Open1;
    QAction* N4;
    QAction* Save1;
    QAction* A1;  // 別名で保存(&A)...
    QAction* N5;
    QAction* Exit1;
    QMenu* Edit2;
    QAction* Undo1;
    QAction* N1;
    QAction* Cut1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* L1;
    QAction* N2;
    QAction* Find1;
    QAction* FindNext1;
    QAction* Replace1;
    QAction* N10;
    QAction* SelectAll1;
    QMenu* O1;
    QAction* G1;
    QAction* N7;
    QAction* S2;
    QAction* NaturalSort1;
    QAction* N9;
    QMenu* N8;
    QAction* F2;
    QAction* B2;
    QMenu* N6;
    QAction* F1;
    QAction* B1;
    QAction* CollectOptions1;
    QAction* N12;
    QAction* Expand1;
    QAction* Outline1;
    QAction* N13;
    QAction* Check1;    // 作成先と照合(&C)...
    QAction* UndoRun1;  // 作成の取り消し(&U)...
    QMenu* Help1;
    QAction* G2;
    QAction* N11;
    QAction* A2;

    // The edit actions that menu items and tool buttons share; their own shortcuts are shown by
    // the menu items.
    QObject* ActionList1;
    QAction* EditCut1;
    QAction* EditCopy1;
    QAction* EditPaste1;
    ImageList ImageList1;

    QToolBar* ToolBar1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton12;
    QToolButton* ToolButton13;
    QFrame* ToolButton9;
    QToolButton* ToolButton3;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton7;
    QFrame* ToolButton6;
    QToolButton* ToolButton1;
    QToolButton* ToolButton10;
    QToolButton* ToolButton14;  // 作成先と照合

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

    // Handlers.
    void SelectAll1Click();
    void Undo1Click();
    void N3Click();
    void Open1Click();
    void Save1Click();
    void A1Click();
    void FormClose(TCloseAction& Action);
    void FormCloseQuery(bool& CanClose);
    void BitBtn1Click();
    void Exit1Click();
    void Memo1SelectionChange();
    void G1Click();
    void CollectOptions1Click();
    void S2Click();
    void NaturalSort1Click();
    void F1Click();
    void B1Click();
    void F2Click();
    void B2Click();
    void FormResize();
    void Memo1Change();
    void FormCreate(const QStringList& arguments);
    void L1Click();
    void Expand1Click();
    void Outline1Click();
    // Dropped files, in the order given.
    void WMDropFiles(const QStringList& files);
    void Find1Click();
    void FindDialog1Find();
    void Replace1Click();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace();
    void G2Click();
    void A2Click();
    void Check1Click();
    void UndoRun1Click();

    // The encoding and line breaks the document is saved with.
    const ListFormat& DocumentFormat() const { return documentFormat_; }

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildMenus();
    void BuildEditActions();
    void BuildToolBar();
    void BuildClientArea();
    void BuildStatusBar();
    // The document commands' steps. Each Save returns whether the document was written.
    Answer AskToSaveChanges();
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
    void BuildRunCommands();
    // The creation run through `host`, with its journal, while the window is held.
    void RunCreation(Host& host);
    void GoToLine(int lineNumber);

    int FCaretLine = 0;
    QString FProgramDir;
    QString FFileExt;

    Dialogs& dialogs_;
    std::unique_ptr<WindowHost> host_;
    SortedList listBoxItems_;
    SortedListModel* listBoxModel_;
    ListFormat documentFormat_;
};

}  // namespace verzano::ui
