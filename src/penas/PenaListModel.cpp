/*
 * Serves the peña rows to a four-column table view: name, simple bets, creation date and days to
 * play. Each setter resets the whole model. In the empty state one row shows "VACÍO" and no stored
 * rows remain.
 */
#include "penas/PenaListModel.h"

#include "data/Fechas.h"

PenaListModel::PenaListModel(QObject* parent) : QAbstractTableModel(parent) {}

// Leaves the empty state, so the view shows exactly the given rows, none at all if the list is
// empty.
void PenaListModel::setFilas(const QList<penas::FilaPena>& filas) {
    beginResetModel();
    filas_ = filas;
    vacio_ = false;
    endResetModel();
}

void PenaListModel::setVacio() {
    beginResetModel();
    filas_.clear();
    vacio_ = true;
    endResetModel();
}

int PenaListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // The empty state counts one row, so "VACÍO" has a row to appear in.
    return vacio_ ? 1 : static_cast<int>(filas_.size());
}

int PenaListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant PenaListModel::data(const QModelIndex& index, int role) const {
    // rowCount() here gives the top-level count, so a row past the stored list is refused before
    // filas_ is indexed.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= 4) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        // Column 1, the bet count, aligns right; the text columns align left.
        return index.column() == 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    if (vacio_) {
        return index.column() == 0 ? QStringLiteral("VACÍO") : QString();
    }
    const penas::FilaPena& f = filas_[index.row()];
    switch (index.column()) {
        case 0: return f.nombre;
        case 1: return QString::number(f.apuestas);
        case 2: return fechas::textoCorto(fechas::fromDia(f.fecha));
        default: return f.dias;
    }
}

QVariant PenaListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3) {
        return {};
    }
    static const char* const kTitulos[] = {"Nombre", "Apuestas", "Fecha creación", "Días a jugar"};
    return QString::fromUtf8(kTitulos[section]);
}
