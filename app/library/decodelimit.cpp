#include "decodelimit.h"

#include <QIODevice>
#include <QImageReader>

namespace DecodeLimit {

QImage readScaled(QIODevice *device, const QByteArray &format, QSize (*fitted)(const QSize &), bool *refused)
{
    QImageReader reader(device, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    const QSize size = reader.size();
    if (!allows(size)) {
        *refused = true;
        return QImage();
    }
    reader.setScaledSize(fitted(size));
    return reader.read();
}

} // namespace DecodeLimit
