/*
 * Converts text between QString and Windows-1252 bytes, one character per byte: bytes 0x80..0x9F
 * go through kHighTable, and every other byte is the code point of the same value. toField()
 * builds on encode() to fill a fixed-width record field, and toUpperAnsi() capitalises within the
 * characters that code page can hold.
 */
#include "data/Texto1252.h"

#include <cstring>

namespace texto1252 {
namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
// clang-format off
constexpr char16_t kHighTable[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

char encodeChar(char16_t u) {
    // ASCII and 0xA0..0xFF are their own byte, so no table search is needed.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<char>(u);
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighTable[i] == u) {
            return static_cast<char>(0x80 + i);
        }
    }
    if (u >= 0x80 && u < 0xA0) {
        return static_cast<char>(u);  // undefined bytes round-trip as themselves
    }
    // Anything else becomes '?', one byte for each UTF-16 unit, so the output is always as long as
    // the text.
    return '?';
}

}  // namespace

QByteArray encode(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        out.append(encodeChar(c.unicode()));
    }
    return out;
}

QString decode(const char* bytes, int length) {
    QString out;
    out.reserve(length);
    // Exactly `length` bytes are decoded; a zero byte does not end the text.
    for (int i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0 && kHighTable[b - 0x80] != 0) {
            out.append(QChar(kHighTable[b - 0x80]));
        } else {
            out.append(QChar(static_cast<char16_t>(b)));
        }
    }
    return out;
}

QChar toUpperAnsi(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') {
        return QChar(static_cast<char16_t>(u - 32));
    }
    // Latin-1 lower-case letters à..þ except ÷ have their capital 32 below.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) {
        // For example, 'ñ' (0xF1) becomes 'Ñ' (0xD1).
        return QChar(static_cast<char16_t>(u - 32));
    }
    switch (u) {
        case 0x0161: return QChar(0x0160);  // š
        case 0x0153: return QChar(0x0152);  // œ
        case 0x017E: return QChar(0x017D);  // ž
        case 0x00FF: return QChar(0x0178);  // ÿ
        default: return c;
    }
}

void toField(const QString& text, char* field, int width) {
    const QByteArray bytes = encode(text);
    const int n = std::min<int>(width, bytes.size());
    std::memcpy(field, bytes.constData(), n);
    std::memset(field + n, ' ', width - n);
}

}  // namespace texto1252
