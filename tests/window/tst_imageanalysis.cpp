#include "imageanalysis.h"
#include "modaldriver.h"
#include "picturefixture.h"
#include "testenvironment.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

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
    void openRefusesAnotherModelsPicture();
    void openWithoutChoiceDoesNothing();
    void undo_data();
    void undo();
    void saveAsCancelledPlaysNoClick();
    void qrTextIsTakenOnlyWhenAccepted_data();
    void qrTextIsTakenOnlyWhenAccepted();
    void restoreAnswersNotAvailable();
    void languageIsChosenByContainment_data();
    void languageIsChosenByContainment();
    void languageNoticeReloadsTranslator();

private:
    struct Call
    {
        char receiver; // 'p' picture-in-picture frame, 'c' tool set
        QEvent::Type type;
        QPoint point;
    };
    void recordMouse(qint8 customAnswer);
    void writeSetting(const QString &key, const QString &value);
    template<typename T>
    T *child(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }

    QMainWindow *m_main = nullptr;
    ImageAnalysis *m_window = nullptr;
    QList<Call> m_calls;
    QTemporaryDir *m_dir = nullptr;
};

void TestImageAnalysis::init()
{
    TestEnvironment::useFreshHome();
    m_dir = new QTemporaryDir;
    m_main = new QMainWindow;
    auto *page = new QWidget(m_main);
    auto *layout = new QVBoxLayout(page);
    m_main->setCentralWidget(page);
    m_main->resize(1400, 900);
    m_window = new ImageAnalysis(page);
    layout->addWidget(m_window);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    m_calls.clear();
}

void TestImageAnalysis::cleanup()
{
    if (m_window)
        m_window->on_SD_LOS();
    delete m_main;
    m_main = nullptr;
    m_window = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void TestImageAnalysis::writeSetting(const QString &key, const QString &value)
{
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("setting/") + key, value);
}

// Records both mouse signals in order; the tool set answers a press with
// customAnswer, the way the real tool set answers through the byte.
void TestImageAnalysis::recordMouse(qint8 customAnswer)
{
    connect(m_window, &ImageAnalysis::mousePipEvent, this,
            [this](QEvent::Type type, QPoint *point, qint8 *) { m_calls.append({'p', type, *point}); });
    connect(m_window, &ImageAnalysis::mouseCustomEvent, this,
            [this, customAnswer](QEvent::Type type, QPoint *point, qint8 *answer) {
                m_calls.append({'c', type, *point});
                if (type == QEvent::MouseButtonPress)
                    *answer = customAnswer;
            });
}

void TestImageAnalysis::pressDispatch_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected"); // receivers and types: P press, R release; '@' the image widget's position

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

    const QPoint mapped = display->mapTo(mainWidget, click);
    const QPoint origin = mainWidget->pos();
    QStringList seen;
    for (const Call &call : qAsConst(m_calls)) {
        QString entry = QString(QLatin1Char(call.receiver))
            + (call.type == QEvent::MouseButtonPress ? QLatin1Char('P') : QLatin1Char('R'));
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
    recordMouse(2);
    auto *display = child<QLabel>("Display");
    auto *mainWidget = child<QWidget>("MainWidget");
    QTest::mousePress(display, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    m_calls.clear();

    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(display, &move);
    QTest::mouseRelease(display, Qt::LeftButton, Qt::NoModifier, QPoint(31, 41));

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

void TestImageAnalysis::openRefusesAnotherModelsPicture()
{
    PictureFixture fixture;
    fixture.modelText = "IrvoTovi";
    const QString path = m_dir->filePath(QStringLiteral("tovi.jpg"));
    QVERIFY(fixture.writeTo(path));

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal<QFileDialog>([&](QFileDialog *dialog) {
        whenModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        dialog->selectFile(path);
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
    whenModal<QFileDialog>([&](QFileDialog *dialog) {
        whenModal<QMessageBox>([&](QMessageBox *box) {
            messageShown = true;
            box->accept();
        });
        dialog->reject();
    });
    m_window->on_readM_clicked();
    QTest::qWait(100); // a message would have been opened at once
    QVERIFY(!messageShown);
}

void TestImageAnalysis::undo_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("deletions");
    QTest::newRow("no tools") << 0 << 0;
    QTest::newRow("three tools") << 3 << 1;
}

void TestImageAnalysis::undo()
{
    QFETCH(int, rows);
    QFETCH(int, deletions);
    auto *list = child<QListWidget>("listWidget_Cus");
    for (int i = 0; i < rows; ++i)
        list->addItem(QStringLiteral("P%1").arg(i + 1));
    QSignalSpy deleted(m_window, &ImageAnalysis::on_customDelet_clicked);

    m_window->on_returnM_clicked();
    QCOMPARE(deleted.count(), deletions);
}

void TestImageAnalysis::saveAsCancelledPlaysNoClick()
{
    recordMouse(0);
    whenModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    m_window->on_toSaveM_clicked();
    QVERIFY(m_calls.isEmpty());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void TestImageAnalysis::qrTextIsTakenOnlyWhenAccepted_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("shown");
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
    whenModal<QInputDialog>([&](QInputDialog *dialog) {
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
    QCOMPARE(qr->toolTip(), accept ? shown : QString());
}

void TestImageAnalysis::restoreAnswersNotAvailable()
{
    QString title, text;
    whenModal<QMessageBox>([&](QMessageBox *box) {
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
    QTest::newRow("English") << "English" << "Open";
    QTest::newRow("contained") << "xEnglish" << "Open";
    QTest::newRow("German") << "German" << "Öffnen";
    QTest::newRow("French") << "French" << "Ouvrir";
    QTest::newRow("Russian") << "Russian" << "Открыть";
    QTest::newRow("Spanish") << "Spanish" << "Abrir";
    QTest::newRow("lower case is no match") << "russian" << "读取";
    QTest::newRow("Chinese") << "中文简体" << "读取";
}

void TestImageAnalysis::languageIsChosenByContainment()
{
    QFETCH(QString, language);
    QFETCH(QString, readText);
    m_window->changeLanguage(language);
    QCOMPARE(child<QToolButton>("readM")->text(), readText);
    m_window->changeLanguage(QStringLiteral("中文简体"));
    QCOMPARE(child<QToolButton>("readM")->text(), QStringLiteral("读取"));
}

void TestImageAnalysis::languageNoticeReloadsTranslator()
{
    auto *read = child<QToolButton>("readM");
    QCOMPARE(read->text(), QStringLiteral("读取"));

    writeSetting(QStringLiteral("language"), QStringLiteral("English"));
    m_window->loadConfigAnalysisSignals(2);
    QCOMPARE(read->text(), QStringLiteral("读取"));
    m_window->loadConfigAnalysisSignals(1);
    QCOMPARE(read->text(), QStringLiteral("Open"));

    // The style sheets stay as they were built: a notice changes no fonts.
    const QString buttonStyle = read->styleSheet();
    writeSetting(QStringLiteral("language"), QStringLiteral("Russian"));
    m_window->loadConfigAnalysisSignals(1);
    QCOMPARE(read->text(), QStringLiteral("Открыть"));
    QCOMPARE(read->styleSheet(), buttonStyle);
}

QTEST_MAIN(TestImageAnalysis)
#include "tst_imageanalysis.moc"
