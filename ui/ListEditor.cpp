/*
 * Lets the user edit the lines held in text_ and paints each visible row through a fresh one-line
 * QTextLayout. Keys, mouse and input method events take one of two paths: caret moves go to
 * MoveSelection, and changes of text go through Edit, which pushes a command on undoStack_.
 * ApplyRows and SwapLines write rows into text_ and then call MoveSelection, which stores anchor
 * and caret, adjusts the scroll bars and emits the signals. SetLines loads a text outside the undo
 * history and clears that history.
 */
#include "ui/ListEditor.h"

#include "ui/ListEditorAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <climits>

#include <utility>

namespace verzano::ui {

namespace {

constexpr int kMargin = 4;  // between the frame and the text, on the left and above

// A new row's width is measured when an edit brings in at most this many rows; more (a paste of a
// long list) are taken in by painting as they come into view.
constexpr int kMeasuredRows = 256;

// Line feeds only: the clipboard may bring CR LF or lone CR.
QString WithLineFeeds(QString text) {
    // CR LF has to go first: with lone CRs replaced first, "a\r\nb" would become "a\n\nb" and gain
    // an empty row.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

ListEditor::ListEditor(QWidget* parent) : QAbstractScrollArea(parent) {
    // Screen readers read the text through the editor's own accessible interface; the events
    // below that tell them of changes cost nothing while none listens.
    static const bool accessible = [] {
        // The static initializer runs once per process, so further editors do not install the
        // factory again.
        QAccessible::installFactory(&ListEditorAccessible::Factory);
        return true;
    }();
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // As a rich edit control does by default, a scroll bar shows only while the text overflows.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical bar counts rows and the horizontal one pixels: a step is one row or 20 pixels.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);

    // The stack tells after every step; the editor tells only a change.
    connect(&undoStack_, &QUndoStack::canUndoChanged, this, [this](bool available) {
        if (available != undoAvailable_) {
            undoAvailable_ = available;
            emit undoAvailable(available);
        }
    });
    UpdateScrollBars();
}

ListEditor::~ListEditor() {
    // Emptied while the editor is whole: the stack tells this editor's signals as it empties.
    undoStack_.clear();
}

// Loads a text that undo cannot take back. An empty list gets no final break, whatever the caller
// passes.
void ListEditor::SetLines(FolderList lines, bool finalBreak) {
    finalBreak = finalBreak && lines.Count() > 0;
    // Building the whole text is costly for a long list, so it is done only while a screen reader
    // is active, and before the swap, while the old text is still there.
    const QString before = QAccessible::isActive() ? toPlainText() : QString();
    text_.Swap(lines, finalBreak);
    TellTextChange(0, before, QAccessible::isActive() ? toPlainText() : QString());
    undoStack_.clear();
    preedit_.clear();
    // SeeWidth only lets widest_ grow, so without this reset a short text would keep the scroll
    // range of the long one before it.
    widest_ = 0;
    EstimateWidth();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // Passing true emits textChanged even when the caret was at the start already.
    MoveSelection({}, {}, true);
}

// Returns false, and adds no undo step, when both the lines and the final break are the same as
// now.
bool ListEditor::ReplaceLines(FolderList lines, bool finalBreak) {
    finalBreak = finalBreak && lines.Count() > 0;
    if (finalBreak == text_.FinalBreak() && lines.SameLines(text_.Lines())) {
        return false;
    }
    // QUndoStack::push runs the command's redo at once, so there is no separate call here to apply
    // the lines.
    undoStack_.push(new ReplaceLinesCommand(*this, std::move(lines), finalBreak));
    return true;
}

void ListEditor::SwapLines(FolderList& lines, bool& finalBreak) {
    const QString before = QAccessible::isActive() ? toPlainText() : QString();
    text_.Swap(lines, finalBreak);
    TellTextChange(0, before, QAccessible::isActive() ? toPlainText() : QString());
    EstimateWidth();
    // Anchor and caret still refer to the old text. If the caret was on row 9 and the new text has
    // 4 rows, it must be clamped before Layout asks for its row.
    MoveSelection(text_.Clamp(anchor_), text_.Clamp(caret_), true);
}

QString ListEditor::toPlainText() const {
    return QString::fromStdString(text_.Lines().Text("\n", text_.FinalBreak()));
}

QString ListEditor::SelectedText() const {
    return text_.Text(SelectionStart(), SelectionEnd());
}

void ListEditor::SetSelection(TextPosition anchor, TextPosition caret) {
    // -1 means that no horizontal goal is remembered, so the next vertical move takes the caret's
    // own x.
    goalX_ = -1;
    MoveSelection(text_.Clamp(anchor), text_.Clamp(caret), false);
}

void ListEditor::Insert(const QString& text) {
    Edit(SelectionStart(), SelectionEnd(), text, false);
}

void ListEditor::DeleteForward() {
    if (HasSelection()) {
        Edit(SelectionStart(), SelectionEnd(), QString(), false);
        return;
    }
    const QString row = text_.Row(caret_.line);
    if (caret_.column < row.size()) {
        // This steps over a whole grapheme: a letter goes together with its combining accent,
        // whereas DeleteBackward takes the accent alone.
        const int next = Layout(caret_.line)->nextCursorPosition(caret_.column);
        Edit(caret_, {caret_.line, next}, QString(), false);
    } else if (caret_.line + 1 < text_.RowCount()) {
        // The range from the row's end to column 0 of the next row holds just the line break, so
        // the two rows are joined. At the end of the last row nothing is deleted.
        Edit(caret_, {caret_.line + 1, 0}, QString(), false);
    }
}

void ListEditor::DeleteBackward() {
    if (HasSelection()) {
        Edit(SelectionStart(), SelectionEnd(), QString(), false);
    } else if (caret_.column > 0) {
        // One UTF-16 unit, or a surrogate pair: the part of a character typed last.
        const QString row = text_.Row(caret_.line);
        // Testing column > 1 first keeps at(column - 2) inside the row. After a surrogate pair at
        // the row's start, column 2 gives two units; after "e" and a combining accent, column 2
        // gives one.
        const int units = caret_.column > 1 && row.at(caret_.column - 1).isLowSurrogate() &&
                                  row.at(caret_.column - 2).isHighSurrogate()
                              ? 2
                              : 1;
        Edit({caret_.line, caret_.column - units}, caret_, QString(), false);
    } else if (caret_.line > 0) {
        const int previous = static_cast<int>(text_.Row(caret_.line - 1).size());
        Edit({caret_.line - 1, previous}, caret_, QString(), false);
    }
}

void ListEditor::DeleteWordForward() {
    if (HasSelection() || caret_.column == text_.Row(caret_.line).size()) {
        DeleteForward();  // the selection, or the line break at the end of the line
        return;
    }
    // SkipWords also passes the blanks behind the word: in "foo bar" with the caret at 0 it stops
    // at 4, so "foo " is deleted.
    const int next = Layout(caret_.line)->nextCursorPosition(caret_.column, QTextLayout::SkipWords);
    Edit(caret_, {caret_.line, next}, QString(), false);
}

void ListEditor::DeleteWordBackward() {
    if (HasSelection() || caret_.column == 0) {
        DeleteBackward();  // the selection, or the line break before the line
        return;
    }
    const int previous =
        Layout(caret_.line)->previousCursorPosition(caret_.column, QTextLayout::SkipWords);
    Edit({caret_.line, previous}, caret_, QString(), false);
}

// Replaces the text from `from` to `to`, which must not come after `to`, as one undo step of whole
// rows. With rows "abc" and "def", from {0,1}, to {1,2} and text "X\nY", the suffix is "f" and the
// new rows are "aX" and "Yf". `typing` is true for printable keys and input method commits, false
// for the other edits, and is handed to the command.
void ListEditor::Edit(TextPosition from, TextPosition to, const QString& text, bool typing) {
    if (from == to && text.isEmpty()) {
        // Without this, deleting nothing would still leave an undo step and drop the steps waiting
        // for redo.
        return;
    }
    const QStringList before = text_.Rows(from.line, to.line - from.line + 1);
    const QString suffix = before.last().mid(to.column);
    QStringList after =
        (before.first().left(from.column) + WithLineFeeds(text) + suffix).split(u'\n');
    // The caret goes behind the inserted text, just before the suffix. In the example above that
    // is row 0 + 2 - 1 = 1, column 2 - 1 = 1.
    const TextPosition end{from.line + static_cast<int>(after.size()) - 1,
                           static_cast<int>(after.last().size() - suffix.size())};
    // The command gets the selection from before the edit and the one for after it, so that both
    // directions can place the caret.
    undoStack_.push(new RowsCommand(*this, from.line, before, std::move(after), {anchor_, caret_},
                                    {end, end}, typing));
}

// Puts `rows` in the place of `count` rows from `first`; the two counts may differ. The selection
// is stored without clamping, so it must fit the text as it is after the replacement.
void ListEditor::ApplyRows(int first, int count, const QStringList& rows, Selection selection) {
    const QString before =
        QAccessible::isActive() ? text_.Rows(first, count).join(u'\n') : QString();
    text_.ReplaceRows(first, count, rows);
    TellTextChange(first, before, QAccessible::isActive() ? rows.join(u'\n') : QString());
    for (int i = 0; i < std::min(static_cast<int>(rows.size()), kMeasuredRows); ++i) {
        SeeWidth(fontMetrics().horizontalAdvance(rows[i]));
    }
    MoveSelection(selection.anchor, selection.caret, true);
}

void ListEditor::TellTextChange(int first, const QString& before, const QString& after) {
    if (QAccessible::isActive()) {
        // Rows above `first` are the same before and after the change, so this offset holds for
        // the old text as well as the new one.
        QAccessibleTextUpdateEvent event(this, Offset({first, 0}), before, after);
        QAccessible::updateAccessibility(&event);
    }
}

void ListEditor::setModified(bool modified) {
    if (modified) {
        // resetClean forgets the clean step altogether: undoing everything afterwards does not
        // make the stack clean again until setClean marks a new step.
        undoStack_.resetClean();
    } else {
        undoStack_.setClean();
    }
}

bool ListEditor::canPaste() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void ListEditor::cut() {
    if (HasSelection()) {
        // Copying comes first, since the insertion of an empty string removes the selection it
        // reads.
        copy();
        Insert(QString());
    }
}

void ListEditor::copy() {
    // With nothing selected the clipboard keeps what it holds.
    if (HasSelection()) {
        QGuiApplication::clipboard()->setText(SelectedText());
    }
}

void ListEditor::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    // Inserting an empty string would delete the selection, as cut does, so a clipboard without
    // text changes nothing.
    if (!text.isEmpty()) {
        Insert(text);
    }
}

void ListEditor::selectAll() {
    // The caret ends up at the end of the text, so the view scrolls there.
    SetSelection({}, text_.End());
}

// Stores anchor and caret as given, so callers pass positions that lie in the text. A plain move
// emits cursorPositionChanged alone; extending from it with Shift emits selectionChanged and
// copyAvailable(true) too. `edited` adds textChanged, whether or not the caret moved.
void ListEditor::MoveSelection(TextPosition anchor, TextPosition caret, bool edited) {
    // These comparisons need the old anchor and caret, so they come before the assignments.
    const bool hadSelection = HasSelection();
    const bool moved = caret != caret_;
    const bool reselected = anchor != anchor_ || moved;
    anchor_ = anchor;
    caret_ = caret;
    // The ranges come before the scrolling: a scroll bar cuts a value to its range, so a row just
    // added at the bottom could not be reached otherwise. The signals follow last, so that slots
    // find the new state.
    UpdateScrollBars();
    EnsureCaretVisible();
    RestartBlink();
    viewport()->update();
    if (edited) {
        emit textChanged();
    }
    if (moved) {
        emit cursorPositionChanged();
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent event(this, Offset(caret_));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (reselected && HasSelection() && QAccessible::isActive()) {
        QAccessibleTextSelectionEvent event(this, Offset(SelectionStart()), Offset(SelectionEnd()));
        QAccessible::updateAccessibility(&event);
    }
    // A caret that moves with no selection before or after stays silent here.
    if (reselected && (hadSelection || HasSelection())) {
        emit selectionChanged();
    }
    if (hadSelection != HasSelection()) {
        emit copyAvailable(HasSelection());
    }
}

void ListEditor::MoveCaret(TextPosition caret, bool select) {
    // Clamping comes first because callers pass places outside the text, such as column INT_MAX
    // for the end of a row.
    caret = text_.Clamp(caret);
    // Without `select` the anchor joins the caret, which drops the selection.
    MoveSelection(select ? anchor_ : caret, caret, false);
}

// Looks the key up in a table of plain and selecting variants and moves the caret. It returns
// false when no entry matches, so that keyPressEvent goes on to the editing keys.
bool ListEditor::MoveByKey(QKeyEvent* event) {
    enum Move {
        Left,
        Right,
        WordLeft,
        WordRight,
        Up,
        Down,
        Home,
        End,
        PageUp,
        PageDown,
        Top,
        Bottom
    };
    static const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move to;
    } kMoves[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Left},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Right},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, WordLeft},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, WordRight},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Up},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Down},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Home},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, End},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, PageUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, PageDown},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Top},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Bottom},
    };
    for (const auto& m : kMoves) {
        const bool select = event->matches(m.select);
        if (!select && !event->matches(m.move)) {
            continue;
        }
        TextPosition to = caret_;
        const bool vertical = m.to == Up || m.to == Down || m.to == PageUp || m.to == PageDown;
        // The first vertical move remembers the caret's x and the following ones reuse it. Going
        // down from x 200 through a row 50 pixels wide thus returns to x 200 on the next long row.
        if (vertical && goalX_ < 0) {
            goalX_ = CaretX();
        }
        // A page leaves one row of the old view visible: 20 visible rows give 19. The lower bound
        // keeps the key working in a very low window.
        const int page = std::max(1, VisibleRows() - 1);
        switch (m.to) {
            case Left:
            case Right:
            case WordLeft:
            case WordRight: {
                // A plain Left or Right drops a selection and goes to its edge, without a further
                // step. Word moves start from the caret instead.
                if (!select && HasSelection() && (m.to == Left || m.to == Right)) {
                    to = m.to == Left ? SelectionStart() : SelectionEnd();
                    break;
                }
                const bool forward = m.to == Right || m.to == WordRight;
                const int length = static_cast<int>(text_.Row(to.line).size());
                if (forward && to.column == length) {
                    // On the last row this names a row that does not exist; MoveCaret clamps it.
                    to = {to.line + 1, 0};
                } else if (!forward && to.column == 0) {
                    to = to.line > 0 ? TextPosition{to.line - 1, INT_MAX} : to;
                } else {
                    const auto layout = Layout(to.line);
                    const auto unit = m.to == WordLeft || m.to == WordRight
                                          ? QTextLayout::SkipWords
                                          : QTextLayout::SkipCharacters;
                    to.column = forward ? layout->nextCursorPosition(to.column, unit)
                                        : layout->previousCursorPosition(to.column, unit);
                }
                break;
            }
            case Up:
            case Down:
            case PageUp:
            case PageDown: {
                const int rows = m.to == Up || m.to == Down ? 1 : page;
                to.line += m.to == Up || m.to == PageUp ? -rows : rows;
                to.line = std::clamp(to.line, 0, text_.RowCount() - 1);
                // The goal is in the row's own pixels, without margin and scrolling, which is what
                // xToCursor expects.
                to.column = Layout(to.line)->lineAt(0).xToCursor(goalX_);
                if (m.to == PageUp || m.to == PageDown) {
                    QScrollBar* bar = verticalScrollBar();
                    // The view scrolls by as many rows as the caret moves, so the caret keeps its
                    // height in the window except near the ends of the text.
                    bar->setValue(bar->value() + (m.to == PageUp ? -rows : rows));
                }
                break;
            }
            case Home:
                to.column = 0;
                break;
            case End:
                to.column = INT_MAX;
                break;
            case Top:
                to = {};
                break;
            case Bottom:
                to = text_.End();
                break;
        }
        const int goal = goalX_;
        MoveCaret(to, select);
        // A vertical move keeps the goal for the next one; a sideways move or a jump forgets it.
        goalX_ = vertical ? goal : -1;
        return true;
    }
    return false;
}

bool ListEditor::event(QEvent* event) {
    // The keys the editor takes for itself are not the shortcuts of the window's menus.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys with Ctrl or Alt do not count as typing, so that menu shortcuts and mnemonics still
        // work. keyPressEvent uses the same test.
        const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        for (const auto standard :
             {QKeySequence::Delete, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
              QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll,
              QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord}) {
            if (key->matches(standard)) {
                // Accepting a ShortcutOverride makes Qt deliver the key as a normal key press,
                // which keyPressEvent then handles.
                event->accept();
                return true;
            }
        }
        if (typing || key->key() == Qt::Key_Backspace) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ListEditor::keyPressEvent(QKeyEvent* event) {
    if (MoveByKey(event)) {
        return;
    }
    // Keys other than moves end a run of vertical moves, so the next Up or Down starts from the
    // caret's x.
    goalX_ = -1;
    const QString text = event->text();
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Delete)) {
        DeleteForward();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        DeleteWordBackward();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        DeleteWordForward();
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        DeleteBackward();
    } else if (event->matches(QKeySequence::InsertParagraphSeparator) ||
               event->matches(QKeySequence::InsertLineSeparator)) {
        // A line break is not passed as typing, unlike the printable characters below.
        Edit(SelectionStart(), SelectionEnd(), QStringLiteral("\n"), false);
    } else if (!text.isEmpty() && text.at(0).isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Edit(SelectionStart(), SelectionEnd(), text, true);
    } else {
        // An ignored key goes on to the parent widget, so dialogs and windows still get keys such
        // as Escape.
        event->ignore();
        return;
    }
    event->accept();
}

void ListEditor::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    goalX_ = -1;
    // With Shift the anchor stays and the selection reaches to the click.
    MoveCaret(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void ListEditor::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button, so the test is on the buttons held down. The anchor
    // stays where the press put it.
    if (event->buttons() & Qt::LeftButton) {
        MoveCaret(PositionAt(event->position().toPoint()), true);
    }
}

void ListEditor::mouseReleaseEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

// Selects the word under the pointer. In "foo bar" a click at column 5 gives 4 to 7, and so does
// one at the row's end, column 7, where the search goes back from the end. An empty row gives an
// empty selection.
void ListEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const TextPosition at = PositionAt(event->position().toPoint());
    const QString row = text_.Row(at.line);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, row);
    words.setPosition(at.column);
    int start =
        words.isAtBoundary() && at.column < row.size() ? at.column : words.toPreviousBoundary();
    // The search for the start has moved the finder, so it is set back before the end is sought.
    words.setPosition(at.column);
    int end = words.toNextBoundary();
    start = std::max(start, 0);
    // The finder returns -1 when no boundary is left, which here means the end of the row.
    end = end < 0 ? static_cast<int>(row.size()) : end;
    SetSelection({at.line, start}, {at.line, end});
}

void ListEditor::focusInEvent(QFocusEvent* event) {
    RestartBlink();
    QAbstractScrollArea::focusInEvent(event);
}

void ListEditor::focusOutEvent(QFocusEvent* event) {
    blink_.stop();
    caretShown_ = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void ListEditor::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    // Repaints a strip 5 pixels wide around the caret instead of the whole view at each blink.
    viewport()->update(QRect(CaretPoint() - QPoint(2, 0), QSize(5, LineHeight())));
}

// Shows the caret at once after each move, so that it stays visible while it travels. The flash
// time covers a full cycle: 1000 ms toggles it every 500 ms. A time of zero leaves it steady.
void ListEditor::RestartBlink() {
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0) {
        blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
}

// Takes over the committed text before the new preedit text, because the preedit is laid out at
// the caret, which the commit moves. The preedit stays outside text_ and the undo stack.
void ListEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        TextPosition from = SelectionStart();
        TextPosition to = SelectionEnd();
        if (!HasSelection() && event->replacementLength() > 0) {
            // The replacement start is relative to the caret: at column 5, start -2 and length 2
            // replace columns 3 to 5. With a selection the range is not used and the selection is
            // replaced.
            from = text_.Clamp({caret_.line, caret_.column + event->replacementStart()});
            to = text_.Clamp({caret_.line, from.column + event->replacementLength()});
        }
        Edit(from, to, event->commitString(), true);
    }
    preedit_ = event->preeditString();
    // The caret stands behind the preedit text unless the input method names another place.
    preeditCursor_ = static_cast<int>(preedit_.size());
    for (const QInputMethodEvent::Attribute& a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = a.start;
        }
    }
    EnsureCaretVisible();
    viewport()->update();
    event->accept();
}

void ListEditor::contextMenuEvent(QContextMenuEvent* event) {
    if (!contextMenu_) {
        event->ignore();
        return;
    }
    // From the keyboard the menu opens below the caret.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : viewport()->mapToGlobal(CaretPoint() + QPoint(0, LineHeight()));
    contextMenu_->popup(at);
    event->accept();
}

QVariant ListEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            // CaretPoint counts from the viewport, while the answer is expected in the editor's
            // own coordinates.
            return QRect(viewport()->pos() + CaretPoint(), QSize(1, LineHeight()));
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return caret_.column;
        case Qt::ImSurroundingText:
            return text_.Row(caret_.line);
        case Qt::ImCurrentSelection:
            return SelectedText();
        case Qt::ImAnchorPosition:
            // The surrounding text is the caret's row; an anchor elsewhere is at its start or end.
            if (anchor_.line == caret_.line) {
                return anchor_.column;
            }
            return anchor_ < caret_ ? 0 : static_cast<int>(text_.Row(caret_.line).size());
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// Lays the row out anew on each call and hands the layout to the caller. A QTextLine taken from it
// is valid only as long as the layout lives. Without wrapping a row is one line, even an empty
// one, so callers can use lineAt(0).
std::unique_ptr<QTextLayout> ListEditor::Layout(int row) const {
    auto layout = std::make_unique<QTextLayout>(text_.Row(row), font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    if (row == caret_.line && !preedit_.isEmpty()) {
        // The preedit is shown inside the caret's row without being part of its text, so columns
        // up to the caret keep their meaning.
        layout->setPreeditArea(caret_.column, preedit_);
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        layout->setFormats({{caret_.column, static_cast<int>(preedit_.size()), underlined}});
    }
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

TextPosition ListEditor::PositionAt(QPoint point) const {
    // With row 10 on top, a line height of 20 and y 50, this gives 10 + 46 / 20 = 12. A point far
    // enough above or below the view gives a row outside it, so dragging there scrolls.
    const int row = std::clamp(verticalScrollBar()->value() + (point.y() - kMargin) / LineHeight(),
                               0, text_.RowCount() - 1);
    const qreal x = point.x() + horizontalScrollBar()->value() - kMargin;
    return {row, Layout(row)->lineAt(0).xToCursor(x)};
}

QRect ListEditor::CharacterRect(TextPosition position) const {
    position = text_.Clamp(position);
    const auto layout = Layout(position.line);
    const QTextLine line = layout->lineAt(0);
    const qreal x = line.cursorToX(position.column);
    const qreal next = line.cursorToX(layout->nextCursorPosition(position.column));
    // In viewport coordinates, and outside the viewport when the position is scrolled away. At the
    // end of a row the next position is the same one, so the width would be 0 and becomes 1.
    return QRect(kMargin + qRound(x) - horizontalScrollBar()->value(),
                 kMargin + (position.line - verticalScrollBar()->value()) * LineHeight(),
                 std::max(1, qRound(next - x)), LineHeight());
}

void ListEditor::ScrollTo(TextPosition position) {
    const QRect rect = CharacterRect(position);
    QScrollBar* vertical = verticalScrollBar();
    const int row = text_.Clamp(position).line;
    if (row < vertical->value()) {
        vertical->setValue(row);
    } else if (row >= vertical->value() + VisibleRows()) {
        // Scrolls no further than needed: with 20 visible rows, row 35 gives 35 - 20 + 1 = 16 as
        // the top, and row 35 is the last one shown.
        vertical->setValue(row - VisibleRows() + 1);
    }
    QScrollBar* horizontal = horizontalScrollBar();
    // Takes scrolling and margin out again, since the bar's values count from the start of the
    // text.
    const int x = rect.x() + horizontal->value() - kMargin;
    const int width = viewport()->width() - 2 * kMargin;
    if (x < horizontal->value()) {
        horizontal->setValue(x);
    } else if (x + rect.width() > horizontal->value() + width) {
        horizontal->setValue(x + rect.width() - width);
    }
}

int ListEditor::CaretX() const {
    // Layout puts the preedit at the caret's column, so the place within it is simply added.
    const int column = caret_.column + (preedit_.isEmpty() ? 0 : preeditCursor_);
    return qRound(Layout(caret_.line)->lineAt(0).cursorToX(column));
}

QPoint ListEditor::CaretPoint() const {
    return {kMargin + CaretX() - horizontalScrollBar()->value(),
            kMargin + (caret_.line - verticalScrollBar()->value()) * LineHeight()};
}

int ListEditor::LineHeight() const {
    return std::max(1, fontMetrics().lineSpacing());
}

int ListEditor::VisibleRows() const {
    // Counts rows that fit whole, and at least one, so that page steps and the scrolling sums stay
    // positive in a tiny window.
    return std::max(1, (viewport()->height() - kMargin) / LineHeight());
}

void ListEditor::SeeWidth(int pixels) {
    // Deleting the widest row does not narrow the range; widest_ falls only when SetLines resets
    // it.
    if (pixels > widest_) {
        widest_ = pixels;
        UpdateScrollBars();
    }
}

// The row longest in bytes stands for the widest; measuring every row of a long list would cost
// more than loading it. Rows painted later widen the range if they are wider.
void ListEditor::EstimateWidth() {
    const int longest = text_.Lines().LongestLine();
    if (longest >= 0) {
        SeeWidth(fontMetrics().horizontalAdvance(text_.Row(longest)));
    }
}

void ListEditor::UpdateScrollBars() {
    QScrollBar* vertical = verticalScrollBar();
    const int visible = VisibleRows();
    // The highest value puts the last row at the bottom: 100 rows with 20 visible give 0 to 80.
    vertical->setRange(0, std::max(0, text_.RowCount() - visible));
    vertical->setPageStep(visible);
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    // The margin counts on both sides: a widest row of 1000 in a viewport of 600 gives 1000 + 8 -
    // 600 = 408.
    horizontal->setRange(0, std::max(0, widest_ + 2 * kMargin - width));
    horizontal->setPageStep(width);
}

void ListEditor::EnsureCaretVisible() {
    QScrollBar* vertical = verticalScrollBar();
    const int visible = VisibleRows();
    if (caret_.line < vertical->value()) {
        vertical->setValue(caret_.line);
    } else if (caret_.line >= vertical->value() + visible) {
        vertical->setValue(caret_.line - visible + 1);
    }
    const int x = CaretX();
    // The caret's row may not have been measured yet, or the preedit may have widened it. The
    // range has to grow first, or the bar would cut the value set below.
    SeeWidth(x);
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width() - 2 * kMargin;
    if (x < horizontal->value()) {
        horizontal->setValue(x);
    } else if (x > horizontal->value() + width) {
        horizontal->setValue(x - width);
    }
}

void ListEditor::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Both ranges depend on the size of the viewport.
    UpdateScrollBars();
}

void ListEditor::scrollContentsBy(int, int) {
    // The whole view is repainted, since paintEvent works out each row's place from the scroll
    // bars.
    viewport()->update();
}

void ListEditor::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = LineHeight();
    const int top = verticalScrollBar()->value();
    const int left = kMargin - horizontalScrollBar()->value();
    // One row more than fits whole, for the one cut off at the bottom, but not past the end of the
    // text.
    const int last = std::min(text_.RowCount(), top + VisibleRows() + 1);
    const TextPosition start = SelectionStart();
    const TextPosition end = SelectionEnd();
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    painter.setPen(palette().color(QPalette::Text));
    for (int row = top; row < last; ++row) {
        const auto layout = Layout(row);
        const QPointF at(left, kMargin + (row - top) * height);
        QList<QTextLayout::FormatRange> selection;
        if (HasSelection() && start.line <= row && row <= end.line) {
            // A selection from {2,3} to {4,1} covers row 2 from column 3, all of row 3 and the
            // first character of row 4. Rows 2 and 3 also show their line breaks as selected.
            const int from = row == start.line ? start.column : 0;
            const int to = row == end.line ? end.column : layout->text().size();
            selection.append({from, to - from, selected});
            if (row < end.line) {
                // The selected line break, as a blank the width of a space.
                const qreal x = at.x() + layout->lineAt(0).naturalTextWidth();
                painter.fillRect(QRectF(x, at.y(), fontMetrics().horizontalAdvance(u' '), height),
                                 selected.background());
            }
        }
        layout->draw(&painter, at, selection);
        // Rows left out by the estimate are measured here as they come into view, which may widen
        // the horizontal range.
        SeeWidth(qCeil(layout->lineAt(0).naturalTextWidth()));
        if (row == caret_.line && caretShown_ && hasFocus()) {
            const int column = caret_.column + (preedit_.isEmpty() ? 0 : preeditCursor_);
            // Drawn after the text so that the caret lies on top of it.
            layout->drawCursor(&painter, at, column, 1);
        }
    }
}

}  // namespace verzano::ui
