#pragma once

#include "engine/FolderList.h"
#include "ui/ListEditorCommands.h"
#include "ui/ListText.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QUndoStack>

#include <algorithm>
#include <memory>

class QMenu;
class QTextLayout;

namespace verzano::ui {

// The plain-text editor of the folder list. Its text is held as the folder list itself (UTF-8
// lines in one buffer), so a million-line list loads, and a list command's result goes in, without
// converting the text; only the visible rows are laid out and painted, and an edit converts only
// the rows it touches.
//
// Positions are (row, column) with the column in UTF-16 units of the row. Every edit is a step on
// the undo stack; the text counts as modified when the stack is away from its clean state.
class ListEditor : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit ListEditor(QWidget* parent = nullptr);
    ~ListEditor() override;

    // Loads a text: no undo step, and the text is not modified.
    void SetLines(FolderList lines, bool finalBreak);
    const FolderList& Lines() const { return text_.Lines(); }
    // Whether the text ends in a line break.
    bool FinalBreak() const { return text_.FinalBreak(); }
    // Puts in a whole new text as one undo step that marks the text as modified; the caret stays
    // where it was as far as the new text reaches. Returns false, and changes nothing, when the
    // lines are the ones already there.
    bool ReplaceLines(FolderList lines, bool finalBreak);

    // The lines by the line-count rule: "a\n" is one line, "a\n\n" two, "" none.
    int LineCount() const { return text_.Lines().Count(); }
    bool IsEmpty() const { return LineCount() == 0; }
    // The whole text with a line feed between lines (a conversion of all of it).
    QString toPlainText() const;

    TextPosition Caret() const { return caret_; }
    TextPosition Anchor() const { return anchor_; }
    TextPosition SelectionStart() const { return std::min(anchor_, caret_); }
    TextPosition SelectionEnd() const { return std::max(anchor_, caret_); }
    bool HasSelection() const { return anchor_ != caret_; }
    QString SelectedText() const;
    TextPosition End() const { return text_.End(); }
    // The text between two positions (from <= to), a line feed between lines.
    QString TextBetween(TextPosition from, TextPosition to) const { return text_.Text(from, to); }
    // Character offsets into the whole text, a line feed counting one, and back.
    int Offset(TextPosition position) const { return text_.Offset(position); }
    TextPosition PositionOf(int offset) const { return text_.PositionOf(offset); }
    // The position nearest to a point of the viewport, and where a character is drawn there.
    TextPosition PositionAt(QPoint point) const;
    QRect CharacterRect(TextPosition position) const;
    // Scrolls the view to show `position`; the caret stays.
    void ScrollTo(TextPosition position);
    // Selects from `anchor` to `caret` (the same place for none), each moved inside the text.
    void SetSelection(TextPosition anchor, TextPosition caret);

    // Inserts `text` (line feeds split rows) in place of the selection.
    void Insert(const QString& text);
    // Deletes the selection, or with none the character after the caret (joining the next line at
    // the end of a line).
    void DeleteForward();
    void DeleteBackward();
    // Delete the selection, or with none the rest of the word after the caret (or the part
    // before it), or the line break at the end (or start) of the line.
    void DeleteWordForward();
    void DeleteWordBackward();

    bool isModified() const { return !undoStack_.isClean(); }
    void setModified(bool modified);
    bool isUndoAvailable() const { return undoStack_.canUndo(); }
    bool canPaste() const;

    // The menu that the right button or the menu key opens over the text; none by default.
    void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }
    QMenu* ContextMenu() const { return contextMenu_; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  public slots:
    void cut();
    void copy();
    void paste();
    void undo() { undoStack_.undo(); }
    void redo() { undoStack_.redo(); }
    void selectAll();

  signals:
    void textChanged();
    // The caret moved; and the other end of a selection moved (or a selection came or went).
    // Together they are every change of the selection; an edit that leaves both ends where they
    // are tells neither.
    void cursorPositionChanged();
    void selectionChanged();
    void copyAvailable(bool available);
    void undoAvailable(bool available);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    friend class RowsCommand;
    friend class ReplaceLinesCommand;

    // Called by the undo commands.
    void ApplyRows(int first, int count, const QStringList& rows, Selection selection);
    void SwapLines(FolderList& lines, bool& finalBreak);

    void Edit(TextPosition from, TextPosition to, const QString& text, bool typing);
    // Moves the selection and tells about it; `edited` when the text changed as well.
    void MoveSelection(TextPosition anchor, TextPosition caret, bool edited);
    void MoveCaret(TextPosition caret, bool select);
    bool MoveByKey(QKeyEvent* event);

    std::unique_ptr<QTextLayout> Layout(int row) const;
    int CaretX() const;
    // The top of the caret in the viewport.
    QPoint CaretPoint() const;
    int LineHeight() const;
    int VisibleRows() const;
    // Widens the horizontal range to take in `pixels`.
    void SeeWidth(int pixels);
    void EstimateWidth();
    void UpdateScrollBars();
    void EnsureCaretVisible();
    void RestartBlink();
    // Tells assistive technology, when some is listening, that rows [first, first + count)
    // holding `before` now hold `after`.
    void TellTextChange(int first, const QString& before, const QString& after);

    ListText text_;
    QUndoStack undoStack_;
    TextPosition anchor_;
    TextPosition caret_;
    int goalX_ = -1;  // the x that vertical moves keep to, -1 when not moving vertically
    int widest_ = 0;  // the widest row seen, in pixels
    QString preedit_;
    int preeditCursor_ = 0;
    QBasicTimer blink_;
    bool caretShown_ = true;
    bool undoAvailable_ = false;  // as last told by undoAvailable()
    QMenu* contextMenu_ = nullptr;
};

}  // namespace verzano::ui
