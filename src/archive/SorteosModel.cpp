/*
 * Table model for the draw list, holding the draws themselves and producing their texts only when
 * a view asks, through the formatting functions of ListaSorteos. setSorteos swaps the whole list
 * inside a model reset, while quitaFila removes a single row inside begin/endRemoveRows so an
 * attached view keeps its scroll position and selection. Rows are 1-based in this class's own
 * calls and 0-based in the Qt overrides.
 */
#include "archive/SorteosModel.h"

#include <QColor>
#include <QFont>

#include "archive/ListaSorteos.h"

SorteosModel::SorteosModel(QObject* parent) : QAbstractTableModel(parent) {}

QColor SorteosModel::verde() {
    return QColor(0, 192, 0);
}

void SorteosModel::setSorteos(QList<Sorteo> sorteos) {
    beginResetModel();
    sorteos_ = std::move(sorteos);
    endResetModel();
}

void SorteosModel::quitaFila(int j) {
    // j counts from 1 at the top; a j outside 1..size is ignored, and Qt's row is j - 1.
    if (j < 1 || j > sorteos_.size()) {
        return;
    }
    beginRemoveRows(QModelIndex(), j - 1, j - 1);
    sorteos_.removeAt(j - 1);
    endRemoveRows();
}

int SorteosModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sorteos_.size());
}

int SorteosModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NumColumnas;
}

QVariant SorteosModel::data(const QModelIndex& index, int role) const {
    // Guards every role against stale or foreign indexes before the list is indexed.
    if (!index.isValid() || index.row() >= sorteos_.size() || index.column() >= NumColumnas) {
        return {};
    }
    const Sorteo& s = sorteos_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case ColNumeros: return archivo::textoNumeros(s);
                case ColEstrellas: return archivo::textoEstrellas(s);
                // Any column other than numbers and stars, that is the date column, falls to this
                // default.
                default: return archivo::textoFecha(s.fecha);
            }
        case Qt::FontRole:
            // The row's own text and the stars are bold; the date is not.
            if (index.column() != ColFecha) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::ForegroundRole:
            // Only the stars column gets a colour; the others return an invalid QVariant and keep
            // the view's default.
            if (index.column() == ColEstrellas) {
                return verde();
            }
            return {};
        default: return {};
    }
}

QVariant SorteosModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= NumColumnas) {
        return {};
    }
    // The titles are indexed by the Columna enum, so their order must follow it.
    static const char* const kTitulos[] = {"Números ganadores", "Estrellas", "Fecha"};
    return QString::fromUtf8(kTitulos[section]);
}
