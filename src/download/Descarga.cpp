/*
 * Drives one download as a small state machine. empieza() opens the first connection and starts
 * Timer1. The client's events fill the receive buffer and set Label6. Each tick reads Label6,
 * paso_ and segundos_ to time out, parse the search page, open the second connection or finish.
 * ocupado_ is shared by empieza, tick and the client handlers, so a tick that arrives while a
 * message box runs inside one of them does nothing. Every path ends by emitting terminada exactly
 * once, with true only after "TRANSFERENCIA FINALIZADA".
 */
#include "download/Descarga.h"

#include <QSaveFile>
#include <QTimer>

#include "data/Fechas.h"
#include "download/ClienteTcp.h"
#include "download/Informe.h"
#include "download/PaginaResultados.h"
#include "platform/Direcciones.h"

namespace {

const QString kErrorConexion = QStringLiteral("Error de conexión");
const QString kPruebeMasTarde = QStringLiteral("Pruebe más tarde");
const QString kRecibiendoSorteos = QStringLiteral("RECIBIENDO SORTEOS");
const QString kRecibiendoDatos = QStringLiteral("RECIBIENDO DATOS");
const QString kBuscandoSorteos = QStringLiteral("BUSCANDO SORTEOS");
const QString kAnalizandoDatos = QStringLiteral("ANALIZANDO DATOS");
const QString kAnalizando = QStringLiteral("....");

// Counted in Timer1 ticks of one second each: kLimiteConexion waits for the first bytes after a
// connection attempt, and kLimiteRespuesta for a whole answer. kMaxSorteosAVer caps how many draws
// the views are set to show.
constexpr int kLimiteConexion = 10;
constexpr int kLimiteRespuesta = 30;
constexpr int kMaxSorteosAVer = 8;

// Marks a handler as running; nested calls see it set.
class Ocupado {
public:
    // Restores the previous value rather than false, so a nested Ocupado on the same flag does not
    // clear it while the outer handler still runs.
    explicit Ocupado(bool& flag) : flag_(flag), antes_(flag) { flag_ = true; }
    ~Ocupado() { flag_ = antes_; }

private:
    bool& flag_;
    bool antes_;
};

// An answer as the page files keep it: one quoted text item and a line end.
QByteArray comoFichero(const QByteArray& texto) {
    // The bytes are wrapped as they arrive; quotes inside the answer are not escaped.
    return '"' + texto + "\"\r\n";
}

}  // namespace

const QString Descarga::kConectando = QStringLiteral("CONECTANDO AL SERVIDOR");
const QString Descarga::kFinalizada = QStringLiteral("TRANSFERENCIA FINALIZADA");

Descarga::Descarga(AppState& state, Services services, ClienteTcp* cliente, Informe* informe,
                   AnfitrionDescarga* anfitrion, QObject* parent)
    : QObject(parent),
      state_(state),
      services_(services),
      cliente_(cliente),
      informe_(informe),
      anfitrion_(anfitrion),
      servidor_(servidorOperador()),
      timer1_(new QTimer(this)) {
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &Descarga::tick);
    connect(cliente_, &ClienteTcp::conectado, this, &Descarga::alConectar);
    connect(cliente_, &ClienteTcp::datosRecibidos, this, &Descarga::alRecibir);
    connect(cliente_, &ClienteTcp::cerradoPorElServidor, this, &Descarga::alCerrar);
}

bool Descarga::enCurso() const {
    return timer1_->isActive();
}

QByteArray Descarga::peticion(const QByteArray& ruta) {
    const QByteArray h(direcciones::kHostOperador);
    const QByteArray w(direcciones::kHostOperadorWww);
    // The request line and the Referer carry the same ruta. The Referer names kHostOperador and
    // the Host header names kHostOperadorWww, and a blank line ends the headers.
    return "GET " + ruta + " HTTP/1.1\r\n" + "Accept: text/css, */*\r\n" + "Referer: http://" + h +
           "/" + ruta + "\r\n" + "Accept-Language: es-ES\r\n" +
           "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) like Gecko\r\n" +
           "Host: " + w + "\r\n" + "DNT: 1\r\n" + "Connection: Keep-Alive\r\n" + "\r\n";
}

QByteArray Descarga::rutaBusqueda(const QDate& hoy) {
    // Both ends are written with fechas::textoCorto and converted to Latin-1, the start being hoy
    // minus 50 days.
    return "/es/buscador?startDate=" + fechas::textoCorto(hoy.addDays(-50)).toLatin1() +
           "&gameId=02&type=search&endDate=" + fechas::textoCorto(hoy).toLatin1();
}

MessageAnswer Descarga::mensaje(const QString& texto, const QString& titulo, MessageIcon icono) {
    // Without a message service the box is treated as acknowledged, so a download with no user
    // interface goes on at once.
    if (!services_.messages) {
        return MessageAnswer::Ok;
    }
    return services_.messages->show(texto, titulo, icono, MessageButtons::Ok);
}

void Descarga::setLabel6(const QString& texto) {
    label6_ = texto;
    emit label6Cambiado(texto);
}

void Descarga::setLabel58(const QString& texto) {
    label58_ = texto;
    emit label58Cambiado(texto);
}

void Descarga::setLabel19(const QString& texto) {
    label19_ = texto;
    emit label19Cambiado(texto);
}

void Descarga::setProgreso(int valor) {
    progreso_ = valor;
    emit progresoCambiado(valor);
}

void Descarga::empieza() {
    // A second click while a handler or message box is running, or while the news window is open,
    // is ignored.
    if (ocupado_ || anfitrion_->noticiasAbiertas()) {
        return;
    }
    Ocupado o(ocupado_);
    setLabel19(QString());
    fase_ = 0;
    anfitrion_->alEmpezar();
    if (informe_) {
        informe_->setInformevisto(false);
    }
    errordatos_ = false;

    // Dates are compared as day numbers. With no clock, hoy is 0, so any stored draw with a later
    // day makes the download stop here, before Timer1 starts.
    const double hoy = services_.clock ? fechas::toDia(services_.clock->today()) : 0;
    if (hoy < state_.sorteoactual.fecha) {
        mensaje(QStringLiteral("La fecha de tu ordenador parece incorrecta. Existen sorteos en la "
                               "base de datos con fechas porsteriores a la actual. Comprueba la "
                               "fecha de tu ordenador."),
                QStringLiteral("Error de fechas"), MessageIcon::Information);
        // terminada can be emitted here from inside empieza() itself, before any event loop of the
        // caller runs.
        emit terminada(false);
        return;
    }

    // Each download reports its own newest draw, from its own answers.
    rutasorteo_.clear();
    recibido_.clear();
    if (informe_) {
        informe_->setText1(QString());
    }

    segundos_ = 0;
    // paso_ is 2 while the first connection is requested and becomes 3 once Timer1 starts. It
    // stays 3 until tick() sees BUSCANDO SORTEOS.
    paso_ = 2;
    setProgreso(1);
    bytesrecibidos_ = 0;
    anfitrion_->muestraPestana(0);
    setLabel6(kConectando);
    conecta();
    ++paso_;
    timer1_->start();
}

void Descarga::conecta() {
    // Closing first drops any earlier connection without an event, so the old socket raises no
    // alCerrar once the new request has begun.
    cliente_->cierra();
    cliente_->conecta(servidor_.host, servidor_.puerto);
}

void Descarga::alConectar() {
    const QDate hoy = services_.clock ? services_.clock->today() : QDate::currentDate();
    // fase_ picks the request: phase 0 asks for the search page, and phase 1 asks for the newest
    // draw's page that buscasorteos found.
    const QByteArray ruta =
        fase_ == 0 ? rutaBusqueda(hoy) : "/es/euromillones/sorteos/" + rutasorteo_;
    cliente_->envia(peticion(ruta));
}

void Descarga::alRecibir() {
    Ocupado o(ocupado_);
    const qint64 pendientes = cliente_->pendientes();
    // Counted before reading, so Label58 shows the running total of every answer in this download.
    bytesrecibidos_ += pendientes;
    setLabel58(QStringLiteral("%1 Bytes").arg(bytesrecibidos_));
    setLabel6(fase_ == 0 ? kRecibiendoSorteos : kRecibiendoDatos);
    const QByteArray datos = cliente_->leeTodo();
    // The limit covers the buffer plus the new chunk. Example: 4 MiB minus 10 bytes already held
    // plus a 20-byte chunk goes past it, and the whole answer is dropped.
    if (recibido_.size() + datos.size() > kMaxRespuesta) {
        // No page of the operator is this large: stop taking it.
        cliente_->cierra();
        recibido_.clear();
        setProgreso(0);
        setLabel6(QString());
        errorDeDatos();
        return;
    }
    recibido_.append(datos);
}

void Descarga::alCerrar() {
    Ocupado o(ocupado_);
    if (fase_ == 0) {
        setLabel6(kBuscandoSorteos);
        pagina_ = comoFichero(recibido_);
        guardaPagina(QStringLiteral("www.txt"), pagina_);
        recibido_.clear();
    } else {
        setLabel6(kAnalizandoDatos);
    }
    // The socket is dropped here; the next step is taken by tick() from the new Label6 text.
    cliente_->cierra();
}

bool Descarga::guardaPagina(const QString& nombre, const QByteArray& pagina) {
    QSaveFile f(state_.rutaDe(nombre));
    // QSaveFile replaces the target only on commit(), so a failed open, short write or commit
    // leaves the earlier file as it was.
    if (f.open(QIODevice::WriteOnly) && f.write(pagina) == pagina.size() && f.commit()) {
        return true;
    }
    mensaje(QStringLiteral("No se puede guardar %1: %2").arg(f.fileName(), f.errorString()),
            QStringLiteral("Error de escritura"), MessageIcon::Warning);
    return false;
}

void Descarga::paraPorTiempo(const QString& texto) {
    cliente_->cierra();
    timer1_->stop();
    mensaje(texto, kErrorConexion, MessageIcon::Warning);
    setProgreso(0);
    setLabel6(QString());
    emit terminada(false);
}

void Descarga::tick() {
    // A tick fired from the event loop of a message box raised by a handler stops here.
    if (ocupado_) {
        return;
    }
    Ocupado o(ocupado_);
    ++segundos_;

    // No answer within 10 ticks of a connection attempt.
    if (label6_ == kConectando && segundos_ == kLimiteConexion) {
        paraPorTiempo(
            QStringLiteral("No conectado: Compruebe la conexión a internet. Si es correcta, pruebe "
                           "más tarde ya que no es posible conectar con el servidor de ONLAE."));
        return;
    }
    // The first answer not complete 30 ticks after the start; the second one likewise 30
    // ticks after its connection, so a server that never closes cannot hold the download.
    const bool primeraTarda = progreso_ == 1 && segundos_ == kLimiteRespuesta;
    const bool segundaTarda =
        fase_ == 1 && paso_ == 6 && label6_ == kRecibiendoDatos && segundos_ == kLimiteRespuesta;
    if (primeraTarda || segundaTarda) {
        paraPorTiempo(
            QStringLiteral("Problemas con el servidor. Tarda en responder. Pruebe más "
                           "tarde..."));
    }

    // Once the search page is saved, the next tick parses it. Progress goes to 2 and paso_ to 5,
    // so the step below runs in the same tick.
    if (label6_ == kBuscandoSorteos) {
        segundos_ = 0;
        setProgreso(2);
        paso_ = 5;
        buscasorteos();
        // buscasorteos stops Timer1 on a data or write error, and it has already emitted
        // terminada(false).
        if (!timer1_->isActive()) {
            return;  // the parse ended the download
        }
    }
    if (paso_ == 5) {
        paso_ = 6;
        // An empty rutasorteo_ means the parse gave no link to the newest draw's page.
        if (!rutasorteo_.isEmpty()) {
            segundos_ = 0;
            fase_ = 1;
            setLabel6(kConectando);
            conecta();
        } else {
            finSinEnlace();
        }
    }
    // ANALIZANDO DATOS appears only after the second answer closes, so reaching paso_ 7 requires
    // phase 1.
    if (label6_ == kAnalizandoDatos && paso_ == 6) {
        paso_ = 7;
    }
    if (paso_ == 7) {
        etapaFinal();
    }
}

void Descarga::buscasorteos() {
    setLabel6(kAnalizando);
    nuevos_ = 0;
    guardados_ = 0;

    // state_.escanea() runs before the parse, which then takes state_.sorteoactual.fecha as the
    // date past which draws count as new.
    state_.escanea();
    const AnalisisResultados a = ::buscasorteos(pagina_, state_.sorteoactual.fecha);
    noencontrado_ = a.noencontrado;
    if (a.error) {
        errorDeDatos();
        return;
    }
    // Taken before the draws are stored, so a write failure below still leaves the link set.
    rutasorteo_ = a.enlaceDelMasNuevo();

    // Oldest first, each at the end of the archive: it never has a gap, not even for a moment.
    for (const Sorteo& s : a.guardables()) {
        // Records are numbered from 1, so the next free record is count()+1. If it passes
        // kMaxRegistros, the archive is full.
        const qint64 k = state_.numeros.count() + 1;
        if (k > kMaxRegistros || !state_.numeros.write(k, s)) {
            timer1_->stop();
            errordatos_ = true;
            mensaje(QStringLiteral("No se ha podido guardar el sorteo nuevo. %1")
                        .arg(k > kMaxRegistros ? QStringLiteral("El archivo de sorteos está lleno.")
                                               : state_.numeros.errorString()),
                    QStringLiteral("Error de escritura"), MessageIcon::Critical);
            anfitrion_->resumen();
            emit terminada(false);
            return;
        }
        ++guardados_;
        ++nuevos_;
        // Label19 shows the running total, singular only for exactly one.
        setLabel19(guardados_ == 1 ? QStringLiteral("1 sorteo")
                                   : QStringLiteral("%1 sorteos").arg(guardados_));
    }

    if (nuevos_ == 0) {
        // An answer of more than 500 bytes counts as a page that arrived with nothing new; a
        // smaller one counts as no access, and the status is cleared.
        if (bytesrecibidos_ > 500) {
            mensaje(QStringLiteral("Todavía no hay sorteos nuevos."), kPruebeMasTarde,
                    MessageIcon::NoIcon);
        } else {
            mensaje(QStringLiteral("No hay acceso a la web de Loterías y Apuestas. Posiblemente "
                                   "estén acualizando o en mantenimiento. Pruebe más tarde."),
                    kPruebeMasTarde, MessageIcon::Information);
            setLabel6(QString());
            setLabel58(QStringLiteral("0 Bytes"));
            setProgreso(0);
        }
        // The check that follows then covers the newest draw.
        nuevos_ = 1;
    }
    anfitrion_->resumen();
}

void Descarga::errorDeDatos() {
    timer1_->stop();
    errordatos_ = true;
    mensaje(QStringLiteral("¡¡Datos corruptos o inválidos!! Si se repite en otros momentos este "
                           "mismo error, posiblemente se ha de actualizar el programa. Pruebe más "
                           "tarde."),
            QStringLiteral("Error crítico"), MessageIcon::Critical);
    if (informe_) {
        informe_->setText1(QStringLiteral("\r\nERROR DE INTERPRETACIÓN DE DATOS:\r\nSi más tarde "
                                          "se conecta y le vuelve a suceder envie un email a: %1")
                               .arg(QLatin1String(direcciones::kCorreoSoporte)));
    }
    emit terminada(false);
}

void Descarga::reconstruye() {
    setProgreso(3);
    anfitrion_->compruebasencillas(nuevos_);
    if (nuevos_ != 0) {
        // Example: 12 new draws are checked in full above, but the views are set to show only the
        // newest 8.
        nuevos_ = std::min(nuevos_, kMaxSorteosAVer);
        anfitrion_->ponSorteosAVer(nuevos_);
    }
    setProgreso(4);
    anfitrion_->resumen();
    anfitrion_->listasorteos();
}

void Descarga::finSinEnlace() {
    // Without a page for the newest draw there is no report, but the draws just stored are
    // still checked: later checks would never count their prizes.
    timer1_->stop();
    // With nothing stored, or when the parse reported a draw it could not find, there is nothing
    // to check and the download fails.
    if (guardados_ == 0 || noencontrado_ != 0) {
        emit terminada(false);
        return;
    }
    reconstruye();
    emit logoPulsado();
    setLabel6(kFinalizada);
    setProgreso(0);
    anfitrion_->muestraPestana(0);
    emit terminada(true);
}

void Descarga::etapaFinal() {
    setProgreso(2);
    timer1_->stop();
    // www2.txt is the file that Informe::leeinforme parses for the prize report.
    guardaPagina(QStringLiteral("www2.txt"), comoFichero(recibido_));
    recibido_.clear();
    // Without a report the download still ends as finalized, but the checks and rebuilds are
    // skipped.
    if (noencontrado_ == 0 && !errordatos_) {
        reconstruye();
        if (informe_) {
            informe_->leeinforme(0);
        }
        emit logoPulsado();
    }
    setLabel6(kFinalizada);
    setProgreso(0);
    anfitrion_->muestraPestana(0);
    emit terminada(true);
}
