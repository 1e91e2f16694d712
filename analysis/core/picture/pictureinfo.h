#pragma once

#include <QString>

struct PictureContent;

// The values of the window's information panel for one picture file, taken
// from the file system and from the file. The window fills its widgets from
// them.
struct PictureInfo
{
    QString fileName;     // without folder
    QString modifiedTime; // local time, "yyyy-MM-dd hh:mm:ss"

    // The rest only when the file could be opened for reading.
    bool opened = false;
    QString sizeText;     // size / 1024, truncated, followed by "KB"

    // And this part only when the file's layout is sound.
    bool readable = false;
    QString resolution;
    QString captureTime;  // UTC, "yyyy-MM-dd hh:mm:ss"
    double emissivity = 1.0; // 1.0 when the stored text is unusable
    QString qrText;
    QString note;

    // pixels: the frame size; the first form takes the model's.
    static PictureInfo read(const QString &path);
    static PictureInfo read(const QString &path, int pixels);
    // For a file already read into content: the file system gives name, time
    // and size, content the rest; the file is not read again.
    static PictureInfo of(const QString &path, const PictureContent &content);
    // Name, time and size only (opened true when the file can be read).
    static PictureInfo ofFile(const QString &path);
    static QString formatSize(qint64 bytes);
};
