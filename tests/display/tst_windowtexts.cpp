// What the analysis window writes for people to read: a QR text of any length
// in its panel, and the PDF report in the language of the settings.
#include "analysiswindowhost.h"
#include "elidedlabel.h"
#include "filenameanswer.h"
#include "imageanalysis.h"
#include "picturefixture.h"
#include "testenvironment.h"

#include "../window/modaldriver.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

class TestWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh home, a new host window and a new scope object. cleanup deletes both,
    // so no window or handler carries over to the next row.
    void init();
    void cleanup();
    void longQrTextIsElidedAtTheEnd_data();
    void longQrTextIsElidedAtTheEnd();
    void longFileNameIsElidedInTheMiddle_data();
    void longFileNameIsElidedInTheMiddle();
    void pdfReportSpeaksTheSettingsLanguage_data();
    void pdfReportSpeaksTheSettingsLanguage();

private:
    ImageAnalysis *openPicture(const PictureFixture &fixture, const QString &name = QStringLiteral("pump.jpg"));
    static void writeLanguage(const QString &language);

    AnalysisWindowHost *m_host = nullptr;
    // This is the scope object passed to whenModal for the file dialog handler. It is created anew
    // per test and deleted in cleanup.
    QObject *m_scope = nullptr;
};

void TestWindowTexts::init()
{
    // The home is renewed before any settings are written, so a language from an earlier row
    // cannot be read back.
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_host = new AnalysisWindowHost;
    QVERIFY(m_host->show());
}

void TestWindowTexts::cleanup()
{
    delete m_host;
    m_host = nullptr;
    delete m_scope;
    m_scope = nullptr;
}

void TestWindowTexts::writeLanguage(const QString &language)
{
    // The settings file's folder is made first, since the fresh home may not have it yet.
    QDir().mkpath(QFileInfo(TestEnvironment::settingsFile()).absolutePath());
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    // UTF-8 is set so that a language value such as "中文简体" is written as UTF-8 text.
    file.setIniCodec("UTF-8");
    file.setValue(QStringLiteral("setting/language"), language);
}

ImageAnalysis *TestWindowTexts::openPicture(const PictureFixture &fixture, const QString &name)
{
    const QString path = m_host->filePath(name);
    if (!fixture.writeTo(path))
        qFatal("cannot write fixture");
    ImageAnalysis *window = m_host->open();
    window->loadImageName(path);
    window->loadImageAnalysis(path);
    // Events posted during loading are run here, so that the labels hold their texts before the
    // test reads them.
    QCoreApplication::processEvents();
    return window;
}

void TestWindowTexts::longQrTextIsElidedAtTheEnd_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qr");
    // Rows cover a text that fits, a long Latin text under two languages, and a long Chinese text
    // under English, so that both the font and the translated layout vary.
    QTest::newRow("Chinese, fits") << "中文简体" << "QR-7731";
    QTest::newRow("Chinese, long") << "中文简体" << "QR-PLANT-7/PUMP-12/LINE-4/BEARING-NORTH-SIDE";
    QTest::newRow("German, long") << "German" << "QR-PLANT-7/PUMP-12/LINE-4/BEARING-NORTH-SIDE";
    QTest::newRow("English, long Chinese text") << "English" << QString::fromUtf8("二维码-工厂七号-泵十二号-北侧轴承-二〇二六年");
}

// A long QR text used to run over its caption and lose its beginning
// ("LANT-7/PUMP-12" for "QR-PLANT-7/PUMP-12").
void TestWindowTexts::longQrTextIsElidedAtTheEnd()
{
    QFETCH(QString, language);
    QFETCH(QString, qr);
    writeLanguage(language);
    PictureFixture fixture;
    fixture.qrText = qr.toUtf8();
    ImageAnalysis *window = openPicture(fixture);

    auto *value = window->findChild<ElidedLabel *>(QStringLiteral("messQrCodeV"));
    auto *caption = window->findChild<QLabel *>(QStringLiteral("messQrCodeN"));
    QVERIFY(value && caption);
    // text() keeps the whole QR text, and shownText() is what is drawn. The drawn text must fit
    // the label's content width in its own font.
    QCOMPARE(value->text(), qr);
    const QString shown = value->shownText();
    const int room = value->contentsRect().width();
    QVERIFY2(value->fontMetrics().horizontalAdvance(shown) <= room,
             qPrintable(QStringLiteral("\"%1\" in %2 pixels").arg(shown).arg(room)));
    if (shown != qr) {
        // End elision means the text is cut to a prefix followed by U+2026, so the beginning
        // "QR-PLANT-7" stays readable.
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(qr.startsWith(shown.left(shown.size() - 1)), qPrintable(shown));
    }
    // The value stays beside its caption, within the panel.
    const QRect captionBox(caption->mapTo(window, QPoint()), caption->size());
    const QRect valueBox(value->mapTo(window, QPoint()), value->size());
    QVERIFY(!captionBox.intersects(valueBox));
    QVERIFY(QRect(QPoint(), window->size()).contains(valueBox));

    // The whole text is the tool tip.
    QHelpEvent help(QEvent::ToolTip, value->rect().center(), value->mapToGlobal(value->rect().center()));
    QApplication::sendEvent(value, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), qr);
    // The tool tip is hidden so the next row does not find one that is already showing.
    QToolTip::hideText();
}

void TestWindowTexts::longFileNameIsElidedInTheMiddle_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("Chinese, fits") << "中文简体" << "pump.jpg";
    QTest::newRow("Chinese, long") << "中文简体" << "IR_20241212_153012_pump_station_north_side.jpg";
    QTest::newRow("English, long Chinese name") << "English" << QString::fromUtf8("泵房二号机组北侧轴承温度巡检记录.jpg");
}

// A long file name was laid right-aligned into its field and lost its
// beginning ("amo_conveyor.bmp").
void TestWindowTexts::longFileNameIsElidedInTheMiddle()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    writeLanguage(language);
    ImageAnalysis *window = openPicture(PictureFixture(), name);

    auto *value = window->findChild<ElidedLabel *>(QStringLiteral("messName"));
    QVERIFY(value);
    QCOMPARE(value->text(), name);
    // The file name label carries the whole name as its tool tip, set directly rather than through
    // a help event.
    QCOMPARE(value->toolTip(), name);
    const QString shown = value->shownText();
    const int room = value->contentsRect().width();
    QVERIFY2(value->fontMetrics().horizontalAdvance(shown) <= room,
             qPrintable(QStringLiteral("\"%1\" in %2 pixels").arg(shown).arg(room)));
    if (shown != name) {
        // Middle elision keeps the text before U+2026 as a prefix of the name and the text after
        // it as a suffix, so the ".jpg" ending stays shown.
        const int cut = shown.indexOf(QChar(0x2026));
        QVERIFY2(cut > 0, qPrintable(shown));
        QVERIFY2(name.startsWith(shown.left(cut)) && name.endsWith(shown.mid(cut + 1)), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral(".jpg")), qPrintable(shown));
    }
}

void TestWindowTexts::pdfReportSpeaksTheSettingsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("English") << "English" << "Test Report" << QStringList{"File name:", "Emissivity", "Maximum", "Note"};
    QTest::newRow("German") << "German" << "Prüfbericht" << QStringList{"Dateiname:", "Emissionsgrad", "Notiz"};
}

// The report was Chinese whatever the language: its texts had no entries in
// the translation files.
void TestWindowTexts::pdfReportSpeaksTheSettingsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, headings);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The PDF's text is read by the external pdftotext tool, so the test fails early if it is
    // missing.
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext not found: install poppler-utils");

    writeLanguage(language);
    ImageAnalysis *window = openPicture(PictureFixture());
    // Two frames are awaited so that the window has temperatures to report before it exports.
    QVERIFY(AnalysisWindowHost::waitForFrames(window, 2));
    const QString report = m_host->filePath(QStringLiteral("report.PDF"));
    // The handler is registered before the click because the file dialog opens modally inside
    // click() and would otherwise block. It types the report path and accepts the dialog.
    whenModal<QFileDialog>(m_scope, [report](QFileDialog *dialog) {
        typeFileName(dialog, report);
        static_cast<QDialog *>(dialog)->accept();
    });
    window->findChild<QAbstractButton *>(QStringLiteral("exportM"))->click();
    QVERIFY(QFileInfo(report).isFile());

    QProcess process;
    // "-" sends the extracted text to standard output in UTF-8, and that output is read below.
    process.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), report, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(text.contains(title), qPrintable(text));
    for (const QString &heading : headings)
        QVERIFY2(text.contains(heading), qPrintable(heading + QStringLiteral(" missing in:\n") + text));
    // Code points from 0x2E80 to 0x9FFF cover the CJK radical to unified ideograph blocks, so any
    // such character means Chinese text is left in the report.
    for (const QChar c : text)
        QVERIFY2(c.unicode() < 0x2e80 || c.unicode() > 0x9fff, qPrintable(QStringLiteral("Chinese in:\n") + text));
}

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
