#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "data/Registros.h"

// ListView3: one row per stored draw, newest first, with the columns "Números ganadores",
// "Estrellas" and "Fecha". Rows keep the draw itself; their texts are made when shown.
class SorteosModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Columna { ColNumeros, ColEstrellas, ColFecha, NumColumnas };

    explicit SorteosModel(QObject* parent = nullptr);

    // Draws in row order: the newest first.
    void setSorteos(QList<Sorteo> sorteos);
    // The draw of row j, counted from 1 at the top.
    const Sorteo& sorteo(int j) const { return sorteos_[j - 1]; }
    // Removes row j, counted from 1 at the top.
    void quitaFila(int j);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The green of the stars.
    static QColor verde();

private:
    QList<Sorteo> sorteos_;
};
