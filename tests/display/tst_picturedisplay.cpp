/*
 * Drives the analysis window end to end on picture files that PictureFixture writes into the
 * host's folder. It covers opening and restoring state, save and save as, emissivity, level and
 * turn, CSV export, damaged state, missing photos and refused files. init gives every test a fresh
 * home, a new AnalysisWindowHost and a scope object, and cleanup deletes them. Widgets are found
 * by object name and driven by clicks and spin-box values. Results are read back from written
 * files through PictureReader or from the displayed pixmap, and whenModal handlers registered
 * beforehand answer any modal dialog.
 */
#include "analysiswindowhost.h"
#include "filenameanswer.h"
#include "imageanalysis.h"
#include "imageanalysisthread.h"
#include "menuanalysis.h"
#include "picturefixture.h"
#include "pictureinfo.h"
#include "pictureloader.h"
#include "picturereader.h"
#include "testenvironment.h"
#include "workerhold.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "../window/modaldriver.h"

// The analysis window opening real picture files: what it shows, what it
// restores and in which order, what its writers store, and pictures that are
// damaged or have no visible photo.
class TestPictureDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openShowsThePictureAndItsState();
    void restoreRunsInOrder();
    void changesComeBackAfterSaveAndReopen();
    void saveAsKeepsTheWindowOnTheFirstFile();
    void emissivityRecomputesTheTemperatureFrame();
    void levelAndTurnMoveFramesPhotoAndCrop();
    void csvExportHasTheOpenPicturesTemperatures();
    void cropOffsetsKeepTheirUnitAtAnySize_data();
    void cropOffsetsKeepTheirUnitAtAnySize();
    void damagedEditStateOpens();
    void withoutPhotoEveryModeShowsThermal_data();
    void withoutPhotoEveryModeShowsThermal();
    void secondPictureNeverShowsThePrevious();
    void refusedFileKeepsTheOpenPicture();
    void saveStoresTheScaleOfTheSavedFrame_data();
    void saveStoresTheScaleOfTheSavedFrame();
    void saveRefreshesTheInformationPanel();

private:
    ImageAnalysis *newWindow();
    void closeWindow(ImageAnalysis *window);
    QString writeFixture(const PictureFixture &fixture, const QString &name) const;
    // Delegates to the host; callers put the result in QVERIFY, so a false return fails the test.
    static bool waitForFrames(ImageAnalysis *window, int frames) { return AnalysisWindowHost::waitForFrames(window, frames); }
    static ImageRedackState savedState(const QString &path);
    static PictureContent savedContent(const QString &path);
    static QImage shown(ImageAnalysis *window);
    template<typename T>
    static T *child(ImageAnalysis *window, const char *name)
    {
        // A missing widget aborts the whole run with qFatal, so every caller may dereference the
        // result without checking.
        T *w = window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    // QAbstractButton::click() emits the button's signals at once, so whatever its directly
    // connected handlers do is done when it returns.
    static void click(ImageAnalysis *window, const char *button) { child<QAbstractButton>(window, button)->click(); }

    // Created in init and deleted in cleanup for every test function, together with m_scope.
    AnalysisWindowHost *m_host = nullptr;
    // Passed to whenModal with each dialog handler, and replaced for every test.
    QObject *m_scope = nullptr;
};

namespace {

// The sample picture with tools this tool set restores: a point, a rectangle,
// a circle, and a difference between the rectangle and the circle.
PictureFixture displayFixture()
{
    // Starts from PictureFixture's defaults. Later checks show these include R1 at index 1 with
    // frame (100, 80, 120, 90), offsets −12 and 7, zoom 1.25 and emissivity 0.95; only the
    // circle's name and the difference are added here.
    PictureFixture fixture;
    StateMachine::CustomTempMenuState &tools = fixture.editState.customTempMenuState;
    tools.name[2] = QStringLiteral("C1");
    tools.difference[0] = QStringLiteral("R1&C1");
    return fixture;
}

} // namespace

void TestPictureDisplay::init()
{
    // Called before the host is built, so the host and the windows it makes start from the fresh
    // home.
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_host = new AnalysisWindowHost;
    QVERIFY(m_host->folder().isValid());
    QVERIFY(m_host->show());
}

void TestPictureDisplay::cleanup()
{
    // The host is deleted before the scope, and both pointers are reset so a second cleanup cannot
    // delete them again.
    delete m_host;
    m_host = nullptr;
    delete m_scope;
    m_scope = nullptr;
}

// A window on the host page, as the entry object makes one.
ImageAnalysis *TestPictureDisplay::newWindow()
{
    ImageAnalysis *window = m_host->open();
    // Lets queued work from opening the window run before the test drives it.
    QCoreApplication::processEvents();
    return window;
}

// As the entry object closes its window.
void TestPictureDisplay::closeWindow(ImageAnalysis *window)
{
    // The host is told of the shutdown before the window is closed and deleted.
    m_host->shutDown(window);
    window->close();
    delete window;
}

QString TestPictureDisplay::writeFixture(const PictureFixture &fixture, const QString &name) const
{
    const QString path = m_host->filePath(name);
    // A fixture that cannot be written aborts the run, since no test can go on without its file.
    if (!fixture.writeTo(path))
        qFatal("cannot write fixture");
    return path;
}

ImageRedackState TestPictureDisplay::savedState(const QString &path)
{
    return savedContent(path).editState;
}

PictureContent TestPictureDisplay::savedContent(const QString &path)
{
    PictureContent content;
    // Reads with the worker's frame pixel count. On failure it only prints a warning and still
    // returns the content, so the caller's comparisons are what fail.
    const PictureStatus status = PictureReader::readFile(path, ImageAnalysisThread::framePixels(), &content);
    if (!status.ok())
        qWarning("cannot read %s: %s", qPrintable(path), qPrintable(status.message()));
    return content;
}

QImage TestPictureDisplay::shown(ImageAnalysis *window)
{
    // A label without a pixmap gives a null image, which the tests use to see that nothing is
    // shown.
    return child<QLabel>(window, "Display")->pixmap(Qt::ReturnByValue).toImage();
}

void TestPictureDisplay::openShowsThePictureAndItsState()
{
    const PictureFixture fixture = displayFixture();
    const QString path = writeFixture(fixture, QStringLiteral("pump.jpg"));
    ImageAnalysis *window = newWindow();
    window->loadImageName(path);
    window->loadImageAnalysis(path);

    QCOMPARE(child<QLabel>(window, "messName")->text(), QStringLiteral("pump.jpg"));
    QCOMPARE(child<QLabel>(window, "messQrCodeV")->text(), QStringLiteral("QR-PLANT-7/PUMP-12"));
    QCOMPARE(child<QPlainTextEdit>(window, "messMedackV")->toPlainText(), QStringLiteral("Pump bearing, north side"));
    QCOMPARE(child<QDoubleSpinBox>(window, "emissivityV")->value(), 0.95);
    // The sample state: ratio 0.6, 150 cm, markers 1101, three tools and a difference.
    QCOMPARE(child<QDoubleSpinBox>(window, "messEnvTempV")->value(), 0.6);
    // The spin box shows metres, so the state's 150 cm reads 1.5.
    QCOMPARE(child<QDoubleSpinBox>(window, "messDistenceV")->value(), 1.5);
    // The four marker bits come back as the fixture's 1101.
    QCOMPARE(int(child<MenuAnalysis>(window, "menu")->GetCentreFlag(15)), 0b1101);
    // Three tools in the custom list, and the single difference in the box list.
    QCOMPARE(child<QListWidget>(window, "listWidget_Cus")->count(), 3);
    QCOMPARE(child<QListWidget>(window, "listWidget_Box")->count(), 1);

    // The picture area keeps 4:3 and the frames are shown at its size.
    QVERIFY(waitForFrames(window, 2));
    QWidget *image = child<QWidget>(window, "MainWidget");
    // 4:3 allowing a little rounding: an 801 × 600 area gives 2403 against 2400 and passes.
    QVERIFY(qAbs(image->width() * 3 - image->height() * 4) <= 4);
    QCOMPARE(child<QLabel>(window, "Display")->size(), image->size());
    const QImage picture = shown(window);
    QVERIFY(!picture.isNull());
    // The shown image may differ from the area by one pixel in each direction.
    QVERIFY(qAbs(picture.width() - image->width()) <= 1 && qAbs(picture.height() - image->height()) <= 1);
}

void TestPictureDisplay::restoreRunsInOrder()
{
    const PictureFixture fixture = displayFixture(); // markers 1101, palette 4, scale mode 2, 150 cm
    PictureFixture plain = displayFixture();
    // Both mode fields are set to 2, which the restore reports as imageFuse.
    plain.editState.imageState.mode = 2;
    plain.editState.imageMode = 2;
    // The distance differs from the first picture's 150 cm, because valueChanged fires only on a
    // change; 200 cm shows as 2 in the expected list.
    plain.editState.imageState.distance = 200.0f;
    const QString pip = writeFixture(fixture, QStringLiteral("pip.jpg"));
    const QString fusion = writeFixture(plain, QStringLiteral("fusion.jpg"));

    ImageAnalysis *window = newWindow();
    // A picture is open already: the restore of the second one replaces
    // every part of the first one's state.
    window->loadImageAnalysis(pip);
    QVERIFY(waitForFrames(window, 1));

    QStringList steps;
    auto record = [&steps](const QString &step) { steps.append(step); };
    // Every connection below uses scope as its context, so all of them end when this function
    // returns.
    QObject scope;
    auto *menu = child<MenuAnalysis>(window, "menu");
    connect(menu, &MenuAnalysis::centreShow, &scope, [=](uchar option) { record(QStringLiteral("marker %1").arg(option)); });
    connect(window, &ImageAnalysis::mainMenuPaletteSetFocus, &scope, [=](const QString &b) { record(QStringLiteral("palette ") + b); });
    connect(window, &ImageAnalysis::mainMenuScaleSetFocus, &scope, [=](const QString &b) { record(QStringLiteral("scale ") + b); });
    // Each tool restored into the custom list inserts a row and records one "tool".
    connect(child<QListWidget>(window, "listWidget_Cus")->model(), &QAbstractItemModel::rowsInserted, &scope,
            [=]() { record(QStringLiteral("tool")); });
    connect(window, &ImageAnalysis::mouseCustomEvent, &scope, [=](QEvent::Type type, QPoint *, qint8 *) {
        record(type == QEvent::MouseButtonPress ? QStringLiteral("press") : QStringLiteral("release"));
    });
    connect(child<QDoubleSpinBox>(window, "messDistenceV"), QOverload<double>::of(&QDoubleSpinBox::valueChanged),
            &scope, [=](double v) { record(QStringLiteral("distance %1").arg(v)); });
    connect(window, &ImageAnalysis::mainMenuImageSetFocus, &scope, [=](const QString &b) { record(QStringLiteral("image ") + b); });
    // Only the second load is recorded, because the connections are made after the first.
    window->loadImageAnalysis(fusion);

    const QStringList expected{
        QStringLiteral("marker 0"), QStringLiteral("marker 1"), QStringLiteral("marker 2"), QStringLiteral("marker 3"),
        QStringLiteral("palette black"), QStringLiteral("scale scaleDown"),
        QStringLiteral("tool"), QStringLiteral("tool"), QStringLiteral("tool"),
        QStringLiteral("press"), QStringLiteral("release"),
        QStringLiteral("distance 2"),
        QStringLiteral("image imageFuse"),
    };
    // The order is markers first, one step for each of four bits, then palette and scale, the
    // three tools, the mouse press and release, the distance, and the image mode last.
    QCOMPARE(steps, expected);
}

void TestPictureDisplay::changesComeBackAfterSaveAndReopen()
{
    const QString path = writeFixture(displayFixture(), QStringLiteral("pump.jpg"));
    ImageAnalysis *first = newWindow();
    first->loadImageName(path);
    first->loadImageAnalysis(path);
    QVERIFY(waitForFrames(first, 1));

    // Through the widgets, as a user does it.
    click(first, "whilehot");  // palette 2
    click(first, "imageFuse"); // image mode 2
    click(first, "maxTem");    // maximum marker off: 1101 → 1001
    child<QDoubleSpinBox>(first, "emissivityV")->setValue(0.81);
    // The spin box named messEnvTempV sets the fusion ratio, saved as 0.3.
    child<QDoubleSpinBox>(first, "messEnvTempV")->setValue(0.3);
    // 2.05 m is saved as 205.0 cm.
    child<QDoubleSpinBox>(first, "messDistenceV")->setValue(2.05);
    QVERIFY(waitForFrames(first, 1));
    click(first, "saveM");

    const PictureContent saved = savedContent(path);
    const ImageRedackState &state = saved.editState;
    QCOMPARE(state.markerFlags, 0b1001);
    QCOMPARE(state.palette, 2);
    QCOMPARE(state.imageMode, 2);
    QCOMPARE(int(state.imageState.mode), 2);
    QCOMPARE(state.imageState.fusionRatio, 0.3f);
    QCOMPARE(state.imageState.distance, 205.0f);
    // Zoom and offsets were not touched and come back as the fixture wrote them.
    QCOMPARE(state.imageState.zoom, 1.25f);
    QCOMPARE(state.imageState.x, -12);
    QCOMPARE(state.imageState.y, 7);
    QCOMPARE(state.customTempMenuState.name[1], QStringLiteral("R1"));
    QCOMPARE(state.customTempMenuState.frame[1], QRect(100, 80, 120, 90));
    QCOMPARE(state.customTempMenuState.difference[0], QStringLiteral("R1&C1"));
    QCOMPARE(saved.trailer.emissivityText, QByteArray("0.81"));
    // A plain save keeps the file's capture time.
    QCOMPARE(saved.trailer.captureTime, PictureFixture().captureTime);

    // A new window, in place of the first, finds everything again ...
    closeWindow(first);
    ImageAnalysis *second = newWindow();
    second->loadImageName(path);
    second->loadImageAnalysis(path);
    QCOMPARE(child<QDoubleSpinBox>(second, "emissivityV")->value(), 0.81);
    QCOMPARE(child<QDoubleSpinBox>(second, "messEnvTempV")->value(), 0.3);
    QCOMPARE(child<QDoubleSpinBox>(second, "messDistenceV")->value(), 2.05);
    QCOMPARE(int(child<MenuAnalysis>(second, "menu")->GetCentreFlag(15)), 0b1001);
    QCOMPARE(child<QListWidget>(second, "listWidget_Cus")->count(), 3);
    QCOMPARE(child<QListWidget>(second, "listWidget_Box")->count(), 1);
    QVERIFY(waitForFrames(second, 1));

    // ... and stores it unchanged. The frame of the picture-in-picture view
    // is not part of a fusion picture's state: it stays where it was.
    const QString again = m_host->filePath(QStringLiteral("again.jpg"));
    // Written to a second file, so the comparison is against the first save and not against
    // itself.
    second->newStateImageRedack(again);
    ImageRedackState reopened = savedState(again);
    reopened.imageState.pipRect = state.imageState.pipRect;
    // The colour-scale bar lays its arrows out anew from the thresholds and
    // the frame's range; what comes back are the mode, thresholds and range.
    StateMachine::ColorScaleState &scale = reopened.colorScaleState;
    const StateMachine::ColorScaleState &kept = state.colorScaleState;
    scale.upperArrow = kept.upperArrow;
    scale.upperArrowText = kept.upperArrowText;
    scale.upperShade = kept.upperShade;
    scale.lowerArrow = kept.lowerArrow;
    scale.lowerArrowText = kept.lowerArrowText;
    scale.lowerShade = kept.lowerShade;
    scale.colorBar = kept.colorBar;
    // An empty difference text means the two states match.
    QCOMPARE(PictureFixture::editStateDifference(reopened, state), QString());
    // The temperatures as well: stored at 0.81, read back referred to 1.
    const PictureContent copy = savedContent(again);
    QCOMPARE(copy.trailer.emissivityText, QByteArray("0.81"));
    QCOMPARE(copy.temperatures.size(), saved.temperatures.size());
    // The tolerance is relative, 1e-5 of each value: a temperature of 40.0 may differ by 0.0004.
    for (int k = 0; k < copy.temperatures.size(); ++k) {
        // Referred to emissivity 1 and back: equal up to float rounding.
        if (std::abs(copy.temperatures[k] - saved.temperatures[k]) > 1e-5f * std::abs(saved.temperatures[k]))
            QFAIL(qPrintable(QStringLiteral("temperature %1: %2 != %3").arg(k).arg(copy.temperatures[k]).arg(saved.temperatures[k])));
    }
    // Raw values do not depend on emissivity and must match exactly.
    QCOMPARE(copy.raw, saved.raw);
}

void TestPictureDisplay::saveAsKeepsTheWindowOnTheFirstFile()
{
    const PictureFixture fixture = displayFixture();
    const QString path = writeFixture(fixture, QStringLiteral("pump.jpg"));
    ImageAnalysis *window = newWindow();
    window->loadImageName(path);
    window->loadImageAnalysis(path);
    QVERIFY(waitForFrames(window, 1));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    const QString copy = m_host->filePath(QStringLiteral("copy.jpg"));
    // Registered before the click, so the handler is in place when the save dialog opens inside
    // it.
    whenModal<QFileDialog>(m_scope, [copy](QFileDialog *dialog) {
        typeFileName(dialog, copy);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept takes the name
    });
    // Two clock readings bracket the click: unlike a plain save, save as stamps the copy with the
    // time of saving.
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    click(window, "toSaveM");
    const qint64 end = QDateTime::currentMSecsSinceEpoch();

    const PictureContent written = savedContent(copy);
    QVERIFY(written.trailer.captureTime >= start && written.trailer.captureTime <= end);
    QCOMPARE(written.editState.imageState.x, -12);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The first file stays as it was, byte for byte.
    QCOMPARE(original.readAll(), before);
    original.close();
    QCOMPARE(child<QLabel>(window, "messName")->text(), QStringLiteral("pump.jpg"));

    // The window stays on the first file: the next save rewrites it, with its
    // own capture time, and leaves the copy alone.
    QFile second(copy);
    QVERIFY(second.open(QIODevice::ReadOnly));
    const QByteArray copyBytes = second.readAll();
    second.close();
    child<QDoubleSpinBox>(window, "messEnvTempV")->setValue(0.2);
    click(window, "saveM");
    const PictureContent rewritten = savedContent(path);
    QCOMPARE(rewritten.editState.imageState.fusionRatio, 0.2f);
    // The rewrite keeps the fixture's capture time, not the copy's new one.
    QCOMPARE(rewritten.trailer.captureTime, fixture.captureTime);
    QVERIFY(second.open(QIODevice::ReadOnly));
    // The later save leaves the copy's bytes unchanged.
    QCOMPARE(second.readAll(), copyBytes);
}

void TestPictureDisplay::emissivityRecomputesTheTemperatureFrame()
{
    const QString path = writeFixture(displayFixture(), QStringLiteral("pump.jpg"));
    ImageAnalysis *window = newWindow();
    window->loadImageAnalysis(path);
    LoadedPicture loaded;
    // The file's own frame, read apart from the window, serves as the reference.
    QVERIFY(LoadedPicture::load(path, ImageAnalysisThread::framePixels(), &loaded).ok());

    float *frame = nullptr;
    QObject scope;
    // Keeps the last temperature frame pointer the window emits.
    connect(window, &ImageAnalysis::temperatureDoingData, &scope, [&frame](float *t) { frame = t; });
    child<QDoubleSpinBox>(window, "emissivityV")->setValue(0.81);
    QVERIFY(waitForFrames(window, 1));
    QVERIFY(frame);
    // The samples lie at both ends and inside the 76800-value frame; QCOMPARE on floats allows
    // relative rounding.
    for (int k : {0, 100, 38479, 76799})
        QCOMPARE(frame[k], loaded.base[k] / 0.9f);
}

void TestPictureDisplay::levelAndTurnMoveFramesPhotoAndCrop()
{
    const PictureFixture fixture = displayFixture(); // zoom 1.25: 800 × 600; offsets −12, 7; 150 cm
    const QString path = writeFixture(fixture, QStringLiteral("pump.jpg"));
    ImageAnalysis *window = newWindow();
    window->loadImageName(path);
    window->loadImageAnalysis(path);
    QVERIFY(waitForFrames(window, 1));
    const PictureContent original = savedContent(path);
    const QString copy = m_host->filePath(QStringLiteral("copy.jpg"));

    // Level: second offset 800 − 640 − 7 = 153; every row of the frames mirrored.
    click(window, "levelM");
    window->newStateImageRedack(copy);
    PictureContent levelled = savedContent(copy);
    QCOMPARE(levelled.editState.imageState.x, -12);
    QCOMPARE(levelled.editState.imageState.y, 153);
    // Index k is row k / 320 and column k % 320. Level keeps the row and mirrors the column: k =
    // 38417 is row 120, column 17, and reads column 302 of the original.
    for (int k : {0, 5, 319, 38400 + 17})
        QCOMPARE(levelled.raw[k], original.raw[(k / 320) * 320 + 319 - k % 320]);

    // Then turn: first offset 600 − 480 − (−12 + 2 × 37) = 58, second back to 7;
    // the frames turned by 180 degrees as well.
    click(window, "turnM");
    window->newStateImageRedack(copy);
    PictureContent both = savedContent(copy);
    QCOMPARE(both.editState.imageState.x, 58);
    QCOMPARE(both.editState.imageState.y, 7);
    for (int k : {0, 5, 319, 38400 + 17})
        QCOMPARE(both.raw[k], original.raw[(239 - k / 320) * 320 + k % 320]);

    // Each once more: everything as it was.
    click(window, "turnM");
    click(window, "levelM");
    window->newStateImageRedack(copy);
    const PictureContent back = savedContent(copy);
    QCOMPARE(back.editState.imageState.x, -12);
    QCOMPARE(back.editState.imageState.y, 7);
    // Two levels and two turns give back the original raw frame.
    QCOMPARE(back.raw, original.raw);
}

void TestPictureDisplay::csvExportHasTheOpenPicturesTemperatures()
{
    const QString path = writeFixture(displayFixture(), QStringLiteral("pump.jpg"));
    ImageAnalysis *window = newWindow();
    window->loadImageAnalysis(path);
    // Emissivity changes before the export, so the table must hold the recomputed temperatures.
    child<QDoubleSpinBox>(window, "emissivityV")->setValue(0.81);
    LoadedPicture loaded;
    QVERIFY(LoadedPicture::load(path, ImageAnalysisThread::framePixels(), &loaded).ok());

    const QString table = m_host->filePath(QStringLiteral("table.csv"));
    whenModal<QFileDialog>(m_scope, [table](QFileDialog *dialog) {
        typeFileName(dialog, table);
        static_cast<QDialog *>(dialog)->accept();
    });
    click(window, "exportM");

    QFile file(table);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    QCOMPARE(rows.size(), 241); // 240 lines, each ended by a line feed
    // Rows and columns at both edges and in between.
    for (int row : {0, 110, 239}) {
        const QList<QByteArray> values = rows[row].split(',');
        // The check expects 321 fields on a line for a 320-wide frame; the field past the last
        // column is not inspected.
        QCOMPARE(values.size(), 321);
        for (int col : {0, 200, 319}) {
            const float expected = loaded.base[row * 320 + col] / 0.9f;
            // Each value has one decimal, as QByteArray::number writes it with 'f' and precision
            // 1.
            QCOMPARE(values[col], QByteArray::number(double(expected), 'f', 1));
        }
    }
}

void TestPictureDisplay::cropOffsetsKeepTheirUnitAtAnySize_data()
{
    QTest::addColumn<QSize>("mainWindow");
    QTest::newRow("design size") << QSize(1400, 900);
    QTest::newRow("larger") << QSize(1900, 1300);
    QTest::newRow("wide") << QSize(2400, 1000);
}

void TestPictureDisplay::cropOffsetsKeepTheirUnitAtAnySize()
{
    QFETCH(QSize, mainWindow);
    // Resizing the main window before the analysis window opens gives a picture area other than
    // 640 × 480.
    m_host->main()->resize(mainWindow);
    PictureFixture fixture = displayFixture();
    fixture.editState.imageState.x = 37;  // first (vertical)
    fixture.editState.imageState.y = 101; // second (horizontal)
    const QString path = writeFixture(fixture, QStringLiteral("pump.jpg"));
    ImageAnalysis *window = newWindow();
    window->loadImageName(path);
    window->loadImageAnalysis(path);
    QVERIFY(waitForFrames(window, 1));
    // None of these picture areas is 640 × 480.
    QVERIFY(child<QWidget>(window, "MainWidget")->width() > 640);

    // Save and open again twice: the offsets never drift.
    for (int round = 0; round < 2; ++round) {
        click(window, "saveM");
        const ImageRedackState state = savedState(path);
        QCOMPARE(state.imageState.x, 37);
        QCOMPARE(state.imageState.y, 101);
        // The window reopens the saved file between rounds, so offsets scaled by the area size
        // would drift by the second round.
        window->loadImageAnalysis(path);
    }
}

void TestPictureDisplay::damagedEditStateOpens()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PictureFixture fixture = displayFixture();
    ImageRedackState &s = fixture.editState;
    // Every field is set far outside its range, including NaN and the extremes of int.
    s.markerFlags = -1;
    s.imageMode = 200;
    s.palette = 0x7fffffff;
    s.scaleMode = -7;
    s.imageState.mode = 77;
    s.imageState.zoom = 1e30f;
    s.imageState.distance = nan;
    s.imageState.fusionRatio = -3.0f;
    s.imageState.x = std::numeric_limits<int>::min();
    s.imageState.y = std::numeric_limits<int>::max();
    s.imageState.pipRect = QRect(5000, 5000, 100000, 100000);
    s.colorScaleState.mode = 99;
    s.colorScaleState.scaleBottom = nan;
    s.colorScaleState.upperArrow = QRect(-100000, 100000, 5, 5);
    s.customTempMenuState.name[0] = QStringLiteral("R9");
    s.customTempMenuState.frame[0] = QRect(-1000000, 0, 2000000, 5);
    s.customTempMenuState.name[1] = QStringLiteral("xyz");
    s.customTempMenuState.difference[0] = QStringLiteral("R9-R9");
    // A left edge of INT_MIN with a width word of 0xFFFFFFFF: its width does
    // not fit an int.
    const QRect overflowing(QPoint(std::numeric_limits<int>::min(), 0),
                            QPoint(std::numeric_limits<int>::max() - 1, 99));
    s.customTempMenuState.name[2] = QStringLiteral("R1");
    s.customTempMenuState.frame[2] = overflowing;
    s.customTempMenuState.nameLabel[2] = overflowing;
    const QString path = writeFixture(fixture, QStringLiteral("damaged.jpg"));

    ImageAnalysis *window = newWindow();
    window->loadImageName(path);
    window->loadImageAnalysis(path);
    QVERIFY(waitForFrames(window, 2));
    // Opening still shows a picture despite the damaged state.
    QVERIFY(!shown(window).isNull());

    // What the window stores again is within what it can show.
    const QString copy = m_host->filePath(QStringLiteral("copy.jpg"));
    window->newStateImageRedack(copy);
    const StateMachine::ImageState image = savedState(copy).imageState;
    // Mode 77 comes back as 0, and ratio −3 as 0.
    QCOMPARE(int(image.mode), 0);
    // Zoom 1e30 is held at 4, where the scaled photo is 2560 × 1920. The offsets from INT_MIN and
    // INT_MAX then end at −1920 and 2560.
    QCOMPARE(image.zoom, 4.0f);
    QCOMPARE(image.x, -1920);
    QCOMPARE(image.y, 2560);
    QVERIFY(image.distance >= 15.0f && image.distance <= 404.0f);
    QCOMPARE(image.fusionRatio, 0.0f);
    const StateMachine::CustomTempMenuState tools = savedState(copy).customTempMenuState;
    // Of the damaged tools, the first saved one is R1, with a frame inside 640 × 480.
    QCOMPARE(tools.name[0], QStringLiteral("R1"));
    QVERIFY(QRect(0, 0, 640, 480).contains(tools.frame[0]));
}

void TestPictureDisplay::withoutPhotoEveryModeShowsThermal_data()
{
    QTest::addColumn<QByteArray>("photo");
    QTest::addColumn<int>("mode");
    // The explicit length keeps exactly these bytes, and the content cannot be decoded as an
    // image.
    const QByteArray garbage("\xff\xd8 not really a JPEG at all", 27);
    QTest::newRow("no photo, visible") << QByteArray() << 1;
    QTest::newRow("no photo, fusion") << QByteArray() << 2;
    QTest::newRow("no photo, picture-in-picture") << QByteArray() << 3;
    QTest::newRow("undecodable photo, visible") << garbage << 1;
    QTest::newRow("undecodable photo, fusion") << garbage << 2;
}

void TestPictureDisplay::withoutPhotoEveryModeShowsThermal()
{
    QFETCH(QByteArray, photo);
    QFETCH(int, mode);
    PictureFixture fixture = displayFixture();
    // An empty byte array means the file carries no photo.
    fixture.photo = photo;
    fixture.editState.imageMode = mode;
    // Both mode fields are set, so the window opens in the row's mode.
    fixture.editState.imageState.mode = qint8(mode);
    const QString path = writeFixture(fixture, QStringLiteral("nophoto.jpg"));
    ImageAnalysis *window = newWindow();
    window->loadImageAnalysis(path);
    QVERIFY(waitForFrames(window, 2));
    const QImage inMode = shown(window);
    QVERIFY(!inMode.isNull());

    // The thermal view of the same, unchanging frame.
    click(window, "imageHot");
    QVERIFY(waitForFrames(window, 2));
    // Equality with the thermal view shows the mode fell back to it.
    QCOMPARE(shown(window), inMode);
}

void TestPictureDisplay::secondPictureNeverShowsThePrevious()
{
    // The first picture shows a red photo; the second its thermal frame in
    // the white-hot palette, grey everywhere.
    PictureFixture red = displayFixture();
    // A 64 × 48 red photo, shown in visible mode.
    red.photo = PictureFixture::jpeg(QSize(64, 48), QColor(230, 20, 20));
    red.editState.imageMode = 1;
    red.editState.imageState.mode = 1;
    PictureFixture grey = displayFixture();
    grey.editState.imageMode = 0;
    grey.editState.imageState.mode = 0;
    grey.editState.palette = 2;
    const QString first = writeFixture(red, QStringLiteral("red.jpg"));
    const QString second = writeFixture(grey, QStringLiteral("grey.jpg"));

    ImageAnalysis *window = newWindow();
    window->loadImageAnalysis(first);
    QVERIFY(waitForFrames(window, 2));
    const QImage redView = shown(window);
    QVERIFY(qRed(redView.pixel(10, redView.height() - 10)) > 180);

    // Record what is shown with every frame once the second picture is open:
    // a stale frame may pass through while opening, but must be gone before
    // anything is painted.
    QList<QRgb> seen;
    bool opened = false;
    QObject scope;
    // After the second open, every delivered frame records two pixels, near the bottom left and at
    // the centre; a null display records 0.
    connect(window, &ImageAnalysis::temperatureDoingData, &scope, [&seen, &opened, window]() {
        if (!opened)
            return;
        const QImage now = shown(window);
        for (const QPoint &p : {QPoint(10, now.height() - 10), QPoint(now.width() / 2, now.height() / 2)})
            seen.append(now.isNull() ? 0 : now.pixel(p));
    });
    // A frame of the first picture still waiting in the queue when the
    // second is opened.
    QImage stale(320, 240, QImage::Format_RGB888);
    stale.fill(Qt::red);
    // Queued before the second open, so it is delivered only when events run again, after
    // loadImageAnalysis has returned.
    QMetaObject::invokeMethod(window, "setImageDisplay", Qt::QueuedConnection, Q_ARG(QImage, stale),
                              Q_ARG(IrTemp, IrTemp{}), Q_ARG(uint16_t *, ImageAnalysisThread::rawFrame()),
                              Q_ARG(float *, ImageAnalysisThread::temperatureFrame()), Q_ARG(qint8, 0));

    window->loadImageAnalysis(second);
    // Set after the open, so recording starts with the first frame delivered afterwards, the stale
    // one included.
    opened = true;
    QCOMPARE(child<QLabel>(window, "messName")->text(), QStringLiteral("grey.jpg"));
    // Opening clears the display at once.
    QVERIFY(shown(window).isNull());
    // Three frames give the stale frame time to arrive and be replaced.
    QVERIFY(waitForFrames(window, 3));
    QVERIFY(!seen.isEmpty());
    for (QRgb pixel : qAsConst(seen)) {
        // Grey means red within 30 of green and of blue; a pixel such as (230, 20, 20) fails.
        const bool isGrey = qAbs(qRed(pixel) - qGreen(pixel)) < 30 && qAbs(qRed(pixel) - qBlue(pixel)) < 30;
        // A recorded 0, a null display, fails as well; the pixel is printed as eight hex digits.
        QVERIFY2(pixel != 0 && isGrey, qPrintable(QStringLiteral("shown %1").arg(pixel, 8, 16, QLatin1Char('0'))));
    }
}

void TestPictureDisplay::refusedFileKeepsTheOpenPicture()
{
    const QString path = writeFixture(displayFixture(), QStringLiteral("pump.jpg"));
    const QString broken = m_host->filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 5000 bytes of 'x' are not a picture file.
    file.write(QByteArray(5000, 'x'));
    file.close();

    ImageAnalysis *window = newWindow();
    window->loadImageName(path);
    window->loadImageAnalysis(path);
    QVERIFY(waitForFrames(window, 1));

    QString message;
    // Registered before the load; the handler keeps the box's text and accepts it.
    whenModal<QMessageBox>(m_scope, [&message](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    window->loadImageAnalysis(broken);
    QVERIFY(!message.isEmpty());
    // The window still names the first file and keeps delivering its frames.
    QCOMPARE(child<QLabel>(window, "messName")->text(), QStringLiteral("pump.jpg"));
    QVERIFY(waitForFrames(window, 1));
    QVERIFY(!shown(window).isNull());
    // Saving still writes the open picture.
    click(window, "saveM");
    // The save writes the first file, whose first offset is −12.
    QCOMPARE(savedState(path).imageState.x, -12);
}

// The colour-scale ends a save stores belong to the frames it stores, also
// when the worker has not delivered a frame of them yet: none since the
// picture was opened (the bar still holds the record of the file, bottom
// 20 ℃), or none since the emissivity changed.
void TestPictureDisplay::saveStoresTheScaleOfTheSavedFrame_data()
{
    QTest::addColumn<bool>("openHeld");
    QTest::addColumn<double>("emissivity");
    QTest::newRow("before the first frame") << true << 0.95;
    QTest::newRow("after an emissivity change") << false << 0.81;
}

void TestPictureDisplay::saveStoresTheScaleOfTheSavedFrame()
{
    QFETCH(bool, openHeld);
    QFETCH(double, emissivity);
    const QString path = writeFixture(displayFixture(), QStringLiteral("pump.jpg"));
    ImageAnalysis *window = newWindow();
    // The worker lives under the main window and is found by type.
    auto *worker = m_host->main()->findChild<ImageAnalysisThread *>();
    QVERIFY(worker);
    std::unique_ptr<WorkerHold> hold;
    // Held before opening, so no frame of the picture reaches the window before the save.
    if (openHeld)
        hold.reset(new WorkerHold(worker));
    window->loadImageName(path);
    window->loadImageAnalysis(path);
    // Otherwise one frame arrives first, and the hold then stops the next pass.
    if (!openHeld) {
        QVERIFY(waitForFrames(window, 1));
        hold.reset(new WorkerHold(worker));
    }
    // Waits until the worker has actually stopped at the hold.
    QTRY_VERIFY(hold->held());
    // The bar's connection comes before the hold's, so the held pass has
    // queued its range for the bar already: take it back, so that nothing of
    // the pass reaches the window.
    QCoreApplication::removePostedEvents(child<QWidget>(window, "funscale"), QEvent::MetaCall);
    child<QDoubleSpinBox>(window, "emissivityV")->setValue(emissivity);
    click(window, "saveM");
    // Releases the worker after the save has been written.
    hold.reset();

    const PictureContent saved = savedContent(path);
    // QByteArray::number(0.95) gives "0.95", the same text the trailer stores.
    QCOMPARE(saved.trailer.emissivityText, QByteArray::number(emissivity));
    QVERIFY(!saved.temperatures.isEmpty());
    const auto range = std::minmax_element(saved.temperatures.begin(), saved.temperatures.end());
    const StateMachine::ColorScaleState &scale = saved.editState.colorScaleState;
    QCOMPARE(int(scale.mode), 2);
    // The bottom and top must equal the smallest and largest saved temperatures.
    QCOMPARE(scale.scaleBottom, *range.first);
    QCOMPARE(scale.scaleTop, *range.second);
}

// The size and modification time shown are those of the file as saved.
void TestPictureDisplay::saveRefreshesTheInformationPanel()
{
    const QString path = writeFixture(displayFixture(), QStringLiteral("pump.jpg"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Sets an old modification time; the file is closed at the end of this block.
        QVERIFY(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime));
    }
    ImageAnalysis *window = newWindow();
    window->loadImageName(path);
    window->loadImageAnalysis(path);
    QCOMPARE(child<QLabel>(window, "messModificationTimeV")->text(), QStringLiteral("2001-02-03 04:05:06"));
    const QString sizeBefore = child<QLabel>(window, "messFlieResizeV")->text();
    QCOMPARE(sizeBefore, PictureInfo::formatSize(QFileInfo(path).size()));
    QVERIFY(waitForFrames(window, 1));

    // A head of another size: the grab of a larger picture area.
    m_host->resizePictureArea(child<QWidget>(window, "MainWidget"), QSize(1000, 750));
    click(window, "saveM");

    const QFileInfo written(path);
    // The label shows the file's new modification time in yyyy-MM-dd hh:mm:ss form.
    QCOMPARE(child<QLabel>(window, "messModificationTimeV")->text(),
             written.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QVERIFY(child<QLabel>(window, "messModificationTimeV")->text() != QStringLiteral("2001-02-03 04:05:06"));
    QCOMPARE(child<QLabel>(window, "messFlieResizeV")->text(), PictureInfo::formatSize(written.size()));
}

QTEST_MAIN(TestPictureDisplay)
#include "tst_picturedisplay.moc"
