#pragma once

#include <QByteArray>
#include <QString>

// The small encodings of the picture file: fixed-size NUL-padded text fields,
// big-endian words and the emissivity text. Numbers in the file are always in
// the C locale, whatever the user's locale.
class PictureFields
{
public:
    PictureFields() = delete;

    // Stores value in bytes[0..3], most significant byte first.
    static void int2ch4(int value, char *bytes);
    // The inverse: four bytes, most significant first.
    static qint32 ch42int(const char *bytes);

    // The longest prefix of utf8 of at most maxBytes bytes that does not end
    // inside a multi-byte character.
    static QByteArray cutUtf8(const QByteArray &utf8, int maxBytes);

    // A field of exactly size bytes: the text, then NUL bytes. A text that
    // does not leave room for one NUL is cut at a character boundary first, so
    // that every field ends with at least one NUL.
    static QByteArray textField(const QByteArray &utf8, int size);
    static QByteArray textField(const QString &text, int size);
    // Like textField, but a text that fills the field exactly is kept whole:
    // for texts copied through from another file, whose reader takes a full
    // field up to its end.
    static QByteArray copiedField(const QByteArray &bytes, int size);

    // The bytes of a field up to its first NUL (or all of them).
    static QByteArray fieldBytes(const char *field, int size);
    static QString fieldText(const char *field, int size);

    // "0.95": two decimals, C locale.
    static QByteArray emissivityText(double emissivity);
    // The emissivity of a trailer text, C locale. A text that does not parse,
    // or a value outside 0.01 .. 1, gives 1.0: the stored temperatures are then
    // shown as they are, never scaled by a meaningless factor such as 0.
    static double parseEmissivity(const QByteArray &text);

    static constexpr double MinEmissivity = 0.01;
    static constexpr double MaxEmissivity = 1.0;
};
