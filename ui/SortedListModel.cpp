/*
 * Views read the shared list live through rowCount and data, so Modify wraps each change in a
 * model reset.
 */
#include "ui/SortedListModel.h"

namespace verzano::ui {

SortedListModel::SortedListModel(SortedList& items, QObject* parent)
    : QAbstractListModel(parent), items_(items) {}

void SortedListModel::Modify(const std::function<void(SortedList&)>& change) {
    beginResetModel();
    // Its destructor ends the reset even when `change` throws, so the views are never left in
    // mid-reset.
    struct EndReset {
        SortedListModel* model;
        ~EndReset() { model->endResetModel(); }
    } end{this};
    change(items_);
}

int SortedListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: an item has no rows beneath it.
    return parent.isValid() ? 0 : items_.Count();
}

QVariant SortedListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.parent().isValid() || index.row() < 0 ||
        index.row() >= items_.Count()) {
        return {};
    }
    return QString::fromStdString(items_.Item(index.row()));
}

}  // namespace verzano::ui
