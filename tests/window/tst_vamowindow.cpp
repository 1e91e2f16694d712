#include "analysiswindowhost.h"
#include "imageanalysis.h"
#include "imageanalysisthread.h"
#include "modaldriver.h"
#include "testenvironment.h"
#include "vamopicturecodec.h"
#include "vamopicturefixture.h"

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <cstring>

// The analysis window built with the 384 × 288 camera's profile: it opens,
// describes and saves that camera's BMP picture files through their codec.
class TestVamoWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensThePictureAndFillsThePanel();
    void openDialogRefusesAnotherModelsPicture();
    void saveAsWritesTheBmpFileWithItsKeptFields();
    void saveKeepsTheCameraBlock();

private:
    template<typename T>
    T *child(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }

    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
    QObject *m_scope = nullptr;
};

namespace {
constexpr int Pixels = 384 * 288;
constexpr int Trailer = 2793346;
}

void TestVamoWindow::init()
{
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    QVERIFY(m_host->show());
}

void TestVamoWindow::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
    delete m_scope;
    m_scope = nullptr;
}

void TestVamoWindow::opensThePictureAndFillsThePanel()
{
    const QString path = m_host->filePath(QStringLiteral("IR_0001.bmp"));
    const VamoPictureFixture fixture;
    QVERIFY(fixture.writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 1));

    QCOMPARE(child<QLabel>("messName")->text(), QStringLiteral("IR_0001.bmp"));
    QCOMPARE(child<QLabel>("messFlieResizeV")->text(), QStringLiteral("3627KB"));
    QCOMPARE(child<QLabel>("messResolutionV")->text(), QStringLiteral("384x288"));
    QCOMPARE(child<QLabel>("messCreationTimeV")->text(), QStringLiteral("2023-11-14 22:13:20"));
    QCOMPARE(child<QLabel>("messQrCodeV")->text(), QString::fromUtf8(fixture.qrText));
    QCOMPARE(child<QPlainTextEdit>("messMedackV")->toPlainText(), QString::fromUtf8(fixture.note));
    QCOMPARE(child<QDoubleSpinBox>("emissivityV")->value(), 0.95);
    QVERIFY(std::memcmp(ImageAnalysisThread::pixelWordFrame(), fixture.pixelWords.constData(), Pixels * 4) == 0);
    QVERIFY(std::memcmp(ImageAnalysisThread::rawFrame(), fixture.raw.constData(), Pixels * 2) == 0);
}

void TestVamoWindow::openDialogRefusesAnotherModelsPicture()
{
    VamoPictureFixture fixture;
    fixture.modelText = "IrvoQuen";
    const QString path = m_host->filePath(QStringLiteral("quen.bmp"));
    QVERIFY(fixture.writeTo(path));

    QString filter, title, text;
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        filter = dialog->nameFilters().join(QLatin1Char(';'));
        whenModal<QMessageBox>(m_scope, [&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    m_window->on_readM_clicked();
    QCOMPARE(filter, QStringLiteral("*.bmp"));
    QCOMPARE(title, QStringLiteral("图片读取"));
    QCOMPARE(text, QStringLiteral("请选择IrvoVamo图片!"));
    QVERIFY(child<QLabel>("messName")->text() != QStringLiteral("quen.bmp"));
}

void TestVamoWindow::saveAsWritesTheBmpFileWithItsKeptFields()
{
    const QString path = m_host->filePath(QStringLiteral("open.bmp"));
    const VamoPictureFixture fixture;
    QVERIFY(fixture.writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 2));

    // The dialog offers the model's BMP files; the writer is then called as
    // the accepted dialog calls it.
    QString filter;
    QString suffix;
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        filter = dialog->nameFilters().join(QLatin1Char(';'));
        suffix = dialog->defaultSuffix();
        static_cast<QDialog *>(dialog)->reject();
    });
    m_window->on_toSaveM_clicked();
    QCOMPARE(filter, QStringLiteral("IrvoVamo (*.bmp)"));
    QCOMPARE(suffix, QStringLiteral("bmp"));
    m_window->newStateImageRedack(m_host->filePath(QStringLiteral("pic.bmp")));

    QFile saved(m_host->filePath(QStringLiteral("pic.bmp")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    const QImage head = QImage::fromData(bytes.left(bytes.size() - Trailer), "BMP");
    QVERIFY(!head.isNull());
    QVERIFY(head.width() >= 640 && head.height() >= 480);

    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readBytes(bytes, &content).ok());
    const VamoEditBlock &e = content.edit;
    QCOMPARE(e.keptWord, fixture.keptWord);
    QCOMPARE(e.firstText, fixture.firstText);
    QCOMPARE(e.secondText, fixture.secondText);
    QCOMPARE(e.modelText, QByteArray("IrvoVamo\0\0", 10));
    QCOMPARE(e.captureTime, fixture.captureTime);
    QCOMPARE(e.firstKept, fixture.firstKept);
    QCOMPARE(e.thirdKept, fixture.thirdKept);
    QCOMPARE(e.keptUpValue, fixture.keptUpValue);
    QCOMPARE(e.keptDownValue, fixture.keptDownValue);
    QCOMPARE(e.resolution, QByteArray("384x288"));
    QCOMPARE(e.emissivity, 0.95f);
    QCOMPARE(content.header[7], fixture.header[7]);
    QCOMPARE(content.header[9], fixture.header[9]);
    // The centre value as its label shows it, with one decimal.
    const QString centre = child<QLabel>("messC")->text();
    QCOMPARE(content.header[0], centre.left(centre.indexOf(QChar(0x2103))).toFloat());
    QCOMPARE(content.pixelWords, fixture.pixelWords);
    QCOMPARE(content.raw, fixture.raw);
    QCOMPARE(content.note, QString::fromUtf8(fixture.note));
    QCOMPARE(content.thermal.convertToFormat(QImage::Format_RGB888), fixture.thermal);
}

void TestVamoWindow::saveKeepsTheCameraBlock()
{
    const QString path = m_host->filePath(QStringLiteral("voice.bmp"));
    VamoPictureFixture fixture;
    fixture.cameraBlock = QByteArray::fromHex("000000fc") + QByteArray(252, 'v');
    QVERIFY(fixture.writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 1));
    m_window->on_saveM_clicked();
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readFile(path, &content).ok());
    QCOMPARE(content.cameraBlock, fixture.cameraBlock);
    QCOMPARE(content.temperatures.size(), Pixels);
    QCOMPARE(content.raw, fixture.raw);
}

QTEST_MAIN(TestVamoWindow)
#include "tst_vamowindow.moc"
