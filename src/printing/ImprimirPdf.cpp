/*
 * Turns a command-line request into a PDF of a peña's tickets. ejecutaImprimirPdf checks the
 * record number, reads and validates the peña, and combines the stored corrections with any given
 * ones. It then builds the layout with imprimeboletos and passes it to escribePdf. escribePdf
 * paints through a QPdfWriter into a QSaveFile, so the target file is replaced only when the save
 * file is committed.
 */
#include "printing/ImprimirPdf.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "printing/AjustesImpresora.h"
#include "printing/PintaBoletos.h"

namespace impresion {

bool escribePdf(const Maqueta& maqueta, const QString& fichero, const QString& titulo,
                QString* error) {
    auto falla = [&](const QString& motivo) {
        if (error) {
            *error = QStringLiteral("No se puede escribir %1: %2").arg(fichero, motivo);
        }
        return false;
    };
    QSaveFile salida(fichero);
    // The folder is checked first, so a missing folder gets its own message instead of the save
    // file's general error.
    const QFileInfo carpeta(QFileInfo(fichero).absolutePath());
    if (!carpeta.isDir()) {
        return falla(QStringLiteral("la carpeta %1 no existe.").arg(carpeta.filePath()));
    }
    if (!salida.open(QIODevice::WriteOnly)) {
        return falla(
            QStringLiteral("no se puede crear el fichero (%1).").arg(salida.errorString()));
    }
    {
        QPdfWriter pdf(&salida);
        pdf.setCreator(QStringLiteral("Brindel"));
        pdf.setTitle(titulo);
        // 1200 dots per inch on A4 with zero margins, so millimetre positions count from the
        // sheet's corner.
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        if (!pintaMaqueta(pdf, maqueta)) {
            salida.cancelWriting();
            return falla(QStringLiteral("no se ha podido componer el documento."));
        }
    }
    if (!salida.commit()) {
        return falla(QStringLiteral("no se ha podido guardar (%1).").arg(salida.errorString()));
    }
    return true;
}

int ejecutaImprimirPdf(AppState& state, const PeticionPdf& p, QTextStream& err) {
    const int penas = state.numeroPenas();
    if (p.registro < 1 || p.registro > penas) {
        if (penas == 0) {
            err << QStringLiteral("No hay ninguna peña en apuestas.dat: no se imprime nada.")
                << "\n";
        } else {
            err << QStringLiteral(
                       "No existe la peña %1: apuestas.dat tiene %2 peña%3 (de la 1 "
                       "a la %2).")
                       .arg(p.registro)
                       .arg(penas)
                       .arg(penas == 1 ? QString() : QStringLiteral("s"))
                << "\n";
        }
        return 1;
    }
    Pena pena;
    if (!state.apuestas.read(p.registro, pena) || !pena.valida()) {
        err << QStringLiteral("La peña %1 de apuestas.dat está dañada y no se puede imprimir.")
                   .arg(p.registro)
            << "\n";
        return 1;
    }
    Correcciones c = leeCorrecciones(state.ruta);
    // A correction given on the command line overrides only its own axis; the other keeps its
    // stored value, or 0 when none is stored.
    if (p.x) {
        c.x = *p.x;
    }
    if (p.y) {
        c.y = *p.y;
    }
    const Maqueta maqueta = imprimeboletos(pena, p.papel, c);
    QString error;
    const QString titulo = QStringLiteral("Peña %1").arg(pena.nombreTexto().trimmed());
    // The path is made absolute, so a relative one resolves against the current folder and error
    // messages name the full file.
    if (!escribePdf(maqueta, QFileInfo(p.fichero).absoluteFilePath(), titulo, &error)) {
        err << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace impresion
