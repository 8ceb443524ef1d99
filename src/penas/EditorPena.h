#pragma once

#include <array>
#include <optional>

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include "data/AppState.h"
#include "data/Juego.h"
#include "data/Registros.h"
#include "platform/Platform.h"

// The peña editor without its window: the boxes of the ticket, the curtain between the number
// and the star phase of a bet, the list of completed bets and the save.
//
// Boxes are numbered from 0: box k - 1 is number k (1..50), box 49 + s is star s. The ticket
// holds the stars of the game of the day the editor opens (1..11 before 27 September 2016,
// 1..12 since); the boxes of stars beyond them do not react.
class EditorPena {
public:
    static constexpr int kPrimeraEstrella = juego::kMaxNumero;
    static constexpr int kCasillas = kPrimeraEstrella + juego::kTopeEstrellas;
    // Heights of the curtain in pixels: up in the number phase, down in the star phase.
    static constexpr int kCortinaArriba = 13;
    static constexpr int kCortinaAbajo = 263;
    static constexpr int kUmbralEstrellas = 110;

    // A message for the user.
    struct Aviso {
        QString texto;
        QString titulo;
        MessageIcon icono;
    };

    // A coloured part of the bet list: "Estrellas" in red, the stars in green.
    enum class Color { Rojo, Verde };
    struct Rango {
        int inicio;  // 0-based position in texto()
        int largo;
        Color color;
        bool operator==(const Rango&) const = default;
    };

    // `modoapuesta`: 0 for simple bets, else 100 + 10 N + S; `hoy`: the day the editor opens,
    // whose game gives the ticket its stars.
    EditorPena(int modoapuesta, const QDate& hoy);

    // The window's loading steps, also run after a save: an empty bet list, "Aleatorio"
    // enabled, "Borrar" and "Grabar" disabled. Marks of a bet in progress stay.
    void carga();

    // A click on box `i`. Returns the message to show, if any.
    std::optional<Aviso> pulsa(int i);
    // One 100 ms step of the curtain.
    void tick();
    // "Aleatorio": fills the numbers or the stars of the bet in progress.
    std::optional<Aviso> aleatorio(QRandomGenerator& generador);
    // "Borrar": removes the last completed bet.
    void borrar();
    // "Grabar": checks the two dates and the name, then appends the peña to the peña file
    // (`dias` is "Martes", "Viernes" or "Todos"). On success the editor is emptied, ready for
    // another peña of the same mode.
    struct ResultadoGrabar {
        std::optional<Aviso> aviso;
        bool grabada = false;
    };
    ResultadoGrabar grabar(AppState& state, const QDate& hoy, const QString& nombre,
                           const QString& dias);

    // The peña `grabar` writes (exposed for the tests and the window).
    Pena construyePena(const QDate& hoy, const QString& nombre, const QString& dias) const;

    int modoapuesta() const { return modo_; }
    int numerosporapuesta() const { return n_; }
    int estrellasporapuesta() const { return s_; }
    int limite() const { return modo_ == 0 ? Pena::kMaxApuestas : 1; }
    // The highest star on the ticket, and the boxes in use (numbers and those stars).
    int estrellasDelBoleto() const { return estrellas_; }
    int casillasEnUso() const { return kPrimeraEstrella + estrellas_; }
    int numapuestas() const { return numapuestas_; }
    int marcas() const { return marcas_; }
    bool marcada(int i) const { return marcadas_[i]; }
    bool solonombre() const { return solonombre_; }

    // The curtain and the phase.
    int cortina() const { return cortina_; }
    bool cortinaEnMarcha() const { return enMarcha_; }
    bool faseEstrellas() const { return cortina_ >= kUmbralEstrellas; }
    // Exactly in the number phase (the window's phase marker); the stars stay covered until
    // the curtain is down.
    bool enFaseNumeros() const { return faseNumeros_; }
    bool estrellasTapadas() const { return estrellasTapadas_; }
    // "MARQUE 2 ESTRELLAS" on the curtain, shown once it is down.
    bool avisoEstrellasVisible() const { return avisoEstrellas_; }
    QString avisoEstrellas() const;
    // The number of the bet being entered.
    QString siguienteApuesta() const { return QString::number(numapuestas_ + 1); }
    // The title across the top: how many numbers and stars a bet takes.
    QString titulo() const;

    bool aleatorioActivo() const { return aleatorioActivo_; }
    bool borrarActivo() const { return borrarActivo_; }
    bool grabarActivo() const { return grabarActivo_; }

    // The bet list and its colours.
    const QString& texto() const { return texto_; }
    QList<Rango> colores() const;
    const Pena& penanueva() const { return penanueva_; }

private:
    std::optional<Aviso> pulsaNumero(int i);
    std::optional<Aviso> pulsaEstrella(int i);
    void alterna(int i, int maximo);
    void cierraapuesta();
    Aviso avisoLimite() const;

    int modo_;
    int n_;
    int s_;
    int estrellas_;
    Pena penanueva_;
    std::array<bool, kCasillas> marcadas_{};
    int numapuestas_ = 0;
    int marcas_ = 0;
    int marcasnumeros_ = 0;
    bool solonombre_ = false;
    bool haylineas_ = false;
    int cortina_ = kCortinaArriba;
    bool enMarcha_ = false;
    bool faseNumeros_ = true;
    bool estrellasTapadas_ = true;
    bool avisoEstrellas_ = false;
    bool aleatorioActivo_ = true;
    bool borrarActivo_ = false;
    bool grabarActivo_ = false;
    QString texto_;
};

// The name box: every typed character in upper case, as the Windows ANSI tables give it.
QString nombreEnMayusculas(const QString& texto);
// Names hold at most 20 letters.
inline constexpr int kMaxLetrasNombre = 20;
