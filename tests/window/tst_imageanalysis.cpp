/*
 * Drives an ImageAnalysis window, opened by AnalysisWindowHost, through its slots, dialogs and
 * configuration notices. Each test then checks what reaches the two mouse signals, the dialogs,
 * the labels, the saved files and the worker threads. init gives every test a fresh home, a new
 * host, a shown window and an empty call list. recordMouse connects both mouse signals to lambdas
 * that append to m_calls, and the press, move and save tests compare that list against an expected
 * order. Workers are found under the host's main window, and the tests that block on a shutdown
 * guard the call with Watchdog.
 */
#include "analysiswindowhost.h"
#include "filenameanswer.h"
#include "imageanalysis.h"
#include "customthread.h"
#include "imageanalysisthread.h"
#include "imagepip.h"
#include "modaldriver.h"
#include "picturefixture.h"
#include "queuedsignalspy.h"
#include "testenvironment.h"
#include "workerhold.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

// The analysis window as the switchboard: mouse dispatch with the answer
// byte, the tool-bar commands and the configuration notices.
class TestImageAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pressDispatch_data();
    void pressDispatch();
    void moveAndReleaseReachTheFrameFirst();
    void openOwnModelsPicture();
    void openRefusesAnotherModelsPicture();
    void openWithoutChoiceDoesNothing();
    void undo_data();
    void undo();
    void saveAsCancelledPlaysNoClick();
    void saveAsAddsTheSuffix();
    void saveReleasesGrabsFirst();
    void qrTextIsTakenOnlyWhenAccepted_data();
    void qrTextIsTakenOnlyWhenAccepted();
    void restoreAnswersNotAvailable();
    void languageIsChosenByContainment_data();
    void languageIsChosenByContainment();
    void languageNoticeReloadsTranslator();
    void unitNoticeSetsUnitCode_data();
    void unitNoticeSetsUnitCode();
    void shutdownStopsWorkersInBoundedTime();
    void deletingThePageRunsNoEvents();
    void pipFrameGoesWithTheWindow();
    void openStartsTheWorkerOnce();

private:
    // One recorded mouse signal: which signal fired, its event type, and the point copied out of
    // the signal's pointer when it was emitted.
    struct Call
    {
        char receiver; // 'p' picture-in-picture frame, 'c' tool set
        QEvent::Type type;
        QPoint point;
    };
    void recordMouse(qint8 customAnswer);
    void writeSetting(const QString &key, const QString &value);
    // Looks up a named child of the window; Q_ASSERT checks the name only in debug builds, and a
    // release build returns nullptr for a name that is not found.
    template<typename T>
    T *child(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }

    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
    // Filled by the recordMouse lambdas in emission order; init clears it, and
    // moveAndReleaseReachTheFrameFirst clears it again after its press.
    QList<Call> m_calls;
    QObject *m_scope = nullptr; // ends the dialog answers of one test
};

void TestImageAnalysis::init()
{
    // The fresh home comes before the host is built, so the window starts from nothing an earlier
    // test left behind.
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    QVERIFY(m_host->show());
    m_calls.clear();
}

void TestImageAnalysis::cleanup()
{
    // The host goes before m_scope, so dialog answers registered on the scope still stand while
    // the window is torn down.
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
    delete m_scope;
    m_scope = nullptr;
}

void TestImageAnalysis::writeSetting(const QString &key, const QString &value)
{
    // Writes into the setting group of the INI file the window reads; the QSettings object is
    // destroyed on return, which writes the value out before the test sends its notice.
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    // The UTF-8 codec keeps non-Latin values such as ℃ and ℉ intact in the file.
    file.setIniCodec("UTF-8");
    file.setValue(QStringLiteral("setting/") + key, value);
}

// Records both mouse signals in order; the tool set answers a press with
// customAnswer, the way the real tool set answers through the byte.
void TestImageAnalysis::recordMouse(qint8 customAnswer)
{
    // The lambdas' context is this test object; since all objects share the GUI thread, each call
    // is recorded at the moment the signal is emitted.
    connect(m_window, &ImageAnalysis::mousePipEvent, this,
            [this](QEvent::Type type, QPoint *point, qint8 *) { m_calls.append({'p', type, *point}); });
    connect(m_window, &ImageAnalysis::mouseCustomEvent, this,
            [this, customAnswer](QEvent::Type type, QPoint *point, qint8 *answer) {
                m_calls.append({'c', type, *point});
                // Only a press takes an answer back; for move and release the byte stays as the
                // window set it.
                if (type == QEvent::MouseButtonPress)
                    *answer = customAnswer;
            });
}

void TestImageAnalysis::pressDispatch_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected"); // receivers and types: P press, R release; '@' the image widget's position

    // Answer 0 leaves the byte untouched, while 1 and 2 are what the tool set can write back; each
    // row lists the signals one press produces, in order.
    QTest::newRow("untouched: the frame gets the real press") << 0 << "cP pP";
    QTest::newRow("taken: the frame only drops its grab") << 1 << "cP pP@ pR@";
    QTest::newRow("declined: drop, then the real press") << 2 << "cP pP@ pR@ pP";
}

void TestImageAnalysis::pressDispatch()
{
    QFETCH(int, answer);
    QFETCH(QString, expected);
    recordMouse(qint8(answer));

    auto *display = child<QLabel>("Display");
    auto *mainWidget = child<QWidget>("MainWidget");
    const QPoint click(100, 50);
    QTest::mousePress(display, Qt::LeftButton, Qt::NoModifier, click);

    // Every signal must carry the click mapped into MainWidget's coordinates, except the
    // grab-dropping pair, which carries MainWidget's own position.
    const QPoint mapped = display->mapTo(mainWidget, click);
    const QPoint origin = mainWidget->pos();
    QStringList seen;
    for (const Call &call : qAsConst(m_calls)) {
        QString entry = QString(QLatin1Char(call.receiver))
            + (call.type == QEvent::MouseButtonPress ? QLatin1Char('P') : QLatin1Char('R'));
        // An entry gets '@' only if its point is the widget's position and not the mapped click;
        // any other point must equal the mapped click, or the row fails.
        if (call.point == origin && call.point != mapped)
            entry += QLatin1Char('@');
        else
            QCOMPARE(call.point, mapped);
        seen << entry;
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), expected);
}

void TestImageAnalysis::moveAndReleaseReachTheFrameFirst()
{
    // Answer 2 makes the press run its full drop-and-press sequence; clearing afterwards leaves
    // only the move and the release to compare.
    recordMouse(2);
    auto *display = child<QLabel>("Display");
    auto *mainWidget = child<QWidget>("MainWidget");
    QTest::mousePress(display, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    m_calls.clear();

    // A hand-built move event, so that LeftButton is reported as held during the move.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(display, &move);
    QTest::mouseRelease(display, Qt::LeftButton, Qt::NoModifier, QPoint(31, 41));

    // For both the move and the release, the picture-in-picture frame gets the event before the
    // tool set, and each point is mapped into MainWidget.
    QCOMPARE(m_calls.size(), 4);
    const char order[] = {'p', 'c', 'p', 'c'};
    const QEvent::Type types[] = {QEvent::MouseMove, QEvent::MouseMove, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonRelease};
    const QPoint points[] = {QPoint(30, 40), QPoint(30, 40), QPoint(31, 41), QPoint(31, 41)};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(m_calls[i].receiver, order[i]);
        QCOMPARE(m_calls[i].type, types[i]);
        QCOMPARE(m_calls[i].point, display->mapTo(mainWidget, points[i]));
    }
}

void TestImageAnalysis::openOwnModelsPicture()
{
    // The upper-case .JPG suffix is still opened, and messName shows the file name exactly as it
    // was typed.
    const QString path = m_host->filePath(QStringLiteral("mine.JPG"));
    QVERIFY(PictureFixture().writeTo(path));
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        typeFileName(dialog, path);
        static_cast<QDialog *>(dialog)->accept();
    });
    // The slot is called directly; the answer registered on m_scope fills in and accepts the file
    // dialog that it opens.
    m_window->on_readM_clicked();
    QCOMPARE(child<QLabel>("messName")->text(), QStringLiteral("mine.JPG"));
}

void TestImageAnalysis::openRefusesAnotherModelsPicture()
{
    PictureFixture fixture;
    // A model text that differs from the window's own; the message that follows names the window's
    // model, not this one.
    fixture.modelText = "IrvoTovi";
    const QString path = m_host->filePath(QStringLiteral("tovi.jpg"));
    QVERIFY(fixture.writeTo(path));

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        // The message box answer is registered from inside the file dialog's answer, so it is
        // already in place when the accepted dialog hands control back to on_readM_clicked.
        whenModal<QMessageBox>(m_scope, [&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        typeFileName(dialog, path);
        static_cast<QDialog *>(dialog)->accept();
    });
    m_window->on_readM_clicked();

    QCOMPARE(title, QStringLiteral("图片读取"));
    QCOMPARE(text, QStringLiteral("请选择IrvoQuen图片!"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY(child<QLabel>("messName")->text().isEmpty()); // nothing of it was opened
}

void TestImageAnalysis::openWithoutChoiceDoesNothing()
{
    bool messageShown = false;
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        whenModal<QMessageBox>(m_scope, [&](QMessageBox *box) {
            messageShown = true;
            box->accept();
        });
        // Rejecting the file dialog must end the slot with no message box at all.
        dialog->reject();
    });
    m_window->on_readM_clicked();
    QVERIFY(!messageShown); // a message would have come before the call returned
}

void TestImageAnalysis::undo_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("deletions");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("no tools") << 0 << 0 << QStringList();
    // Each focus_clicked(3) adds one point tool, and the tools appear in the list as P1, P2, P3.
    QTest::newRow("three tools: the third goes") << 3 << 1 << QStringList{"P1", "P2"};
}

void TestImageAnalysis::undo()
{
    QFETCH(int, points);
    QFETCH(int, deletions);
    QFETCH(QStringList, left);
    auto *list = child<QListWidget>("listWidget_Cus");
    for (int i = 0; i < points; ++i)
        m_window->focus_clicked(3);
    QCOMPARE(list->count(), points);
    // Select the first tool (as a click on its row does), so that undo has
    // to pick the last one itself.
    if (points > 0)
        emit list->itemClicked(list->item(0));
    // Counts emissions of on_customDelet_clicked during undo: one for three tools, none for an
    // empty list.
    QSignalSpy deleted(m_window, &ImageAnalysis::on_customDelet_clicked);

    // Undo removes P3, the last tool in the list, even though P1 is the selected one.
    m_window->on_returnM_clicked();
    QCOMPARE(deleted.count(), deletions);
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    QCOMPARE(names, left);
}

void TestImageAnalysis::saveAsCancelledPlaysNoClick()
{
    recordMouse(0);
    // Rejecting the dialog must send no mouse signal and leave the host folder without any file.
    whenModal<QFileDialog>(m_scope, [](QFileDialog *dialog) { dialog->reject(); });
    m_window->on_toSaveM_clicked();
    QVERIFY(m_calls.isEmpty());
    QVERIFY(QDir(m_host->folder().path()).entryList(QDir::Files).isEmpty());
}

void TestImageAnalysis::saveAsAddsTheSuffix()
{
    const QString path = m_host->filePath(QStringLiteral("open.jpg"));
    QVERIFY(PictureFixture().writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    recordMouse(0);

    QString filter;
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        filter = dialog->nameFilters().join(QLatin1Char(';'));
        // The name is typed without a suffix; the save adds .jpg, and no file is written under the
        // bare name.
        typeFileName(dialog, m_host->filePath(QStringLiteral("pic")));
        static_cast<QDialog *>(dialog)->accept();
    });
    m_window->on_toSaveM_clicked();

    QCOMPARE(filter, QStringLiteral("IrvoQuen (*.jpg)"));
    QFile saved(m_host->filePath(QStringLiteral("pic.jpg")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.read(2), QByteArray("\xFF\xD8")); // a JPEG head
    QVERIFY(!QFile::exists(m_host->filePath(QStringLiteral("pic"))));

    // No tool or frame stays grabbed: one click at the image widget's place.
    const QPoint origin = child<QWidget>("MainWidget")->pos();
    // Four calls, a press and then a release, each going to the frame before the tool set, all at
    // MainWidget's position.
    QCOMPARE(m_calls.size(), 4);
    const char order[] = {'p', 'c', 'p', 'c'};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(m_calls[i].receiver, order[i]);
        QCOMPARE(m_calls[i].type, i < 2 ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
        QCOMPARE(m_calls[i].point, origin);
    }
}

void TestImageAnalysis::saveReleasesGrabsFirst()
{
    const QString path = m_host->filePath(QStringLiteral("open.jpg"));
    QVERIFY(PictureFixture().writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    // The file's time is set an hour back, so a rewrite shows as a modification time later than
    // half an hour ago.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    {
        // The QFile closes at the end of the block, before the window writes to the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    recordMouse(0);

    m_window->on_saveM_clicked();

    // Unlike save-as, the press and release of this click carry the point (0, 0), not MainWidget's
    // position.
    QCOMPARE(m_calls.size(), 4);
    const char order[] = {'p', 'c', 'p', 'c'};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(m_calls[i].receiver, order[i]);
        QCOMPARE(m_calls[i].type, i < 2 ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
        QCOMPARE(m_calls[i].point, QPoint(0, 0));
    }
    QVERIFY(QFileInfo(path).lastModified() > old.addSecs(1800)); // written again
}

void TestImageAnalysis::qrTextIsTakenOnlyWhenAccepted_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("shown");
    // The answer mixes Latin and CJK text, which shows the label takes it unchanged.
    QTest::newRow("accepted") << true << "QR-0815 工位";
    QTest::newRow("cancelled") << false << "old";
}

void TestImageAnalysis::qrTextIsTakenOnlyWhenAccepted()
{
    QFETCH(bool, accept);
    QFETCH(QString, shown);
    auto *qr = child<QLabel>("messQrCodeV");
    qr->setText(QStringLiteral("old"));

    QString offered, title, label;
    // The dialog must offer the label's current text; the new text is set in both rows, and only
    // accept or reject differs.
    whenModal<QInputDialog>(m_scope, [&](QInputDialog *dialog) {
        offered = dialog->textValue();
        title = dialog->windowTitle();
        label = dialog->labelText();
        dialog->setTextValue(QStringLiteral("QR-0815 工位"));
        accept ? dialog->accept() : dialog->reject();
    });
    m_window->on_pushButtonQrCode_clicked();

    QCOMPARE(offered, QStringLiteral("old"));
    QCOMPARE(title, QStringLiteral("QrCode"));
    QCOMPARE(label, QStringLiteral("请输入："));
    QCOMPARE(qr->text(), shown);
    // The tool tip is set only on accept; after a cancel it stays empty.
    QCOMPARE(qr->toolTip(), accept ? shown : QString());
}

void TestImageAnalysis::restoreAnswersNotAvailable()
{
    QString title, text;
    whenModal<QMessageBox>(m_scope, [&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    m_window->on_recoverM_clicked();
    QCOMPARE(title, QStringLiteral("恢复"));
    QCOMPARE(text, QStringLiteral("功能未开放!"));
}

void TestImageAnalysis::languageIsChosenByContainment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("readText");
    QTest::addColumn<QString>("yesText"); // Qt's own text, of a standard button
    // The window picks a language by a case-sensitive containment check: "xEnglish" gives English,
    // while "russian" falls back to the Chinese source texts.
    QTest::newRow("English") << "English" << "Open" << "&Yes";
    QTest::newRow("contained") << "xEnglish" << "Open" << "&Yes";
    QTest::newRow("German") << "German" << "Öffnen" << "&Ja";
    QTest::newRow("French") << "French" << "Ouvrir" << "&Oui";
    QTest::newRow("Russian") << "Russian" << "Открыть" << "&Да";
    QTest::newRow("Spanish") << "Spanish" << "Abrir" << "&Sí";
    QTest::newRow("lower case is no match") << "russian" << "读取" << "是(&Y)";
    QTest::newRow("Chinese") << "中文简体" << "读取" << "是(&Y)";
}

// Qt's dialogs inside the window speak its language too: they used to stay
// English in a Chinese or German window.
void TestImageAnalysis::languageIsChosenByContainment()
{
    QFETCH(QString, language);
    QFETCH(QString, readText);
    QFETCH(QString, yesText);
    // A new box is built for each call, so its button text comes from the translators installed at
    // that moment.
    const auto yesButtonText = [] {
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text();
    };
    m_window->changeLanguage(language);
    // Language-change events are posted; delivering them here lets the retranslated texts be
    // compared right away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(child<QToolButton>("readM")->text(), readText);
    QCOMPARE(yesButtonText(), yesText);
    // Switching back must remove the earlier translators, Qt's own included, not just install more
    // on top.
    m_window->changeLanguage(QStringLiteral("中文简体"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(child<QToolButton>("readM")->text(), QStringLiteral("读取"));
    QCOMPARE(yesButtonText(), QStringLiteral("是(&Y)"));
}

void TestImageAnalysis::languageNoticeReloadsTranslator()
{
    auto *read = child<QToolButton>("readM");
    QCOMPARE(read->text(), QStringLiteral("读取"));
    // What the picture put into the panels stays through a language change.
    child<QLabel>("messName")->setText(QStringLiteral("a.jpg"));
    child<QLabel>("messMax")->setText(QStringLiteral("61.0℃"));

    writeSetting(QStringLiteral("language"), QStringLiteral("English"));
    // Notice 2 leaves the language alone; only notice 1 reads the setting and reloads the
    // translator.
    m_window->loadConfigAnalysisSignals(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(read->text(), QStringLiteral("读取"));
    m_window->loadConfigAnalysisSignals(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(read->text(), QStringLiteral("Open"));

    // The style sheets stay as they were built: a notice changes no fonts.
    const QString buttonStyle = read->styleSheet();
    writeSetting(QStringLiteral("language"), QStringLiteral("Russian"));
    m_window->loadConfigAnalysisSignals(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(read->text(), QStringLiteral("Открыть"));
    QCOMPARE(read->styleSheet(), buttonStyle);
    QCOMPARE(child<QLabel>("messName")->text(), QStringLiteral("a.jpg"));
    QCOMPARE(child<QLabel>("messMax")->text(), QStringLiteral("61.0℃"));
}

void TestImageAnalysis::unitNoticeSetsUnitCode_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("code");
    QTest::newRow("Celsius") << "℃" << 0;
    QTest::newRow("Fahrenheit") << "℉" << 1;
    QTest::newRow("Kelvin") << "K" << 2;
    QTest::newRow("anything else") << "x" << 0;
}

void TestImageAnalysis::unitNoticeSetsUnitCode()
{
    QFETCH(QString, unit);
    QFETCH(int, code);
    auto *thread = m_host->main()->findChild<ImageAnalysisThread *>();
    QVERIFY(thread);
    thread->setUnitCode(7); // not a unit: shows whether the notice wrote it

    writeSetting(QStringLiteral("UnitTemp"), unit);
    // Only notice 0 reads UnitTemp: notices 2 and 1 leave the 7 in place, and any text other than
    // ℃, ℉ or K gives code 0.
    m_window->loadConfigAnalysisSignals(2);
    QCOMPARE(int(thread->unitCode()), 7);
    m_window->loadConfigAnalysisSignals(1);
    QCOMPARE(int(thread->unitCode()), 7);
    m_window->loadConfigAnalysisSignals(0);
    QCOMPARE(int(thread->unitCode()), code);
    // unitSetting keeps the raw text even when it maps to the default code, as the "x" row shows.
    QCOMPARE(m_window->unitSetting(), unit);
}

// Ends the test program if the GUI thread does not come back in time: a hung
// shutdown would otherwise only show as CTest's timeout.
class Watchdog
{
public:
    // The thread starts in the member initializer and polls m_done every 20 ms until the deadline;
    // m_done is declared before m_thread, so it exists before the thread reads it.
    explicit Watchdog(int seconds)
        : m_thread([this, seconds]() {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            while (!m_done) {
                if (std::chrono::steady_clock::now() > end) {
                    std::fprintf(stderr, "FAIL: the shutdown did not return within %d s\n", seconds);
                    // _Exit ends the process at once, without running destructors or atexit
                    // handlers, which would wait on the GUI thread that has not come back.
                    std::_Exit(3);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    // Sets the flag and joins, so leaving the scope waits at most one 20 ms poll.
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

void TestImageAnalysis::shutdownStopsWorkersInBoundedTime()
{
    const QString path = m_host->filePath(QStringLiteral("quen.jpg"));
    QVERIFY(PictureFixture().writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);

    // The workers live under the main window, not under the analysis window.
    auto running = [this]() {
        QList<QThread *> threads;
        for (QThread *t : m_host->main()->findChildren<QThread *>())
            if (t->isRunning())
                threads << t;
        return threads;
    };
    auto *renderer = m_host->main()->findChild<ImageAnalysisThread *>();
    auto *ticker = m_host->main()->findChild<CustomThread *>();
    QVERIFY(renderer && ticker);
    // Both workers must be running before the shutdown, so that it has something to stop.
    QTRY_VERIFY(renderer->isRunning());
    QTRY_VERIFY(ticker->isRunning());

    QElapsedTimer clock;
    clock.start();
    {
        Watchdog watchdog(20);
        // The watchdog covers only the blocking shutdown call: 20 s is the hard stop, and 6 s is
        // the limit the test checks afterwards.
        m_window->on_SD_LOS();
    }
    m_host->forget(m_window);
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(running().isEmpty());
    // Not just stopped: the thread objects themselves must be gone from under the main window.
    QVERIFY(m_host->main()->findChildren<QThread *>().isEmpty());
    QVERIFY(!m_window->isVisible());
    m_window = nullptr; // deleted with the next return to the event loop
}

// Counts the events it receives.
class EventProbe : public QObject
{
public:
    // Counts only QEvent::User events; every event is still passed on to QObject::event.
    int received = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            ++received;
        return QObject::event(event);
    }
};

// A page deleted with a window still on it takes the window along; the window
// stops its workers then. Delivering posted events meanwhile would reach the
// page half destroyed, so none may be delivered, even while a worker is slow
// to end (here held in the middle of a pass for a moment).
void TestImageAnalysis::deletingThePageRunsNoEvents()
{
    const QString path = m_host->filePath(QStringLiteral("quen.jpg"));
    QVERIFY(PictureFixture().writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    auto *renderer = m_host->main()->findChild<ImageAnalysisThread *>();
    QVERIFY(renderer);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 1));

    // WorkerHold stops the renderer in the middle of a pass; held() becomes true once it is
    // stopped, and setting the release flag lets it go on.
    WorkerHold hold(renderer);
    QTRY_VERIFY(hold.held());
    EventProbe probe;
    // This event must stay undelivered through the delete; update() also posts a paint request to
    // the page.
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    m_host->page()->update();
    // The flag pointer is captured by value, so the thread can set it 300 ms later while the GUI
    // thread is blocked in the delete.
    std::thread releaser([flag = hold.releaseFlag()]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        *flag = true;
    });
    {
        Watchdog watchdog(20);
        delete m_host->page();
    }
    releaser.join();
    m_window = nullptr;
    // Zero shows no posted event was delivered during the delete; the explicit sendPostedEvents
    // then shows the event was still queued.
    QCOMPARE(probe.received, 0);
    QVERIFY(m_host->main()->findChildren<QThread *>().isEmpty());
    QCoreApplication::sendPostedEvents(&probe);
    QCOMPARE(probe.received, 1);
}

void TestImageAnalysis::pipFrameGoesWithTheWindow()
{
    // QPointer turns null when the frame is destroyed, which shows it goes when the window is
    // deleted.
    QPointer<ImagePIP> pip = m_window->findChild<ImagePIP *>();
    QVERIFY(pip);
    // The workers are stopped through the host before the window is closed and deleted directly.
    m_host->shutDown(m_window);
    m_window->close();
    delete m_window;
    m_window = nullptr;
    QVERIFY(pip.isNull());
}

// The file is read and the frames set while the worker is stopped; it starts
// once, and its first frame already has the temperatures of the box.
void TestImageAnalysis::openStartsTheWorkerOnce()
{
    const QString path = m_host->filePath(QStringLiteral("quen.jpg"));
    QVERIFY(PictureFixture().writeTo(path));
    auto *renderer = m_host->main()->findChild<ImageAnalysisThread *>();
    QVERIFY(renderer);
    // QueuedSignalSpy is used because QThread::started is emitted in the new thread, not in the
    // test's thread.
    QueuedSignalSpy started(renderer, &QThread::started);
    QueuedSignalSpy range(renderer, &ImageAnalysisThread::ColorMaxMin);
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    QTRY_VERIFY(range.count() >= 1);
    // A count of one shows that reading the file and setting the frames did not start the worker
    // on their own.
    QCOMPARE(started.count(), 1);
    // Background 22.5 ℃ referred to emissivity 1 at the left edge, the coolest.
    QVERIFY(qAbs(range.at(0).at(1).toFloat() - 22.5 / std::sqrt(0.95)) < 1e-4);
}

QTEST_MAIN(TestImageAnalysis)
#include "tst_imageanalysis.moc"
