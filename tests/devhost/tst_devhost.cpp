#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>
#include <vector>

// The development host from the command line: a fixture of each 256 × 192
// model, saved as a new file through the window of its library; refusals
// and failures end with a message on stderr and status 1; and the sample
// folder, whose pictures show what their windows open with.
class TestDevHost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savesThroughTheLibraryOfTheModel_data();
    void savesThroughTheLibraryOfTheModel();
    void refusalsAndFailures_data();
    void refusalsAndFailures();
    void samplesShowWhatTheirWindowsOpenWith();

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
    // The libraries read and write the settings file of the HOME they run in.
    TestEnvironment::useFreshHome();
}

TestDevHost::Run TestDevHost::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(CALORIX_BIN_DIR "/") + program);
    process.setArguments(arguments);
    process.start();
    Run result;
    // A hang guard only: writing the samples takes about 11 s.
    if (!process.waitForFinished(180000)) {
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

namespace {

// Pixels of a and b (same size) of which a channel differs by more than 8.
int pixelsApart(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int apart = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (qAbs(qRed(p[col]) - qRed(q[col])) > 8 || qAbs(qGreen(p[col]) - qGreen(q[col])) > 8
                || qAbs(qBlue(p[col]) - qBlue(q[col])) > 8)
                ++apart;
        }
    }
    return apart;
}

} // namespace

void TestDevHost::samplesShowWhatTheirWindowsOpenWith()
{
    const QString folder = path(QStringLiteral("Samples"));
    const Run written = run(QStringLiteral("calorix-devhost"), {"--samples", folder});
    QVERIFY2(written.status == 0, written.err.constData());
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);

    // Each picture saved anew through its model's window, all at once: the
    // window must take it, and the copy shows what the window showed.
    std::vector<std::unique_ptr<QProcess>> saves;
    for (const QString &name : names) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(CALORIX_BIN_DIR "/calorix-devhost"),
                       {"--save-as", path("saved-" + name), folder + '/' + name});
        saves.push_back(std::move(process));
    }
    QSet<QByteArray> models;
    int voiceNotes = 0;
    for (int i = 0; i < names.size(); ++i) {
        QProcess &save = *saves[std::size_t(i)];
        QVERIFY(save.waitForFinished(60000));
        QVERIFY2(save.exitStatus() == QProcess::NormalExit && save.exitCode() == 0,
                 qPrintable(names[i] + ": " + save.readAllStandardError()));
        const QByteArray sample = fileBytes(folder + '/' + names[i]);
        const qint32 n = qFromBigEndian<qint32>(sample.constData() + sample.size() - 4);
        models << trailerText(sample.left(sample.size() - n), 68); // the model text at E − 68
        // The picture the list and any viewer show of each file. A save
        // encodes the visible photo anew, so where the view blends it in
        // (fusion, picture in picture) a pixel may move by a level or two,
        // but no more.
        const QImage shown(folder + '/' + names[i]);
        const QImage opened(path("saved-" + names[i]));
        QCOMPARE(shown.size(), QSize(640, 480));
        QCOMPARE(opened.size(), shown.size());
        const int apart = pixelsApart(shown, opened);
        QVERIFY2(apart <= 640 * 480 / 1000,
                 qPrintable(QStringLiteral("%1: %2 pixels apart").arg(names[i]).arg(apart)));
        // A camera's voice note stays with its picture.
        if (n > 0 && qFromBigEndian<qint32>(sample.constData() + sample.size() - 4 - n) + 4 == n)
            ++voiceNotes;
    }
    QCOMPARE(names.size(), 10);
    QCOMPARE(models, (QSet<QByteArray>{"IrvoQuen", "IrvoTovi", "IrvoBrel", "IrvoDask", "IrvoVamo"}));
    QCOMPARE(voiceNotes, 3);
}

QTEST_GUILESS_MAIN(TestDevHost)
#include "tst_devhost.moc"
