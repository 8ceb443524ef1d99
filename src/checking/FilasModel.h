#pragma once

#include <memory>

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

#include "checking/Comprobacion.h"

// The rows of a results view (ListView2 or Listview4) as a table: column 0 is the row's own
// text, always empty, and column i is sub-item i. Texts, colours and the font come through the
// item roles, worked out only for the rows on screen.
class FilasModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FilasModel(Listado::Vista vista, QObject* parent = nullptr);

    // Shows `listado` (which must be of this model's view); null empties the view.
    void setListado(std::shared_ptr<const Listado> listado);
    const Listado* listado() const { return listado_.get(); }

    // The font the cells and headings are shown in.
    void setFuente(const QFont& fuente) { fuente_ = fuente; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Column headings and widths in twips of a view.
    static QStringList cabeceras(Listado::Vista vista);
    static QList<int> anchosTwips(Listado::Vista vista);

    static QColor color(Tinta tinta);

private:
    Listado::Vista vista_;
    std::shared_ptr<const Listado> listado_;
    QStringList cabeceras_;
    QFont fuente_;
};
