/*
 * Builds the ticket-printing window for one peña at fixed pixel positions and connects its inputs.
 * The constructor reads the X and Y corrections from state.ruta and shows them in two line edits.
 * Each edit updates the matching correction and then tries to save both, and the event filter puts
 * a stored value back into a box left empty. Each of the two buttons builds a layout from the
 * peña, its paper type and the current corrections, then passes a painting callback to the print
 * dialog service.
 */
#include "printing/gui/Imprimir.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "printing/AjustesImpresora.h"
#include "printing/PintaBoletos.h"
#include "printing/gui/DibujosImpresion.h"
#include "ui/gui/Twips.h"

namespace {

const char kInstrucciones[] =
    "Inserte el papel oficial en la impresora de la forma indicada en la imagen. Tenga en "
    "cuenta que tendrá que modificar los valores X e Y, según modelo de impresora. "
    "X=Distancia horizontal al centro de la casilla Nº 1 - margen X por defecto de la "
    "impresora. Y= Distancia vertical al centro de la casilla Nº1 - margen Y por defecto de tu "
    "impresora.";

// Columns in pixels: the left one starts at 12 and is 290 wide; the right one runs from 316 to
// 538.
constexpr int kIzquierda = 12;
constexpr int kDerecha = 316;
constexpr int kAnchoDerecha = 222;

// Every label of the window is created here, with an object name and fixed geometry; the parent
// owns it.
QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto, const QRect& donde) {
    auto* l = new QLabel(padre);
    // A peña's name is shown as typed, never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    l->setObjectName(nombre);
    l->setGeometry(donde);
    return l;
}

}  // namespace

Imprimir::Imprimir(AppState& state, Services services, const Pena& pena, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      services_(services),
      pena_(pena),
      correcciones_(impresion::leeCorrecciones(state.ruta)) {
    setObjectName(QStringLiteral("Imprimir"));
    setWindowTitle(QStringLiteral("Imprimir Boletos"));
    // The window deletes itself when closed, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(8250), tw(6975));
    // Centres the fixed-size window on its screen's available area; when there is no screen, the
    // position is left unchanged.
    if (QScreen* pantalla = screen()) {
        move(pantalla->availableGeometry().center() - rect().center());
    }
    const int ancho = width();

    // The dark blue band with the peña's name.
    auto* label9 =
        etiqueta(this, QStringLiteral("Label9"),
                 QStringLiteral("IMPRESIÓN DE LOS NÚMEROS DE LA PEÑA:"), QRect(0, 0, ancho, 28));
    label9->setAlignment(Qt::AlignCenter);
    label9->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    label9->setStyleSheet(QStringLiteral("background:#14285a; color:white; padding-top:6px;"));
    auto* label10 = etiqueta(this, QStringLiteral("Label10"), pena_.nombreTexto().trimmed(),
                             QRect(0, 28, ancho, 46));
    label10->setAlignment(Qt::AlignCenter);
    label10->setFont(QFont(QStringLiteral("Comic Sans MS"), 20, QFont::Bold));
    label10->setStyleSheet(QStringLiteral("background:#14285a; color:#ffd200;"));

    // Official paper: how the form goes in.
    QFont negrita = font();
    negrita.setBold(true);
    auto* label3 = etiqueta(this, QStringLiteral("Label3"),
                            QStringLiteral("Instrucciones para papel oficial:"),
                            QRect(kIzquierda, 84, 290, 18));
    label3->setFont(negrita);
    auto* image1 =
        etiqueta(this, QStringLiteral("Image1"), QString(), QRect(kIzquierda, 104, 290, 172));
    // The picture is rendered once, at the label's size and at the window's pixel ratio during
    // construction.
    image1->setPixmap(dibujos::instruccionesImpresion(image1->size(), devicePixelRatioF()));
    auto* label4 = etiqueta(this, QStringLiteral("Label4"), QString::fromUtf8(kInstrucciones),
                            QRect(kIzquierda, 284, 290, 112));
    label4->setWordWrap(true);
    label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label4->setStyleSheet(QStringLiteral("color:#333;"));

    // The corrections.
    auto* label8 =
        etiqueta(this, QStringLiteral("Label8"), QStringLiteral("Corrección margen impresora:"),
                 QRect(kDerecha, 84, kAnchoDerecha, 18));
    label8->setFont(negrita);
    auto* label11 =
        etiqueta(this, QStringLiteral("Label11"), QStringLiteral("Sólo en papel oficial"),
                 QRect(kDerecha, 102, kAnchoDerecha, 16));
    label11->setStyleSheet(QStringLiteral("color:#8b0000; font-style:italic;"));
    QFont fuenteCaja(QStringLiteral("Arial"), 11, QFont::Bold);
    // Two rows, 36 apart from y 126. Index 0 is X and index 1 is Y, and the same index selects the
    // correction that textoEditado and the event filter work on.
    for (int i = 0; i < 2; ++i) {
        const int y = 126 + 36 * i;
        auto* eje = etiqueta(this, QStringLiteral("Eje%1").arg(i),
                             i == 0 ? QStringLiteral("X:") : QStringLiteral("Y:"),
                             QRect(kDerecha + 16, y, 24, 28));
        eje->setFont(fuenteCaja);
        auto* caja = new QLineEdit(this);
        caja->setObjectName(QStringLiteral("Text1_%1").arg(i));
        caja->setGeometry(kDerecha + 44, y, 84, 28);
        caja->setFont(fuenteCaja);
        caja->setAlignment(Qt::AlignCenter);
        caja->setStyleSheet(QStringLiteral("QLineEdit{color:#e00000;}"));
        caja->setMaxLength(12);
        // Lets this window see the box's focus-out events in eventFilter.
        caja->installEventFilter(this);
        // textEdited fires only on typing, not on setText, so the rewrites in muestraCorrecciones
        // do not come back into textoEditado.
        connect(caja, &QLineEdit::textEdited, this, [this, i] { textoEditado(i); });
        text1_[i] = caja;
        etiqueta(this, QStringLiteral("Milimetros%1").arg(i), QStringLiteral("mm."),
                 QRect(kDerecha + 134, y, 40, 28));
    }

    auto* raya = new QFrame(this);
    raya->setFrameShape(QFrame::HLine);
    raya->setFrameShadow(QFrame::Sunken);
    raya->setGeometry(kDerecha, 204, kAnchoDerecha, 4);

    // What the peña needs.
    const QString valores[3] = {
        QString::number(pena_.esMultiple() ? 1 : pena_.apuestas),
        QString::number(impresion::boletos(pena_)),
        pena_.diasTexto().trimmed(),
    };
    const char* const textos[3] = {
        "-Total apuestas:",
        "-Nº de boletos oficiales que necesita:",
        "-Asegúrese que el papel sea para jugar los:",
    };
    // Three rows, 44 apart from y 216: the caption on the left and the value right-aligned in the
    // last 62 pixels.
    for (int i = 0; i < 3; ++i) {
        const int y = 216 + 44 * i;
        auto* l = etiqueta(this, QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(textos[i]),
                           QRect(kDerecha, y, 160, 34));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* v = etiqueta(this, QStringLiteral("Label2_%1").arg(i), valores[i],
                           QRect(kDerecha + 160, y, kAnchoDerecha - 160, 17));
        v->setFont(negrita);
        v->setAlignment(Qt::AlignRight | Qt::AlignTop);
        v->setStyleSheet(QStringLiteral("color:#8b0000;"));
    }

    // Both buttons are 259 wide and sit 58 pixels above the bottom edge; the second one is placed
    // flush with the right margin.
    auto boton = [this](const QString& nombre, const QString& texto, int x) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setGeometry(x, height() - 58, 259, 44);
        QFont f = b->font();
        f.setBold(true);
        f.setPointSize(10);
        b->setFont(f);
        return b;
    };
    command1_ =
        boton(QStringLiteral("Command1"), QStringLiteral("Imprimir en papel oficial"), kIzquierda);
    command1_->setToolTip(QStringLiteral(
        "Ajuste los valores X e Y hasta que las cruces caigan dentro de las casillas. Tenga en "
        "cuenta que los boletos oficiales a veces vienen cortados de forma irregular."));
    command2_ = boton(QStringLiteral("Command2"), QStringLiteral("Imprimir en papel normal"),
                      ancho - kIzquierda - 259);
    command2_->setToolTip(
        QStringLiteral("Imprime en papel normal una participación compatible con el sistema "
                       "oficial!"));
    connect(command1_, &QPushButton::clicked, this,
            [this] { imprimeboletos(impresion::Papel::Oficial); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { imprimeboletos(impresion::Papel::Normal); });

    // Runs last because text1_ is only filled in the loop above.
    muestraCorrecciones();
}

void Imprimir::muestraCorrecciones() {
    // Rewrites both boxes from correcciones_, which throws away anything typed that was not
    // stored.
    text1_[0]->setText(impresion::textoCorreccion(correcciones_.x));
    text1_[1]->setText(impresion::textoCorreccion(correcciones_.y));
}

void Imprimir::textoEditado(int i) {
    double valor = 0;
    // Only a complete number changes correcciones_. For example, "-" stores nothing, and "1,5"
    // replaces the value of that axis.
    switch (impresion::leeCorreccion(text1_[i]->text(), &valor)) {
        case impresion::Entrada::Numero:
            (i == 0 ? correcciones_.x : correcciones_.y) = valor;
            break;
        case impresion::Entrada::NoNumero:
            // Not a number: both boxes show the stored values again.
            muestraCorrecciones();
            break;
        case impresion::Entrada::Vacia:
        case impresion::Entrada::Incompleta:
            // Nothing to store yet: a lone "-" or "," is on its way to a number.
            break;
    }
    // Saves after every edit, even when nothing was stored, so a successful write leaves the file
    // matching correcciones_.
    guarda();
}

void Imprimir::guarda() {
    QString error;
    // Returns quietly when the write succeeds or the warning has already been shown, so later
    // failures are not reported again.
    if (impresion::guardaCorrecciones(state_.ruta, correcciones_, &error) || avisadoSinGuardar_) {
        return;
    }
    // Said once per window: the corrections still apply to this window's printouts.
    avisadoSinGuardar_ = true;
    services_.messages->show(
        error + QStringLiteral(" Se usarán mientras esta ventana siga abierta."),
        QStringLiteral("Imprimir Boletos"), MessageIcon::Warning);
}

bool Imprimir::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the box for another control of this window, not switching windows.
        const bool dejada =
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible();
        for (int i = 0; i < 2; ++i) {
            // An emptied box never changed correcciones_ (Vacia stores nothing), so the value put
            // back is the one last stored.
            if (watched == text1_[i] && dejada && text1_[i]->text().trimmed().isEmpty()) {
                services_.messages->show(
                    QStringLiteral("Te has dejado una coordenada en blanco. Introduce un número "
                                   "válido."),
                    QStringLiteral("EHEHEHH"), MessageIcon::Critical);
                // The stored value still applies: show it.
                text1_[i]->setText(
                    impresion::textoCorreccion(i == 0 ? correcciones_.x : correcciones_.y));
            }
        }
    }
    // The event is passed on and not consumed, so the box still loses focus as usual.
    return QWidget::eventFilter(watched, event);
}

void Imprimir::imprimeboletos(impresion::Papel papel) {
    papel_ = papel;
    // The layout uses the corrections as they are at the moment of the click.
    const impresion::Maqueta maqueta = impresion::imprimeboletos(pena_, papel_, correcciones_);
    // Without a print dialog service, the call returns without printing and without a message.
    if (!services_.printDialogs) {
        return;
    }
    const PrintResult r = services_.printDialogs->print(
        QStringLiteral("Boletos de la peña %1").arg(pena_.nombreTexto().trimmed()),
        [&maqueta](QPagedPaintDevice& device) { return impresion::pintaMaqueta(device, maqueta); });
    // Only a failure is reported; any other result shows nothing.
    if (r == PrintResult::Failed) {
        services_.messages->show(
            QStringLiteral("No se han podido imprimir los boletos. Compruebe la impresora o el "
                           "fichero elegido."),
            QStringLiteral("Imprimir Boletos"), MessageIcon::Warning);
    }
}
