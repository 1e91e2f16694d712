/*
 * Implements the file's small encodings: big-endian word packing, NUL-padded UTF-8 fields cut only
 * at character boundaries, and the C-locale emissivity text with its fallback of 1.0.
 */
#include "picturefields.h"

#include <QLocale>

void PictureFields::int2ch4(int value, char *bytes)
{
    // Converting to unsigned first makes the shifts well defined for negative values, so −1 gives
    // four 0xff bytes.
    const quint32 v = quint32(value);
    bytes[0] = char((v >> 24) & 0xff);
    bytes[1] = char((v >> 16) & 0xff);
    bytes[2] = char((v >> 8) & 0xff);
    bytes[3] = char(v & 0xff);
}

qint32 PictureFields::ch42int(const char *bytes)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes);
    return qint32((quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]));
}

QByteArray PictureFields::cutUtf8(const QByteArray &utf8, int maxBytes)
{
    if (maxBytes <= 0)
        return QByteArray();
    if (utf8.size() <= maxBytes)
        return utf8;
    // utf8[cut] is the first byte left out; while it continues a character,
    // that character would be split, so leave it out whole.
    int cut = maxBytes;
    // Example: "é" is C3 A9. With maxBytes 1, utf8[1] is A9, a continuation byte, so cut goes back
    // to 0 and the result is empty rather than a lone C3.
    while (cut > 0 && (uchar(utf8.at(cut)) & 0xc0) == 0x80)
        --cut;
    return utf8.left(cut);
}

QByteArray PictureFields::textField(const QByteArray &utf8, int size)
{
    // Cutting to size − 1 leaves room for at least one NUL, and the padding brings the field to
    // exactly size bytes.
    QByteArray field = cutUtf8(utf8, size - 1);
    field.append(size - field.size(), '\0');
    return field;
}

QByteArray PictureFields::textField(const QString &text, int size)
{
    return textField(text.toUtf8(), size);
}

QByteArray PictureFields::copiedField(const QByteArray &bytes, int size)
{
    // A text of exactly size bytes came from a full field with no NUL and is kept whole; anything
    // else is padded or cut like a new text.
    if (bytes.size() == size)
        return bytes;
    return textField(bytes, size);
}

QByteArray PictureFields::fieldBytes(const char *field, int size)
{
    int length = 0;
    while (length < size && field[length] != '\0')
        ++length;
    return QByteArray(field, length);
}

QString PictureFields::fieldText(const char *field, int size)
{
    return QString::fromUtf8(fieldBytes(field, size));
}

QByteArray PictureFields::emissivityText(double emissivity)
{
    return QByteArray::number(emissivity, 'f', 2);
}

double PictureFields::parseEmissivity(const QByteArray &text)
{
    bool ok = false;
    // Latin-1 decoding maps every byte, and trimming tolerates surrounding spaces.
    const double value = QLocale::c().toDouble(QString::fromLatin1(text).trimmed(), &ok);
    // Written so that NaN fails the test too.
    if (!ok || !(value >= MinEmissivity && value <= MaxEmissivity))
        return 1.0;
    return value;
}
