// Every text the program or the analysis libraries can show has a finished
// translation in each of the five languages. lupdate reads the sources (and
// the .ui forms) as a translator's tool would, into a scratch file; each
// text it finds must be in the project's translation files of that binary,
// under the same context and disambiguation, translated and not left
// unfinished.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>

namespace {

// A message as lupdate and lrelease identify it.
struct Key
{
    QString context;
    QString source;
    QString disambiguation;

    bool operator<(const Key &other) const
    {
        return std::tie(context, source, disambiguation)
            < std::tie(other.context, other.source, other.disambiguation);
    }
    QString describe() const
    {
        QString text = context + QStringLiteral(" \"") + source + QLatin1Char('"');
        if (!disambiguation.isEmpty())
            text += QStringLiteral(" (") + disambiguation + QLatin1Char(')');
        return text;
    }
};

struct Entry
{
    bool finished = false;
    QString file;
};

// Reads the messages of a .ts file. A message is finished when its
// translation is neither marked unfinished (nor vanished or obsolete) nor
// empty; a plural message when every one of its forms is filled in.
bool readMessages(const QString &path, QMultiMap<Key, Entry> &messages, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Key key;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                key = Key{context, QString(), QString()};
                entry = Entry{false, QFileInfo(path).fileName()};
            } else if (name == QLatin1String("source")) {
                key.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                key.disambiguation = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                QStringList forms;
                while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                    if (xml.hasError())
                        break;
                    if (xml.isCharacters() && !xml.isWhitespace())
                        forms << xml.text().toString();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        forms << xml.readElementText();
                }
                entry.finished = type.isEmpty() && !forms.isEmpty()
                    && std::none_of(forms.cbegin(), forms.cend(), [](const QString &f) { return f.trimmed().isEmpty(); });
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.insert(key, entry);
        }
    }
    if (xml.hasError()) {
        error = path + QStringLiteral(": ") + xml.errorString();
        return false;
    }
    return true;
}

} // namespace

class TestTranslationCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();

private:
    // The texts lupdate finds in the sources of each binary.
    QMap<QString, QMultiMap<Key, Entry>> found;
    QTemporaryDir scratch;
};

namespace {

const QDir sourceDir(QStringLiteral(CALORIX_SOURCE_DIR));

// Which sources make up each binary, and which translation files it loads.
// The program compiles its own copy of the settings and overlay helpers, so
// their texts must be in the program's files as well as the libraries'.
struct Binary
{
    const char *name;
    QStringList sources;
    QString translations; // a name pattern under resources/translations, %1 the language
};

const Binary binaries[] = {
    {"program",
     {QStringLiteral("app"), QStringLiteral("analysis/core/settings"), QStringLiteral("analysis/core/overlay"),
      QStringLiteral("analysis/core/state")},
     QStringLiteral("main/*_%1.ts")},
    {"analysis libraries", {QStringLiteral("analysis")}, QStringLiteral("analysis_%1.ts")},
};

} // namespace

void TestTranslationCoverage::initTestCase()
{
    QVERIFY(scratch.isValid());
    for (const Binary &binary : binaries) {
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
        for (const QString &folder : binary.sources)
            arguments << sourceDir.filePath(folder);
        const QString ts = scratch.filePath(QLatin1String(binary.name) + QStringLiteral(".ts"));
        arguments << QStringLiteral("-ts") << ts;

        QProcess lupdate;
        lupdate.start(QStringLiteral(CALORIX_LUPDATE), arguments);
        QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
        const QString complaints = QString::fromLocal8Bit(lupdate.readAllStandardError()).trimmed();
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(complaints));
        // A text lupdate cannot place (tr() outside a class it knows) can
        // never be translated: fail on its warnings as well.
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

        QString error;
        QVERIFY2(readMessages(ts, found[QLatin1String(binary.name)], error), qPrintable(error));
        QVERIFY2(!found[QLatin1String(binary.name)].isEmpty(), binary.name);
    }
}

void TestTranslationCoverage::everyTextTranslated_data()
{
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("language");
    for (const Binary &binary : binaries) {
        for (const char *language : {"en", "de", "fr", "ru", "es"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(binary.name), QLatin1String(language))))
                << QString::fromLatin1(binary.name) << binary.translations << QString::fromLatin1(language);
        }
    }
}

void TestTranslationCoverage::everyTextTranslated()
{
    QFETCH(QString, binary);
    QFETCH(QString, pattern);
    QFETCH(QString, language);

    const QFileInfo where(sourceDir.filePath(QStringLiteral("resources/translations/") + pattern.arg(language)));
    const QStringList files = where.dir().entryList({where.fileName()}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable(where.filePath()));
    QMultiMap<Key, Entry> project;
    for (const QString &file : files) {
        QString error;
        QVERIFY2(readMessages(where.dir().filePath(file), project, error), qPrintable(error));
    }

    QStringList problems;
    const QMultiMap<Key, Entry> &texts = found.value(binary);
    for (auto it = texts.keyBegin(); it != texts.keyEnd(); ++it) {
        const QList<Entry> entries = project.values(*it);
        if (entries.isEmpty()) {
            problems << QStringLiteral("missing:    ") + it->describe();
        } else if (entries.size() > 1) {
            // lrelease keeps one of them, whichever it reads last.
            QStringList in;
            for (const Entry &entry : entries)
                in << entry.file;
            problems << QStringLiteral("twice:      ") + it->describe() + QStringLiteral(" in ") + in.join(QStringLiteral(", "));
        } else if (!entries.first().finished) {
            problems << QStringLiteral("unfinished: ") + it->describe() + QStringLiteral(" in ") + entries.first().file;
        }
    }
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) of the %2 without a finished %3 translation:\n  ")
                            .arg(problems.size())
                            .arg(binary, language)
                        + problems.join(QStringLiteral("\n  "))));
}

QTEST_GUILESS_MAIN(TestTranslationCoverage)
#include "tst_translationcoverage.moc"
