#pragma once

#include <QAbstractTableModel>

#include "penas/Penas.h"

// ListView1: one row per peña in record order, or the single row "VACÍO" for an empty file.
class PenaListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PenaListModel(QObject* parent = nullptr);

    void setFilas(const QList<penas::FilaPena>& filas);
    void setVacio();
    bool vacio() const { return vacio_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<penas::FilaPena> filas_;
    bool vacio_ = false;
};
