#pragma once

#include <QByteArray>
#include <QString>

// Single-byte Windows-1252 text, as the data files store it.
namespace texto1252 {

// Characters that Windows-1252 cannot hold become '?'.
QByteArray encode(const QString& text);
// Bytes that Windows-1252 leaves undefined map to the control character of the same value.
QString decode(const char* bytes, int length);
inline QString decode(const QByteArray& bytes) {
    return decode(bytes.constData(), bytes.size());
}

// Upper case as the Windows ANSI tables give it ("ñ" -> "Ñ", "é" -> "É"); characters outside
// Windows-1252 are left as they are.
QChar toUpperAnsi(QChar c);

// Writes `text` into a fixed-width field: cut to `width` bytes or filled with spaces.
void toField(const QString& text, char* field, int width);

}  // namespace texto1252
