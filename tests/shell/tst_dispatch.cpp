/*
 * The test drives one main window through two signals, the image library page's imageSysAnalysis
 * and the settings page's SignalsChangeConfig, and then reads the result back through ShellProbe:
 * the analysis windows, the entry objects, the stack page and the tab underlines. initTestCase
 * writes four pictures under a fresh home. picturesOfThreeModelsInTurn builds its own window and
 * destroys it at the end. The later tests recreate m_window lazily through windowWithPicture and
 * keep it across all their rows. So each data row starts from whatever state the row before it
 * left.
 */
#include "calorix.h"
#include "imagesys.h"
#include "setting.h"
#include "ttabwidget.h"

#include "picturefixture.h"
#include "shellprobe.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Pictures handed to the main window reach the analysis library of their
// model, all five libraries living in one process: one analysis window and one
// entry object at a time, the previous window's threads stopped first.
class TestDispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void picturesOfThreeModelsInTurn();
    void settingsCodesReachOpenWindow_data();
    void settingsCodesReachOpenWindow();
    void unknownModelIsReportedAndChangesNothing_data();
    void unknownModelIsReportedAndChangesNothing();

private:
    QString writePicture(const QByteArray &model, int width, int height);
    void open(const QString &path, const QString &model);
    // The main window with the Quen picture open.
    Calorix *windowWithPicture();

    QTemporaryDir m_folder;
    QString m_quen, m_brel, m_dask, m_tovi;
    std::unique_ptr<Calorix> m_window;
};

void TestDispatch::initTestCase()
{
    TestEnvironment::useFreshHome();
    QVERIFY(m_folder.isValid());
    m_quen = writePicture("IrvoQuen", 320, 240);
    m_brel = writePicture("IrvoBrel", 256, 192);
    m_dask = writePicture("IrvoDask", 256, 192);
    m_tovi = writePicture("IrvoTovi", 320, 240);
}

void TestDispatch::cleanupTestCase()
{
    // Destroys the window that the later tests share, together with its analysis window and
    // threads.
    m_window.reset();
}

QString TestDispatch::writePicture(const QByteArray &model, int width, int height)
{
    PictureFixture fixture(width, height);
    fixture.modelText = model;
    const QString path = m_folder.filePath(QString::fromLatin1(model) + QStringLiteral(".jpg"));
    return fixture.writeTo(path) ? path : QString();
}

void TestDispatch::open(const QString &path, const QString &model)
{
    // Emits the library page's signal directly, so the main window gets the path and model text
    // without a click in the list. The cast assumes that page_1 is an ImageSys; a null result
    // would crash at the emit.
    auto *library = qobject_cast<ImageSys *>(ShellProbe::page(m_window.get(), "page_1"));
    emit library->imageSysAnalysis(path, model);
}

Calorix *TestDispatch::windowWithPicture()
{
    // The window is created only once and kept for every later row; if it is never exposed,
    // nullptr goes back to the caller's QVERIFY.
    if (!m_window) {
        m_window = std::make_unique<Calorix>();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
    }
    // Quen is opened only when no analysis window exists, so later rows reuse whatever is open,
    // for example the window left after an unknown-model row.
    if (ShellProbe::analysisWindows(m_window.get()).isEmpty())
        open(m_quen, QStringLiteral("IrvoQuen"));
    return m_window.get();
}

void TestDispatch::picturesOfThreeModelsInTurn()
{
    // Replaces any earlier window, so the stack starts on page 0 with no analysis window or
    // threads.
    m_window = std::make_unique<Calorix>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWidget *tabBar = ShellProbe::page(m_window.get(), "IrvoMenu");
    QStackedWidget *stack = ShellProbe::stack(m_window.get());

    // Each model is paired with the library file whose code must define both its analysis window
    // and its entry object.
    const struct
    {
        QString path;
        const char *model;
        const char *library;
    } pictures[] = {
        {m_quen, "IrvoQuen", "libQuenLab.so"},
        {m_brel, "IrvoBrel", "libBrelLab.so"},
        {m_dask, "IrvoDask", "libDaskLab.so"},
        {m_tovi, "IrvoTovi", "libToviLab.so"},
    };

    QPointer<QWidget> previous;
    QList<QPointer<QThread>> previousThreads;
    for (const auto &picture : pictures) {
        QVERIFY(!picture.path.isEmpty());
        // Going back to tab 0 first, checked as index 0, means the switch to page 2 below can only
        // come from the open.
        qobject_cast<tTabwidget *>(tabBar)->selectTabwidget(0);
        QCOMPARE(stack->currentIndex(), 0);

        // The checks that follow run right after the emit with no waiting, so the dispatch, the
        // old window's deletion and its threads' stop must all finish inside the emit.
        open(picture.path, QLatin1String(picture.model));

        // A QPointer turns null only once its widget is deleted. On the first pass previous is
        // null and previousThreads is empty, so both checks pass trivially.
        QVERIFY2(!previous, "the previous analysis window is still there");
        QVERIFY2(ShellProbe::allStopped(previousThreads), "a thread of the previous window still runs");

        const QList<QWidget *> windows = ShellProbe::analysisWindows(m_window.get());
        QCOMPARE(windows.size(), 1);
        QCOMPARE(ShellProbe::libraryOf(windows.first()->metaObject()), QLatin1String(picture.library));
        const QObjectList entries = ShellProbe::entries(m_window.get());
        QCOMPARE(entries.size(), 1);
        QCOMPARE(ShellProbe::libraryOf(entries.first()->metaObject()), QLatin1String(picture.library));

        QCOMPARE(stack->currentIndex(), 2);
        // "001" means that only the third underline, the analysis tab's, shows.
        QCOMPARE(ShellProbe::underlines(tabBar), QStringLiteral("001"));

        previous = windows.first();
        // The threads are taken while this window is open and must not be empty, so that the next
        // pass's allStopped check tests something real.
        previousThreads = ShellProbe::runningThreads(m_window.get());
        QVERIFY(!previousThreads.isEmpty());
    }

    // A unit change reaches the window that is open; nothing else is left to
    // receive it.
    QWidget *open = previous;
    for (const QString &unit : {QStringLiteral("K"), QStringLiteral("℉")}) {
        // "℉" is not ASCII; writeSetting stores it escaped.
        ShellProbe::writeSetting(QStringLiteral("UnitTemp"), unit);
        emit qobject_cast<Setting *>(ShellProbe::page(m_window.get(), "page_4"))->SignalsChangeConfig(0);
        QCOMPARE(open->property("unitSetting").toString(), unit);
    }
    m_window.reset();
    // Destroying the main window must also stop the threads of the last analysis window it held.
    QVERIFY(ShellProbe::allStopped(previousThreads));
}

void TestDispatch::settingsCodesReachOpenWindow_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("forwarded");
    QTest::addColumn<bool>("unitReread");

    // The code is emitted as qint8 and arrives as quint8, so the row for -1 is received as 255.
    // That row and code 3 must not reach the entry object at all.
    QTest::newRow("0 unit") << 0 << true << true;
    QTest::newRow("1 language") << 1 << true << true; // re-reads every setting
    QTest::newRow("2") << 2 << true << false;
    QTest::newRow("3 picture folder") << 3 << false << false;
    QTest::newRow("-1 (255)") << -1 << false << false;
}

void TestDispatch::settingsCodesReachOpenWindow()
{
    QFETCH(int, code);
    QFETCH(bool, forwarded);
    QFETCH(bool, unitReread);

    Calorix *window = windowWithPicture();
    QVERIFY(window);
    const QObjectList entries = ShellProbe::entries(window);
    QCOMPARE(entries.size(), 1);
    QWidget *analysis = ShellProbe::analysisWindows(window).first();

    // Toggles between "K" and "℉" so the stored unit always differs from what the window shows,
    // whatever earlier rows left; for example, a shown "K" makes the file say "℉".
    const QString before = analysis->property("unitSetting").toString();
    const QString changed = before == QLatin1String("K") ? QStringLiteral("℉") : QStringLiteral("K");
    ShellProbe::writeSetting(QStringLiteral("UnitTemp"), changed);

    // The signal is named as a string because the entry object's class is known here only by its
    // class name.
    QSignalSpy received(entries.first(), SIGNAL(loadConfigAnalysisSignals(quint8)));
    emit qobject_cast<Setting *>(ShellProbe::page(window, "page_4"))->SignalsChangeConfig(qint8(code));

    QCOMPARE(received.count(), forwarded ? 1 : 0);
    if (forwarded)
        QCOMPARE(received.at(0).at(0).value<quint8>(), quint8(code));
    // For rows that do not re-read, the window must keep the old unit even though the file now
    // holds the other one.
    QCOMPARE(analysis->property("unitSetting").toString(), unitReread ? changed : before);
}

void TestDispatch::unknownModelIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("model");

    // Each row comes close to a known model, so model texts must match exactly, case and blanks
    // included, to be dispatched.
    QTest::newRow("other case") << "irvoquen";
    QTest::newRow("family only") << "Irvo";
    QTest::newRow("empty") << "";
    QTest::newRow("trailing blank") << "IrvoQuen ";
}

void TestDispatch::unknownModelIsReportedAndChangesNothing()
{
    QFETCH(QString, model);

    Calorix *window = windowWithPicture();
    QVERIFY(window);
    QWidget *tabBar = ShellProbe::page(window, "IrvoMenu");
    // Selecting tab 0 first lets the check for "100" below show that nothing switched tabs.
    qobject_cast<tTabwidget *>(tabBar)->selectTabwidget(0);
    const QPointer<QWidget> analysis = ShellProbe::analysisWindows(window).first();
    const QObjectList entries = ShellProbe::entries(window);

    open(m_tovi, model);

    QMessageBox *box = nullptr;
    // Polls, because the box becomes visible while the event loop runs; findChild returns the
    // first QMessageBox found under the window.
    QTRY_VERIFY((box = window->findChild<QMessageBox *>()) && box->isVisible());
    QVERIFY2(box->text().contains(QStringLiteral("IrvoTovi.jpg")), qPrintable(box->text()));
    // The model appears in curly quotes, so the empty row looks for "“”".
    QVERIFY2(box->text().contains(QStringLiteral("“%1”").arg(model)), qPrintable(box->text()));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->buttons().size(), 1);

    QCOMPARE(ShellProbe::analysisWindows(window), QList<QWidget *>{analysis.data()});
    QCOMPARE(ShellProbe::entries(window), entries);
    QCOMPARE(ShellProbe::stack(window)->currentIndex(), 0);
    QCOMPARE(ShellProbe::underlines(tabBar), QStringLiteral("100"));

    // Only deletion nulls the QPointer, so clicking the single button must delete the box, not
    // just hide it; this also leaves no box behind for the next row.
    const QPointer<QMessageBox> closing = box;
    QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    QTRY_VERIFY(!closing);
}

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
