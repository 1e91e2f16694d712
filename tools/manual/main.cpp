// calorix-manualpdf <manual.txt> <manual.pdf>
//
// Makes one PDF of the software manual from its marked-up source text (see
// manualmarkup.h). Run by the build; fails with the reason on stderr when the
// source is malformed, a character has no glyph in the installed fonts, or
// the PDF cannot be written.

#include "manualdocument.h"
#include "manualmarkup.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "calorix-manualpdf: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A build step never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: calorix-manualpdf <manual.txt> <manual.pdf>"));
    const QString sourcePath = args.at(1);
    const QString pdfPath = args.at(2);

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(sourcePath + QStringLiteral(": ") + source.errorString());
    const ManualMarkup::Document manual = ManualMarkup::parse(QString::fromUtf8(source.readAll()));

    QStringList problems;
    for (const QString &error : manual.errors)
        problems << sourcePath + QStringLiteral(": ") + error;
    if (problems.isEmpty()) {
        const QStringList missing = ManualDocument::missingGlyphs(manual);
        if (!missing.isEmpty()) {
            problems << sourcePath + QStringLiteral(": no installed font of ")
                            + ManualDocument::fontFamilies().join(QStringLiteral(", "))
                            + QStringLiteral(" draws ") + missing.join(QStringLiteral(", "))
                            + QStringLiteral(" (Debian: fonts-dejavu-core, fonts-wqy-microhei)");
        }
    }
    if (!problems.isEmpty())
        return fail(problems.join(QLatin1Char('\n')));

    QTextDocument *document = ManualDocument::build(manual, &app);
    QString error;
    const QString title = QString(manual.blocks.first().text).remove(QStringLiteral("**"));
    if (!ManualDocument::writePdf(document, title, pdfPath, &error))
        return fail(pdfPath + QStringLiteral(": ") + error);
    return 0;
}
