/*
 * Presents a shared, read-only Listado to Qt views as a flat table. The headings are fixed by the
 * view kind at construction. The row count comes from the current listado, and texts, colours and
 * the font are fetched per role only when a view asks. setListado swaps the listado inside a model
 * reset, so attached views drop their old indexes and query again.
 */
#include "checking/FilasModel.h"

FilasModel::FilasModel(Listado::Vista vista, QObject* parent)
    : QAbstractTableModel(parent), vista_(vista), cabeceras_(cabeceras(vista)) {}

void FilasModel::setListado(std::shared_ptr<const Listado> listado) {
    // The reset brackets the swap, so no view holds an index into the old rows while it changes.
    beginResetModel();
    listado_ = std::move(listado);
    endResetModel();
}

int FilasModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so a valid parent has no children. A null listado gives 0 rows.
    return parent.isValid() || !listado_ ? 0 : listado_->numeroFilas();
}

int FilasModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cabeceras_.size());
}

QVariant FilasModel::data(const QModelIndex& index, int role) const {
    // Rows past the listado's end and a null listado give an empty variant.
    if (!listado_ || !index.isValid() || index.row() >= listado_->numeroFilas()) {
        return {};
    }
    const int subitem = index.column();
    switch (role) {
        case Qt::DisplayRole:
            // Column 0 is always blank; column i shows sub-item i of the row.
            return subitem == 0 ? QString() : listado_->texto(index.row(), subitem);
        case Qt::ForegroundRole: {
            const Tinta t = subitem == 0 ? Tinta::Normal : listado_->tinta(index.row(), subitem);
            // Normal returns a null variant, so the view keeps its own text colour.
            return t == Tinta::Normal ? QVariant() : QVariant(color(t));
        }
        case Qt::FontRole: return fuente_;
        default: return {};
    }
}

QVariant FilasModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the heading list fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= cabeceras_.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
        case Qt::DisplayRole: return cabeceras_[section];
        case Qt::FontRole: return fuente_;
        case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
    }
}

// Sencillas gives 9 headings: "1" to "8" and "Comentario". Any other view gives 17: "1" to "13",
// three blank ones and "14". The counts match anchosTwips.
QStringList FilasModel::cabeceras(Listado::Vista vista) {
    QStringList out;
    if (vista == Listado::Vista::Sencillas) {
        for (int i = 1; i <= 8; ++i) {
            out << QString::number(i);
        }
        out << QStringLiteral("Comentario");
        return out;
    }
    for (int i = 1; i <= 13; ++i) {
        out << QString::number(i);
    }
    out << QString() << QString() << QString() << QStringLiteral("14");
    return out;
}

QList<int> FilasModel::anchosTwips(Listado::Vista vista) {
    if (vista == Listado::Vista::Sencillas) {
        return {250, 500, 500, 500, 500, 700, 300, 500, 3500};
    }
    // 17 widths: 50 for column 0, 360 for columns 1–10, 300 for column 11, 360 for columns 12–15
    // and 3080 for column 16.
    QList<int> out{50};
    for (int i = 0; i < 10; ++i) {
        out << 360;
    }
    out << 300;
    for (int i = 0; i < 4; ++i) {
        out << 360;
    }
    out << 3080;
    return out;
}

// Converts the tint's rgbDe triple into a QColor.
QColor FilasModel::color(Tinta tinta) {
    const Rgb c = rgbDe(tinta);
    return QColor(c.r, c.g, c.b);
}
