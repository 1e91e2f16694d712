#include "picturefixture.h"
#include "vamopicturefixture.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes test pictures for trying the program without a camera:
//   calorix-devhost-fixture [--model quen|tovi|brel|dask] <picture.jpg> [QR text] [colour-scale mode 0-5]
//       one complete picture of the model (QuenLab by default), optionally
//       with another QR text and a saved colour-scale mode (5 manual)
//   calorix-devhost-fixture --model vamo <picture.bmp> [image mode 0-3]
//       one picture of the 384 × 288 camera, optionally saved in another
//       image mode (0 visible, 1 thermal, 2 fusion, 3 picture-in-picture)
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QTextStream err(stderr);
    if ((args.size() == 3 || args.size() == 4) && args.at(0) == QLatin1String("--model")
        && args.at(1) == QLatin1String("vamo")) {
        VamoPictureFixture fixture;
        bool modeOk = true;
        if (args.size() == 4)
            fixture.imageMode = args.at(3).toInt(&modeOk);
        if (!modeOk || fixture.imageMode < 0 || fixture.imageMode > 3) {
            err << "usage: calorix-devhost-fixture --model vamo <picture.bmp> [image mode 0-3]\n";
            return 2;
        }
        if (fixture.writeTo(args.at(2)))
            return 0;
        err << "cannot write " << args.at(2) << "\n";
        return 1;
    }
    QString model = QStringLiteral("quen");
    if (args.size() >= 3 && args.at(0) == QLatin1String("--model")) {
        model = args.at(1);
        args = args.mid(2);
    }
    struct Model
    {
        const char *name;
        const char *text;
        int width;
        int height;
    };
    static const Model models[] = {
        {"quen", "IrvoQuen", 320, 240},
        {"tovi", "IrvoTovi", 320, 240},
        {"brel", "IrvoBrel", 256, 192},
        {"dask", "IrvoDask", 256, 192},
    };
    const Model *chosen = nullptr;
    for (const Model &m : models) {
        if (model == QLatin1String(m.name))
            chosen = &m;
    }
    bool modeOk = true;
    const int mode = args.size() > 2 ? args.at(2).toInt(&modeOk) : -1;
    if (args.size() < 1 || args.size() > 3 || args.at(0).startsWith(QLatin1String("--")) || !modeOk
        || mode > 5 || !chosen) {
        err << "usage: calorix-devhost-fixture [--model quen|tovi|brel|dask] <picture.jpg>"
               " [QR text] [colour-scale mode 0-5]\n"
               "       calorix-devhost-fixture --model vamo <picture.bmp> [image mode 0-3]\n";
        return 2;
    }
    PictureFixture fixture(chosen->width, chosen->height);
    fixture.modelText = chosen->text;
    if (args.size() > 1)
        fixture.qrText = args.at(1).toUtf8();
    if (mode >= 0) {
        fixture.editState.scaleMode = mode;
        fixture.editState.colorScaleState.mode = qint8(mode);
    }
    if (!fixture.writeTo(args.at(0))) {
        err << "cannot write " << args.at(0) << "\n";
        return 1;
    }
    return 0;
}
