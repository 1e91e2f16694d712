/*
 * Drives the QuenLab and ToviLab entry objects inside one WindowHost the way a host program would.
 * Each CreatImageAnalysis adds a window to the host layout and an analysis thread under the main
 * window, and closeImageAnalysis takes them away again. Both libraries use the thread class name
 * ImageAnalysisThread, so threads are told apart by the shared library that holds their
 * meta-object, found with dladdr. A second test writes the language setting and emits the
 * configuration signal with different codes, then checks which code makes the window retranslate.
 * Each test starts from a fresh home and a new host.
 */
#include "QuenLab.h"
#include "ToviLab.h"
#include "picturefixture.h"
#include "testenvironment.h"
#include "windowhost.h"

#include <QSettings>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <dlfcn.h>

// The entry objects as the main program uses them: open a picture, close the
// window again, and pass the configuration notices on.
class TestEntryObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closingOneLibraryLeavesTheOtherRunning();
    void languageNoticeReachesTheWindow();

private:
    QString fixturePicture(const QByteArray &model);
    // The analysis threads of library under the main window (each library
    // has a thread class of its own, so the class's library tells them apart).
    QList<QThread *> analysisThreads(const QString &library) const;
    void writeSetting(const QString &key, const QString &value);

    WindowHost *m_host = nullptr;
};

void TestEntryObject::init()
{
    TestEnvironment::useFreshHome();
    m_host = new WindowHost;
}

void TestEntryObject::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

QString TestEntryObject::fixturePicture(const QByteArray &model)
{
    PictureFixture fixture;
    fixture.modelText = model;
    const QString path = m_host->filePath(QString::fromLatin1(model) + QStringLiteral(".jpg"));
    return fixture.writeTo(path) ? path : QString();
}

QList<QThread *> TestEntryObject::analysisThreads(const QString &library) const
{
    QList<QThread *> threads;
    // Only direct children of the main window are searched, so a thread nested under some other
    // object is not counted.
    for (QThread *t : m_host->main()->findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QLatin1String(t->metaObject()->className()) != QLatin1String("ImageAnalysisThread"))
            continue;
        Dl_info info;
        // dladdr maps the meta-object's address to the file it was loaded from. Matching library
        // against that path, for example "QuenLab", separates two classes that share one class
        // name.
        if (dladdr(t->metaObject(), &info) && QString::fromLocal8Bit(info.dli_fname).contains(library))
            threads << t;
    }
    return threads;
}

void TestEntryObject::writeSetting(const QString &key, const QString &value)
{
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    file.setValue(QStringLiteral("setting/") + key, value);
}

void TestEntryObject::closingOneLibraryLeavesTheOtherRunning()
{
    const QString quenPicture = fixturePicture("IrvoQuen");
    const QString toviPicture = fixturePicture("IrvoTovi");
    QVERIFY(!quenPicture.isEmpty() && !toviPicture.isEmpty());
    QuenLab quen(m_host->page(), m_host->layout(), quenPicture);
    ToviLab tovi(m_host->page(), m_host->layout(), toviPicture);
    quen.CreatImageAnalysis();
    tovi.CreatImageAnalysis();
    QCOMPARE(analysisThreads("QuenLab").size(), 1);
    QCOMPARE(analysisThreads("ToviLab").size(), 1);
    // QTRY_VERIFY polls because a thread can exist before it is running.
    QTRY_VERIFY(analysisThreads("QuenLab").first()->isRunning());
    QTRY_VERIFY(analysisThreads("ToviLab").first()->isRunning());
    // Taken before Quen closes, so the test can check that Tovi's own window moves to index 0
    // rather than being replaced.
    QWidget *toviWindow = m_host->layout()->itemAt(1)->widget();

    quen.closeImageAnalysis();
    QCOMPARE(m_host->layout()->count(), 1);
    QCOMPARE(m_host->layout()->itemAt(0)->widget(), toviWindow);
    QVERIFY(analysisThreads("QuenLab").isEmpty());
    QCOMPARE(analysisThreads("ToviLab").size(), 1);
    QVERIFY(analysisThreads("ToviLab").first()->isRunning());

    tovi.closeImageAnalysis();
    QCOMPARE(m_host->layout()->count(), 0);
    QVERIFY(analysisThreads("ToviLab").isEmpty());
}

void TestEntryObject::languageNoticeReachesTheWindow()
{
    QuenLab quen(m_host->page(), m_host->layout(), fixturePicture("IrvoQuen"));
    quen.CreatImageAnalysis();
    auto *read = m_host->page()->findChild<QToolButton *>(QStringLiteral("readM"));
    QVERIFY(read);
    QCOMPARE(read->text(), QStringLiteral("读取"));

    writeSetting(QStringLiteral("language"), QStringLiteral("Spanish"));
    // Code 2 does not reload the language, so the text stays the same even though the setting now
    // says Spanish.
    emit quen.loadConfigAnalysisSignals(2);
    // The LanguageChange events are posted, so they are flushed here before the button text is
    // compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(read->text(), QStringLiteral("读取"));

    emit quen.loadConfigAnalysisSignals(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(read->text(), QStringLiteral("Abrir"));
    quen.closeImageAnalysis();
}

QTEST_MAIN(TestEntryObject)
#include "tst_entryobject.moc"
