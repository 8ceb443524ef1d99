/*
 * Builds the peña editor window around an EditorPena: the ticket picture, the name box, the
 * coloured bet list, the day choice and the Aleatorio, Borrar and Grabar buttons. Each user action
 * goes to the editor first, and then refresca() copies the editor's state to the widgets, so the
 * bet rules live in the editor and the widgets only mirror it. A 100 ms timer runs while the
 * editor reports the curtain in motion and steps it one tick at a time. A successful save clears
 * the name and emits penaGrabada.
 */
#include "penas/gui/Crea.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include "penas/gui/Boleto.h"
#include "ui/gui/Dibujos.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"

namespace {

constexpr int kCabecera = 40;  // the blue band behind the title
constexpr int kColumna = 200;  // left edge of the bet list and the controls under it

}  // namespace

// The flags keep the title bar and close button but ask for no minimize or maximize button.
Crea::Crea(AppState& state, Services services, int modoapuesta, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      services_(services),
      // The ticket of today's game: its stars depend on the date.
      editor_(modoapuesta, services.clock->today()),
      // One seed per editor: bets drawn within the same second still differ.
      generador_(static_cast<quint32>(services.clock->now().toMSecsSinceEpoch() ^
                                      QRandomGenerator::system()->generate())) {
    setObjectName(QStringLiteral("Crea"));
    setWindowTitle(QStringLiteral("Crear peña nueva..."));
    // Closing the window deletes it, and the editor with its bets goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(8190), tw(7785));
    // The window is centred on the screen's available area when a screen is known.
    if (QScreen* pantalla = screen()) {
        move(pantalla->availableGeometry().center() - rect().center());
    }

    auto* label4 = new QLabel(editor_.titulo(), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setFont(makeFont(QStringLiteral("Comic Sans MS"), 12.75, true));
    label4->setStyleSheet(QStringLiteral("color:#ffcc00;"));
    label4->setAlignment(Qt::AlignCenter);
    label4->setGeometry(0, 4, width(), kCabecera - 6);

    picture1_ = new Boleto(editor_, this);
    picture1_->move(twRect(150, 1320, 2280, 6195).topLeft());
    // Clicks on the ticket come back as box numbers through casillaPulsada.
    connect(picture1_, &Boleto::casillaPulsada, this, &Crea::pulsaCasilla);

    const QRect nombre = twRect(3750, 1335, 3165, 375);
    const QRect lista = twRect(3000, 1770, 4590, 2535);

    auto* label2 = new QLabel(QStringLiteral("-Apuesta nº:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(makeFont(QStringLiteral("Comic Sans MS"), 18));
    label2->setStyleSheet(QStringLiteral("color:#14285a;"));
    label2->setGeometry(kColumna, kCabecera + 4, 150, nombre.top() - kCabecera - 6);
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setFont(makeFont(QStringLiteral("Comic Sans MS"), 18, true));
    label3_->setStyleSheet(QStringLiteral("color:#8b0000;"));
    label3_->setGeometry(label2->geometry().right() + 2, label2->y(), 60, label2->height());

    // The name box stands in from the list; its caption fills the gap in two lines.
    auto* label1 = new QLabel(QStringLiteral("Nombre de la Peña:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    label1->setStyleSheet(QStringLiteral("color:#14285a;"));
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1->setGeometry(picture1_->geometry().right() + 4, nombre.top() - 5,
                        nombre.left() - picture1_->geometry().right() - 8, nombre.height() + 10);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(nombre);
    text1_->setFont(makeFont(QStringLiteral("Arial"), 9.75, true));
    text1_->setStyleSheet(QStringLiteral("QLineEdit{color:#008000;}"));
    // textEdited fires only for typing, not for setText, so the upper-casing cannot set itself off
    // again; textChanged fires on every change, programmatic ones included, so the length check
    // also sees replaced text.
    connect(text1_, &QLineEdit::textEdited, this, &Crea::nombreEditado);
    connect(text1_, &QLineEdit::textChanged, this, &Crea::nombreCambiado);

    richTextBox1_ = new QTextEdit(this);
    richTextBox1_->setObjectName(QStringLiteral("RichTextBox1"));
    richTextBox1_->setReadOnly(true);
    richTextBox1_->setLineWrapMode(QTextEdit::NoWrap);
    richTextBox1_->setGeometry(lista);
    QFont fuenteLista = makeFont(QStringLiteral("Courier New"), 9.75);
    fuenteLista.setStyleHint(QFont::Monospace);
    richTextBox1_->setFont(fuenteLista);
    richTextBox1_->setStyleSheet(
        QStringLiteral("QTextEdit{background:white; border:1px solid #7a8aa0;}"));

    command3_ = new QPushButton(QStringLiteral("Aleatorio"), this);
    command3_->setObjectName(QStringLiteral("Command3"));
    // Aleatorio sits right under the list at its full width, and the day options stack below it at
    // 22 pixels per row.
    command3_->setGeometry(lista.left(), lista.bottom() + 9, lista.width(), 30);
    command3_->setIcon(dibujos::iconoDado());
    connect(command3_, &QPushButton::clicked, this, &Crea::pulsaAleatorio);

    auto* dias = new QButtonGroup(this);
    const QFont fuenteDias = makeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    auto opcion = [&](const QString& nombre, const QString& texto, int fila) {
        auto* o = new QRadioButton(texto, this);
        o->setObjectName(nombre);
        o->setGeometry(lista.left() + 6, command3_->geometry().bottom() + 10 + 22 * fila, 150, 20);
        o->setFont(fuenteDias);
        o->setStyleSheet(QStringLiteral("QRadioButton{color:#14285a;}"));
        dias->addButton(o);
        return o;
    };
    option1_ = opcion(QStringLiteral("Option1"), QStringLiteral("Sólo martes"), 0);
    option2_ = opcion(QStringLiteral("Option2"), QStringLiteral("Sólo viernes"), 1);
    option3_ = opcion(QStringLiteral("Option3"), QStringLiteral("Toda la semana"), 2);
    option3_->setChecked(true);

    // "Borrar" and "Grabar" end level with the foot of the ticket.
    const int anchoBoton = (lista.width() - 10) / 2;
    auto boton = [&](const QString& nombre, const QString& texto, int x) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        // Top at bottom - 37 with a height of 38 puts the button's lower edge on the picture's
        // last pixel row.
        b->setGeometry(x, picture1_->geometry().bottom() - 37, anchoBoton, 38);
        b->setFont(makeFont(QStringLiteral("MS Sans Serif"), 11.25, true));
        return b;
    };
    command2_ = boton(QStringLiteral("Command2"), QStringLiteral("Borrar"), lista.left());
    command1_ =
        boton(QStringLiteral("Command1"), QStringLiteral("Grabar"), lista.right() + 1 - anchoBoton);
    connect(command2_, &QPushButton::clicked, this, &Crea::pulsaBorrar);
    connect(command1_, &QPushButton::clicked, this, &Crea::pulsaGrabar);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // 100 ms per timeout: the step length EditorPena::tick() takes as one curtain step.
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &Crea::tick);

    // First sync, so the label, the buttons, the ticket and the list match the new editor.
    refresca();
}

void Crea::avisa(const std::optional<EditorPena::Aviso>& aviso) {
    if (aviso) {
        services_.messages->show(aviso->texto, aviso->titulo, aviso->icono);
    }
}

void Crea::pulsaCasilla(int i) {
    const auto aviso = editor_.pulsa(i);
    // The refresh comes before the message, so the ticket and the buttons already show the click's
    // effect while the message is up.
    refresca();
    avisa(aviso);
}

void Crea::tick() {
    editor_.tick();
    refresca();
}

void Crea::pulsaAleatorio() {
    const auto aviso = editor_.aleatorio(generador_);
    refresca();
    avisa(aviso);
}

void Crea::pulsaBorrar() {
    editor_.borrar();
    refresca();
}

QString Crea::dias() const {
    if (option1_->isChecked()) {
        return QStringLiteral("Martes");
    }
    if (option2_->isChecked()) {
        return QStringLiteral("Viernes");
    }
    return QStringLiteral("Todos");
}

void Crea::pulsaGrabar() {
    // The date is read again at save time rather than taken from the day the editor opened.
    const auto r = editor_.grabar(state_, services_.clock->today(), text1_->text(), dias());
    if (r.grabada) {
        // The name is cleared only after a save; a failed save keeps it so it can be corrected.
        text1_->clear();
    }
    refresca();
    avisa(r.aviso);
    // The signal goes out only for a saved peña, after the message call.
    if (r.grabada) {
        emit penaGrabada();
    }
}

// Upper-cases typed text in place. setText would move the cursor to the end, so its position is
// saved and restored: typing "a" after "PEÑ" gives "PEÑA" with the cursor still after the A.
void Crea::nombreEditado(const QString& texto) {
    const QString mayusculas = nombreEnMayusculas(texto);
    if (mayusculas != texto) {
        const int cursor = text1_->cursorPosition();
        text1_->setText(mayusculas);
        text1_->setCursorPosition(cursor);
    }
}

void Crea::nombreCambiado() {
    // The box's own text: a replacement made meanwhile has already been judged.
    if (text1_->text().size() > kMaxLetrasNombre) {
        // Over 20 characters there is a warning and the text is replaced by a 9-character one;
        // that change fires textChanged again but passes this check, so it does not loop.
        services_.messages->show(QStringLiteral("¡¡¡El nombre no puede tener más de 20 letras!!!"),
                                 QStringLiteral("Error"), MessageIcon::Warning);
        text1_->setText(QStringLiteral("AYYYYYY!!"));
    }
}

void Crea::refresca() {
    label3_->setText(editor_.siguienteApuesta());
    command1_->setEnabled(editor_.grabarActivo());
    command2_->setEnabled(editor_.borrarActivo());
    command3_->setEnabled(editor_.aleatorioActivo());
    picture1_->sincroniza();
    // The timer follows the editor: it starts when the curtain starts moving and stops when the
    // curtain rests.
    if (editor_.cortinaEnMarcha() && !timer1_->isActive()) {
        timer1_->start();
    } else if (!editor_.cortinaEnMarcha() && timer1_->isActive()) {
        timer1_->stop();
    }

    // The list is rebuilt only when its text changes; otherwise each 100 ms tick would reset it,
    // colour it again and jump its scroll.
    if (editor_.texto() == textoMostrado_) {
        return;
    }
    textoMostrado_ = editor_.texto();
    // Setting the whole text drops the old colours; every line is coloured again.
    richTextBox1_->setPlainText(textoMostrado_);
    QTextCursor cursor(richTextBox1_->document());
    for (const EditorPena::Rango& r : editor_.colores()) {
        cursor.setPosition(r.inicio);
        // The end is clamped to the text length, so a range never places the cursor past the end
        // of the document.
        cursor.setPosition(std::min<int>(r.inicio + r.largo, textoMostrado_.size()),
                           QTextCursor::KeepAnchor);
        QTextCharFormat formato;
        formato.setFontWeight(QFont::Bold);
        formato.setForeground(r.color == EditorPena::Color::Rojo ? QColor(255, 0, 0)
                                                                 : QColor(0, 192, 0));
        cursor.mergeCharFormat(formato);
    }
    // Scrolls to the bottom so the newest bet stays in view.
    richTextBox1_->verticalScrollBar()->setValue(richTextBox1_->verticalScrollBar()->maximum());
}

void Crea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Paints the background and the blue band, kCabecera pixels high, behind the title.
    dibujos::pintaFondoEditor(p, rect(), kCabecera);
}
