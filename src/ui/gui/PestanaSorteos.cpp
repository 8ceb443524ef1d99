/*
 * Builds the Sorteos tab: a bold title, a 13x3 read-only prize table, a grey status line and a
 * hidden read-only text box. Every table cell gets an item at once: column 0 holds the category
 * name and the other two hold "-". The cells therefore already exist when values are written
 * later. `state_` is stored here but not read in this constructor.
 */
#include "ui/gui/PestanaSorteos.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "data/AppState.h"

PestanaSorteos::PestanaSorteos(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("TabSorteos"));

    titulo_ = new QLabel(QStringLiteral("Premios del último sorteo"), this);
    titulo_->setObjectName(QStringLiteral("TituloInforme"));
    titulo_->setGeometry(10, 8, 570, 24);
    QFont f(QStringLiteral("Arial"), 11);
    f.setBold(true);
    titulo_->setFont(f);
    titulo_->setStyleSheet(QStringLiteral("color: #12347f;"));

    // The table of prizes by category; the download fills it.
    premios_ = new QTableWidget(13, 3, this);
    premios_->setObjectName(QStringLiteral("TablaPremios"));
    premios_->setGeometry(10, 38, 570, 336);
    premios_->setHorizontalHeaderLabels(
        {QStringLiteral("Categoría"), QStringLiteral("Acertantes"), QStringLiteral("Premio")});
    premios_->verticalHeader()->hide();
    // With no editing and no selection, the table only displays values.
    premios_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    premios_->setSelectionMode(QAbstractItemView::NoSelection);
    premios_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    premios_->setAlternatingRowColors(true);
    // Category labels in row order, as hits on numbers + stars. Row i shows "(i+1)ª (label)", so
    // row 0 reads "1ª (5 + 2)" and row 12 reads "13ª (2 + 0)".
    static const char* const kCategorias[] = {"5 + 2", "5 + 1", "5 + 0", "4 + 2", "4 + 1",
                                              "4 + 0", "3 + 2", "2 + 2", "3 + 1", "3 + 0",
                                              "1 + 2", "2 + 1", "2 + 0"};
    for (int i = 0; i < 13; ++i) {
        auto* item = new QTableWidgetItem(
            QStringLiteral("%1ª (%2)").arg(i + 1).arg(QLatin1String(kCategorias[i])));
        item->setTextAlignment(Qt::AlignCenter);
        premios_->setItem(i, 0, item);
        // Columns 1 and 2 (winners and prize) start as "-" placeholders.
        for (int c = 1; c < 3; ++c) {
            auto* vacio = new QTableWidgetItem(QStringLiteral("-"));
            vacio->setTextAlignment(Qt::AlignCenter);
            premios_->setItem(i, c, vacio);
        }
        // 13 rows of 24 px take 312 px, which leaves the rest of the 336 px table for the header.
        premios_->setRowHeight(i, 24);
    }

    estado_ = new QLabel(
        QStringLiteral("Baje los sorteos nuevos para ver el informe del último sorteo."), this);
    estado_->setObjectName(QStringLiteral("EstadoInforme"));
    estado_->setGeometry(10, 380, 570, 20);
    estado_->setStyleSheet(QStringLiteral("color: #555;"));

    // Receives the operator's answer while a download runs.
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    // The box is never given a geometry and starts hidden; it is not part of the visible layout.
    text1_->hide();
}
