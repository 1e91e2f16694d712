#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Folders of pictures for the picture list: small radiometric frames behind a
// real head picture, with the tail fields the list reads (model, capture time,
// QR text, voice note), written fast enough for thousands of files.
namespace PictureFolder {

struct Picture
{
    QString name;           // file name inside the folder
    QByteArray model;       // trailer model text
    qint64 captureTime = 0; // JPEG: milliseconds; BMP: whole seconds are stored
    QByteArray qrText;
    int voiceNoteBytes = 0; // JPEG only: a camera block of this many bytes
};

// A JPEG picture in the reference layout with an 8 × 6 frame; head is the
// picture that viewers show (encoded by the caller once for many files).
QByteArray jpegPicture(const Picture &picture, const QByteArray &head);

// A BMP picture with a Vamo trailer of full length holding what the list
// reads: the model text at size − 72, capture time (little-endian seconds)
// at size − 52, QR text at size − 2,062 and a zero word at the end; zeros
// elsewhere.
QByteArray bmpPicture(const Picture &picture, const QImage &head);

// A head picture: a false-colour rendering of a warm object, width × height.
QImage thermalHead(int width, int height, int variant = 0);
// progressive: written in several scans, as web pictures often are.
QByteArray encodeJpeg(const QImage &image, int quality = 85, bool progressive = false);
// jpeg with its frame header changed to claim size (each side up to 65,535);
// the compressed data stay as they were. Empty when jpeg has no frame header.
QByteArray claimingSize(const QByteArray &jpeg, const QSize &size);

// Writes count JPEG pictures named pic_00000.jpg … into folder: models cycle
// through IrvoQuen, IrvoTovi, IrvoBrel, IrvoDask; capture times fall back one
// minute per picture from 2024-03-01; every seventh carries the QR text
// "V11", every eleventh a voice note. Returns the names written, or an empty
// list when a file cannot be written.
QStringList writeFolder(const QString &folder, int count);

// The newcomer's sample folder: two full-size pictures of each of the five
// models that open in their analysis libraries, each of a drawn scene whose
// visible photo shows what its temperatures show, some with tools, a QR text
// or a voice note. The picture that viewers show is a plain false-colour
// rendering; the sample writer (calorix-devhost --samples) saves each through
// its analysis window, which puts the window's own view there. Returns the
// names written (empty on failure).
QStringList writeSamples(const QString &folder);

bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace PictureFolder
