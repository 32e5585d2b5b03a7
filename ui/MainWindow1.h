#pragma once

#include "Dialogs.h"
#include "Images.h"
#include "ListTransforms.h"
#include "SearchFile.h"
#include "SortedList.h"
#include "rtl/TextFile.h"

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
class ListEditor;
class SortedListModel;
class StatusBar;
class WindowHost;

// The main window: the editor that holds the folder list, its menus and tool bar, the creation
// button with its progress bar, and the status bar. Every command is a handler of this class; the
// list commands hand the editor's lines to the engine and take the result back as one edit.
class TMainForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // The window's dialogs come from `dialogs`; `arguments` are the command-line arguments after
    // the program's name, loaded as FormCreate says.
    TMainForm1(Dialogs& dialogs, const QStringList& arguments, QWidget* parent = nullptr);
    ~TMainForm1() override;

    // Menu bar.
    QMenu* File1;
    QAction* N3;
    QAction* Open1;
    QAction* N4;
    QAction* Save1;
    QAction* A1;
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
    QAction* N9;
    QMenu* N8;
    QAction* F2;
    QAction* B2;
    QMenu* N6;
    QAction* F1;
    QAction* B1;
    QMenu* Help1;
    QAction* G2;
    QAction* N11;
    QAction* A2;
    QAction* K1;  // 作成先と照合(&K)...
    QAction* U1;  // 作成の取り消し(&U)...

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

    // Handlers.
    void SelectAll1Click();
    void Undo1Click();
    void SearchDir1Find(classes::TObject* Sender, const std::string& Name,
                        const components::TSearchFileData& Data, bool& IgnoreSubDir,
                        bool& Continue);
    void BitBtn1Click();
    void Memo1SelectionChange();
    void G1Click();
    void S2Click();
    void F1Click();
    void B1Click();
    void F2Click();
    void B2Click();
    void FormResize();
    void Memo1Change();
    void FormCreate(const QStringList& arguments);
    void L1Click();
    void K1Click();
    void U1Click();

    const rtl::TextFileFormat& DocumentFormat() const { return documentFormat_; }

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildMenus();
    void BuildEditActions();
    void BuildToolBar();
    void BuildClientArea();
    void BuildStatusBar();
    void LoadDocument(const QString& fileName);
    void JoinNumbers(JoinPosition position);
    void JoinTyped(JoinPosition position);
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
    rtl::TextFileFormat documentFormat_;
};

}  // namespace verzano::ui
