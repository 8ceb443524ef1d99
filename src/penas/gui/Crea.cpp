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

namespace {

constexpr int kAncho = 560;
constexpr int kAlto = 512;
constexpr int kCabecera = 40;
constexpr int kColumna = 190;  // left edge of the controls beside the ticket
constexpr int kAnchoColumna = kAncho - kColumna - 18;

}  // namespace

Crea::Crea(AppState& state, Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      services_(services),
      editor_(state.modoapuesta),
      // One seed per editor: bets drawn within the same second still differ.
      generador_(static_cast<quint32>(services.clock->now().toMSecsSinceEpoch() ^
                                      QRandomGenerator::system()->generate())) {
    setObjectName(QStringLiteral("Crea"));
    setWindowTitle(QStringLiteral("Crear peña nueva..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kAncho, kAlto);
    if (QScreen* pantalla = screen()) {
        move(pantalla->availableGeometry().center() - rect().center());
    }

    auto* label4 = new QLabel(editor_.label4(), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setFont(QFont(QStringLiteral("Comic Sans MS"), 12, QFont::Bold));
    label4->setStyleSheet(QStringLiteral("color:#ffcc00;"));
    label4->setAlignment(Qt::AlignCenter);
    label4->setGeometry(0, 6, kAncho, kCabecera - 10);

    picture1_ = new Boleto(editor_, this);
    picture1_->move(10, 54);
    connect(picture1_, &Boleto::casillaPulsada, this, &Crea::pulsaCasilla);

    auto* label2 = new QLabel(QStringLiteral("-Apuesta nº:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(QFont(QStringLiteral("Comic Sans MS"), 18));
    label2->setStyleSheet(QStringLiteral("color:#14285a;"));
    label2->setGeometry(kColumna, 48, 160, 38);
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setFont(QFont(QStringLiteral("Comic Sans MS"), 18, QFont::Bold));
    label3_->setStyleSheet(QStringLiteral("color:#8b0000;"));
    label3_->setGeometry(kColumna + 160, 48, 60, 38);

    auto* label1 = new QLabel(QStringLiteral("Nombre de la Peña:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(QFont(QStringLiteral("MS Sans Serif"), 9, QFont::Bold));
    label1->setStyleSheet(QStringLiteral("color:#14285a;"));
    label1->setGeometry(kColumna, 96, 132, 25);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(kColumna + 134, 96, kAnchoColumna - 134, 25);
    QFont fuenteNombre(QStringLiteral("Arial"), 10, QFont::Bold);
    text1_->setFont(fuenteNombre);
    text1_->setStyleSheet(QStringLiteral("QLineEdit{color:#008000;}"));
    connect(text1_, &QLineEdit::textEdited, this, &Crea::nombreEditado);
    connect(text1_, &QLineEdit::textChanged, this, &Crea::nombreCambiado);

    richTextBox1_ = new QTextEdit(this);
    richTextBox1_->setObjectName(QStringLiteral("RichTextBox1"));
    richTextBox1_->setReadOnly(true);
    richTextBox1_->setLineWrapMode(QTextEdit::NoWrap);
    richTextBox1_->setGeometry(kColumna, 132, kAnchoColumna, 196);
    QFont fuenteLista(QStringLiteral("Courier New"), 10);
    fuenteLista.setStyleHint(QFont::Monospace);
    richTextBox1_->setFont(fuenteLista);
    richTextBox1_->setStyleSheet(
        QStringLiteral("QTextEdit{background:white; border:1px solid #7a8aa0;}"));

    command3_ = new QPushButton(QStringLiteral("Aleatorio"), this);
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setGeometry(kColumna, 336, kAnchoColumna, 30);
    command3_->setIcon(dibujos::iconoDado());
    connect(command3_, &QPushButton::clicked, this, &Crea::pulsaAleatorio);

    auto* dias = new QButtonGroup(this);
    auto opcion = [this, dias](const QString& nombre, const QString& texto, int x, int w) {
        auto* o = new QRadioButton(texto, this);
        o->setObjectName(nombre);
        o->setGeometry(x, 378, w, 24);
        o->setStyleSheet(QStringLiteral("QRadioButton{color:#14285a; font-weight:bold;}"));
        dias->addButton(o);
        return o;
    };
    option1_ = opcion(QStringLiteral("Option1"), QStringLiteral("Sólo martes"), kColumna + 4, 104);
    option2_ =
        opcion(QStringLiteral("Option2"), QStringLiteral("Sólo viernes"), kColumna + 112, 106);
    option3_ =
        opcion(QStringLiteral("Option3"), QStringLiteral("Toda la semana"), kColumna + 224, 126);
    option3_->setChecked(true);

    auto boton = [this](const QString& nombre, const QString& texto, int x) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setGeometry(x, kAlto - 50, (kAnchoColumna - 10) / 2, 36);
        QFont f = b->font();
        f.setBold(true);
        f.setPointSize(11);
        b->setFont(f);
        return b;
    };
    command2_ = boton(QStringLiteral("Command2"), QStringLiteral("Borrar"), kColumna);
    command1_ = boton(QStringLiteral("Command1"), QStringLiteral("Grabar"),
                      kColumna + (kAnchoColumna + 10) / 2);
    connect(command2_, &QPushButton::clicked, this, &Crea::pulsaBorrar);
    connect(command1_, &QPushButton::clicked, this, &Crea::pulsaGrabar);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &Crea::tick);

    refresca();
}

void Crea::avisa(const std::optional<EditorPena::Aviso>& aviso) {
    if (aviso) {
        services_.messages->show(aviso->texto, aviso->titulo, aviso->icono);
    }
}

void Crea::pulsaCasilla(int i) {
    const auto aviso = editor_.pulsa(i);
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
    const auto r = editor_.grabar(state_, services_.clock->today(), text1_->text(), dias());
    if (r.grabada) {
        text1_->clear();
    }
    refresca();
    avisa(r.aviso);
}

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
        services_.messages->show(QStringLiteral("¡¡¡El nombre no puede tener más de 20 letras!!!"),
                                 QStringLiteral("Error"), MessageIcon::Warning);
        text1_->setText(QStringLiteral("AYYYYYY!!"));
    }
}

void Crea::refresca() {
    label3_->setText(editor_.label3());
    command1_->setEnabled(editor_.grabarActivo());
    command2_->setEnabled(editor_.borrarActivo());
    command3_->setEnabled(editor_.aleatorioActivo());
    picture1_->sincroniza();
    if (editor_.cortinaEnMarcha() && !timer1_->isActive()) {
        timer1_->start();
    } else if (!editor_.cortinaEnMarcha() && timer1_->isActive()) {
        timer1_->stop();
    }

    if (editor_.texto() == textoMostrado_) {
        return;
    }
    textoMostrado_ = editor_.texto();
    // Setting the whole text drops the old colours; every line is coloured again.
    richTextBox1_->setPlainText(textoMostrado_);
    QTextCursor cursor(richTextBox1_->document());
    for (const EditorPena::Rango& r : editor_.colores()) {
        cursor.setPosition(r.inicio);
        cursor.setPosition(std::min<int>(r.inicio + r.largo, textoMostrado_.size()),
                           QTextCursor::KeepAnchor);
        QTextCharFormat formato;
        formato.setFontWeight(QFont::Bold);
        formato.setForeground(r.color == EditorPena::Color::Rojo ? QColor(255, 0, 0)
                                                                 : QColor(0, 192, 0));
        cursor.mergeCharFormat(formato);
    }
    richTextBox1_->verticalScrollBar()->setValue(richTextBox1_->verticalScrollBar()->maximum());
}

void Crea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dibujos::pintaFondoEditor(p, rect(), kCabecera);
}
