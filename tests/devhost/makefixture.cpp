#include "picturefixture.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes a complete QuenLab test picture to the given path, for trying the
// development host without a camera: calorix-devhost-fixture /tmp/pic.jpg
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: calorix-devhost-fixture <picture.jpg>\n";
        return 2;
    }
    if (!PictureFixture().writeTo(args.at(1))) {
        err << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
