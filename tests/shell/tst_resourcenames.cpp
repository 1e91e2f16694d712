/*
 * Parses every .qrc file under the resources, app and analysis source folders. It maps each
 * resource path, the prefix joined to the alias or else the file name, to the set of canonical
 * source files that provide it. A path fails when two different files provide it or when a listed
 * file does not exist. The logo path must appear, which shows the scan reached the program's
 * resource files.
 */
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The program and its five libraries register their compiled-in pictures in
// one process, where a resource path shows whichever registration came last.
// So every path must name one and the same source file in every .qrc.
class TestResourceNames : public QObject
{
    Q_OBJECT

private slots:
    void everyPathHasOneSource();
};

void TestResourceNames::everyPathHasOneSource()
{
    // CALORIX_SOURCE_DIR is a macro that the build defines as the source tree's path.
    const QDir source(QStringLiteral(CALORIX_SOURCE_DIR));
    QMap<QString, QSet<QString>> sources; // resource path -> source files
    int qrcFiles = 0;
    for (const char *folder : {"resources", "app", "analysis"}) {
        QDirIterator it(source.filePath(QLatin1String(folder)), {QStringLiteral("*.qrc")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString qrc = it.next();
            QFile file(qrc);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(qrc));
            ++qrcFiles;
            QXmlStreamReader xml(&file);
            QString prefix;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("qresource")) {
                    prefix = xml.attributes().value(QLatin1String("prefix")).toString();
                } else if (xml.name() == QLatin1String("file")) {
                    const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                    const QString name = xml.readElementText().trimmed();
                    // For example, prefix "/images" with alias "logo.ico" gives
                    // "/images/logo.ico". A prefix without a trailing slash gets one; "/" stays
                    // "/".
                    QString path = prefix;
                    if (!path.endsWith(QLatin1Char('/')))
                        path += QLatin1Char('/');
                    path += alias.isEmpty() ? name : alias;
                    // canonicalFilePath is empty for a file that does not exist, which the check
                    // below treats as a conflict. The same file listed by several .qrc files
                    // collapses to one set entry.
                    sources[path] << QFileInfo(QFileInfo(qrc).dir(), name).canonicalFilePath();
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(qrc + QStringLiteral(": ") + xml.errorString()));
        }
    }
    QVERIFY(qrcFiles > 0);
    QVERIFY(sources.contains(QStringLiteral("/images/logo.ico")));

    QStringList conflicts;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        // More than one distinct source, or a missing one, is reported with all its sources.
        if (it.value().size() > 1 || it.value().contains(QString()))
            conflicts << it.key() + QStringLiteral(": ") + QStringList(it.value().values()).join(QStringLiteral(", "));
    }
    QVERIFY2(conflicts.isEmpty(), qPrintable(conflicts.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestResourceNames)
#include "tst_resourcenames.moc"
