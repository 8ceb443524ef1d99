#pragma once

#include <QString>

#include <optional>

// What the command line asks for. Every file path in it is already absolute: taken relative to
// the folder the program was started from ("-" stays "-": standard input or output).
struct Opciones {
    QString datos;
    QString captura;
    int pestana = 0;
    bool ayuda = false;
    bool version = false;
    std::optional<int> comprobar;
    bool historico = false;
    bool soloPremios = false;
    QString exportarCsv;
    QString importarCsv;
    std::optional<int> imprimirPdf;  // record of the peña to print
    QString ficheroPdf;
    std::optional<QString> papel, x, y;
    QString servidor;
    bool descargar = false;
    QString error;
};

extern const char kAyuda[];

// Reads the options; `inicio` is the folder the program was started from. An unusable option
// leaves its message in `error`.
Opciones leeOpciones(int argc, char** argv, const QString& inicio);

// The data folder the options choose (see carpetaDeDatos); `error` says when it could not be
// made.
QString carpeta(const Opciones& o, QString* error);
