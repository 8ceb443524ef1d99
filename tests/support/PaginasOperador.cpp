/*
 * Builds the bytes served by the local operator. These are search pages that list draws, a draw's
 * prize page, a minimal one-page PDF, and the HTTP envelope around each of them. Page text goes
 * through `texto1252` so it agrees with the windows-1252 charset the pages declare. `sorteosEntre`
 * derives each Tuesday and Friday draw from its date alone, so the pages that `paginaBusqueda`
 * renders and the records that `archivoHasta` builds from the same draws always agree across runs.
 * `fixture` and `leeFixture` read stored files from the fixtures folder.
 */
#include "PaginasOperador.h"

#include <QFile>
#include <QLocale>

#include <algorithm>

#include "TestSupport.h"
#include "data/Fechas.h"
#include "data/Juego.h"
#include "data/Texto1252.h"

namespace paginas {
namespace {

// All page text goes through this, so each accented character becomes a single windows-1252 byte,
// matching the meta charset and the default Content-Type.
QByteArray ansi(const QString& s) {
    return texto1252::encode(s);
}

const char* const kMesesIngles[] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};
const char* const kDiasIngles[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                   "Friday", "Saturday", "Sunday"};

// The site's menus: text that never looks like a draw to the parser.
QByteArray relleno(int bytes, Idioma idioma) {
    static const char* const kJuegos[] = {
        "La Primitiva", "Bonoloto", "El Gordo",       "Lotería Nacional", "La Quiniela",
        "El Quinigol",  "Lototurf", "Quíntuple Plus", "Euromillones",     "Eurodreams"};
    static const char* const kGames[] = {
        "Primitiva", "Bonoloto", "Gordo",        "National lottery", "Football pools",
        "Quinigol",  "Lototurf", "Horse racing", "Euromillions",     "Eurodreams"};
    // Whole list items are appended until at least `bytes` bytes exist, so the result can
    // overshoot by up to one item plus the closing tags; a `bytes` no larger than the opening
    // gives an empty list. Names cycle through the ten entries by i % 10.
    QByteArray out = "\n<div class=\"menuJuegos\"><ul>\n";
    int i = 0;
    while (out.size() < bytes) {
        const QString juego =
            QString::fromUtf8(idioma == Idioma::Espanol ? kJuegos[i % 10] : kGames[i % 10]);
        out += ansi(QStringLiteral("<li><a href=\"/es/juegos/%1\" title=\"%2\">%2</a></li>\n")
                        .arg(i)
                        .arg(juego));
        ++i;
    }
    out += "</ul></div>\n";
    return out;
}

QByteArray tablaDelSorteo(int semilla, Idioma idioma) {
    const bool es = idioma == Idioma::Espanol;
    // Figures come only from the seed and the row, so each draw gets different but repeatable
    // amounts; seed 0, row 0 gives "1ª", "5 + 2" and "5,00".
    QByteArray out = ansi(QStringLiteral("<table class=\"tablaPremios\">\n<tr><th>%1</th><th>%2"
                                         "</th><th>Euros</th></tr>\n")
                              .arg(es ? QStringLiteral("Categoría") : QStringLiteral("Category"),
                                   es ? QStringLiteral("Aciertos") : QStringLiteral("Matches")));
    static const char* const kAciertos[] = {"5 + 2", "5 + 1", "5 + 0", "4 + 2", "4 + 1",
                                            "4 + 0", "3 + 2", "2 + 2", "3 + 1", "3 + 0",
                                            "1 + 2", "2 + 1", "2 + 0"};
    // One row per entry of kAciertos, thirteen in all.
    for (int i = 0; i < 13; ++i) {
        out += ansi(QStringLiteral("<tr><td>%1%2</td><td>%3</td><td>%4,%5</td></tr>\n")
                        .arg(i + 1)
                        .arg(es ? QStringLiteral("ª") : QString())
                        .arg(QLatin1String(kAciertos[i]))
                        .arg((semilla * 7919 + i * 104729) % 90000 + 5)
                        .arg((semilla + i) % 100, 2, 10, QLatin1Char('0')));
    }
    out += "</table>\n";
    return out;
}

}  // namespace

QList<SorteoPagina> sorteosEntre(QDate desde, QDate hasta) {
    QList<SorteoPagina> out;
    // The walk runs backwards from `hasta`, so the list is newest first and holds only Tuesdays
    // and Fridays; an empty list results when `desde` is after `hasta`.
    for (QDate d = hasta; d >= desde; d = d.addDays(-1)) {
        if (d.dayOfWeek() != 2 && d.dayOfWeek() != 5) {
            continue;
        }
        SorteoPagina s;
        s.fecha = d;
        // The seed is taken from the Julian day, so a given date always yields the same draw.
        quint32 semilla = static_cast<quint32>(d.toJulianDay()) * 2654435761u;
        auto siguiente = [&semilla](int mod) {
            semilla = semilla * 1103515245u + 12345u;
            // Each call advances the state and keeps its upper bits modulo `mod`, giving a value
            // from 0 to mod - 1.
            return static_cast<int>((semilla >> 16) % static_cast<quint32>(mod));
        };
        // Repeats are redrawn, so the five numbers are distinct and range from 1 to kMaxNumero.
        bool usado[juego::kMaxNumero + 1] = {};
        for (int& n : s.numeros) {
            do {
                n = siguiente(juego::kMaxNumero) + 1;
            } while (usado[n]);
            usado[n] = true;
        }
        // The star range depends on the draw's date. The second star is redrawn until it differs
        // from the first.
        const int tope = juego::estrellaMaxima(fechas::toDia(d));
        s.estrellas[0] = siguiente(tope) + 1;
        do {
            s.estrellas[1] = siguiente(tope) + 1;
        } while (s.estrellas[1] == s.estrellas[0]);
        // The link joins the Julian day minus 2400000 with the yyyyMMdd date; paginaBusqueda puts
        // the year folder in front of it.
        s.enlace = QStringLiteral("%1-sorteo-euromillones-%2")
                       .arg(d.toJulianDay() - 2400000)
                       .arg(d.toString(QStringLiteral("yyyyMMdd")))
                       .toLatin1();
        out.append(s);
    }
    return out;
}

QByteArray paginaBusqueda(const QList<SorteoPagina>& sorteos, Idioma idioma, int bytesRelleno) {
    const bool es = idioma == Idioma::Espanol;
    QByteArray out =
        ansi(QStringLiteral(
                 "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n"
                 "<meta charset=\"windows-1252\">\n<title>%2</title>\n"
                 "<!-- cabecera comun del portal -->\n"
                 "<link rel=\"stylesheet\" href=\"/css/portal.css\">\n</head>\n<body>\n"
                 "<div id=\"cabecera\"><a href=\"/es\">Loterías y Apuestas del Estado</a></div>\n"
                 "<h1>%3</h1>\n")
                 .arg(es ? QStringLiteral("es") : QStringLiteral("en"),
                      es ? QStringLiteral("Buscador de sorteos") : QStringLiteral("Draw search"),
                      es ? QStringLiteral("Euromillones: buscador de sorteos")
                         : QStringLiteral("Euromillions: draw search")));
    for (const SorteoPagina& s : sorteos) {
        const QDate d = s.fecha;
        out += "<div class=\"contenedorRegion\">";
        out += relleno(bytesRelleno, idioma);
        // A non-empty `mes` replaces the month name in the heading, in either language.
        QByteArray mes = s.mes;
        if (es) {
            if (mes.isEmpty()) {
                mes = ansi(fechas::nombreMes(d.month()));
            }
            out += ansi(QStringLiteral("<h3 class=\"tituloRegion\">Euromillones, sorteo celebrado"
                                       " del %1; %2 de ")
                            .arg(fechas::diasemana(d).toLower())
                            .arg(d.day()));
            out += mes + " de " + QByteArray::number(d.year()) + "</h3>\n";
        } else {
            if (mes.isEmpty()) {
                mes = kMesesIngles[d.month() - 1];
            }
            out += QByteArray("<h3 class=\"tituloRegion\">Euromillions Result for ") +
                   kDiasIngles[d.dayOfWeek() - 1] + ", " + mes + " " + QByteArray::number(d.day()) +
                   ", " + QByteArray::number(d.year()) + "</h3>\n";
        }
        out += "<p class=\"enlaceSorteo\"><a href=\"/es/euromillones/sorteos/" +
               QByteArray::number(d.year()) + "/" + s.enlace + "\">" +
               ansi(es ? QStringLiteral("Ver el sorteo") : QStringLiteral("See the draw")) +
               "</a></p>\n";
        // `textos` replaces the shown balls only when it has exactly seven entries: five numbers,
        // then two stars. Any other size falls back to the generated values.
        QList<QByteArray> textos = s.textos;
        if (textos.size() != 7) {
            textos.clear();
            for (int n : s.numeros) {
                textos << QByteArray::number(n);
            }
            for (int e : s.estrellas) {
                textos << QByteArray::number(e);
            }
        }
        out += "<div class=\"combi\"><ul class=\"numeros\">";
        for (int i = 0; i < 5; ++i) {
            out += "<li> " + textos[i] + "</li>";
        }
        out += "</ul><ul class=\"estrellas\">";
        for (int i = 5; i < 7; ++i) {
            out += "<li> " + textos[i] + "</li>";
        }
        out += "</ul></div>\n";
        // The prize table is seeded with the Julian day modulo 1000.
        out += tablaDelSorteo(static_cast<int>(d.toJulianDay() % 1000), idioma);
        out += "</div>\n";
    }
    out += ansi(QStringLiteral("<div id=\"pie\"><p>%1</p><p><a href=\"/es/aviso-legal\">%2</a> | "
                               "<a href=\"/es/accesibilidad\">%3</a></p></div>\n"
                               "<script type=\"text/javascript\">\n"
                               "var pendientes = [];\n"
                               "while (pendientes.length > 0) { pendientes.shift()(); }\n"
                               "</script>\n</body>\n</html>\n")
                    .arg(es ? QStringLiteral("© Sociedad Estatal Loterías y Apuestas del Estado")
                            : QStringLiteral("© State Lottery and Betting Company"),
                         es ? QStringLiteral("Aviso legal") : QStringLiteral("Legal notice"),
                         es ? QStringLiteral("Accesibilidad") : QStringLiteral("Accessibility")));
    return out;
}

// Thirteen amounts, already written as HTML entities, one per category row of paginaSorteo.
QList<QByteArray> importesTipicos() {
    return {
        "34.000.000,00&nbsp;&euro;", "412.331,75&nbsp;&euro;", "60.112,40&nbsp;&euro;",
        "3.722,18&nbsp;&euro;",      "201,57&nbsp;&euro;",     "92,35&nbsp;&euro;",
        "55,63&nbsp;&euro;",         "21,40&nbsp;&euro;",      "13,65&nbsp;&euro;",
        "12,38&nbsp;&euro;",         "9,67&nbsp;&euro;",       "7,79&nbsp;&euro;",
        "3,87&nbsp;&euro;",
    };
}

QByteArray paginaSorteo(const QList<QByteArray>& importes, const QByteArray& documento) {
    QByteArray out = ansi(QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"windows-1252\">\n"
        "<title>Euromillones: escrutinio del sorteo</title>\n</head>\n<body>\n"
        "<h2>Escrutinio</h2>\n<table class=\"tablaEscrutinio\">\n"
        "<tr><th>Categoría</th><th>Premios</th><th>Acertantes</th></tr>\n"));
    static const char* const kCategorias[] = {"5 + 2", "5 + 1", "5 + 0", "4 + 2", "4 + 1",
                                              "4 + 0", "3 + 2", "2 + 2", "3 + 1", "3 + 0",
                                              "1 + 2", "2 + 1", "2 + 0"};
    // Rows stop at thirteen or at the end of `importes`, so a shorter list gives fewer categories.
    // The amounts are inserted as raw bytes without encoding.
    for (int i = 0; i < 13 && i < importes.size(); ++i) {
        out += ansi(QStringLiteral("<tr><td>%1ª (%2)</td><td>")
                        .arg(i + 1)
                        .arg(QLatin1String(kCategorias[i])));
        out += importes[i];
        // The winner counts are arbitrary but repeatable: row 0 gives 3, and row 1 gives 80.
        out += "</td><td>" + QByteArray::number((i * 37 + 3) % 1000 * (i + 1)) + "</td></tr>\n";
    }
    out += "</table>\n";
    out += "<div class=\"documentos\"><h3>Documentos Asociados</h3>\n<ul>";
    // An empty `documento` leaves the documents list with no items.
    if (!documento.isEmpty()) {
        // The site writes the address between doubled quotes.
        out += "<li><a class=\"pdf\" href=\"\"" + documento +
               "\"\" target=\"_blank\">Acta del sorteo (PDF)</a></li>";
    }
    out += "</ul></div>\n</body>\n</html>\n";
    return out;
}

QByteArray documentoPdf(const QString& titulo, const QStringList& lineas) {
    auto cadena = [](const QString& s) {
        QByteArray b = texto1252::encode(s);
        // Backslashes are escaped before parentheses, so the backslashes added for parentheses are
        // not doubled again.
        b.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        return "(" + b + ")";
    };
    // The content stream fills a coloured band, writes the title in white at 26 pt, and then
    // writes the lines at 15 pt. The leading is 22 pt, so each T* steps one line down.
    QByteArray contenido =
        "0.07 0.20 0.50 rg 40 742 515 60 re f\n"
        "1 1 1 rg BT /F1 26 Tf 60 762 Td " +
        cadena(titulo) + " Tj ET\n0 0 0 rg BT /F1 15 Tf 60 700 Td 22 TL\n";
    for (const QString& l : lineas) {
        contenido += cadena(l) + " Tj T*\n";
    }
    contenido += "ET\n";

    // Objects are numbered 1 to 5 by their position in this list, and the "N 0 R" references
    // inside them depend on this order.
    const QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
        "/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(contenido.size()) + " >>\nstream\n" + contenido +
            "endstream",
    };
    QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> posiciones;
    for (int i = 0; i < objetos.size(); ++i) {
        // Each object's byte offset is recorded for the cross-reference table.
        posiciones << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table starts with the free entry for object 0, followed by one 10-digit offset per
    // object; the trailer's startxref points back to where this table begins.
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype p : posiciones) {
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray respuestaHttp(const QByteArray& cuerpo, int codigo, const QByteArray& tipo) {
    // Only 200 and 404 get their usual reason phrase; any other code reads "Error". Content-Length
    // counts the body's bytes, and "Connection: close" matches the server closing after each
    // answer.
    const QByteArray estado = codigo == 200 ? "OK" : codigo == 404 ? "Not Found" : "Error";
    return "HTTP/1.1 " + QByteArray::number(codigo) + " " + estado +
           "\r\nServer: operador-local\r\nContent-Type: " + tipo +
           "\r\nContent-Length: " + QByteArray::number(cuerpo.size()) +
           "\r\nConnection: close\r\n\r\n" + cuerpo;
}

QString fixture(const QString& name) {
    // BRINDEL_FIXTURES is a string literal joined to the subfolder at compile time.
    return QStringLiteral(BRINDEL_FIXTURES "/download/") + name;
}

QByteArray leeFixture(const QString& name) {
    QFile f(fixture(name));
    // A missing or unreadable file yields an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace paginas

QList<Sorteo> archivoHasta(QDate ultimo) {
    QList<Sorteo> out;
    // The archive covers draws from 1 December 2013 to `ultimo`. The newest-first list is walked
    // in reverse, so `out` runs oldest first.
    const QList<paginas::SorteoPagina> lista = paginas::sorteosEntre(QDate(2013, 12, 1), ultimo);
    for (auto it = lista.crbegin(); it != lista.crend(); ++it) {
        // Numbers and stars are sorted ascending before the record is built, whatever order the
        // draw produced them in.
        QList<int> n(it->numeros.begin(), it->numeros.end());
        std::sort(n.begin(), n.end());
        const int e1 = std::min(it->estrellas[0], it->estrellas[1]);
        const int e2 = std::max(it->estrellas[0], it->estrellas[1]);
        out << sorteo(it->fecha, {n[0], n[1], n[2], n[3], n[4]}, {e1, e2});
    }
    return out;
}
