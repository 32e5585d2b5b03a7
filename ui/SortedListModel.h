#pragma once

#include "engine/SortedList.h"

#include <QAbstractListModel>

#include <functional>

namespace verzano::ui {

// Presents a sorted list that the window owns to a list view, one row per item, without copying
// the items: a million-item list stays one buffer.
class SortedListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit SortedListModel(SortedList& items, QObject* parent = nullptr);

    // Runs `change` on the items and tells the views that every row may have changed.
    void Modify(const std::function<void(SortedList&)>& change);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    SortedList& items_;
};

}  // namespace verzano::ui
