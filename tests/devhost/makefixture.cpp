#include "picturefixture.h"
#include "vamopicturefixture.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes a complete test picture to the given path, for trying the
// development host without a camera: calorix-devhost-fixture /tmp/pic.jpg
// (QuenLab) or calorix-devhost-fixture --model vamo /tmp/pic.bmp.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QTextStream err(stderr);
    bool vamo = false;
    if (args.size() == 4 && args.at(1) == QLatin1String("--model")) {
        if (args.at(2) != QLatin1String("vamo") && args.at(2) != QLatin1String("quen")) {
            err << "unknown model " << args.at(2) << "; known: quen, vamo\n";
            return 2;
        }
        vamo = args.at(2) == QLatin1String("vamo");
        args.erase(args.begin() + 1, args.begin() + 3);
    }
    if (args.size() != 2) {
        err << "usage: calorix-devhost-fixture [--model quen|vamo] <picture>\n";
        return 2;
    }
    const bool written = vamo ? VamoPictureFixture().writeTo(args.at(1)) : PictureFixture().writeTo(args.at(1));
    if (!written) {
        err << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
