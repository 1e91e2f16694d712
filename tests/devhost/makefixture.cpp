#include "picturefixture.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes a complete QuenLab test picture to the given path, for trying the
// development host without a camera: calorix-devhost-fixture /tmp/pic.jpg
// Optionally with another QR text and a saved colour-scale mode (5 manual):
// calorix-devhost-fixture /tmp/pic.jpg "QR-PLANT-7/PUMP-12/..." 5
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    bool modeOk = true;
    const int mode = args.size() > 3 ? args.at(3).toInt(&modeOk) : -1;
    if (args.size() < 2 || args.size() > 4 || !modeOk || mode > 5) {
        err << "usage: calorix-devhost-fixture <picture.jpg> [QR text] [colour-scale mode 0-5]\n";
        return 2;
    }
    PictureFixture fixture;
    if (args.size() > 2)
        fixture.qrText = args.at(2).toUtf8();
    if (mode >= 0) {
        fixture.editState.scaleMode = mode;
        fixture.editState.colorScaleState.mode = qint8(mode);
    }
    if (!fixture.writeTo(args.at(1))) {
        err << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
