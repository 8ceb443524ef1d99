/*
 * Runs the entry of a peña's bets as a small state machine. Presses on the number boxes fill a
 * bet's numbers, then tick moves the curtain down until the stars open. Presses on the stars close
 * the bet, and cierraapuesta stores it in penanueva_ and appends a line to texto_. aleatorio fills
 * the current phase through the same pulsa path, and borrar takes the last bet back. grabar checks
 * dates, stars and the name before writing the peña after the last record of state.apuestas, and
 * the ...Activo_ flags tell the caller which buttons to enable.
 */
#include "penas/EditorPena.h"

#include "data/Fechas.h"
#include "data/Texto1252.h"

namespace {
// Held as an int for the room check in grabar.
constexpr int kMaxPenas = static_cast<int>(kMaxRegistros);

EditorPena::Aviso error(const QString& texto, MessageIcon icono) {
    return EditorPena::Aviso{texto, QStringLiteral("Error"), icono};
}
}  // namespace

// Mode 0 is the simple bet of 5 numbers and 2 stars; any other mode takes its counts from
// multiple::. The highest star is fixed for the day the editor opens.
EditorPena::EditorPena(int modoapuesta, const QDate& hoy)
    : modo_(modoapuesta), estrellas_(juego::estrellaMaxima(fechas::toDia(hoy))) {
    if (modo_ == 0) {
        n_ = 5;
        s_ = 2;
    } else {
        n_ = multiple::numerosDe(modo_);
        s_ = multiple::estrellasDe(modo_);
    }
    carga();
}

// Resets the bet count, the text and the buttons; the marks and the curtain are left as they are.
void EditorPena::carga() {
    haylineas_ = false;
    // While the curtain moves "Aleatorio" stays off: its phase would be judged half-way.
    aleatorioActivo_ = !enMarcha_;
    numapuestas_ = 0;
    texto_.clear();
    grabarActivo_ = false;
    borrarActivo_ = false;
}

QString EditorPena::titulo() const {
    return QStringLiteral("INTRODUZCA EL NOMBRE, %1 NÚMEROS Y %2 ESTRELLAS:").arg(n_).arg(s_);
}

QString EditorPena::avisoEstrellas() const {
    return QStringLiteral("MARQUE %1 ESTRELLAS").arg(s_);
}

EditorPena::Aviso EditorPena::avisoLimite() const {
    return error(modo_ != 0 ? QStringLiteral("¡¡ Oficialmente sólo se admite una combinación por "
                                             "boleto cuando juegas a múltiples !! ")
                            : QStringLiteral("Máximo de apuestas sencillas por peña : 24."),
                 MessageIcon::Information);
}

std::optional<EditorPena::Aviso> EditorPena::pulsa(int i) {
    if (i < 0 || i >= casillasEnUso()) {
        return std::nullopt;
    }
    if (enMarcha_) {
        // The curtain is moving. Taking a number back pulls it up again, so a bet never
        // reaches the star phase with fewer numbers than it needs; anything else waits.
        if (i < kPrimeraEstrella && marcadas_[i] && !faseEstrellas()) {
            marcadas_[i] = false;
            --marcas_;
            enMarcha_ = false;
            cortina_ = kCortinaArriba;
            aleatorioActivo_ = true;
        }
        return std::nullopt;
    }
    return faseEstrellas() ? pulsaEstrella(i) : pulsaNumero(i);
}

// Unmarking is always allowed, while marking is allowed only while marcas_ differs from maximo.
// With n_ = 5 and five numbers marked, a sixth number is ignored. In the star phase maximo is
// marcasnumeros_ + s_, e.g. 5 + 2 = 7, because marcas_ still counts the numbers.
void EditorPena::alterna(int i, int maximo) {
    if (marcadas_[i]) {
        marcadas_[i] = false;
        --marcas_;
    } else if (marcas_ != maximo) {
        marcadas_[i] = true;
        ++marcas_;
    }
}

std::optional<EditorPena::Aviso> EditorPena::pulsaNumero(int i) {
    if (i >= kPrimeraEstrella) {
        return std::nullopt;  // covered by the yellow cover
    }
    if (solonombre_) {
        return error(QStringLiteral("Sólo tienes que poner un nombre. No puedes añadir más "
                                    "números."),
                     MessageIcon::Information);
    }
    if (numapuestas_ >= limite()) {
        return avisoLimite();
    }
    alterna(i, n_);
    // The n_-th number starts the curtain and records how many numbers the bet holds, which the
    // star phase counts on.
    if (marcas_ == n_) {
        enMarcha_ = true;
        marcasnumeros_ = marcas_;
        aleatorioActivo_ = false;
    }
    return std::nullopt;
}

std::optional<EditorPena::Aviso> EditorPena::pulsaEstrella(int i) {
    if (i < kPrimeraEstrella) {
        return std::nullopt;
    }
    alterna(i, marcasnumeros_ + s_);
    if (marcas_ == marcasnumeros_ + s_) {
        cierraapuesta();
    }
    return std::nullopt;
}

void EditorPena::tick() {
    if (!enMarcha_) {
        return;
    }
    // The curtain moves 30 per tick up to 105 and 60 per tick beyond. On reaching kCortinaAbajo it
    // stops exactly there, the star notice shows and the stars open.
    cortina_ += 30;
    if (cortina_ <= 105) {
        return;
    }
    cortina_ += 30;
    if (cortina_ < kCortinaAbajo) {
        return;
    }
    cortina_ = kCortinaAbajo;
    avisoEstrellas_ = true;
    estrellasTapadas_ = false;
    faseNumeros_ = false;
    enMarcha_ = false;
    aleatorioActivo_ = true;
}

// Numbers are read back in ascending order and unmarked as they go, so the order of pressing does
// not matter. Up to 10 numbers and 5 stars are stored in column b of penanueva_. For 3, 17, 22,
// 40, 45 with stars 2 and 9 the line is " 3-17-22-40-45 Estrellas: 2-9   ": numbers under 10 get a
// leading space, and the stars are padded to six characters.
void EditorPena::cierraapuesta() {
    ++numapuestas_;
    borrarActivo_ = true;
    const int b = numapuestas_;
    QString numeros;
    int j = 0;
    for (int k = 1; k <= juego::kMaxNumero; ++k) {
        if (!marcadas_[k - 1]) {
            continue;
        }
        marcadas_[k - 1] = false;
        ++j;
        if (j <= 10) {
            penanueva_.numero(j, b) = static_cast<qint16>(k);
        }
        if (k < 10) {
            numeros += QLatin1Char(' ');
        }
        numeros += QString::number(k);
        if (j != n_) {
            numeros += QLatin1Char('-');
        }
    }
    QString estrellas;
    j = 0;
    for (int s = 1; s <= estrellas_; ++s) {
        if (!marcadas_[kPrimeraEstrella + s - 1]) {
            continue;
        }
        marcadas_[kPrimeraEstrella + s - 1] = false;
        ++j;
        if (j <= 5) {
            penanueva_.estrella(j, b) = static_cast<qint16>(s);
        }
        estrellas += QString::number(s);
        if (j != s_) {
            estrellas += QLatin1Char('-');
        }
    }
    marcas_ = 0;
    cortina_ = kCortinaArriba;
    avisoEstrellas_ = false;
    estrellasTapadas_ = true;
    faseNumeros_ = true;

    // Each line after the first starts with a newline; with more than five numbers the stars go on
    // a line of their own.
    if (haylineas_) {
        texto_ += QLatin1Char('\n');
    }
    estrellas = estrellas.leftJustified(6, QLatin1Char(' '));
    texto_ += numeros;
    if (n_ > 5) {
        texto_ += QLatin1Char('\n');
    }
    texto_ += QStringLiteral(" Estrellas: ") + estrellas;
    haylineas_ = true;
    grabarActivo_ = true;
    aleatorioActivo_ = true;
}

// Red ranges cover each word "Estrellas", the text's only 'E', and green ranges start just after
// each colon. With five numbers the green spans the trimmed stars plus the leading space, at least
// 6. For ": 2-9   " that is 3 + 1 = 4, so 6.
QList<EditorPena::Rango> EditorPena::colores() const {
    QList<Rango> out;
    for (qsizetype p = texto_.indexOf(QLatin1Char('E')); p >= 0;
         p = texto_.indexOf(QLatin1Char('E'), p + 1)) {
        out.append(Rango{static_cast<int>(p), 9, Color::Rojo});
    }
    for (qsizetype p = texto_.indexOf(QLatin1Char(':')); p >= 0;
         p = texto_.indexOf(QLatin1Char(':'), p + 1)) {
        int largo = 12;
        if (n_ == 5) {
            // Six characters hold two stars; five-number multiples may carry up to five.
            qsizetype fin = texto_.indexOf(QLatin1Char('\n'), p + 1);
            if (fin < 0) {
                fin = texto_.size();
            }
            const int resto =
                static_cast<int>(QStringView(texto_).mid(p + 1, fin - p - 1).trimmed().size());
            largo = std::max(6, resto + 1);
        }
        out.append(Rango{static_cast<int>(p + 1), largo, Color::Verde});
    }
    return out;
}

std::optional<EditorPena::Aviso> EditorPena::aleatorio(QRandomGenerator& generador) {
    if (enMarcha_) {
        return std::nullopt;
    }
    aleatorioActivo_ = false;
    QList<int> sacados;
    // In the numbers phase it clears the number marks and draws n_ distinct boxes below
    // kMaxNumero, pressing each through pulsa. The last press starts the curtain as a hand-made
    // bet would, and a warning from any press stops the draw.
    if (faseNumeros_) {
        for (int i = 0; i < kPrimeraEstrella; ++i) {
            marcadas_[i] = false;
        }
        marcas_ = 0;
        if (numapuestas_ >= limite()) {
            return avisoLimite();
        }
        for (int i = 0; i < n_; ++i) {
            int v;
            do {
                v = static_cast<int>(generador.bounded(juego::kMaxNumero));
            } while (sacados.contains(v));
            sacados.append(v);
            if (auto aviso = pulsa(v)) {
                return aviso;
            }
        }
        return std::nullopt;
    }
    // In the star phase it clears the stars, recounts the marked numbers into marcasnumeros_ and
    // presses s_ distinct stars below estrellas_; the last press closes the bet.
    for (int i = kPrimeraEstrella; i < kCasillas; ++i) {
        marcadas_[i] = false;
    }
    marcas_ = 0;
    for (int i = 0; i < kPrimeraEstrella; ++i) {
        marcas_ += marcadas_[i] ? 1 : 0;
    }
    marcasnumeros_ = marcas_;
    for (int i = 0; i < s_; ++i) {
        int v;
        do {
            v = static_cast<int>(generador.bounded(estrellas_));
        } while (sacados.contains(v));
        sacados.append(v);
        pulsa(kPrimeraEstrella + v);
    }
    return std::nullopt;
}

void EditorPena::borrar() {
    if (numapuestas_ == 0) {
        return;
    }
    --numapuestas_;
    if (numapuestas_ == 0) {
        borrarActivo_ = false;
        haylineas_ = false;
    }
    // With five numbers and two stars a line holds 14 characters of numbers, 12 of " Estrellas: "
    // and 6 of stars, plus its leading newline: 33, so chop removes exactly the last bet. More
    // numbers, or erasing the only bet, clear the whole text.
    if (n_ > 5 || numapuestas_ == 0) {
        texto_.clear();
    } else {
        texto_.chop(33);
    }
    if (numapuestas_ == 0) {
        grabarActivo_ = false;
    }
    aleatorioActivo_ = true;
}

Pena EditorPena::construyePena(const QDate& hoy, const QString& nombre, const QString& dias) const {
    // Only the bets entered are copied: a bet taken back with "Borrar" leaves nothing behind.
    Pena p;
    p.setNombre(nombre);
    p.setDias(dias);
    // A multiple peña records its mode in apuestas; a simple one records how many bets were
    // entered.
    p.apuestas = static_cast<qint16>(modo_ != 0 ? modo_ : numapuestas_);
    for (int b = 1; b <= numapuestas_; ++b) {
        for (int j = 1; j <= n_; ++j) {
            p.numero(j, b) = penanueva_.numero(j, b);
        }
        for (int j = 1; j <= s_; ++j) {
            p.estrella(j, b) = penanueva_.estrella(j, b);
        }
    }
    p.fecha = fechas::toDia(hoy);
    p.fechacontada = 0;
    return p;
}

EditorPena::ResultadoGrabar EditorPena::grabar(AppState& state, const QDate& hoy,
                                               const QString& nombre, const QString& dias) {
    // Cleared on every attempt; only a missing name sets it again, which blocks further numbers
    // until the next try.
    solonombre_ = false;
    if (numapuestas_ == 0) {
        return {};
    }
    // The checks run in order: the date of record 1, the date of the last draw, each bet's stars,
    // the name, room in the file, then the write. The first failure is returned and nothing is
    // written.
    const double diaHoy = fechas::toDia(hoy);
    Pena primera;
    state.apuestas.read(1, primera);
    if (primera.fecha > diaHoy) {
        return {error(QStringLiteral("¡¡¡No puede crear una peña con fecha anterior a una ya "
                                     "existente!!!. Borre dicha peña antes de crear ésta."),
                      MessageIcon::Warning)};
    }
    const qint64 sorteos = state.numeros.count();
    if (sorteos > 0) {
        Sorteo ultimo;
        state.numeros.read(sorteos, ultimo);
        if (ultimo.fecha > diaHoy) {
            return {error(QStringLiteral("Hay sorteos con fecha posterior a la de la peña que "
                                         "intenta crear. Revise la fecha de su ordenador. ¡No se "
                                         "puede crear una peña con fecha anterior a la del último "
                                         "sorteo!"),
                          MessageIcon::Warning)};
        }
    }
    // The ticket was laid out for the day the editor opened; a clock turned back since then
    // may make a star of the bets one that today's game does not have.
    const Pena pena = construyePena(hoy, nombre, dias);
    for (int b = 1; b <= numapuestas_; ++b) {
        for (int j = 1; j <= s_; ++j) {
            const int e = pena.estrella(j, b);
            if (!juego::estrellaValida(e, diaHoy)) {
                return {error(
                    QStringLiteral("La apuesta %1 lleva la estrella %2, que sólo existe "
                                   "desde el %3. Revise la fecha de su ordenador.")
                        .arg(b)
                        .arg(e)
                        .arg(fechas::textoCorto(fechas::fromDia(juego::primerDiaDeEstrella(e)))),
                    MessageIcon::Warning)};
            }
        }
    }
    // Borrar and Aleatorio go off while grabarActivo_ stays as it was, so only the name and saving
    // remain.
    if (nombre.trimmed().isEmpty()) {
        solonombre_ = true;
        borrarActivo_ = false;
        aleatorioActivo_ = false;
        return {error(QStringLiteral("¡¡¡No ha escrito el nombre de la peña!!!"),
                      MessageIcon::Warning)};
    }
    // New peñas go after the last whole record, never over one.
    const qint64 k = state.apuestas.count() + 1;
    if (k > kMaxPenas) {
        return {error(QStringLiteral("No caben más peñas en el fichero apuestas.dat."),
                      MessageIcon::Critical)};
    }
    if (!state.apuestas.write(k, pena)) {
        return {error(
            QStringLiteral("No se ha podido grabar la peña.\n%1").arg(state.apuestas.errorString()),
            MessageIcon::Critical)};
    }
    carga();
    return {std::nullopt, true};
}

// Maps each character through texto1252::toUpperAnsi, so the length never changes.
QString nombreEnMayusculas(const QString& texto) {
    QString out = texto;
    for (QChar& c : out) {
        c = texto1252::toUpperAnsi(c);
    }
    return out;
}
