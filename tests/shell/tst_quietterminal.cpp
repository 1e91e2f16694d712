// The program writes nothing to the terminal in ordinary use: no warning
// while it starts, while a picture of each camera model opens, nor while it
// closes. Qt's connection by name, for one, warns for every function named
// like an auto-connected slot that finds no object of its name.
#include "calorix.h"
#include "imagesys.h"

#include "pausewait.h"
#include "picturefixture.h"
#include "shellprobe.h"
#include "testenvironment.h"
#include "vamopicturefixture.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QStringList &terminal()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler testHandler = nullptr;

// The offscreen platform the tests run on says so whenever a window's size
// limits change; a real display takes them.
bool offscreenOnly(const QString &text)
{
    return text == QLatin1String("This plugin does not support propagateSizeHints()");
}

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !offscreenOnly(text))
        terminal() << text;
    testHandler(type, context, text);
}

// Hands back what was written since the last call.
QString takeTerminal()
{
    const QString lines = terminal().join(QLatin1Char('\n'));
    terminal().clear();
    return lines;
}

} // namespace

// Counts the frames an analysis window hands to its tools.
class FrameCounter : public QObject
{
    Q_OBJECT

public:
    int frames = 0;

public slots:
    void take(float *) { ++frames; }
};

class TestQuietTerminal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startIsQuiet();
    void pictureOpenIsQuiet_data();
    void pictureOpenIsQuiet();
    void closeIsQuiet();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Calorix> m_window;
};

void TestQuietTerminal::initTestCase()
{
    TestEnvironment::useFreshHome();
    QVERIFY(m_folder.isValid());
    testHandler = qInstallMessageHandler(keepWarnings);
}

void TestQuietTerminal::cleanupTestCase()
{
    m_window.reset();
    qInstallMessageHandler(testHandler);
}

void TestQuietTerminal::startIsQuiet()
{
    takeTerminal();
    m_window = std::make_unique<Calorix>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The first storage scan, queued by the library page, has run.
    auto *scan = ShellProbe::page(m_window.get(), "page_1")->findChild<QAbstractButton *>("usbUpData");
    QTRY_VERIFY_WITH_TIMEOUT(scan->isEnabled(), PauseWaitMs);
    const QString written = takeTerminal();
    QVERIFY2(written.isEmpty(), qPrintable(written));
}

void TestQuietTerminal::pictureOpenIsQuiet_data()
{
    QTest::addColumn<QString>("model");

    for (const char *model : {"IrvoQuen", "IrvoTovi", "IrvoBrel", "IrvoDask", "IrvoVamo"})
        QTest::newRow(model) << QString::fromLatin1(model);
}

void TestQuietTerminal::pictureOpenIsQuiet()
{
    QFETCH(QString, model);
    QVERIFY(m_window);

    QString path;
    if (model == QLatin1String("IrvoVamo")) {
        path = m_folder.filePath(QStringLiteral("vamo.bmp"));
        QVERIFY(VamoPictureFixture().writeTo(path));
    } else {
        const bool small = model == QLatin1String("IrvoBrel") || model == QLatin1String("IrvoDask");
        PictureFixture fixture(small ? 256 : 320, small ? 192 : 240);
        fixture.modelText = model.toLatin1();
        path = m_folder.filePath(model + QStringLiteral(".jpg"));
        QVERIFY(fixture.writeTo(path));
    }

    takeTerminal();
    auto *library = qobject_cast<ImageSys *>(ShellProbe::page(m_window.get(), "page_1"));
    emit library->imageSysAnalysis(path, model);
    const QList<QWidget *> windows = ShellProbe::analysisWindows(m_window.get());
    QCOMPARE(windows.size(), 1);
    FrameCounter counter;
    QVERIFY(connect(windows.first(), SIGNAL(temperatureDoingData(float *)), &counter, SLOT(take(float *))));
    QTRY_VERIFY_WITH_TIMEOUT(counter.frames > 0, 10000);
    const QString written = takeTerminal();
    QVERIFY2(written.isEmpty(), qPrintable(written));
}

void TestQuietTerminal::closeIsQuiet()
{
    QVERIFY(m_window);
    QCOMPARE(ShellProbe::analysisWindows(m_window.get()).size(), 1);
    takeTerminal();
    m_window->close();
    m_window.reset();
    const QString written = takeTerminal();
    QVERIFY2(written.isEmpty(), qPrintable(written));
}

QTEST_MAIN(TestQuietTerminal)
#include "tst_quietterminal.moc"
