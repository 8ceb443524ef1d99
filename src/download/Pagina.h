#pragma once

#include <optional>

#include <QByteArray>

// A page received from the operator, held in memory and read with a cursor, the way the
// download reads its saved answers: positions are 1-based byte offsets, one byte is one
// character, and every search moves the cursor one character at a time.
//
// A read that would pass the last byte is a read error: the search returns nothing
// (std::nullopt) and the caller decides what that means (the results parse stops; the
// report leaves the value it was reading unchanged).
class Pagina {
public:
    Pagina() = default;
    explicit Pagina(QByteArray bytes) : datos_(std::move(bytes)) {}

    const QByteArray& datos() const { return datos_; }
    qint64 longitud() const { return datos_.size(); }

    qint64 posicion() const { return pos_; }
    void ir(qint64 posicion) { pos_ = posicion; }

    // The results parser's search: finds `inicio` (compared in upper case) from the cursor
    // and returns the text up to the next `fin` (also compared in upper case). The cursor is
    // left one character past the first character of `fin`. When `inicio` is not found, the
    // result is empty and noencontrado() is -1; the cursor is then one past the last place
    // tried. The end test comes before the comparison, so a text ending on the last byte is
    // never found, and collecting also stops when the next character is the last one.
    std::optional<QByteArray> busca(const QByteArray& inicio, const QByteArray& fin);
    // -1 when the last busca() did not find its start text, else 0.
    qint16 noencontrado() const { return noencontrado_; }

    // The report's search: as busca(), but the end text matches only as given or in upper
    // case, and noencontrado() is left alone.
    std::optional<QByteArray> busca2(const QByteArray& inicio, const QByteArray& fin);

private:
    std::optional<QByteArray> buscaEn(const QByteArray& inicio, const QByteArray& fin,
                                      bool finSinMayusculas);

    QByteArray datos_;
    qint64 pos_ = 1;
    qint16 noencontrado_ = 0;
    bool noHallado_ = false;  // the last search ran off the end without its start text
};

namespace pagina {

// A byte in upper case as the Windows-1252 tables give it ("ñ" -> "Ñ").
char mayuscula(char c);
QByteArray mayusculas(const QByteArray& texto);

// The text without the characters whose code is 32 or less or 123 or more: spaces, controls,
// non-breaking spaces and the euro sign go; digits, "." and "," stay.
QByteArray raros(const QByteArray& texto);

// The number at the start of a text, leading blanks skipped, rounded to a whole number (ties
// to even); 0 when the text does not start with a number. std::nullopt when the value does not
// fit in 16 bits.
std::optional<qint16> valor(const QByteArray& texto);

// A path taken from a page, good to go into a request line or an address on the operator's
// host: no control characters, spaces, "@" or "\", no "//" at the start and no scheme.
bool rutaSegura(const QByteArray& ruta);

}  // namespace pagina
