/*
 * Answers Qt's accessibility queries by translating between flat character offsets and the
 * editor's (row, column) positions. Offsets coming in pass through PositionOf(), which moves them
 * inside the text, and positions going out pass through Offset(). No text or selection is kept
 * here, so each answer is read from the editor at the time of the call. Both conversions walk the
 * rows before the place, so they cost more further down a long list.
 */
#include "ui/ListEditorAccessible.h"

#include "ui/ListEditor.h"

namespace verzano::ui {

ListEditorAccessible::ListEditorAccessible(ListEditor* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

QAccessibleInterface* ListEditorAccessible::Factory(const QString&, QObject* object) {
    if (auto* editor = qobject_cast<ListEditor*>(object)) {
        return new ListEditorAccessible(editor);
    }
    // Null tells Qt that this factory does not serve the object, so it goes on to its other
    // factories.
    return nullptr;
}

ListEditor* ListEditorAccessible::Editor() const {
    // The cast holds because the constructor takes only a ListEditor.
    return static_cast<ListEditor*>(widget());
}

void* ListEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The text interface is a second base at its own address, so the cast must happen before
        // the pointer becomes void*.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ListEditorAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString ListEditorAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return Editor()->toPlainText();
    }
    return QAccessibleWidget::text(type);
}

void ListEditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Editor()->HasSelection()) {
        *startOffset = Editor()->Offset(Editor()->SelectionStart());
        *endOffset = Editor()->Offset(Editor()->SelectionEnd());
    }
}

int ListEditorAccessible::selectionCount() const {
    return Editor()->HasSelection() ? 1 : 0;
}

void ListEditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);  // the editor has one selection at most
}

void ListEditorAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // Collapses onto the caret, so the caret itself does not move.
        Editor()->SetSelection(Editor()->Caret(), Editor()->Caret());
    }
}

void ListEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The start becomes the anchor and the end the caret, even when the start is the larger.
        Editor()->SetSelection(Editor()->PositionOf(startOffset), Editor()->PositionOf(endOffset));
    }
}

int ListEditorAccessible::cursorPosition() const {
    return Editor()->Offset(Editor()->Caret());
}

void ListEditorAccessible::setCursorPosition(int position) {
    const TextPosition at = Editor()->PositionOf(position);
    Editor()->SetSelection(at, at);
}

QString ListEditorAccessible::text(int startOffset, int endOffset) const {
    // TextBetween() needs its positions in order, so an empty or reversed range ends here.
    if (startOffset >= endOffset) {
        return QString();
    }
    return Editor()->TextBetween(Editor()->PositionOf(startOffset),
                                 Editor()->PositionOf(endOffset));
}

int ListEditorAccessible::characterCount() const {
    // The end's offset is the length, line feeds included: rows "ab" and "c" give 2 + 1 + 1 = 4.
    return Editor()->Offset(Editor()->End());
}

QRect ListEditorAccessible::characterRect(int offset) const {
    const QRect rect = Editor()->CharacterRect(Editor()->PositionOf(offset));
    return QRect(Editor()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int ListEditorAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inViewport = Editor()->viewport()->mapFromGlobal(point);
    // PositionAt() gives the nearest position even for a point outside, so such points are turned
    // away first.
    if (!Editor()->viewport()->rect().contains(inViewport)) {
        return -1;
    }
    return Editor()->Offset(Editor()->PositionAt(inViewport));
}

void ListEditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The start goes last, so that it is the end left in view when both do not fit.
    Editor()->ScrollTo(Editor()->PositionOf(endIndex));
    Editor()->ScrollTo(Editor()->PositionOf(startIndex));
}

QString ListEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // Plain text: no attributes anywhere.
    *startOffset = *endOffset = offset;
    return QString();
}

}  // namespace verzano::ui
