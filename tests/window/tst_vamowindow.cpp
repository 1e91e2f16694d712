/*
 * Tests the analysis window built with the 384 × 288 camera's profile against that camera's BMP
 * picture files, each written first by a VamoPictureFixture and read back through
 * VamoPictureCodec. Each test opens a fixture in the window, then checks the info panel, the
 * thread's frames or the shown pixmap, or a file saved with save or save as. The saved file is
 * compared field by field with the fixture. init gives every test a fresh home, a new host and its
 * shown window. m_scope is the scope passed to the modal-dialog handlers and is deleted in cleanup
 * after the host. The helpers open, savedCopy and shownAtFullSize hold the steps the tests repeat:
 * write and open, save a copy and read it, and resize and wait for frames.
 */
#include "analysiswindowhost.h"
#include "filenameanswer.h"
#include "imageanalysis.h"
#include "imageanalysisthread.h"
#include "imagepip.h"
#include "modaldriver.h"
#include "testenvironment.h"
#include "vamopicturecodec.h"
#include "vamopicturefixture.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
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
    void levelAndTurnHoldTheirButton_data();
    void levelAndTurnHoldTheirButton();
    void pictureInPictureShowsTheInset();
    void fusionRatio_data();
    void fusionRatio();
    void distanceMovesTheCut_data();
    void distanceMovesTheCut();
    void distanceMovesTheShownCutUp();

private:
    // Opens a fixture written under name and waits for its first frames.
    bool open(const VamoPictureFixture &fixture, const QString &name);
    // Saves the open picture under another name and reads that file.
    VamoPictureContent savedCopy();
    // The picture area at 640 × 480, so that the shown picture is the
    // composed one pixel for pixel; the picture shown after two more frames.
    QImage shownAtFullSize();
    // Sends the same mode to both image_clicked and mainImage_clicked.
    void showImageMode(uchar mode);
    // A fixture whose visible photo is one flat colour, cut at zoom 1 from
    // its corner: the visible layer is that colour everywhere.
    static VamoPictureFixture flatPhotoFixture(int imageMode);

    // Finds a window child by object name. The Q_ASSERT stops only debug builds, so a misspelt
    // name gives a null pointer in a release build.
    template<typename T>
    T *child(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }

    // Made in init and deleted in cleanup. m_window comes from m_host->open() and is only cleared
    // here, never deleted.
    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
    // Scope handed to whenModal. Deleting it in cleanup ends any handler a test registered but did
    // not use.
    QObject *m_scope = nullptr;
};

namespace {
// 110592 sensor pixels. These are the counts behind the byte lengths compared (4 bytes per pixel
// word, 2 per raw count) and behind the index mirroring in the level and turn test.
constexpr int Pixels = 384 * 288;
// Byte count cut from the end of a saved file so that the rest decodes as a plain BMP image.
constexpr int Trailer = 2793346;
}

void TestVamoWindow::init()
{
    // A fresh home first, so settings written by an earlier test cannot change this one.
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    // QVERIFY in init fails the test before its body runs when the window cannot be shown.
    QVERIFY(m_host->show());
}

void TestVamoWindow::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
    // Deleted after the host, so the modal handlers stay in scope for as long as the window
    // exists.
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
    // One frame is enough. By then the panel labels and the thread's raw and pixel-word frames
    // hold the picture.
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 1));

    QCOMPARE(child<QLabel>("messName")->text(), QStringLiteral("IR_0001.bmp"));
    QCOMPARE(child<QLabel>("messFlieResizeV")->text(), QStringLiteral("3627KB"));
    QCOMPARE(child<QLabel>("messResolutionV")->text(), QStringLiteral("384x288"));
    QCOMPARE(child<QLabel>("messCreationTimeV")->text(), QStringLiteral("2023-11-14 22:13:20"));
    QCOMPARE(child<QLabel>("messQrCodeV")->text(), QString::fromUtf8(fixture.qrText));
    QCOMPARE(child<QPlainTextEdit>("messMedackV")->toPlainText(), QString::fromUtf8(fixture.note));
    // The default fixture's emissivity as the box shows it.
    QCOMPARE(child<QDoubleSpinBox>("emissivityV")->value(), 0.95);
    // Whole frames compared byte for byte: Pixels × 4 bytes of 32-bit pixel words here, and Pixels
    // × 2 bytes of 16-bit raw counts below.
    QVERIFY(std::memcmp(ImageAnalysisThread::pixelWordFrame(), fixture.pixelWords.constData(), Pixels * 4) == 0);
    QVERIFY(std::memcmp(ImageAnalysisThread::rawFrame(), fixture.raw.constData(), Pixels * 2) == 0);
}

void TestVamoWindow::openDialogRefusesAnotherModelsPicture()
{
    VamoPictureFixture fixture;
    // Only the model text differs from a valid picture, so the refusal rests on that text alone.
    fixture.modelText = "IrvoQuen";
    const QString path = m_host->filePath(QStringLiteral("quen.bmp"));
    QVERIFY(fixture.writeTo(path));

    QString filter, title, text;
    // The message-box handler is registered inside the file-dialog handler. It is then in place
    // before accepting the dialog raises the refusal, and the box is accepted so on_readM_clicked
    // can return.
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        filter = dialog->nameFilters().join(QLatin1Char(';'));
        whenModal<QMessageBox>(m_scope, [&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        typeFileName(dialog, path);
        // Called through QDialog because QFileDialog declares accept as protected. The virtual
        // call still reaches the file dialog's own accept.
        static_cast<QDialog *>(dialog)->accept();
    });
    m_window->on_readM_clicked();
    QCOMPARE(filter, QStringLiteral("*.bmp"));
    QCOMPARE(title, QStringLiteral("图片读取"));
    QCOMPARE(text, QStringLiteral("请选择IrvoVamo图片!"));
    // The refused file is never loaded, so the name label keeps whatever it showed before.
    QVERIFY(child<QLabel>("messName")->text() != QStringLiteral("quen.bmp"));
}

void TestVamoWindow::saveAsWritesTheBmpFileWithItsKeptFields()
{
    const QString path = m_host->filePath(QStringLiteral("open.bmp"));
    const VamoPictureFixture fixture;
    QVERIFY(fixture.writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    // Two frames, so the centre label read later belongs to this picture.
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 2));

    // The dialog offers the model's BMP files; the writer is then called as
    // the accepted dialog calls it.
    QString filter;
    QString suffix;
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        filter = dialog->nameFilters().join(QLatin1Char(';'));
        suffix = dialog->defaultSuffix();
        // Rejected, so on_toSaveM_clicked writes nothing. Only its filter and default suffix are
        // checked before the writer is called directly with a path.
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
    // Without the trailer, the head must decode as an image at least 640 × 480.
    const QImage head = QImage::fromData(bytes.left(bytes.size() - Trailer), "BMP");
    QVERIFY(!head.isNull());
    QVERIFY(head.width() >= 640 && head.height() >= 480);

    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readBytes(bytes, &content).ok());
    const VamoEditBlock &e = content.edit;
    QCOMPARE(e.keptWord, fixture.keptWord);
    QCOMPARE(e.firstText, fixture.firstText);
    QCOMPARE(e.secondText, fixture.secondText);
    // The model text is padded with NULs to its ten bytes.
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
    // Header word 0 must equal the number shown before the ℃ sign. The saved value is therefore
    // the one-decimal label value, not the unrounded centre temperature.
    QCOMPARE(content.header[0], centre.left(centre.indexOf(QChar(0x2103))).toFloat());
    QCOMPARE(content.pixelWords, fixture.pixelWords);
    QCOMPARE(content.raw, fixture.raw);
    QCOMPARE(content.note, QString::fromUtf8(fixture.note));
    // Compared in RGB888, because the codec's image format may differ from the fixture's.
    QCOMPARE(content.thermal.convertToFormat(QImage::Format_RGB888), fixture.thermal);
}

void TestVamoWindow::saveKeepsTheCameraBlock()
{
    const QString path = m_host->filePath(QStringLiteral("voice.bmp"));
    VamoPictureFixture fixture;
    // A camera block of 256 bytes: four given in hex, then 252 'v' bytes. Plain save must write it
    // back unchanged over the opened file.
    fixture.cameraBlock = QByteArray::fromHex("000000fc") + QByteArray(252, 'v');
    QVERIFY(fixture.writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 1));
    // Plain save writes over path itself, so no file dialog is expected.
    m_window->on_saveM_clicked();
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readFile(path, &content).ok());
    QCOMPARE(content.cameraBlock, fixture.cameraBlock);
    QCOMPARE(content.temperatures.size(), Pixels);
    QCOMPARE(content.raw, fixture.raw);
}

// False when the fixture cannot be written or no frame arrives in time. Callers wrap it in
// QVERIFY.
bool TestVamoWindow::open(const VamoPictureFixture &fixture, const QString &name)
{
    const QString path = m_host->filePath(name);
    if (!fixture.writeTo(path))
        return false;
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    return AnalysisWindowHost::waitForFrames(m_window, 1);
}

VamoPictureContent TestVamoWindow::savedCopy()
{
    // Every call writes the same copy.bmp. A second call in one test replaces the first copy.
    const QString copy = m_host->filePath(QStringLiteral("copy.bmp"));
    m_window->newStateImageRedack(copy);
    VamoPictureContent content;
    // A failed read only warns and returns empty content, so the caller's comparisons then fail on
    // empty fields.
    if (!VamoPictureCodec::readFile(copy, &content).ok())
        qWarning("cannot read the saved copy");
    return content;
}

QImage TestVamoWindow::shownAtFullSize()
{
    m_host->resizePictureArea(child<QWidget>("MainWidget"), QSize(640, 480));
    // Two frames, so that a frame composed at the new size has reached the Display label. A
    // timeout gives a null image, which fails the callers' size checks.
    if (!AnalysisWindowHost::waitForFrames(m_window, 2))
        return QImage();
    return child<QLabel>("Display")->pixmap(Qt::ReturnByValue).toImage();
}

void TestVamoWindow::showImageMode(uchar mode)
{
    m_window->image_clicked(mode);
    m_window->mainImage_clicked(mode);
}

VamoPictureFixture TestVamoWindow::flatPhotoFixture(int imageMode)
{
    VamoPictureFixture fixture;
    // Pure green, so any shown pixel near (0, 255, 0) is the visible layer and anything else is
    // the thermal one.
    fixture.photo.fill(QColor(0, 255, 0));
    fixture.imageMode = imageMode;
    fixture.zoom = 1.0f;
    fixture.fusionX = 0;
    fixture.fusionY = 0;
    return fixture;
}

namespace {

bool near(const QColor &a, const QColor &b, int tolerance)
{
    // Per-channel absolute difference. Alpha is never compared.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString text(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

void TestVamoWindow::levelAndTurnHoldTheirButton_data()
{
    // The fixture: zoom 1.25 (a cut of 800 × 600), stored corner (12, −7) at
    // 150 cm (table entry 5), so the working crop is x 12, y −2.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // true for the turn button, which reverses every pixel; false for level, which mirrors each
    // row.
    QTest::addColumn<bool>("turn");
    // x = 640 − 800 − 12; the stored y is the cut's top, y − 5.
    QTest::newRow("level") << "levelM" << -172 << -7 << false;
    // y = 480 − 600 − (−2) + 2 × 5 = −108, stored −113.
    QTest::newRow("turn") << "turnM" << -172 << -113 << true;
}

void TestVamoWindow::levelAndTurnHoldTheirButton()
{
    QFETCH(QString, button);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, turn);
    const VamoPictureFixture fixture;
    QVERIFY(open(fixture, QStringLiteral("level.bmp")));
    const QImage photo = fixture.photo.convertToFormat(QImage::Format_RGB888);
    const QImage thermal = fixture.thermal.convertToFormat(QImage::Format_RGB888);
    // Index of the fixture pixel that lands at k. Level keeps the row and reverses the column: k =
    // 5 → 383 − 5 = 378. Turn reverses the whole frame: k = 5 → 110592 − 1 − 5 = 110586.
    auto moved = [turn](int k) { return turn ? Pixels - 1 - k : (k / 384) * 384 + 383 - k % 384; };

    auto *clicked = child<QAbstractButton>(qPrintable(button));
    QElapsedTimer held;
    held.start();
    clicked->click();
    // The first click disables the button for its hold. The second click then cannot flip the
    // picture back before the copy is saved.
    QVERIFY(!clicked->isEnabled());
    clicked->click(); // within the hold: nothing happens
    const VamoPictureContent once = savedCopy();
    QCOMPARE(once.edit.fusionX, x);
    QCOMPARE(once.edit.fusionY, y);
    // Corners, row 0 column 5, and row 100 column 17 (index 38417, which level maps to 38400 + 383
    // − 17 = 38766).
    for (int k : {0, 5, 383, 384 * 100 + 17, Pixels - 1}) {
        QCOMPARE(once.raw[k], fixture.raw[moved(k)]);
        QCOMPARE(once.pixelWords[k], fixture.pixelWords[moved(k)]);
    }
    const QImage oncePhoto = once.photo.convertToFormat(QImage::Format_RGB888);
    const QImage onceThermal = once.thermal.convertToFormat(QImage::Format_RGB888);
    // mirrored(true, false) flips columns only; mirrored(true, true) flips rows as well.
    QCOMPARE(oncePhoto, turn ? photo.mirrored(true, true) : photo.mirrored(true, false));
    QCOMPARE(onceThermal, turn ? thermal.mirrored(true, true) : thermal.mirrored(true, false));

    // The button comes back after a second, and a second click gives back
    // the picture as it was opened.
    QTRY_VERIFY_WITH_TIMEOUT(clicked->isEnabled(), 30000);
    // The hold must have lasted about a second. The 10 ms below 1000 allow for timer granularity.
    QVERIFY2(held.elapsed() >= 990, qPrintable(QString::number(held.elapsed())));
    // A second flip must restore every saved field of the opened picture exactly, including the
    // fusion corner.
    clicked->click();
    const VamoPictureContent back = savedCopy();
    QCOMPARE(back.edit.fusionX, fixture.fusionX);
    QCOMPARE(back.edit.fusionY, fixture.fusionY);
    QCOMPARE(back.raw, fixture.raw);
    QCOMPARE(back.pixelWords, fixture.pixelWords);
    QCOMPARE(back.photo.convertToFormat(QImage::Format_RGB888), photo);
    QCOMPARE(back.thermal.convertToFormat(QImage::Format_RGB888), thermal);
}

void TestVamoWindow::pictureInPictureShowsTheInset()
{
    VamoPictureFixture fixture = flatPhotoFixture(1);
    QVERIFY(open(fixture, QStringLiteral("pip.bmp")));
    // Mode 1 at full size, so the shown picture is the thermal layer alone: the reference for the
    // inset's pixels.
    const QImage thermal = shownAtFullSize();
    QCOMPARE(thermal.size(), QSize(640, 480));

    // Opened in picture-in-picture with the frame at (10, 10)-(109, 109): the
    // thermal layer inside (14, 14)-(105, 105), the photo around it.
    fixture.imageMode = 3;
    fixture.pip[0] = 10;
    fixture.pip[1] = 10;
    // The frame spans 10 to 109, so entries 2 and 3 are a width and height of 100. The inset lies
    // 4 pixels inside each edge.
    fixture.pip[2] = 100;
    fixture.pip[3] = 100;
    QVERIFY(open(fixture, QStringLiteral("pip3.bmp")));
    QImage shown = shownAtFullSize();
    QCOMPARE(shown.size(), QSize(640, 480));
    const QColor green(0, 255, 0);
    // Both inset corners, its centre and a mixed corner must match the thermal reference. The
    // points just outside, below and to the left must be photo green.
    for (QPoint in : {QPoint(14, 14), QPoint(105, 105), QPoint(60, 60), QPoint(14, 105)})
        QVERIFY2(near(shown.pixelColor(in), thermal.pixelColor(in), 2), qPrintable(text(shown.pixelColor(in))));
    for (QPoint out : {QPoint(13, 13), QPoint(106, 106), QPoint(12, 60), QPoint(60, 107), QPoint(300, 300)})
        QVERIFY2(near(shown.pixelColor(out), green, 2), qPrintable(text(shown.pixelColor(out))));

    // The frame reports a new place: the inset follows it.
    ImagePIP *pip = m_window->findChild<ImagePIP *>();
    QVERIFY(pip);
    // The signal is emitted directly, as the frame would emit it. With the same 4-pixel margin the
    // inset becomes (204, 154)-(295, 245), and the old place at (60, 60) goes back to green.
    emit pip->SignalsPipPos(QRect(200, 150, 100, 100));
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 2));
    shown = child<QLabel>("Display")->pixmap(Qt::ReturnByValue).toImage();
    for (QPoint in : {QPoint(204, 154), QPoint(295, 245)})
        QVERIFY2(near(shown.pixelColor(in), thermal.pixelColor(in), 2), qPrintable(text(shown.pixelColor(in))));
    for (QPoint out : {QPoint(203, 154), QPoint(296, 245), QPoint(60, 60)})
        QVERIFY2(near(shown.pixelColor(out), green, 2), qPrintable(text(shown.pixelColor(out))));
}

void TestVamoWindow::fusionRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("0: the photo") << 0.0;
    QTest::newRow("1: the thermal picture") << 1.0;
    QTest::newRow("0.5: the mean") << 0.5;
}

void TestVamoWindow::fusionRatio()
{
    QFETCH(double, ratio);
    // Mode 1 first, for the thermal reference at full size, then mode 2 for the blend.
    QVERIFY(open(flatPhotoFixture(1), QStringLiteral("fusion.bmp")));
    const QImage thermal = shownAtFullSize();
    QCOMPARE(thermal.size(), QSize(640, 480));
    showImageMode(2);
    // The blend ratio is set through this box. Each channel is expected to be ratio × thermal + (1
    // − ratio) × photo, where the photo is (0, 255, 0). For example, at 0.5 a thermal green of 100
    // gives qRound(50 + 127.5) = 178.
    child<QDoubleSpinBox>("messEnvTempV")->setValue(ratio);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 2));
    const QImage shown = child<QLabel>("Display")->pixmap(Qt::ReturnByValue).toImage();
    // Blending rounds once per channel; the ends are not blended at all.
    const int tolerance = ratio == 0.5 ? 1 : 0;
    for (QPoint p : {QPoint(0, 0), QPoint(200, 150), QPoint(320, 240), QPoint(639, 479)}) {
        const QColor t = thermal.pixelColor(p);
        const QColor expected(qRound(ratio * t.red()), qRound(ratio * t.green() + (1.0 - ratio) * 255),
                              qRound(ratio * t.blue()));
        QVERIFY2(near(shown.pixelColor(p), expected, tolerance),
                 qPrintable(text(shown.pixelColor(p)) + " " + text(expected)));
    }
}

void TestVamoWindow::distanceMovesTheCut_data()
{
    // Stored corner (0, 0) at the stored distance; the distance box then
    // set (2 m: entry 10): the saved corner is the cut's top,
    // entry(stored) − entry(new).
    QTest::addColumn<float>("stored");
    QTest::addColumn<double>("chosen");
    QTest::addColumn<int>("y");
    // For example, 50 cm is entry −5 and 2 m is entry 10, so −5 − 10 = −15. At 449 cm the entry is
    // 30, giving 30 − 10 = 20. 30 cm and 500 cm are clamped to the first and last entries. The 4 m
    // row gives −35, which is −5 − 30.
    QTest::newRow("50 cm: -5") << 0.5f << 2.0 << -5 - 10;
    QTest::newRow("449 cm: 30") << 4.49f << 2.0 << 30 - 10;
    QTest::newRow("30 cm held at the first entry") << 0.3f << 2.0 << -5 - 10;
    QTest::newRow("500 cm held at the last entry") << 5.0f << 2.0 << 30 - 10;
    QTest::newRow("50 to 400 cm: up 35") << 0.5f << 4.0 << -35;
}

void TestVamoWindow::distanceMovesTheCut()
{
    QFETCH(float, stored);
    QFETCH(double, chosen);
    QFETCH(int, y);
    VamoPictureFixture fixture = flatPhotoFixture(0);
    fixture.distance = stored;
    QVERIFY(open(fixture, QStringLiteral("distance.bmp")));
    child<QDoubleSpinBox>("messDistenceV")->setValue(chosen);
    const VamoPictureContent saved = savedCopy();
    // Distance moves the cut only vertically: x stays at the stored 0.
    QCOMPARE(saved.edit.fusionX, 0);
    QCOMPARE(saved.edit.fusionY, y);
    // The box's double is saved as a float, so the comparison converts it the same way.
    QCOMPARE(saved.edit.distance, float(chosen));
}

void TestVamoWindow::distanceMovesTheShownCutUp()
{
    // A photo whose red channel is half its row: the shown visible layer at
    // zoom 1 tells which row of the photo lies at a row of the picture.
    VamoPictureFixture fixture = flatPhotoFixture(0);
    fixture.distance = 0.5f;
    // Fills all 640 × 480 photo pixels. Rows 0 to 479 give red values 0 to 239.
    for (int row = 0; row < 480; ++row) {
        for (int col = 0; col < 640; ++col)
            fixture.photo.setPixelColor(col, row, QColor(row / 2, 0, 0));
    }
    QVERIFY(open(fixture, QStringLiteral("rows.bmp")));
    QImage shown = shownAtFullSize();
    QCOMPARE(shown.size(), QSize(640, 480));
    // Red 120 at picture row 240 is row/2 for photo row 240 or 241: the stored 50 cm cut shows
    // that part of the photo there.
    QCOMPARE(shown.pixelColor(320, 240).red(), 120);
    child<QDoubleSpinBox>("messDistenceV")->setValue(4.0);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 2));
    shown = child<QLabel>("Display")->pixmap(Qt::ReturnByValue).toImage();
    // The cut's top 35 rows higher: row 240 shows the photo's row 205; rows
    // above the photo are black.
    QCOMPARE(shown.pixelColor(320, 240).red(), 102);
    // Row 10 would need photo row −25, above the photo, so it is black.
    QCOMPARE(shown.pixelColor(320, 10), QColor(Qt::black));
}

// QTEST_MAIN supplies main with the application object the window needs. The moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestVamoWindow)
#include "tst_vamowindow.moc"
