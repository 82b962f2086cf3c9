/*
 * Keeps the rows that pass both a continent test and a text test; changing either filter makes the
 * proxy filter and sort its rows again, while setting the same value again does nothing.
 */
#include "client/controllers/fs_selection_controller.h"
#include "client/models/fs_list_model.h"

namespace quorvel {

void FsSelectionController::ServersFilterModel::setContinentFilter(std::uint8_t continent) {
    if (continent == continent_filter) {
        return;
    }
    continent_filter = continent;
    invalidateFilter();
    invalidate();
}

void FsSelectionController::ServersFilterModel::setTextFilter(const QString& text) {
    if (text == text_filter) {
        return;
    }
    text_filter = text;
    invalidateFilter();
    invalidate();
}

bool FsSelectionController::ServersFilterModel::filterAcceptsRow(int source_row,
                                                                 const QModelIndex& source_parent) const {
    const QModelIndex index = sourceModel()->index(source_row, 0, source_parent);
    // With Europe set and "mil" typed, "Milan 2" passes both tests and "Rome 1" fails on the text.
    if (continent_filter != 0 && index.data(FsListModel::RawContinent).toInt() != continent_filter) {
        return false;
    }
    return text_filter.isEmpty() ||
           index.data(Qt::DisplayRole).toString().contains(text_filter, Qt::CaseInsensitive);
}

} // namespace quorvel
