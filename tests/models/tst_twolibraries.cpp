/*
 * Loads four model libraries (QuenLab, ToviLab, BrelLab, DaskLab) into one test process and checks
 * that they stay apart. Windows of QuenLab and ToviLab share a class name but not a meta-object,
 * and close and configuration notices touch only the sender's own windows. Each of those two
 * libraries keeps the settings text it read, and deleting the page with windows of both on it
 * leaves no window and delivers no pending event. The last test lists each library's exported
 * dynamic symbols with nm and fails on any that does not belong to the entry class. Every test
 * gets a fresh home, a temporary directory for pictures and a new page with a vertical layout.
 */
#include "BrelLab.h"
#include "DaskLab.h"
#include "QuenLab.h"
#include "ToviLab.h"
#include "picturefixture.h"
#include "testenvironment.h"

#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <dlfcn.h>

// Two model libraries in one process must not share classes or state: on
// Linux, identical names in two shared libraries bind to the first one loaded
// unless nothing but the entry class is exported.
class TestTwoLibraries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructingTouchesNothing();
    void windowsAreClassesOfTheirOwnLibrary();
    void closeFindsOnlyItsOwnWindow();
    void settingsTextsAreSeparate();
    void deletingThePageWithWindowsOfBoth();
    void onlyEntryClassIsExported_data();
    void onlyEntryClassIsExported();

private:
    static void writeUnit(const QString &unit);
    // A readable picture of model: a window refuses an unreadable one with a
    // message that would wait for an answer.
    QString picture(const QByteArray &model);
    // Holds the fixture pictures; deleting it in cleanup removes the directory and its files.
    QTemporaryDir *m_dir = nullptr;
    QWidget *m_page = nullptr;
    QVBoxLayout *m_layout = nullptr;
};

void TestTwoLibraries::init()
{
    TestEnvironment::useFreshHome();
    m_dir = new QTemporaryDir;
    m_page = new QWidget;
    m_layout = new QVBoxLayout(m_page);
}

void TestTwoLibraries::cleanup()
{
    // Deleting the page also deletes the layout and any windows still on it, as its children.
    delete m_page;
    m_page = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

QString TestTwoLibraries::picture(const QByteArray &model)
{
    PictureFixture fixture;
    fixture.modelText = model;
    const QString path = m_dir->filePath(QString::fromLatin1(model) + QStringLiteral(".jpg"));
    return fixture.writeTo(path) ? path : QString();
}

void TestTwoLibraries::writeUnit(const QString &unit)
{
    // On a fresh home the settings folder may not exist yet, so it is created before the first
    // write.
    QDir().mkpath(QFileInfo(TestEnvironment::settingsFile()).absolutePath());
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    file.setValue("setting/UnitTemp", unit);
}

void TestTwoLibraries::constructingTouchesNothing()
{
    // The path does not exist. The constructor alone must add no widget, no layout item and no
    // settings file; only CreatImageAnalysis does that.
    QuenLab lab(m_page, m_layout, QStringLiteral("/nowhere/picture.jpg"));
    QCOMPARE(m_page->findChildren<QWidget *>().size(), 0);
    QCOMPARE(m_layout->count(), 0);
    QVERIFY(!QFileInfo::exists(TestEnvironment::settingsFile()));
}

void TestTwoLibraries::windowsAreClassesOfTheirOwnLibrary()
{
    QuenLab quen(m_page, m_layout, picture("IrvoQuen"));
    ToviLab tovi(m_page, m_layout, picture("IrvoTovi"));
    quen.CreatImageAnalysis();
    tovi.CreatImageAnalysis();

    QCOMPARE(m_layout->count(), 2);
    QWidget *quenWindow = m_layout->itemAt(0)->widget();
    QWidget *toviWindow = m_layout->itemAt(1)->widget();
    QCOMPARE(quenWindow->objectName(), QStringLiteral("imageAnalysis"));
    // Both libraries give the same class name but different meta-object addresses, so each library
    // has its own copy of the class rather than one bound to whichever library loaded first.
    QCOMPARE(quenWindow->metaObject()->className(), toviWindow->metaObject()->className());
    QVERIFY(quenWindow->metaObject() != toviWindow->metaObject());
    QVERIFY(&QuenLab::staticMetaObject != &ToviLab::staticMetaObject);
}

void TestTwoLibraries::closeFindsOnlyItsOwnWindow()
{
    QuenLab quen(m_page, m_layout, picture("IrvoQuen"));
    ToviLab tovi(m_page, m_layout, picture("IrvoTovi"));
    // Tovi goes first and Quen twice, so Quen's two windows sit at indexes 1 and 2, behind a
    // window from the other library.
    tovi.CreatImageAnalysis();
    quen.CreatImageAnalysis();
    quen.CreatImageAnalysis();
    QCOMPARE(m_layout->count(), 3);
    QWidget *toviWindow = m_layout->itemAt(0)->widget();
    QWidget *secondQuen = m_layout->itemAt(2)->widget();

    // The first close removes the first Quen window at index 1 and skips Tovi's window at index 0.
    // The second Quen window then moves up to index 1.
    quen.closeImageAnalysis();
    QCOMPARE(m_layout->count(), 2);
    QCOMPARE(m_layout->itemAt(0)->widget(), toviWindow);
    QCOMPARE(m_layout->itemAt(1)->widget(), secondQuen);

    quen.closeImageAnalysis();
    quen.closeImageAnalysis(); // none left: nothing happens
    QCOMPARE(m_layout->count(), 1);
    QCOMPARE(m_layout->itemAt(0)->widget(), toviWindow);
}

void TestTwoLibraries::settingsTextsAreSeparate()
{
    writeUnit(QStringLiteral("℉"));
    QuenLab quen(m_page, m_layout, picture("IrvoQuen"));
    quen.CreatImageAnalysis(); // Quen's window loads its settings texts: ℉
    QWidget *quenWindow = m_layout->itemAt(0)->widget();

    writeUnit(QStringLiteral("K"));
    ToviLab tovi(m_page, m_layout, picture("IrvoTovi"));
    tovi.CreatImageAnalysis(); // Tovi's window loads its own copy: K
    QWidget *toviWindow = m_layout->itemAt(1)->widget();

    // Tovi read K while Quen still shows ℉, so the second write did not change the text Quen had
    // already loaded.
    QCOMPARE(toviWindow->property("unitSetting").toString(), QStringLiteral("K"));
    QCOMPARE(quenWindow->property("unitSetting").toString(), QStringLiteral("℉"));

    // The notice reaches only the windows of the entry object that sent it.
    writeUnit(QStringLiteral("℃"));
    // Code 0 makes the window reread the unit setting, so Tovi's window now shows ℃.
    emit tovi.loadConfigAnalysisSignals(0);
    QCOMPARE(toviWindow->property("unitSetting").toString(), QStringLiteral("℃"));
    QCOMPARE(quenWindow->property("unitSetting").toString(), QStringLiteral("℉"));
    emit quen.loadConfigAnalysisSignals(2); // no such code: nothing is read
    QCOMPARE(quenWindow->property("unitSetting").toString(), QStringLiteral("℉"));
}

namespace {
// Counts the events it receives.
class EventProbe : public QObject
{
public:
    int received = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            ++received;
        return QObject::event(event);
    }
};
} // namespace

// The main program deletes its analysis page with the windows still on it.
// Each window stops its workers as it goes, without delivering the events
// posted meanwhile: they would reach the page half destroyed. Several rounds,
// with both libraries' workers busy and events pending for the page.
void TestTwoLibraries::deletingThePageWithWindowsOfBoth()
{
    const QString quenPicture = picture("IrvoQuen");
    const QString toviPicture = picture("IrvoTovi");
    // Each round builds new entry objects and windows on the page that the previous round created.
    for (int round = 0; round < 5; ++round) {
        QuenLab quen(m_page, m_layout, quenPicture);
        ToviLab tovi(m_page, m_layout, toviPicture);
        quen.CreatImageAnalysis();
        tovi.CreatImageAnalysis();
        QCOMPARE(m_layout->count(), 2);
        QPointer<QWidget> quenWindow = m_layout->itemAt(0)->widget();
        QPointer<QWidget> toviWindow = m_layout->itemAt(1)->widget();
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
        QSignalSpy quenFrames(quenWindow.data(), SIGNAL(temperatureDoingData(float*)));
        QSignalSpy toviFrames(toviWindow.data(), SIGNAL(temperatureDoingData(float*)));
        // Waits until the workers of both windows have produced a frame, so both are busy when the
        // page is deleted.
        QTRY_VERIFY(quenFrames.count() >= 1 && toviFrames.count() >= 1);

        EventProbe probe;
        // The event goes to an object unrelated to the page. If deleting the page ran the event
        // loop, the probe would receive it, so a count of 0 shows that the windows stopped their
        // workers without processing posted events.
        QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
        // The update and the resize leave events pending for the page at the moment it is deleted.
        m_page->update();
        m_page->resize(m_page->size() + QSize(1, 1));
        delete m_page;
        // A QPointer becomes null when its widget is destroyed, so both windows went with the
        // page.
        QVERIFY(quenWindow.isNull() && toviWindow.isNull());
        QCOMPARE(probe.received, 0);

        m_page = new QWidget;
        m_layout = new QVBoxLayout(m_page);
    }
}

void TestTwoLibraries::onlyEntryClassIsExported_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("QuenLab") << "QuenLab";
    QTest::newRow("ToviLab") << "ToviLab";
    QTest::newRow("BrelLab") << "BrelLab";
    QTest::newRow("DaskLab") << "DaskLab";
}

void TestTwoLibraries::onlyEntryClassIsExported()
{
    QFETCH(QString, entry);
    Dl_info info;
    // Each entry class's meta-object lies inside its own library, so its address lets dladdr find
    // that library's file.
    const void *metaObject = entry == "QuenLab"   ? static_cast<const void *>(&QuenLab::staticMetaObject)
                             : entry == "ToviLab" ? static_cast<const void *>(&ToviLab::staticMetaObject)
                             : entry == "BrelLab" ? static_cast<const void *>(&BrelLab::staticMetaObject)
                                                  : static_cast<const void *>(&DaskLab::staticMetaObject);
    QVERIFY(dladdr(metaObject, &info));
    const QString library = QString::fromLocal8Bit(info.dli_fname);
    QVERIFY2(library.contains(entry), qPrintable(library));

    QProcess nm;
    // -D lists the dynamic symbol table, -C demangles C++ names, and --defined-only drops the
    // symbols the library imports.
    nm.start(QStringLiteral("nm"), {"-D", "-C", "--defined-only", library});
    QVERIFY2(nm.waitForFinished(30000), "nm did not run");
    QCOMPARE(nm.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

    QStringList foreign;
    int entrySymbols = 0;
    for (const QString &line : lines) {
        // "<address> <type> <name>"; version nodes are absolute symbols.
        const QString name = line.section(' ', 2);
        const QString type = line.section(' ', 1, 1);
        if (type == QLatin1String("A"))
            continue;
        // Accepted names are members such as QuenLab::CreatImageAnalysis() and compiler data such
        // as "typeinfo for QuenLab". Any other name is collected and printed when the test fails.
        if (name.startsWith(entry + "::") || name.endsWith(" for " + entry))
            ++entrySymbols;
        else
            foreign << name;
    }
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join('\n')));
    QVERIFY(entrySymbols >= 5); // constructor, both operations, signal, meta-object
    // A lookup of this symbol across all loaded objects must fail, so no library makes it visible
    // to the rest of the process.
    QVERIFY(dlsym(RTLD_DEFAULT, "_ZN2CF13GRTE_UnitTempEv") == nullptr);
}

QTEST_MAIN(TestTwoLibraries)
#include "tst_twolibraries.moc"
