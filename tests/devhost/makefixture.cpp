#include "picturefixture.h"
#include "picturefolder.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes test pictures for trying the program without a camera:
//   calorix-devhost-fixture <picture.jpg> [QR text] [colour-scale mode 0-5]
//       one complete QuenLab picture, optionally with another QR text and a
//       saved colour-scale mode (5 manual)
//   calorix-devhost-fixture --samples <folder>   a sample folder of all models
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() == 3 && args.at(1) == QLatin1String("--samples")) {
        if (PictureFolder::writeSamples(args.at(2)).isEmpty()) {
            err << "cannot write the samples into " << args.at(2) << "\n";
            return 1;
        }
        return 0;
    }
    bool modeOk = true;
    const int mode = args.size() > 3 ? args.at(3).toInt(&modeOk) : -1;
    if (args.size() < 2 || args.size() > 4 || args.at(1).startsWith(QLatin1String("--"))
        || !modeOk || mode > 5) {
        err << "usage: calorix-devhost-fixture <picture.jpg> [QR text] [colour-scale mode 0-5]\n"
               "       calorix-devhost-fixture --samples <folder>\n";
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
