#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// The development host from the command line: a fixture of each 256 × 192
// model, saved as a new file through the window of its library; refusals
// and failures end with a message on stderr and status 1.
class TestDevHost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savesThroughTheLibraryOfTheModel_data();
    void savesThroughTheLibraryOfTheModel();
    void refusalsAndFailures_data();
    void refusalsAndFailures();

private:
    struct Run
    {
        int status = -1;
        QByteArray err;
    };
    Run run(const QString &program, const QStringList &arguments);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A trailer text field at E − offset, up to its first NUL (the file has N = 0).
QByteArray trailerText(const QByteArray &file, int offset)
{
    const QByteArray field = file.mid(file.size() - 4 - offset, 10);
    const int end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

} // namespace

void TestDevHost::init()
{
    QVERIFY(m_dir.isValid());
}

TestDevHost::Run TestDevHost::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(CALORIX_BIN_DIR "/") + program);
    process.setArguments(arguments);
    process.start();
    Run result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.err = process.readAllStandardError();
    return result;
}

void TestDevHost::savesThroughTheLibraryOfTheModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("modelText");
    QTest::addColumn<QByteArray>("resolution");
    QTest::newRow("brel") << "brel" << QByteArray("IrvoBrel") << QByteArray("256x192");
    QTest::newRow("dask") << "dask" << QByteArray("IrvoDask") << QByteArray("256x192");
    QTest::newRow("quen") << "quen" << QByteArray("IrvoQuen") << QByteArray("320x240");
}

void TestDevHost::savesThroughTheLibraryOfTheModel()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, modelText);
    QFETCH(QByteArray, resolution);
    const QString picture = path(model + QStringLiteral(".jpg"));
    const QString out = path(model + QStringLiteral("-out.jpg"));
    QCOMPARE(run(QStringLiteral("calorix-devhost-fixture"), {"--model", model, picture}).status, 0);

    const Run saved = run(QStringLiteral("calorix-devhost"), {"--save-as", out, picture});
    QVERIFY2(saved.status == 0, saved.err.constData());
    const QByteArray file = fileBytes(out);
    QCOMPARE(qFromBigEndian<qint32>(file.constData() + file.size() - 4), 0);
    QCOMPARE(trailerText(file, 68), modelText);
    QCOMPARE(trailerText(file, 10), resolution);

    // Saved again over the first copy: the host answers the question to replace it.
    QVERIFY(QFile::resize(out, 10));
    const Run again = run(QStringLiteral("calorix-devhost"), {"--save-as", out, picture});
    QVERIFY2(again.status == 0, again.err.constData());
    const QByteArray replaced = fileBytes(out);
    QVERIFY(replaced.size() > 8 * 256 * 192);
    QCOMPARE(trailerText(replaced, 68), modelText);
}

void TestDevHost::refusalsAndFailures_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("out");
    QTest::newRow("not a picture") << "garbage.jpg" << "a.jpg";
    QTest::newRow("missing picture") << "missing.jpg" << "b.jpg";
    QTest::newRow("target folder missing") << "brel.jpg" << "missing/c.jpg";
}

void TestDevHost::refusalsAndFailures()
{
    QFETCH(QString, picture);
    QFETCH(QString, out);
    QCOMPARE(run(QStringLiteral("calorix-devhost-fixture"), {"--model", "brel", path("brel.jpg")}).status, 0);
    QFile garbage(path(QStringLiteral("garbage.jpg")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    garbage.close();

    const Run result = run(QStringLiteral("calorix-devhost"), {"--save-as", path(out), path(picture)});
    QCOMPARE(result.status, 1);
    QVERIFY(!result.err.trimmed().isEmpty());
    QVERIFY(!QFile::exists(path(out)));
}

QTEST_GUILESS_MAIN(TestDevHost)
#include "tst_devhost.moc"
