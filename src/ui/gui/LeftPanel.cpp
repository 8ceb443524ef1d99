#include "ui/gui/LeftPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>

#include "platform/Direcciones.h"
#include "ui/gui/Logos.h"

LeftPanel::LeftPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelIzquierdo"));
    setFixedWidth(186);
    setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: transparent; }"
        "QProgressBar { border: 1px solid #8fb0e8; border-radius: 3px; background: #0d2352;"
        " height: 10px; text-align: center; }"
        "QProgressBar::chunk { background: #ffd200; }"));

    QFont negrita(QStringLiteral("Arial"), 8);
    negrita.setBold(true);

    picture2_ = new QLabel(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setGeometry(24, 10, 138, 72);
    picture2_->setPixmap(logos::operador(picture2_->size(), false));
    picture2_->setToolTip(
        QStringLiteral("ONLAE= Organización Nacional de Loterías y Apuestas del Estado."));
    picture2_->setCursor(Qt::PointingHandCursor);
    picture2_->installEventFilter(this);

    label4_ = new QLabel(QStringLiteral("Estado de la transferencia:"), this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setGeometry(10, 88, 168, 16);
    label4_->setFont(negrita);

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setRange(0, 4);
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(false);
    progressBar1_->setGeometry(10, 106, 166, 12);

    label57_ = new QLabel(QStringLiteral("Datos:"), this);
    label57_->setObjectName(QStringLiteral("Label57"));
    label57_->setGeometry(10, 122, 40, 16);
    label58_ = new QLabel(QStringLiteral("0 Bytes"), this);
    label58_->setObjectName(QStringLiteral("Label58"));
    label58_->setGeometry(52, 122, 124, 16);

    label6_ = new QLabel(this);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setGeometry(10, 140, 166, 16);
    label6_->setFont(negrita);
    label6_->setStyleSheet(QStringLiteral("color: #ffe680;"));

    label19_ = new QLabel(this);
    label19_->setObjectName(QStringLiteral("Label19"));
    label19_->setGeometry(10, 158, 166, 16);
    label19_->setFont(negrita);
    label19_->setStyleSheet(QStringLiteral("color: #9dff9d;"));

    sumaTitulo_ = new QLabel(QStringLiteral("Suma aciertos peñas:"), this);
    sumaTitulo_->setObjectName(QStringLiteral("LabelSumaAciertos"));
    sumaTitulo_->setGeometry(10, 182, 168, 18);
    QFont titulo(QStringLiteral("Arial"), 9);
    titulo.setBold(true);
    sumaTitulo_->setFont(titulo);
    sumaTitulo_->setStyleSheet(QStringLiteral("color: #ffd200;"));

    command6_ = new QPushButton(QStringLiteral("Ver mensaje"), this);
    command6_->setObjectName(QStringLiteral("Command6"));
    command6_->setGeometry(30, 430, 126, 26);
    connect(command6_, &QPushButton::clicked, this, &LeftPanel::mensajePedido);

    picture1_ = new QLabel(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(10, 464, 30, 22);
    picture1_->setPixmap(logos::sobre(picture1_->size()));
    picture1_->setCursor(Qt::PointingHandCursor);
    picture1_->setToolTip(QStringLiteral("Aprieta y envíame un email"));
    picture1_->installEventFilter(this);

    label5_ = new QLabel(QString::fromLatin1(direcciones::kCorreoSoporte), this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setGeometry(44, 464, 136, 22);
    label5_->setCursor(Qt::PointingHandCursor);
    label5_->setToolTip(QStringLiteral("Aprieta y envíame un email"));
    label5_->setStyleSheet(QStringLiteral("color: #cfe0ff; text-decoration: underline;"));
    label5_->installEventFilter(this);
}

void LeftPanel::setSumaAciertos(QWidget* box) {
    box->setParent(this);
    box->setGeometry(6, 202, 174, 222);
    box->show();
}

void LeftPanel::setLogoPulsado(bool pulsado) {
    picture2_->setPixmap(logos::operador(picture2_->size(), pulsado));
}

bool LeftPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture2_) {
        // The logo looks pressed while the button is down and near its edges.
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                picture2_->setPixmap(logos::operador(picture2_->size(), true));
                break;
            case QEvent::MouseButtonRelease: {
                picture2_->setPixmap(logos::operador(picture2_->size(), false));
                const auto* me = static_cast<QMouseEvent*>(event);
                if (picture2_->rect().contains(me->position().toPoint())) {
                    emit descargaPedida();
                }
                break;
            }
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                const bool dentro = p.x() > 16 && p.x() < picture2_->width() - 16 && p.y() > 16 &&
                                    p.y() < picture2_->height() - 16;
                picture2_->setPixmap(logos::operador(picture2_->size(), !dentro));
                break;
            }
            case QEvent::Leave:
                picture2_->setPixmap(logos::operador(picture2_->size(), false));
                break;
            default: break;
        }
    } else if ((watched == picture1_ || watched == label5_) &&
               event->type() == QEvent::MouseButtonRelease) {
        emit correoPedido();
    }
    return QWidget::eventFilter(watched, event);
}

void LeftPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(18, 52, 128));
    g.setColorAt(1, QColor(8, 28, 78));
    p.fillRect(rect(), g);
    p.setPen(QColor(255, 255, 255, 40));
    p.drawLine(width() - 1, 0, width() - 1, height());
}
