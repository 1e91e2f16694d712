/*
 * Connects the window to the picture file: opening reads a file through VamoPictureCodec into a
 * VamoPictureContent, then turns it into a LoadedPicture, a PictureInfo and an ImageRedackState.
 * Saving runs the other way. The source file is read whole first, then contentFor merges the
 * window's edit with the fields the source keeps, and mainBmp encodes the view. The result is
 * written through a QSaveFile that replaces the target only on a full write. check and info read
 * with FieldsOnly. partners() and editState() translate between the window's "A&B" difference
 * items and the per-entry partner names the file stores.
 */
#include "vamopictureformat.h"

#include "vamopicturecodec.h"
#include "vamopicturelayout.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace {

using L = VamoPictureLayout;

// Used for both the file's modification time and the capture time, so both read alike in the info
// panel.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Header values: 0 centre, 1 and 2 the maximum marker's cell, 3 scale top,
// 4 and 5 the minimum marker's cell, 6 scale bottom, 7 .. 9 kept.
enum Header { Centre, MaxColumn, MaxRow, ScaleTop, MinColumn, MinRow, ScaleBottom };

} // namespace

// Each item goes on its first tool's entry; when that entry holds a partner
// already, on its second tool's (the item then reopens reversed: the file
// keeps no direction). An item finding both entries taken is lost: six
// partner fields cannot hold every set of items.
std::array<QByteArray, VamoPictureFormat::ToolEntries>
VamoPictureFormat::partners(const StateMachine::CustomTempMenuState &tools)
{
    std::array<QByteArray, ToolEntries> out;
    // Returns the first entry with that name. An empty name never matches, so unnamed entries
    // cannot take a partner.
    auto entryOf = [&tools](const QString &name) {
        for (int k = 0; k < ToolEntries; ++k) {
            if (!name.isEmpty() && tools.name[k] == name)
                return k;
        }
        return -1;
    };
    // Entries handed over as read keep their partners.
    for (int k = 0; k < ToolEntries; ++k) {
        // A plain name with no '&' is a partner handed over as read by editState. It claims its
        // entry before any "A&B" item is placed.
        const QString own = tools.difference[k];
        if (!own.isEmpty() && !own.contains(QLatin1Char('&')) && !tools.name[k].isEmpty())
            out[std::size_t(k)] = own.toUtf8();
    }
    for (const QString &item : tools.difference) {
        const int amp = item.indexOf(QLatin1Char('&'));
        // Skips plain names, which the loop above already handled, and items that start with '&',
        // which have no first tool.
        if (amp <= 0)
            continue;
        const QString first = item.left(amp);
        const QString second = item.mid(amp + 1);
        const int a = entryOf(first);
        const int b = entryOf(second);
        // Both tools must exist, or the item is dropped. For example, "R1&R2" puts "R2" on R1's
        // entry. A later "R1&R3" finds R1's entry taken and puts "R1" on R3's entry, so it reopens
        // as R3 paired with R1.
        if (a >= 0 && b >= 0 && out[std::size_t(a)].isEmpty())
            out[std::size_t(a)] = second.toUtf8();
        else if (a >= 0 && b >= 0 && out[std::size_t(b)].isEmpty())
            out[std::size_t(b)] = first.toUtf8();
    }
    return out;
}

namespace {

// A rectangle of stored x, y, width and height. Values no picture can hold
// (damaged files) are limited first, so that its corners stay within int.
QRect storedRect(qint32 x, qint32 y, qint32 width, qint32 height)
{
    // 2^20 = 1,048,576, so a bounded x plus a bounded width is at most 2^21, which stays inside
    // int.
    static constexpr qint32 Limit = 1 << 20;
    auto limit = [](qint32 v) { return qBound(-Limit, v, Limit); };
    return QRect(limit(x), limit(y), limit(width), limit(height));
}

// size is taken from the caller's open file. Every other field comes from the decoded content, and
// emissivity is the usable value, not the stored one.
PictureInfo infoOf(const QString &path, const VamoPictureContent &content, qint64 size)
{
    PictureInfo info;
    const QFileInfo file(path);
    info.fileName = file.fileName();
    info.modifiedTime = file.lastModified().toString(kTimeFormat);
    info.opened = true;
    info.sizeText = PictureInfo::formatSize(size);
    info.readable = true;
    info.resolution = QString::fromUtf8(content.edit.resolution);
    // The stored capture time is read as UTC seconds, so the text shows UTC and not local time.
    info.captureTime = QDateTime::fromSecsSinceEpoch(content.edit.captureTime, Qt::UTC).toString(kTimeFormat);
    info.emissivity = content.emissivity();
    info.qrText = content.edit.qrText;
    info.note = content.note;
    return info;
}

} // namespace

const PictureFormat *VamoPictureFormat::instance()
{
    // A single function-local static, built on first call and shared by every caller.
    static const VamoPictureFormat format;
    return &format;
}

QString VamoPictureFormat::openFilter() const
{
    return QStringLiteral("*.bmp");
}

QString VamoPictureFormat::suffix() const
{
    return QStringLiteral("bmp");
}

QString VamoPictureFormat::modelText(QIODevice *device) const
{
    return VamoPictureCodec::modelText(device);
}

PictureStatus VamoPictureFormat::check(const QString &path) const
{
    VamoPictureContent content;
    // Only the status matters here; the decoded content is thrown away.
    return VamoPictureCodec::readFile(path, &content, VamoPictureCodec::FieldsOnly);
}

ImageRedackState VamoPictureFormat::editState(const VamoPictureContent &content)
{
    const VamoEditBlock &e = content.edit;
    ImageRedackState state;
    state.markerFlags = e.markerFlags;
    state.palette = e.palette;
    state.scaleMode = e.scaleMode;
    // The reserved word is not read; the image mode has its own field.
    state.imageMode = e.imageMode;

    StateMachine::ColorScaleState &scale = state.colorScaleState;
    scale.mode = e.colourMode;
    scale.upperThreshold = e.upperThreshold;
    scale.lowerThreshold = e.lowerThreshold;
    // The scale's ends come from header values 6 and 3, not from the edit block.
    scale.scaleBottom = content.header[ScaleBottom];
    scale.scaleTop = content.header[ScaleTop];
    // The camera stores the released threshold at the scale's end.
    if (e.colourMode == 2)
        scale.lowerThreshold = content.header[ScaleBottom];
    else if (e.colourMode == 3)
        scale.upperThreshold = content.header[ScaleTop];

    StateMachine::ImageState &image = state.imageState;
    // Narrowed to qint8, so only the low byte of the stored mode reaches the window.
    image.mode = qint8(e.imageMode);
    image.pipRect = storedRect(e.pip[0], e.pip[1], e.pip[2], e.pip[3]);
    // For example, a stored 1.5 m becomes 150 cm. contentFor divides by 100 again.
    image.distance = e.distance * 100.0f; // the window keeps centimetres
    // A stored 50 becomes 0.5. contentFor multiplies back.
    image.fusionRatio = e.fusionRatio / 100.0f;
    image.x = e.fusionX;
    image.y = e.fusionY;
    image.zoom = e.zoom;

    StateMachine::CustomTempMenuState &tools = state.customTempMenuState;
    for (int k = 0; k < L::ToolEntries; ++k) {
        const VamoToolEntry &tool = e.tools[std::size_t(k)];
        tools.name[k] = QString::fromUtf8(tool.name);
        // An unnamed entry gets a null frame, so whatever coordinates it stores are ignored.
        tools.frame[k] = tool.name.isEmpty() ? QRect() : storedRect(tool.x, tool.y, tool.width, tool.height);
        // A stored partner is a plain name, which partners() recognises by its missing '&' and
        // keeps on the same entry.
        tools.difference[k] = QString::fromUtf8(tool.partner);
    }
    return state;
}

VamoPictureContent VamoPictureFormat::contentFor(const PictureEdit &edit, const VamoPictureContent &source)
{
    VamoPictureContent content;
    const ImageRedackState &state = edit.editState;
    content.photo = edit.photo;
    // Copied whole and then overwritten at 0 .. 6, so only 7 .. 9 survive from the source.
    content.header = source.header; // 7 .. 9 are kept
    content.header[Centre] = edit.centreValue;
    content.header[MaxColumn] = float(edit.maxCell.x());
    content.header[MaxRow] = float(edit.maxCell.y());
    content.header[ScaleTop] = state.colorScaleState.scaleTop;
    content.header[MinColumn] = float(edit.minCell.x());
    content.header[MinRow] = float(edit.minCell.y());
    content.header[ScaleBottom] = state.colorScaleState.scaleBottom;
    content.temperatures = edit.temperatures;
    content.pixelWords = edit.pixelWords;
    content.note = edit.note;
    content.raw = edit.raw;
    // A null thermal picture in the edit keeps the one read from the source.
    content.thermal = edit.thermal.isNull() ? source.thermal : edit.thermal;
    content.cameraBlock = source.cameraBlock;

    VamoEditBlock &e = content.edit;
    const VamoEditBlock &kept = source.edit;
    e.keptWord = kept.keptWord;
    e.markerFlags = state.markerFlags;
    e.palette = state.palette;
    e.scaleMode = state.scaleMode;
    e.colourMode = state.colorScaleState.mode;
    e.keptUpValue = kept.keptUpValue;
    e.keptDownValue = kept.keptDownValue;
    e.upperThreshold = state.colorScaleState.upperThreshold;
    e.lowerThreshold = state.colorScaleState.lowerThreshold;
    const StateMachine::ImageState &image = state.imageState;
    e.imageMode = image.mode;
    const QRect pip = image.pipRect;
    e.pip[0] = pip.x();
    e.pip[1] = pip.y();
    e.pip[2] = pip.width();
    e.pip[3] = pip.height();
    e.distance = image.distance / 100.0f;
    e.fusionRatio = image.fusionRatio * 100.0f;
    e.fusionX = image.x;
    e.fusionY = image.y;
    e.zoom = image.zoom;
    const StateMachine::CustomTempMenuState &tools = state.customTempMenuState;
    // Partners are worked out once for all entries, before the loop writes the names.
    const auto partnerList = partners(tools);
    for (int k = 0; k < L::ToolEntries; ++k) {
        VamoToolEntry &tool = e.tools[std::size_t(k)];
        tool.name = tools.name[k].toUtf8();
        // An unnamed entry keeps the fresh defaults of zero frame and empty partner, so stale
        // coordinates are never written.
        if (tool.name.isEmpty())
            continue;
        const QRect frame = tools.frame[k];
        tool.x = frame.x();
        tool.y = frame.y();
        tool.width = frame.width();
        tool.height = frame.height();
        tool.partner = partnerList[std::size_t(k)];
    }
    e.qrText = edit.qrText;
    e.firstText = kept.firstText;
    e.secondText = kept.secondText;
    e.modelText = kept.modelText;
    // An emissivity the user left as the picture has it is stored as read,
    // even one the reader took as 1.
    e.emissivity = edit.emissivity == source.emissivity() ? kept.emissivity : float(edit.emissivity);
    e.captureTime = kept.captureTime; // kept by save-as too
    e.firstKept = kept.firstKept;
    e.secondKept = kept.secondKept;
    e.thirdKept = kept.thirdKept;
    // Always this text, whatever the source stored.
    e.resolution = QByteArrayLiteral("384x288");
    return content;
}

PictureStatus VamoPictureFormat::load(const QString &path, LoadedPicture *out) const
{
    return open(path, out, nullptr);
}

PictureStatus VamoPictureFormat::open(const QString &path, LoadedPicture *out, PictureInfo *info) const
{
    VamoPictureContent content;
    // A missing path or a directory fails here with no message, before QFile is tried.
    if (!QFileInfo(path).isFile())
        return PictureStatus::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureStatus(PictureStatus::CannotOpen, file.errorString());
    const PictureStatus status = VamoPictureCodec::read(&file, &content);
    if (!status.ok())
        return status;
    // load passes null, so the info is built only when asked for.
    if (info)
        *info = infoOf(path, content, file.size());
    out->raw = content.raw;
    out->temperatures = content.temperatures;
    // The temperatures scaled back to emissivity 1. For example, e = 0.81 gives 0.9 × t.
    out->base = content.baseFrame();
    out->emissivity = content.emissivity();
    out->photo = content.photo;
    out->editState = editState(content);
    // The edit state is decoded from the edit block, not from a stored offset, so 0 is handed
    // over.
    out->editStateOffset = 0;
    out->pixelWords = content.pixelWords;
    out->thermal = content.thermal;
    return status;
}

PictureInfo VamoPictureFormat::info(const QString &path) const
{
    // Name and modification time are filled in even when the file cannot be opened or decoded.
    // opened and readable then stay at their defaults.
    PictureInfo info;
    const QFileInfo file(path);
    info.fileName = file.fileName();
    info.modifiedTime = file.lastModified().toString(kTimeFormat);

    QFile device(path);
    if (!file.isFile() || !device.open(QIODevice::ReadOnly))
        return info;
    info.opened = true;
    info.sizeText = PictureInfo::formatSize(device.size());

    VamoPictureContent content;
    if (!VamoPictureCodec::read(&device, &content, VamoPictureCodec::FieldsOnly).ok())
        return info;
    return infoOf(path, content, device.size());
}

QPoint VamoPictureFormat::markerCell(const QRect &icon, const QSize &image)
{
    // A zero or negative size gives cell (0, 0) rather than a division by zero.
    if (image.width() <= 0 || image.height() <= 0)
        return QPoint();
    // std::round rounds halves away from zero.
    const double column = std::round((icon.x() + icon.width() / 2.0) / image.width() * L::Width);
    // For example, an icon at x 100 and width 20 on a 640-wide widget has its centre at 110, and
    // 110 / 640 × 384 = 66. An icon at y 230 and height 20 on a 480-high widget gives 240 / 480 ×
    // 288 = 144.
    const double row = std::round((icon.y() + icon.height() / 2.0) / image.height() * L::Height);
    return QPoint(int(column), int(row));
}

float VamoPictureFormat::labelValue(const QString &text)
{
    // The first signed decimal anywhere in the text is taken, so "23.5℃" gives 23.5. Text with no
    // digits gives 0.
    static const QRegularExpression number(QStringLiteral("[-+]?\\d+(\\.\\d*)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().toFloat() : 0.0f;
}

QByteArray VamoPictureFormat::mainBmp(const QImage &view)
{
    if (view.isNull())
        return QByteArray();
    // Expanding keeps the aspect ratio and covers 640 × 480 without cropping. A 384 × 288 view
    // becomes exactly 640 × 480, while a 400 × 200 view becomes 960 × 480. RGB888 makes the BMP
    // 24-bit.
    const QImage scaled = view.scaled(QSize(L::PhotoWidth, L::PhotoHeight), Qt::KeepAspectRatioByExpanding,
                                      Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB888);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (scaled.isNull() || !scaled.save(&buffer, "BMP"))
        return QByteArray();
    return buffer.data();
}

PictureStatus VamoPictureFormat::rewrite(const QString &path, const PictureEdit &edit) const
{
    // Source and target are the same path, so save must read the old file before QSaveFile
    // replaces it.
    return save(path, path, edit);
}

PictureStatus VamoPictureFormat::saveAs(const QString &openPath, const QString &newPath,
                                        const PictureEdit &edit) const
{
    // The kept fields come from openPath, even though the output goes to newPath.
    return save(openPath, newPath, edit);
}

PictureStatus VamoPictureFormat::save(const QString &sourcePath, const QString &targetPath, const PictureEdit &edit)
{
    // All three frames must hold exactly 384 × 288 = 110,592 values. Otherwise nothing is read or
    // written.
    if (edit.temperatures.size() != L::Pixels || edit.raw.size() != L::Pixels
        || edit.pixelWords.size() != L::Pixels)
        return PictureStatus::MissingFrames;

    // The kept fields come from the open picture; read it whole before
    // anything is written, since a rewrite replaces it.
    VamoPictureContent source;
    // A full read, not FieldsOnly, because contentFor also needs the source's thermal picture and
    // camera block.
    const PictureStatus read = VamoPictureCodec::readFile(sourcePath, &source);
    if (!read.ok())
        return PictureStatus(PictureStatus::SourceUnreadable, read.message());

    // The view is encoded before the target is opened, so an encoding failure leaves the target
    // untouched.
    const QByteArray head = mainBmp(edit.view);
    if (head.isEmpty())
        return PictureStatus::CannotEncodeImage;
    const VamoPictureContent content = contentFor(edit, source);

    // QSaveFile writes to a temporary file. The target is replaced only by commit.
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly))
        return PictureStatus(PictureStatus::CannotWrite, file.errorString());
    if (!VamoPictureCodec::write(&file, content, head)) {
        // The reason is taken before cancelWriting, which then drops the partial output.
        const QString reason = file.errorString();
        file.cancelWriting();
        return PictureStatus(PictureStatus::CannotWrite, reason);
    }
    // A failed commit also leaves the old target in place.
    if (!file.commit())
        return PictureStatus(PictureStatus::CannotWrite, file.errorString());
    return PictureStatus::Ok;
}
