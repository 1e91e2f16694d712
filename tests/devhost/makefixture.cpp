#include "picturefixture.h"
#include "picturefolder.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes test pictures for trying the program without a camera:
//   calorix-devhost-fixture <picture.jpg>      one complete QuenLab picture
//   calorix-devhost-fixture --samples <folder> a sample folder of all models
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
    if (args.size() != 2 || args.at(1).startsWith(QLatin1String("--"))) {
        err << "usage: calorix-devhost-fixture <picture.jpg>\n"
               "       calorix-devhost-fixture --samples <folder>\n";
        return 2;
    }
    if (!PictureFixture().writeTo(args.at(1))) {
        err << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
