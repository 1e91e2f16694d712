// The 384 × 288 camera's library end to end, through the VamoLab entry object
// as the main program reaches it: a BMP picture opened, every piece of edit
// state set through the window's widgets, saved (or saved under a new name),
// the window closed, the picture opened again in a new window and everything
// compared; its temperature table; its translations; and a VamoLab and a
// QuenLab window side by side in one process.
#include "QuenLab.h"
#include "VamoLab.h"
#include "filenameanswer.h"
#include "picturefixture.h"
#include "testenvironment.h"
#include "vamopicturecodec.h"
#include "vamopicturefixture.h"
#include "windowhost.h"
#include "windowmouse.h"
#include "windowsnapshot.h"

#include "../tools/tooltests.h"
#include "../window/modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

constexpr int Width = VamoPictureFixture::Width;
constexpr int Height = VamoPictureFixture::Height;

// Levels by which a pixel of the visible photo may move when the photo is
// stored again in the picture file.
constexpr int VisibleLayerTolerance = 6;

// One analysis window of either library on a main window of its own.
struct OpenWindow
{
    std::unique_ptr<WindowHost> host;
    std::unique_ptr<Entry> entry;
    QWidget *window = nullptr;
    std::unique_ptr<FrameProbe> probe;

    template<typename T = QWidget>
    T *child(const char *name) const
    {
        T *w = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QWidget *image() const { return child("MainWidget"); }

    bool waitForFrames(int count) { return probe->waitForMore(count); }

    OpenWindow() = default;
    OpenWindow(const OpenWindow &) = delete;
    OpenWindow &operator=(const OpenWindow &) = delete;
    // As the main program does, the window is closed through its entry
    // object before its page goes.
    ~OpenWindow() { close(); }

    void close()
    {
        if (entry)
            entry->close();
        entry.reset();
        window = nullptr;
        probe.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Opens the picture through Lab's entry object on page, as the main program
// does; with a host, its picture area is then brought to 640 × 480.
template<typename Lab>
bool openOn(OpenWindow *w, QWidget *page, QVBoxLayout *layout, WindowHost *host, const QString &path, int pixels)
{
    w->close();
    page->hide();
    w->entry = std::make_unique<EntryOf<Lab>>(page, layout, path);
    w->entry->open();
    page->show();
    w->window = page->findChild<QWidget *>(QStringLiteral("imageAnalysis"));
    if (!w->window || !QTest::qWaitFor([w]() { return w->window->isVisible(); }, 2000))
        return false;
    w->probe = std::make_unique<FrameProbe>(pixels);
    QObject::connect(w->window, SIGNAL(temperatureDoingData(float*)), w->probe.get(), SLOT(take(float*)));
    if (!host)
        return true;
    host->resizePictureArea(w->image(), QSize(640, 480));
    return w->image()->size() == QSize(640, 480);
}

// The setting the windows read when they are built.
void setLanguage(const QString &language)
{
    const QString path = QDir(TestEnvironment::documentsFolder()).filePath(QStringLiteral("Calorix/SystemCON/IniFormat.ini"));
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("setting/language"), language);
    settings.sync();
}

bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

} // namespace

class TestVamoEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void init();
    void cleanup();
    void editStateSurvivesSaveAndReopen_data();
    void editStateSurvivesSaveAndReopen();
    void temperatureTableIs288RowsOf384();
    void translatedWindowShowsNoChinese_data();
    void translatedWindowShowsNoChinese();
    void vamoAndQuenWindowsSideBySide();

private:
    bool open(const QString &path)
    {
        WindowHost *host = m_vamo.host.get();
        return openOn<VamoLab>(&m_vamo, host->page(), host->layout(), host, path, Width * Height);
    }
    template<typename T = QWidget>
    T *child(const char *name) const { return m_vamo.child<T>(name); }
    QWidget *image() const { return m_vamo.image(); }
    void waitForFrames(int count) { QVERIFY2(m_vamo.waitForFrames(count), "no frames from the window"); }

    // Sets everything a user can set, through the widgets. fusion: the fused
    // picture once crop, distance, palette and scale are set.
    void editEverything(QImage *fusion);
    Snapshot snapshot();
    QImage shownPicture();
    void compare(const Snapshot &before, const Snapshot &after);
    void saveAs(const QString &path);

    void mouse(QEvent::Type type, QPoint at) { WindowMouse::send(m_vamo.window, image(), type, at); }
    void drag(QPoint from, QPoint to) { WindowMouse::drag(m_vamo.window, image(), from, to); }
    void click(QPoint at)
    {
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    void pressButton(const char *name) { child<QPushButton>(name)->click(); }
    QWidget *toolWidget(const QString &name) const { return ::toolWidget(m_vamo.window, name); }
    QLabel *nameLabel(const QString &name) const { return ::nameLabel(m_vamo.window, name); }

    QObject *m_scope = nullptr;
    OpenWindow m_vamo;
};

void TestVamoEndToEnd::init()
{
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_vamo.host = std::make_unique<WindowHost>();
    QVERIFY(m_vamo.host->folder().isValid());
    QVERIFY(m_vamo.host->show());
}

void TestVamoEndToEnd::cleanup()
{
    m_vamo.close();
    m_vamo.host.reset();
    delete m_scope;
    m_scope = nullptr;
}

QImage TestVamoEndToEnd::shownPicture()
{
    m_vamo.waitForFrames(3);
    return child<QLabel>("Display")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
}

void TestVamoEndToEnd::saveAs(const QString &path)
{
    whenModal<QFileDialog>(m_scope, [path](QFileDialog *dialog) {
        typeFileName(dialog, path);
        static_cast<QDialog *>(dialog)->accept();
    });
    child<QToolButton>("toSaveM")->click();
    QVERIFY(QFile::exists(path));
}

void TestVamoEndToEnd::editEverything(QImage *fusion)
{
    // Markers: the picture shows only the minimum; the user adds the centre
    // and the maximum.
    for (const char *button : {"centrePos", "maxTem"})
        pressButton(button);

    child<QDoubleSpinBox>("emissivityV")->setValue(0.87);
    child<QDoubleSpinBox>("messDistenceV")->setValue(2.5);
    child<QDoubleSpinBox>("messEnvTempV")->setValue(0.35);

    // Level: the photo, the frames and the crop are mirrored; the button
    // rests for a second.
    auto *level = child<QToolButton>("levelM");
    level->click();
    QVERIFY(!level->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(level->isEnabled(), 30000);

    waitForFrames(2);
    m_vamo.host->resizePictureArea(image(), QSize(640, 480));
    QCOMPARE(image()->size(), QSize(640, 480));

    // Palette "lava", then the interval colour scale with both arrows moved in.
    pressButton("lava");
    pressButton("scaleOther");
    const QString moved = moveScaleArrowsIn(m_vamo.window);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    // Fusion shows where the crop of the photo lies. (Leaving
    // picture-in-picture puts its frame back, so fusion comes first.)
    pressButton("imageFuse");
    *fusion = shownPicture();

    // Picture in picture, the frame moved and then widened by its right edge.
    pressButton("imagePip");
    auto *pip = image()->findChild<QFrame *>(QStringLiteral("pip"));
    QVERIFY(pip && !pip->isHidden());
    const QRect start = pip->geometry();
    QCOMPARE(start, QRect(QPoint(159, 119), QPoint(486, 366)));
    drag(start.center(), start.center() + QPoint(-60, 50));
    QCOMPARE(pip->geometry(), start.translated(-60, 50));
    const QPoint edge(pip->geometry().right() - 1, pip->geometry().center().y());
    drag(edge, edge + QPoint(30, 0));
    QCOMPARE(pip->geometry(), QRect(start.topLeft() + QPoint(-60, 50), start.size() + QSize(30, 0)));

    // One tool of each kind and a second point, numbered from one pool:
    // R1 moved and widened, L2's end pulled, S3 and S4 moved, C5 moved.
    pressButton("rectangle");
    drag(QPoint(300, 220), QPoint(150, 120));
    drag(QPoint(200, 120), QPoint(240, 120));
    QCOMPARE(toolWidget("R1")->geometry(), QRect(100, 70, 140, 100));
    pressButton("line");
    drag(QPoint(365, 289), QPoint(500, 100));
    pressButton("dots");
    drag(QPoint(383, 297), QPoint(100, 400));
    QCOMPARE(toolWidget("S3")->geometry(), QRect(90, 390, 20, 20));
    pressButton("dots");
    drag(QPoint(383, 297), QPoint(560, 60));
    QCOMPARE(toolWidget("S4")->geometry(), QRect(550, 50, 20, 20));
    pressButton("round");
    drag(QPoint(300, 220), QPoint(480, 330));
    QCOMPARE(toolWidget("C5")->geometry(), QRect(430, 280, 100, 100));

    // An area difference, picked on the picture, and a point difference,
    // picked through the value list (a press on a point cancels the pick).
    click(QPoint(170, 120));
    pressButton("toolFocus");
    click(QPoint(480, 330));
    auto *tools = child<QListWidget>("listWidget_Cus");
    auto selectRow = [tools](const QString &name) {
        const QList<QListWidgetItem *> found = tools->findItems(name, Qt::MatchExactly);
        QVERIFY(found.size() == 1);
        QTest::mouseClick(tools->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tools->visualItemRect(found.first()).center());
    };
    selectRow(QStringLiteral("S3"));
    pressButton("toolFocus");
    selectRow(QStringLiteral("S4"));
    pressButton("toolFocus");
    auto *differences = child<QListWidget>("listWidget_Box");
    QStringList made;
    for (int row = 0; row < differences->count(); ++row)
        made << differences->item(row)->text();
    QCOMPARE(made, QStringList({"R1&C5", "S3&S4"}));

    child<QPlainTextEdit>("messMedackV")->setPlainText(QString::fromUtf8("电机东侧, checked after repair"));
    whenModal<QInputDialog>(m_scope, [](QInputDialog *dialog) {
        dialog->setTextValue(QString::fromUtf8("QR-VAMO/泵-7"));
        dialog->accept();
    });
    pressButton("pushButtonQrCode");
    QCOMPARE(child<QLabel>("messQrCodeV")->text(), QString::fromUtf8("QR-VAMO/泵-7"));
}

Snapshot TestVamoEndToEnd::snapshot()
{
    waitForFrames(3);
    const QSize area = image()->size();
    m_vamo.host->resizePictureArea(image(), QSize(640, 480));
    if (area != image()->size())
        waitForFrames(3);
    Snapshot s;
    if (image()->size() != QSize(640, 480)) {
        QTest::qFail("the picture area is not 640 x 480", __FILE__, __LINE__);
        return s;
    }
    auto &t = s.texts;

    for (const char *marker : {"CenterFocusLabel", "CenterTempLabel", "HighTempLabel", "LowTempLabel",
                               "MaxTempLabel", "MinTempLabel"}) {
        const QLabel *label = image()->findChild<QLabel *>(QLatin1String(marker));
        t[QStringLiteral("marker ") + QLatin1String(marker)] = !label ? QStringLiteral("none")
            : label->isHidden()                                      ? QStringLiteral("hidden")
                                                                      : QStringLiteral("shown");
    }
    readWindowState(m_vamo.window, QChar(0x2103), &s);

    s.temperatures = m_vamo.probe->frame;
    s.picture = shownPicture();
    return s;
}

void TestVamoEndToEnd::compare(const Snapshot &before, const Snapshot &after)
{
    // The file keeps no name labels: they reopen above their tools.
    const QString changes =
        snapshotChanges(before, after, Width * Height, VisibleLayerTolerance, QStringLiteral("label "));
    QVERIFY2(changes.isEmpty(), qPrintable(QStringLiteral("after reopening: ") + changes));
}

void TestVamoEndToEnd::editStateSurvivesSaveAndReopen_data()
{
    QTest::addColumn<bool>("saveAsNew");
    QTest::newRow("save") << false;
    QTest::newRow("save as") << true;
}

void TestVamoEndToEnd::editStateSurvivesSaveAndReopen()
{
    QFETCH(bool, saveAsNew);

    // A plain thermal picture: only the minimum marker, the first palette,
    // the automatic scale, no tools; a crop of the photo a little off.
    VamoPictureFixture fixture;
    fixture.markerFlags = 0x100;
    fixture.imageMode = 1;
    fixture.palette = 0;
    fixture.scaleMode = 0;
    fixture.colourMode = 0;
    fixture.distance = 1.0f;
    fixture.fusionRatio = 50.0f;
    fixture.fusionX = 12;
    fixture.fusionY = -7;
    fixture.zoom = 0.8f;
    for (auto &tool : fixture.tools)
        tool = {QByteArray(), 0, 0, 0, 0, QByteArray()};
    const QString original = m_vamo.host->filePath(QStringLiteral("IR_0007.bmp"));
    QVERIFY(fixture.writeTo(original));
    const QByteArray originalBytes = fileBytes(original);

    QVERIFY(open(original));
    QCOMPARE(m_vamo.probe->pixels, Width * Height);
    QImage fusion;
    editEverything(&fusion);
    if (QTest::currentTestFailed())
        return;
    const Snapshot before = snapshot();
    if (QTest::currentTestFailed())
        return;
    // All three markers: the picture's minimum and the two the user added.
    for (const char *marker : {"marker LowTempLabel", "marker HighTempLabel", "marker CenterFocusLabel",
                               "marker CenterTempLabel"}) {
        const QString shown = before.texts.value(QLatin1String(marker));
        QVERIFY2(shown == QLatin1String("shown"), qPrintable(QStringLiteral("%1: %2").arg(marker, shown)));
    }
    const QMap<QString, QString> expected{
        {"focus MenuPalette", "lava"},
        {"focus MenuImage", "imagePip"},
        {"focus MenuScale", "scaleOther"},
        {"tools", "R1 L2 S3 S4 C5"},
        {"differences", "R1&C5 S3&S4"},
        {"emissivityV", "0.87"},
        {"messDistenceV", "2.5"},
        {"messEnvTempV", "0.35"},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(before.texts.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"")
                                .arg(it.key(), before.texts.value(it.key()), it.value())));
    }

    // A point has one value, shown in all three places of its row; so has a
    // difference of two points.
    for (const char *point : {"S3", "S4", "S3&S4"}) {
        const QString name = QLatin1String(point);
        QCOMPARE(before.readouts.value(name + QStringLiteral(" messFlieResizeV_4")),
                 before.readouts.value(name + QStringLiteral(" messQrCodeV_6")));
        QCOMPARE(before.readouts.value(name + QStringLiteral(" messModificationTimeV_4")),
                 before.readouts.value(name + QStringLiteral(" messQrCodeV_6")));
    }

    // Differences are signed: first tool less second, each of maximum,
    // minimum and average (one decimal each, so within 0.1).
    for (const char *value : {" messQrCodeV_6", " messFlieResizeV_4", " messModificationTimeV_4"}) {
        const double r1 = before.readouts.value(QStringLiteral("R1") + QLatin1String(value));
        const double c5 = before.readouts.value(QStringLiteral("C5") + QLatin1String(value));
        const double shown = before.readouts.value(QStringLiteral("R1&C5") + QLatin1String(value));
        QVERIFY2(std::fabs(shown - (r1 - c5)) <= 0.1 + 1e-9,
                 qPrintable(QStringLiteral("R1 %1, C5 %2, R1&C5 %3").arg(r1).arg(c5).arg(shown)));
    }

    QString saved = original;
    if (saveAsNew) {
        saved = m_vamo.host->filePath(QStringLiteral("copy.bmp"));
        saveAs(saved);
        QCOMPARE(child<QLabel>("messName")->text(), QStringLiteral("IR_0007.bmp")); // the window stays
        QVERIFY(fileBytes(original) == originalBytes);
    } else {
        child<QToolButton>("saveM")->click();
    }

    // The file holds what the user set, in the 640 × 480 frame.
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readFile(saved, &content).ok());
    const VamoEditBlock &e = content.edit;
    QCOMPARE(e.imageMode, 3);  // picture in picture
    QCOMPARE(e.palette, 3);    // Lava
    QCOMPARE(e.scaleMode, 4);
    QCOMPARE(e.colourMode, 4);
    const QRect pipRect(e.pip[0], e.pip[1], e.pip[2], e.pip[3]);
    QCOMPARE(pipRect, QRect(99, 169, 358, 248)); // the first frame moved and widened
    QCOMPARE(e.distance, 2.5f);
    QCOMPARE(e.fusionRatio, 35.0f);
    // The level click mirrored the crop of 512 pixels at 12 to 640 − 512 − 12.
    // The file holds the crop's corner: at 1 m (table entry 0) it was -7; at
    // 2.5 m (entry 15) the cut lies 15 higher.
    QCOMPARE(e.fusionX, 116);
    QCOMPARE(e.fusionY, -22);
    QCOMPARE(e.zoom, 0.8f);
    const QStringList names{"R1", "L2", "S3", "S4", "C5", QString()};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(QString::fromUtf8(e.tools[k].name), names[k]);
    auto frame = [&e](int k) { return QRect(e.tools[k].x, e.tools[k].y, e.tools[k].width, e.tools[k].height); };
    QCOMPARE(frame(0), QRect(100, 70, 140, 100));
    QCOMPARE(frame(2), QRect(90, 390, 20, 20));
    QCOMPARE(frame(3), QRect(550, 50, 20, 20));
    QCOMPARE(frame(4), QRect(430, 280, 100, 100));
    // Each item on its first tool's entry.
    QCOMPARE(e.tools[0].partner, QByteArray("C5"));
    QCOMPARE(e.tools[2].partner, QByteArray("S4"));
    QCOMPARE(e.emissivity, 0.87f);
    QCOMPARE(content.note, QString::fromUtf8("电机东侧, checked after repair"));
    QCOMPARE(e.qrText, QString::fromUtf8("QR-VAMO/泵-7"));
    QCOMPARE(e.markerFlags, 0x10101); // centre, minimum, maximum

    // Closed, and opened again in a new window through a new entry object.
    QVERIFY(open(saved));
    const Snapshot after = snapshot();
    compare(before, after);
    if (QTest::currentTestFailed())
        return;
    // The file keeps no name labels: they reopen 10 above their tools'
    // corners, and a re-lay of the picture area puts those of rectangles,
    // circles and points 20 above, as for a new tool.
    for (int k = 0; k < 5; ++k) {
        const QString label = after.texts.value(QStringLiteral("label ") + names[k]);
        const QRect corner(e.tools[k].x, e.tools[k].y, 40, 20);
        QVERIFY2(label == rectText(corner.translated(0, -10)) || label == rectText(corner.translated(0, -20)),
                 qPrintable(names[k] + QLatin1String(": ") + label));
    }

    // Saved again unchanged, the reopened window writes the same edit state.
    const QString again = m_vamo.host->filePath(QStringLiteral("again.bmp"));
    saveAs(again);
    VamoPictureContent resaved;
    QVERIFY(VamoPictureCodec::readFile(again, &resaved).ok());
    const VamoEditBlock &r = resaved.edit;
    QCOMPARE(r.markerFlags, e.markerFlags);
    QCOMPARE(r.imageMode, e.imageMode);
    QCOMPARE(r.palette, e.palette);
    QCOMPARE(r.scaleMode, e.scaleMode);
    QCOMPARE(r.colourMode, e.colourMode);
    QCOMPARE(r.upperThreshold, e.upperThreshold);
    QCOMPARE(r.lowerThreshold, e.lowerThreshold);
    QCOMPARE(QRect(r.pip[0], r.pip[1], r.pip[2], r.pip[3]), pipRect);
    QCOMPARE(r.distance, e.distance);
    QCOMPARE(r.fusionRatio, e.fusionRatio);
    QCOMPARE(r.fusionX, e.fusionX);
    QCOMPARE(r.fusionY, e.fusionY);
    QCOMPARE(r.zoom, e.zoom);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(r.tools[k].name, e.tools[k].name);
        QCOMPARE(QRect(r.tools[k].x, r.tools[k].y, r.tools[k].width, r.tools[k].height), frame(k));
        QCOMPARE(r.tools[k].partner, e.tools[k].partner);
    }
    // Float rounding of the emissivity's correction at most.
    QCOMPARE(resaved.temperatures.size(), content.temperatures.size());
    double worst = 0;
    for (int k = 0; k < content.temperatures.size(); ++k) {
        const double a = content.temperatures[k], b = resaved.temperatures[k];
        worst = std::max(worst, std::fabs(a - b) / std::max(1.0, std::fabs(a)));
    }
    QVERIFY2(worst <= 1e-6, qPrintable(QStringLiteral("temperatures saved again differ by %1 relative").arg(worst)));
    QCOMPARE(resaved.raw, content.raw);
    QCOMPARE(resaved.pixelWords, content.pixelWords);
    QCOMPARE(resaved.note, content.note);
    QCOMPARE(r.qrText, e.qrText);

    // The crop of the photo lies where it lay: the fused picture is the same.
    pressButton("imageFuse");
    const QString difference = pictureDifference(fusion, shownPicture(), VisibleLayerTolerance);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("the fused picture: ") + difference));
    QCOMPARE(child<QDoubleSpinBox>("messDistenceV")->value(), 2.5);
}

// The report export's table: one line per row of the frame, one value per
// column, the frame the window shows.
void TestVamoEndToEnd::temperatureTableIs288RowsOf384()
{
    const VamoPictureFixture fixture;
    const QString path = m_vamo.host->filePath(QStringLiteral("table.bmp"));
    QVERIFY(fixture.writeTo(path));
    QVERIFY(open(path));
    waitForFrames(2);

    const QString csv = m_vamo.host->filePath(QStringLiteral("table.CSV"));
    QString filters;
    whenModal<QFileDialog>(m_scope, [&](QFileDialog *dialog) {
        filters = dialog->nameFilters().join(QStringLiteral(";;"));
        dialog->selectNameFilter(QStringLiteral("IrvoVamo (*.CSV)"));
        typeFileName(dialog, csv);
        static_cast<QDialog *>(dialog)->accept();
    });
    child<QToolButton>("exportM")->click();
    QCOMPARE(filters, QStringLiteral("IrvoVamo (*.PDF);;IrvoVamo (*.CSV)"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), Height);
    const QVector<float> &frame = m_vamo.probe->frame;
    QCOMPARE(frame.size(), Width * Height);
    for (int row : {0, 143, Height - 1}) {
        // Every value ends with its comma, the last one of a line too.
        QList<QByteArray> values = lines[row].trimmed().split(',');
        QCOMPARE(values.takeLast(), QByteArray());
        QCOMPARE(values.size(), Width);
        for (int column : {0, 191, Width - 1}) {
            const float value = values[column].toFloat();
            QVERIFY2(std::fabs(value - frame[row * Width + column]) <= 0.05f + 1e-4f,
                     qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
        }
    }
}

void TestVamoEndToEnd::translatedWindowShowsNoChinese_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("openButton");
    QTest::newRow("English") << "English" << "en" << "Open";
    QTest::newRow("German") << "German" << "de" << QString();
    QTest::newRow("French") << "French" << "fr" << QString();
    QTest::newRow("Russian") << "Russian" << "ru" << QString();
    QTest::newRow("Spanish") << "Spanish" << "es" << QString();
}

// The window reads irvotranslation/Vamo/Vamo_<lang>.qm beside the program;
// every text of its form, pop-up panels and tools included, is translated.
// What the picture holds (name, note, QR text) is the user's own.
void TestVamoEndToEnd::translatedWindowShowsNoChinese()
{
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    QFETCH(QString, openButton);
    QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/irvotranslation/Vamo/Vamo_")
                              + suffix + QStringLiteral(".qm")));
    setLanguage(language);
    const VamoPictureFixture fixture; // three tools, ASCII QR text
    const QString path = m_vamo.host->filePath(QStringLiteral("IR_0001.bmp"));
    QVERIFY(fixture.writeTo(path));
    QVERIFY(open(path));
    waitForFrames(2);

    auto *read = child<QToolButton>("readM");
    QVERIFY(!hasChinese(read->text()));
    if (!openButton.isEmpty())
        QCOMPARE(read->text(), openButton);

    QStringList chinese;
    const QSet<QString> userTexts{"messMedackV", "messQrCodeV", "messName"};
    auto check = [&](const QWidget *w, const QString &what, const QString &text) {
        if (hasChinese(text))
            chinese << QStringLiteral("%1 %2: %3").arg(w->objectName(), what, text);
    };
    const QList<QWidget *> widgets = m_vamo.window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        if (userTexts.contains(w->objectName()))
            continue;
        check(w, QStringLiteral("tool tip"), w->toolTip());
        if (auto *label = qobject_cast<const QLabel *>(w))
            check(w, QStringLiteral("text"), label->text());
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            check(w, QStringLiteral("text"), button->text());
        else if (auto *group = qobject_cast<const QGroupBox *>(w))
            check(w, QStringLiteral("title"), group->title());
        else if (auto *tabs = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(w, QStringLiteral("tab"), tabs->tabText(i));
        } else if (auto *list = qobject_cast<const QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                check(w, QStringLiteral("row"), list->item(i)->text());
        }
    }
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QStringLiteral("; "))));
}

// Two libraries, two windows, one process: each renders its own camera's
// frames with its own settings, and either closes without the other.
void TestVamoEndToEnd::vamoAndQuenWindowsSideBySide()
{
    const VamoPictureFixture vamoFixture;
    const QString vamoPath = m_vamo.host->filePath(QStringLiteral("vamo.bmp"));
    QVERIFY(vamoFixture.writeTo(vamoPath));
    PictureFixture quenFixture(320, 240);
    quenFixture.modelText = "IrvoQuen";
    const QString quenPath = m_vamo.host->filePath(QStringLiteral("quen.jpg"));
    QVERIFY(quenFixture.writeTo(quenPath));

    // The program has one main window, which both libraries give their
    // worker threads: the second page is a window of its own beside it.
    auto quenPage = std::make_unique<QWidget>();
    auto *quenLayout = new QVBoxLayout(quenPage.get());
    quenPage->resize(1400, 900);
    OpenWindow quen;
    QVERIFY(open(vamoPath));
    QVERIFY(openOn<QuenLab>(&quen, quenPage.get(), quenLayout, nullptr, quenPath, 320 * 240));
    QVERIFY(m_vamo.waitForFrames(2));
    QVERIFY(quen.waitForFrames(2));
    QCOMPARE(m_vamo.probe->frame.size(), Width * Height);
    QCOMPARE(quen.probe->frame.size(), 320 * 240);
    QCOMPARE(child<QLabel>("messResolutionV")->text(), QStringLiteral("384x288"));
    QCOMPARE(quen.child<QLabel>("messResolutionV")->text(), QStringLiteral("320x240"));

    // Each window's frames are its own picture's.
    for (int k : {0, 1000, Width * Height / 2 + Width / 2, Width * Height - 1})
        QVERIFY(std::fabs(m_vamo.probe->frame[k] - vamoFixture.temperatures[k]) < 1e-3f);
    for (int k : {0, 1000, 320 * 120 + 160, 320 * 240 - 1})
        QVERIFY(std::fabs(quen.probe->frame[k] - quenFixture.temperatures[k]) < 1e-3f);

    // A palette, an emissivity and a tool in one window leave the other alone.
    const QString quenPalette = focusIn(quen.window, "MenuPalette");
    const double quenEmissivity = quen.child<QDoubleSpinBox>("emissivityV")->value();
    const int quenTools = quen.child<QListWidget>("listWidget_Cus")->count();
    pressButton("lava");
    child<QDoubleSpinBox>("emissivityV")->setValue(0.5);
    pressButton("rectangle");
    QVERIFY(m_vamo.waitForFrames(2));
    QVERIFY(quen.waitForFrames(2));
    QCOMPARE(focusIn(m_vamo.window, "MenuPalette"), QStringLiteral("lava"));
    QCOMPARE(focusIn(quen.window, "MenuPalette"), quenPalette);
    QCOMPARE(quen.child<QDoubleSpinBox>("emissivityV")->value(), quenEmissivity);
    QCOMPARE(quen.child<QListWidget>("listWidget_Cus")->count(), quenTools);
    QCOMPARE(quen.probe->frame.size(), 320 * 240);

    // The Quen window closes; the Vamo window goes on rendering.
    quen.close();
    quenPage.reset();
    QVERIFY(m_vamo.waitForFrames(3));
    QCOMPARE(m_vamo.probe->frame.size(), Width * Height);
    QCOMPARE(image()->findChild<QFrame *>(QStringLiteral("R1"), Qt::FindDirectChildrenOnly) != nullptr, true);
}

QTEST_MAIN(TestVamoEndToEnd)
#include "tst_vamoendtoend.moc"
