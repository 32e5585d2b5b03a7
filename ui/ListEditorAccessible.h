#pragma once

#include <QAccessibleWidget>

namespace verzano::ui {

class ListEditor;

// What assistive technology (a screen reader) learns of the list editor: an editable, multi-line
// text with its caret and selection, read through Qt's text interface, with character offsets
// into the whole text (a line feed between lines).
class ListEditorAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ListEditorAccessible(ListEditor* editor);

    // Qt's accessibility asks this for an interface of every object; it makes the editor's.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    ListEditor* Editor() const;
};

}  // namespace verzano::ui
