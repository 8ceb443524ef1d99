/*
 * Checks draw records and replaces the archive, turning failures into the Importacion result that
 * callers show. motivoSorteoInvalido holds the rules for one draw; validaRegistros applies them
 * record by record, and the CSV code uses them too. leeFichero reads with a size cap.
 * reemplazaArchivo copies the current numeros.dat to numeros.bak through guardaFichero and then
 * replaces the archive. importaDat adds the checks for a binary file the user chose. errno values
 * map through numeroDeError to the number shown by textoFallo; Rechazada means bad content and
 * Fallida a system error.
 */
#include "archive/Importacion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include "data/Fechas.h"
#include "data/Juego.h"

namespace archivo {

namespace {

QString corta(const QDate& d) {
    return fechas::textoCorto(d);
}

// Writes `datos` to `ruta` whole: a temporary file beside it, flushed to disk, then renamed
// over it. On failure `ruta` is as it was.
bool guardaFichero(const QString& ruta, const QByteArray& datos, QString* error, int* sistema) {
    // For numeros.bak the temporary file is numeros.bak.tmp.
    const QString temporal = ruta + QStringLiteral(".tmp");
    QFile f(temporal);
    // Unbuffered writes go straight to the descriptor, and fsync puts them on disk before the
    // rename, so the renamed file never lacks its data.
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
              f.write(datos) == datos.size() && f.flush() && ::fsync(f.handle()) == 0;
    // errno is saved before close() and remove() can change it.
    int codigo = ok ? 0 : errno;
    const QString motivo = f.errorString();
    f.close();
    if (!ok) {
        QFile::remove(temporal);
        *error = QStringLiteral("No se puede escribir %1: %2").arg(temporal, motivo);
        *sistema = codigo;
        return false;
    }
    ok = std::rename(QFile::encodeName(temporal).constData(),
                     QFile::encodeName(ruta).constData()) == 0;
    if (!ok) {
        codigo = errno;
        QFile::remove(temporal);
        *error = QStringLiteral("No se puede crear %1: %2")
                     .arg(ruta, QString::fromLocal8Bit(std::strerror(codigo)));
        *sistema = codigo;
        return false;
    }
    return true;
}

Importacion fallo(const QString& detalle, int sistema) {
    Importacion r;
    r.estado = Importacion::Estado::Fallida;
    r.detalle = detalle;
    r.numeroError = numeroDeError(sistema);
    return r;
}

Importacion rechazo(const QString& detalle) {
    Importacion r;
    r.estado = Importacion::Estado::Rechazada;
    r.detalle = detalle;
    return r;
}

}  // namespace

QString motivoSorteoInvalido(const Sorteo& s, const Sorteo* anterior) {
    const QDate fecha = fechas::fromDia(s.fecha);
    // Day 1 is 31 December 1899: a draw is dated later.
    if (!fecha.isValid() || !(s.fecha > 1)) {
        return QStringLiteral("la fecha no es válida");
    }
    if (fecha.dayOfWeek() != Qt::Tuesday && fecha.dayOfWeek() != Qt::Friday) {
        return QStringLiteral("el %1 es %2 y los sorteos son los martes y los viernes")
            .arg(corta(fecha), fechas::diasemana(fecha).toLower());
    }
    // The date must be strictly later: the same date twice is refused.
    if (anterior && !(s.fecha > anterior->fecha)) {
        return QStringLiteral("la fecha %1 no es posterior a la del sorteo anterior (%2)")
            .arg(corta(fecha), corta(fechas::fromDia(anterior->fecha)));
    }
    for (int i = 1; i <= 5; ++i) {
        const int n = s.numero(i);
        if (!juego::numeroValido(n)) {
            return QStringLiteral("el número %1 está fuera de 1..%2").arg(n).arg(juego::kMaxNumero);
        }
        // Each number is compared only with the ones before it, after being checked against the
        // range.
        for (int j = 1; j < i; ++j) {
            if (s.numero(j) == n) {
                return QStringLiteral("el número %1 está repetido").arg(n);
            }
        }
    }
    for (int i = 1; i <= 2; ++i) {
        const int e = s.estrella(i);
        // Whether a star is valid depends on the draw's date, because the star range grows over
        // time.
        if (!juego::estrellaValida(e, s.fecha)) {
            // A star of a later game on an older draw: say since when it exists.
            if (e >= 1 && e <= juego::kTopeEstrellas) {
                return QStringLiteral("la estrella %1 sólo existe desde el %2")
                    .arg(e)
                    .arg(corta(fechas::fromDia(juego::primerDiaDeEstrella(e))));
            }
            return QStringLiteral("la estrella %1 está fuera de 1..%2")
                .arg(e)
                .arg(juego::estrellaMaxima(s.fecha));
        }
    }
    if (s.estrella(1) == s.estrella(2)) {
        return QStringLiteral("la estrella %1 está repetida").arg(s.estrella(1));
    }
    return {};
}

QString validaRegistros(const QByteArray& registros) {
    const qsizetype n = registros.size() / Sorteo::kTamano;
    Sorteo anterior;
    // The first record has no previous draw; every later one must be dated after the one before
    // it.
    for (qsizetype k = 1; k <= n; ++k) {
        const Sorteo s = Sorteo::fromBytes(registros.constData() + (k - 1) * Sorteo::kTamano);
        const QString motivo = motivoSorteoInvalido(s, k > 1 ? &anterior : nullptr);
        if (!motivo.isEmpty()) {
            return QStringLiteral("Registro %1: %2.").arg(k).arg(motivo);
        }
        anterior = s;
    }
    return {};
}

int numeroDeError(int errnoValue) {
    // Several errno values share one number, and any value not listed gives 75.
    switch (errnoValue) {
        case ENOENT:
        case ENOTDIR: return 53;  // file not found
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
        case EISDIR: return 70;  // permission denied
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return 61;  // disk full
        case EIO: return 57;     // device I/O error
        case ENAMETOOLONG: return 52;
        default: return 75;  // path/file access error
    }
}

bool mismoFichero(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    // Both stat calls must succeed, so a path that does not exist never matches.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool leeFichero(const QString& ruta, qint64 tope, QByteArray* datos, QString* error, int* sistema) {
    QFile f;
    bool abierto;
    // errno is cleared so that an old value is not reported if the open fails without setting it.
    errno = 0;
    if (ruta == QLatin1String("-")) {
        // "-" reads standard input through a QFile opened over stdin.
        abierto = f.open(stdin, QIODevice::ReadOnly);
    } else {
        f.setFileName(ruta);
        abierto = f.open(QIODevice::ReadOnly);
    }
    if (!abierto) {
        if (sistema) {
            *sistema = errno;
        }
        *error = QStringLiteral("No se puede abrir %1: %2").arg(ruta, f.errorString());
        return false;
    }
    // One byte over the limit tells a file that is too large.
    *datos = f.read(tope + 1);
    if (f.error() != QFileDevice::NoError) {
        if (sistema) {
            *sistema = errno;
        }
        *error = QStringLiteral("No se puede leer %1: %2").arg(ruta, f.errorString());
        return false;
    }
    if (datos->size() > tope) {
        if (sistema) {
            *sistema = EFBIG;
        }
        *error = QStringLiteral(
                     "El archivo %1 es demasiado grande para ser un archivo de "
                     "sorteos.")
                     .arg(ruta);
        return false;
    }
    return true;
}

Importacion reemplazaArchivo(AppState& state, const QByteArray& registros) {
    const QString dat = state.rutaDe(QStringLiteral("numeros.dat"));
    QByteArray actual;
    QString error;
    int sistema = 0;
    // The backup is the file as it is on disk, a trailing partial record included.
    if (QFile::exists(dat) &&
        !leeFichero(dat, std::numeric_limits<int>::max() - 1, &actual, &error, &sistema)) {
        return fallo(error, sistema);
    }
    // The backup is written before the archive is replaced; if it fails, the archive is not
    // touched.
    if (!guardaFichero(state.rutaDe(QStringLiteral("numeros.bak")), actual, &error, &sistema)) {
        return fallo(error, sistema);
    }
    if (!state.numeros.replace(registros, state.rutaDe(QStringLiteral("numeros.tmp")))) {
        return fallo(state.numeros.errorString(), state.numeros.systemError());
    }
    Importacion r;
    r.estado = Importacion::Estado::Hecha;
    r.sorteos = static_cast<int>(registros.size() / Sorteo::kTamano);
    return r;
}

Importacion importaDat(AppState& state, const QString& elegido) {
    // Choosing the archive file itself returns MismoArchivo without reading or writing anything.
    if (mismoFichero(elegido, state.rutaDe(QStringLiteral("numeros.dat")))) {
        Importacion r;
        r.estado = Importacion::Estado::MismoArchivo;
        return r;
    }
    if (!QFileInfo(elegido).isFile()) {
        return fallo(QStringLiteral("%1 no es un archivo.").arg(elegido),
                     QFileInfo::exists(elegido) ? EISDIR : ENOENT);
    }
    QByteArray registros;
    QString error;
    int sistema = 0;
    // The cap is exactly kMaxRegistros whole records; one byte more returns EFBIG, which becomes
    // the rejection about too many draws.
    if (!leeFichero(elegido, kMaxRegistros * Sorteo::kTamano, &registros, &error, &sistema)) {
        if (sistema == EFBIG) {
            return rechazo(
                QStringLiteral("El archivo tiene más de %1 sorteos.").arg(kMaxRegistros));
        }
        return fallo(error, sistema);
    }
    if (registros.isEmpty()) {
        return rechazo(QStringLiteral("El archivo está vacío."));
    }
    if (registros.size() % Sorteo::kTamano != 0) {
        return rechazo(QStringLiteral("El tamaño del archivo (%1 bytes) no corresponde a un "
                                      "número entero de sorteos.")
                           .arg(registros.size()));
    }
    // Only the file's size has been checked so far; each record's date order and values are
    // checked here before anything is replaced.
    const QString motivo = validaRegistros(registros);
    if (!motivo.isEmpty()) {
        return rechazo(motivo);
    }
    return reemplazaArchivo(state, registros);
}

// The message for a Rechazada result has no error number; textoFallo adds one for Fallida.
QString textoRechazo(const Importacion& r) {
    QString t = QStringLiteral(
        "Fichero de sorteos no válido. Compruebe que el archivo NUMEROS.DAT sea para Brindel.");
    if (!r.detalle.isEmpty()) {
        t += QLatin1Char('\n') + r.detalle;
    }
    return t;
}

QString textoFallo(const Importacion& r) {
    QString t = QStringLiteral(
                    "Fichero de sorteos no válido. Compruebe que el archivo "
                    "NUMEROS.DAT sea para Brindel. Error %1")
                    .arg(r.numeroError);
    if (!r.detalle.isEmpty()) {
        t += QLatin1Char('\n') + r.detalle;
    }
    return t;
}

}  // namespace archivo
