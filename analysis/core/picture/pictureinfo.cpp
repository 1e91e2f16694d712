/*
 * Builds the information panel's values in two stages. The file-system facts (name, modification
 * time and size) come first. The trailer-derived values follow only when the file could be opened
 * and its content read. read() opens and parses the file itself, while of() reuses content already
 * read and only queries the file system.
 */
#include "pictureinfo.h"

#include "modelprofile.h"
#include "picturereader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

QString PictureInfo::formatSize(qint64 bytes)
{
    // Integer division truncates: 1,535 bytes show as "1KB" and anything under 1,024 as "0KB".
    return QString::number(bytes / 1024) + QStringLiteral("KB");
}

PictureInfo PictureInfo::read(const QString &path)
{
    return read(path, modelProfile().framePixels());
}

PictureInfo PictureInfo::ofFile(const QString &path)
{
    PictureInfo info;
    const QFileInfo file(path);
    info.fileName = file.fileName();
    info.modifiedTime = file.lastModified().toString(kTimeFormat);
    if (!file.isFile() || !file.isReadable())
        return info;
    info.opened = true;
    info.sizeText = formatSize(file.size());
    return info;
}

namespace {
void describeContent(const PictureContent &content, PictureInfo *info)
{
    info->readable = true;
    info->resolution = QString::fromUtf8(content.trailer.resolutionText);
    // The capture time is formatted in UTC, while the modification time above is local.
    info->captureTime = QDateTime::fromMSecsSinceEpoch(content.trailer.captureTime, Qt::UTC).toString(kTimeFormat);
    info->emissivity = content.emissivity();
    info->qrText = content.qrText;
    info->note = content.note;
}
} // namespace

PictureInfo PictureInfo::of(const QString &path, const PictureContent &content)
{
    PictureInfo info = ofFile(path);
    if (info.opened)
        describeContent(content, &info);
    return info;
}

PictureInfo PictureInfo::read(const QString &path, int pixels)
{
    PictureInfo info;
    const QFileInfo file(path);
    info.fileName = file.fileName();
    info.modifiedTime = file.lastModified().toString(kTimeFormat);

    QFile device(path);
    // A non-file or unopenable path keeps opened false. A failed parse keeps readable false, but
    // the size is still shown.
    if (!file.isFile() || !device.open(QIODevice::ReadOnly))
        return info;
    info.opened = true;
    info.sizeText = formatSize(device.size());

    PictureContent content;
    if (!PictureReader::read(&device, pixels, &content).ok())
        return info;
    describeContent(content, &info);
    return info;
}
