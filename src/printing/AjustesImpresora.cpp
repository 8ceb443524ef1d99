#include "printing/AjustesImpresora.h"

#include <cmath>

#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

namespace impresion {

namespace {

const QString kClaveX = QStringLiteral("Impresora/correccionx");
const QString kClaveY = QStringLiteral("Impresora/correcciony");

// Infinite and NaN values are rejected too and read as 0, like text that is not a number.
double leeValor(const QSettings& s, const QString& clave) {
    bool ok = false;
    const double v = s.value(clave).toString().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

}  // namespace

Correcciones leeCorrecciones(const QString& ruta) {
    const QSettings s(ruta + QLatin1String(kFicheroAjustes), QSettings::IniFormat);
    return Correcciones{leeValor(s, kClaveX), leeValor(s, kClaveY)};
}

bool guardaCorrecciones(const QString& ruta, Correcciones c, QString* error) {
    const QString fichero = ruta + QLatin1String(kFicheroAjustes);
    QSettings s(fichero, QSettings::IniFormat);
    // Written as text, so the file reads the same whatever the locale.
    s.setValue(kClaveX, QString::number(c.x, 'g', 10));
    s.setValue(kClaveY, QString::number(c.y, 'g', 10));
    // sync forces the write now, so status reports whether the file could really be written.
    s.sync();
    if (s.status() != QSettings::NoError) {
        if (error) {
            *error = QStringLiteral("No se pueden guardar las correcciones en %1.").arg(fichero);
        }
        return false;
    }
    return true;
}

Entrada leeCorreccion(const QString& texto, double* valor) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        return Entrada::Vacia;
    }
    // The pattern also admits partial input, so a box is not rejected while it is being typed in.
    // "-", "," and "3," pass; "1,2,3" and "1e5" do not.
    static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?$"));
    if (!forma.match(t).hasMatch()) {
        return Entrada::NoNumero;
    }
    if (!t.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
        return Entrada::Incompleta;
    }
    // Normalised for the C locale: "-,5" becomes "-.5", gains a leading zero as "-0.5" and reads
    // -0.5. "12," loses its trailing point and reads 12.
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    if (c.endsWith(QLatin1Char('.'))) {
        c.chop(1);
    }
    if (c.startsWith(QLatin1Char('.')) || c.startsWith(QLatin1String("-.")) ||
        c.startsWith(QLatin1String("+."))) {
        c.insert(c.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v)) {
        return Entrada::NoNumero;
    }
    if (valor) {
        *valor = v;
    }
    return Entrada::Numero;
}

QString textoCorreccion(double valor) {
    QLocale es(QLocale::Spanish, QLocale::Spain);
    es.setNumberOptions(QLocale::OmitGroupSeparator);
    // Single precision, as the corrections always were: at most 7 significant digits.
    return es.toString(valor, 'g', 7);
}

}  // namespace impresion
