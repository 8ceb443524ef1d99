#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>

#include "data/AppState.h"
#include "download/Servidor.h"
#include "platform/Platform.h"

class ClienteTcp;
class Informe;
class QTimer;

// What a download asks of whoever shows it (the main window, or the command line).
class AnfitrionDescarga {
public:
    virtual ~AnfitrionDescarga() = default;
    // The news window is open: a click on the logo does nothing.
    virtual bool noticiasAbiertas() const { return false; }
    // A download starts: the prize blink ends (and its mode goes back to 0) and the news
    // window closes.
    virtual void alEmpezar() {}
    // Selects tab `indice` of the main window.
    virtual void muestraPestana(int indice) { Q_UNUSED(indice); }
    // Checks every peña against the n newest draws, simple bets and then multiple ones.
    virtual void compruebasencillas(int n) = 0;
    // Sets the number of draws the results views show (HScroll1), without a new check.
    virtual void ponSorteosAVer(int n) { Q_UNUSED(n); }
    // Rebuilds the General summary, which rescans the archive.
    virtual void resumen() = 0;
    // Rebuilds the draw list of the statistics tab.
    virtual void listasorteos() {}
};

// Bringing the archive up to date: two HTTP requests to the operator over a TCP client, driven
// by a one-second timer (Timer1) through the stages `paso`. The first answer is the results
// search page, saved in www.txt and parsed for new draws, which are appended to numeros.dat;
// the second is the newest draw's own page, saved in www2.txt for the prize report. At the
// end the peñas are checked against the new draws and every view is rebuilt.
//
// The status the main window shows (Label6, Label58, ProgressBar1, Label19) is kept here and
// announced by signals. No tick and no click acts while the parse, the rebuild or one of their
// message boxes is running.
class Descarga : public QObject {
    Q_OBJECT
public:
    Descarga(AppState& state, Services services, ClienteTcp* cliente, Informe* informe,
             AnfitrionDescarga* anfitrion, QObject* parent = nullptr);

    void setServidor(const Servidor& servidor) { servidor_ = servidor; }
    const Servidor& servidor() const { return servidor_; }

    // A click on the logo (Picture2), or the menu entry "Bajar Sorteos nuevos".
    void empieza();
    // One tick of Timer1.
    void tick();

    int fase() const { return fase_; }
    int paso() const { return paso_; }
    int segundos() const { return segundos_; }
    qint64 bytesrecibidos() const { return bytesrecibidos_; }
    int nuevos() const { return nuevos_; }
    QByteArray rutasorteo() const { return rutasorteo_; }
    qint16 noencontrado() const { return noencontrado_; }
    bool errordatos() const { return errordatos_; }

    QString label6() const { return label6_; }
    QString label58() const { return label58_; }
    QString label19() const { return label19_; }
    int progreso() const { return progreso_; }
    // Timer1 runs: a download is under way.
    bool enCurso() const;
    QTimer* timer1() const { return timer1_; }

    // The request text for path `ruta`, every line ending in CR LF.
    static QByteArray peticion(const QByteArray& ruta);
    // The path of the results search page for the 50 days up to `hoy`.
    static QByteArray rutaBusqueda(const QDate& hoy);

    // The largest answer taken; past it the download fails with the data error.
    static constexpr qint64 kMaxRespuesta = 4 * 1024 * 1024;

    static const QString kConectando;
    static const QString kFinalizada;

signals:
    void label6Cambiado(const QString& texto);
    void label58Cambiado(const QString& texto);
    void label19Cambiado(const QString& texto);
    void progresoCambiado(int valor);
    // The logo shows its second picture.
    void logoPulsado();
    // The download has ended: `finalizada` after "TRANSFERENCIA FINALIZADA", else after a
    // message that says why.
    void terminada(bool finalizada);

private:
    void alConectar();
    void alRecibir();
    void alCerrar();

    void conecta();
    void buscasorteos();
    void etapaFinal();
    void finSinEnlace();
    void reconstruye();
    void errorDeDatos();
    void paraPorTiempo(const QString& texto);
    bool guardaPagina(const QString& nombre, const QByteArray& pagina);
    MessageAnswer mensaje(const QString& texto, const QString& titulo, MessageIcon icono);

    void setLabel6(const QString& texto);
    void setLabel58(const QString& texto);
    void setLabel19(const QString& texto);
    void setProgreso(int valor);

    AppState& state_;
    Services services_;
    ClienteTcp* cliente_;
    Informe* informe_;
    AnfitrionDescarga* anfitrion_;
    Servidor servidor_;
    QTimer* timer1_;

    int fase_ = 0;
    int paso_ = 0;
    int segundos_ = 0;
    qint64 bytesrecibidos_ = 0;
    int nuevos_ = 0;
    int guardados_ = 0;  // draws the last parse appended
    QByteArray rutasorteo_;
    qint16 noencontrado_ = 0;
    bool errordatos_ = false;

    QByteArray recibido_;  // the answer coming in (the receive buffer)
    QByteArray pagina_;    // the search page as saved in www.txt

    QString label6_;
    QString label58_ = QStringLiteral("0 Bytes");
    QString label19_;
    int progreso_ = 0;
    bool ocupado_ = false;
};
