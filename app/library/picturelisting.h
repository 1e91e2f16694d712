#pragma once

#include "irvodeviceinfo.h"
#include "picturetail.h"

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// One listed picture: the file and the model text read from its tail (empty
// when none was read).
struct PictureEntry
{
    QFileInfo file;
    QString model;
};

// Finds the pictures of one folder for the picture list, without widgets.
namespace PictureListing {

// The device type that accepts every model the model table knows.
extern const QString allDevTypes;

// Files named *.jpg or *.bmp (any case; no hidden files), newest modification
// time first, equal times by name ascending (case-sensitive).
QFileInfoList candidateFiles(const QString &folder);

// The kind the list shows a file of this name as: NoKind for a name that
// candidateFiles leaves out (x.jpg.txt, .x.jpg) or that has no kind (PIC.JPG).
PictureTail::Kind listedKind(const QString &fileName);

// How many picture files of folder (names as candidateFiles takes them) have
// a name that is not in the file-name encoding: Qt reads such a name with
// replacement characters, and no path built from it reaches the file, so the
// listing cannot open them. 0 where every name can be read.
int unreadableNames(const QString &folder);

// Whether a picture with this model text is listed under deviceType.
bool modelAccepted(const QString &model, const QString &deviceType,
                   const QMap<QString, IrvoDeviceInfo> &modelTable);

// The pictures of folder whose model passes deviceType and, when matchValue
// is given, whose QR text equals it exactly; newest capture time first,
// pictures with equal capture times in the order of candidateFiles. Files
// that cannot be opened or have no kind are left out. Each file is opened
// once; tick() is called once per file so that the caller can keep its window
// alive.
QList<PictureEntry> listPictures(const QString &folder, const QString &deviceType,
                                 const QMap<QString, IrvoDeviceInfo> &modelTable,
                                 const QString *matchValue,
                                 const std::function<void()> &tick = {});

} // namespace PictureListing
