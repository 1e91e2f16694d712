// The analysis library end to end, as the main program and a user reach it:
// a picture opened through the library's entry object, every piece of edit
// state set through the window's widgets, the picture saved (or saved under
// a new name), the window closed, the picture opened again in a new window,
// and everything compared: the widgets, the file's edit state, the
// temperatures and the rendered picture.
#include "BrelLab.h"
#include "DaskLab.h"
#include "QuenLab.h"
#include "ToviLab.h"
#include "filenameanswer.h"
#include "picturefixture.h"
#include "testenvironment.h"
#include "windowhost.h"
#include "windowmouse.h"
#include "windowsnapshot.h"

#include "../tools/tooltests.h"
#include "../window/modaldriver.h"

#include <QApplication>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// What differs between the libraries for this test: the frame, the first
// place of the picture-in-picture frame, and where a new point (its centre)
// and a new line (its end) are grabbed.
struct Model
{
    int width;
    int height;
    QRect pipFrame;
    QPoint pointCentre;
    QPoint lineEnd;
    int pixels() const { return width * height; }
};

Model modelOf(const QString &library)
{
    if (library == QLatin1String("BrelLab") || library == QLatin1String("DaskLab"))
        return {256, 192, QRect(159, 119, 328, 248), QPoint(255, 201), QPoint(365, 193)};
    return {320, 240, QRect(156, 116, 328, 248), QPoint(319, 249), QPoint(365, 241)};
}

// Bytes counted back from the end of a file the library wrote (it has no
// camera block): the edit state, the note before it and the QR text after it.
constexpr int EditStateFromEnd = 2586;
constexpr int EditStateBytes = 524;
constexpr int NoteBytes = 1476;
constexpr int QrBytes = 1970;

// Levels by which a pixel of the visible photo may move when the photo is
// stored again as a JPEG of quality 100.
constexpr int VisibleLayerTolerance = 6;

// The edit state of a written file, read straight from its bytes.
struct FileState
{
    QByteArray editState;
    QByteArray note;
    QByteArray qr;
    QByteArray emissivity;

    qint32 word(int i) const { return qFromBigEndian<qint32>(editState.constData() + 4 * i); }
    float real(int i) const
    {
        const quint32 bits = quint32(word(i));
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    QRect rect(int i) const { return QRect(word(i), word(i + 1), word(i + 2), word(i + 3)); }
    // Tool entry k: 12-byte name, frame, label, 12-byte difference name.
    QString toolName(int k) const { return text(editState.mid(47 * 4 + 56 * k, 12)); }
    QRect toolFrame(int k) const { return rect(47 + 14 * k + 3); }
    QString difference(int k) const { return text(editState.mid(47 * 4 + 56 * k + 44, 12)); }
    static QString text(const QByteArray &field)
    {
        const int end = field.indexOf('\0');
        return QString::fromUtf8(end < 0 ? field : field.left(end));
    }
};

FileState readFileState(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const int start = bytes.size() - EditStateFromEnd;
    FileState s;
    s.editState = bytes.mid(start, EditStateBytes);
    s.note = FileState::text(bytes.mid(start - NoteBytes, NoteBytes)).toUtf8();
    s.qr = FileState::text(bytes.mid(start + EditStateBytes, QrBytes)).toUtf8();
    s.emissivity = FileState::text(bytes.mid(bytes.size() - 4 - 58, 10)).toUtf8();
    return s;
}


} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void init();
    void cleanup();
    void editStateSurvivesSaveAndReopen_data();
    void editStateSurvivesSaveAndReopen();
    void windowShowsOnAPageOnScreen();

private:
    std::unique_ptr<Entry> makeEntry(const QString &library, const QString &path);
    QWidget *openWindow(const QString &library, const QString &path);
    void closeWindow();

    // Sets everything a user can set, through the widgets.
    // thermal: the thermal picture once palette, scale and emissivity are set.
    void editEverything(QImage *thermal, const Model &model);
    Snapshot snapshot();
    QImage shownPicture();
    void compare(const Snapshot &before, const Snapshot &after);
    void saveAs(const QString &path);
    void waitForFrames(int count);
    void resizePictureArea(QSize size);

    void mouse(QEvent::Type type, QPoint inImage);
    void drag(QPoint from, QPoint to);
    void click(QPoint inImage);
    void pressButton(const char *name);

    template<typename T = QWidget>
    T *child(const char *name) const
    {
        T *w = m_window ? m_window->findChild<T *>(QLatin1String(name)) : nullptr;
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QWidget *image() const { return child<QWidget>("MainWidget"); }
    QWidget *toolWidget(const QString &name) const { return ::toolWidget(m_window, name); }
    QLabel *nameLabel(const QString &name) const { return ::nameLabel(m_window, name); }

    WindowHost *m_host = nullptr;
    QObject *m_scope = nullptr;
    std::unique_ptr<Entry> m_entry;
    QWidget *m_window = nullptr;
    FrameProbe *m_probe = nullptr;
};

void TestEndToEnd::init()
{
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_host = new WindowHost;
    QVERIFY(m_host->folder().isValid());
    QVERIFY(m_host->show());
}

void TestEndToEnd::cleanup()
{
    closeWindow();
    delete m_host;
    m_host = nullptr;
    delete m_scope;
    m_scope = nullptr;
}

std::unique_ptr<Entry> TestEndToEnd::makeEntry(const QString &library, const QString &path)
{
    if (library == QLatin1String("ToviLab"))
        return std::make_unique<EntryOf<ToviLab>>(m_host->page(), m_host->layout(), path);
    if (library == QLatin1String("BrelLab"))
        return std::make_unique<EntryOf<BrelLab>>(m_host->page(), m_host->layout(), path);
    if (library == QLatin1String("DaskLab"))
        return std::make_unique<EntryOf<DaskLab>>(m_host->page(), m_host->layout(), path);
    return std::make_unique<EntryOf<QuenLab>>(m_host->page(), m_host->layout(), path);
}

QWidget *TestEndToEnd::openWindow(const QString &library, const QString &path)
{
    closeWindow();
    // As the main program does: the picture is opened, then its page shown.
    m_host->page()->hide();
    m_entry = makeEntry(library, path);
    m_entry->open();
    m_host->page()->show();
    m_window = m_host->page()->findChild<QWidget *>(QStringLiteral("imageAnalysis"));
    if (!m_window || !QTest::qWaitFor([this]() { return m_window->isVisible(); }, 2000))
        return nullptr;
    m_probe = new FrameProbe;
    m_probe->pixels = modelOf(library).pixels();
    connect(m_window, SIGNAL(temperatureDoingData(float*)), m_probe, SLOT(take(float*)));
    resizePictureArea(QSize(640, 480));
    return m_window;
}

void TestEndToEnd::closeWindow()
{
    if (m_entry)
        m_entry->close();
    m_entry.reset();
    m_window = nullptr;
    delete m_probe;
    m_probe = nullptr;
    // The window's deferred deletions (tool set, strip) go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// At 640 × 480 the saved rectangles are the widgets' own, so they compare
// exactly.
void TestEndToEnd::resizePictureArea(QSize size)
{
    m_host->resizePictureArea(image(), size);
}

void TestEndToEnd::waitForFrames(int count)
{
    QVERIFY2(m_probe->waitForMore(count), "no frames from the window");
}

void TestEndToEnd::mouse(QEvent::Type type, QPoint inImage)
{
    WindowMouse::send(m_window, image(), type, inImage);
}

void TestEndToEnd::drag(QPoint from, QPoint to)
{
    WindowMouse::drag(m_window, image(), from, to);
}

void TestEndToEnd::click(QPoint inImage)
{
    mouse(QEvent::MouseButtonPress, inImage);
    mouse(QEvent::MouseButtonRelease, inImage);
}

// A button of the tool bar's pop-up panels (they need not be open to be clicked).
void TestEndToEnd::pressButton(const char *name)
{
    child<QPushButton>(name)->click();
}

void TestEndToEnd::editEverything(QImage *thermal, const Model &model)
{
    // Markers: the fixture shows only the minimum; the user turns on the
    // centre, the maximum and the values, and turns the minimum off.
    for (const char *button : {"centrePos", "maxTem", "minTem", "textTem"})
        pressButton(button);

    // Emissivity, distance and fusion ratio in their boxes. The colour scale's ends follow
    // the temperatures with the next frames, so they come before its arrows.
    child<QDoubleSpinBox>("emissivityV")->setValue(0.87);
    child<QDoubleSpinBox>("messDistenceV")->setValue(1.25);
    child<QDoubleSpinBox>("messEnvTempV")->setValue(0.35);

    waitForFrames(2);
    // The side panels' texts, filled by the frames, change the room the form
    // leaves the picture; the drags below are planned for 640 × 480.
    resizePictureArea(QSize(640, 480));
    QCOMPARE(image()->size(), QSize(640, 480));

    // Palette "lava", then the interval colour scale with both arrows moved in.
    pressButton("lava");
    pressButton("scaleOther");
    const QString moved = moveScaleArrowsIn(m_window);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    *thermal = shownPicture();

    // Picture in picture, the frame moved and then widened by its right edge.
    pressButton("imagePip");
    auto *pip = image()->findChild<QFrame *>(QStringLiteral("pip"));
    QVERIFY(pip && !pip->isHidden());
    const QRect start = pip->geometry();
    drag(start.center(), start.center() + QPoint(-60, 50));
    QCOMPARE(pip->geometry(), start.translated(-60, 50));
    const QPoint edge(pip->geometry().right() - 1, pip->geometry().center().y());
    drag(edge, edge + QPoint(30, 0));
    QCOMPARE(pip->geometry(), QRect(start.topLeft() + QPoint(-60, 50), start.size() + QSize(30, 0)));

    // A rectangle moved and widened, a circle and a point moved, the line's
    // end pulled, and the difference of the rectangle and the circle.
    pressButton("rectangle");
    drag(QPoint(300, 220), QPoint(150, 120));
    drag(QPoint(200, 120), QPoint(240, 120));
    QCOMPARE(toolWidget("R1")->geometry(), QRect(100, 70, 140, 100));
    pressButton("round");
    drag(QPoint(300, 220), QPoint(480, 330));
    QCOMPARE(toolWidget("C1")->geometry(), QRect(430, 280, 100, 100));
    pressButton("dots");
    drag(model.pointCentre, QPoint(100, 400));
    QCOMPARE(toolWidget("P1")->geometry(), QRect(90, 390, 20, 20));
    pressButton("line");
    drag(model.lineEnd, QPoint(500, 100));
    click(QPoint(170, 120));
    pressButton("toolFocus");
    click(QPoint(480, 330));
    auto *differences = child<QListWidget>("listWidget_Box");
    QCOMPARE(differences->count(), 1);
    QCOMPARE(differences->item(0)->text(), QStringLiteral("R1&C1"));

    // The note and the QR text.
    child<QPlainTextEdit>("messMedackV")->setPlainText(QString::fromUtf8("轴承北侧, re-checked after repair"));
    whenModal<QInputDialog>(m_scope, [](QInputDialog *dialog) {
        dialog->setTextValue(QString::fromUtf8("QR-E2E/泵-12"));
        dialog->accept();
    });
    pressButton("pushButtonQrCode");
    QCOMPARE(child<QLabel>("messQrCodeV")->text(), QString::fromUtf8("QR-E2E/泵-12"));
}

Snapshot TestEndToEnd::snapshot()
{
    waitForFrames(3);
    const QSize area = image()->size();
    resizePictureArea(QSize(640, 480));
    // A resize scales the tools with the picture: their readouts follow
    // with the next passes.
    if (area != image()->size())
        waitForFrames(3);
    Snapshot s;
    if (image()->size() != QSize(640, 480)) {
        QTest::qFail("the picture area is not 640 x 480", __FILE__, __LINE__);
        return s;
    }
    auto &t = s.texts;

    qint8 flags = -1;
    QMetaObject::invokeMethod(child("menu"), "GetCentreFlag", Q_RETURN_ARG(qint8, flags), Q_ARG(qint8, 15));
    t[QStringLiteral("marker flags")] = QString::number(flags);
    for (const char *marker : {"CenterFocusLabel", "HighTempLabel", "LowTempLabel", "MaxTempLabel", "MinTempLabel"})
        t[QStringLiteral("marker ") + QLatin1String(marker)] = child<QLabel>(marker)->isHidden()
            ? QStringLiteral("hidden")
            : QStringLiteral("shown");
    readWindowState(m_window, QLatin1Char(' '), &s);

    s.temperatures = m_probe->frame;
    s.picture = shownPicture();
    return s;
}

void TestEndToEnd::compare(const Snapshot &before, const Snapshot &after)
{
    // The visible photo is stored again as a JPEG, so the visible layer of
    // the composed picture may move by a few levels; the thermal layer is
    // compared exactly on its own.
    const QString changes = snapshotChanges(before, after, m_probe->pixels, VisibleLayerTolerance);
    QVERIFY2(changes.isEmpty(), qPrintable(QStringLiteral("after reopening: ") + changes));
}

QImage TestEndToEnd::shownPicture()
{
    waitForFrames(3);
    return child<QLabel>("Display")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
}

void TestEndToEnd::saveAs(const QString &path)
{
    whenModal<QFileDialog>(m_scope, [path](QFileDialog *dialog) {
        typeFileName(dialog, path);
        static_cast<QDialog *>(dialog)->accept();
    });
    child<QToolButton>("toSaveM")->click();
    QVERIFY(QFile::exists(path));
}

void TestEndToEnd::editStateSurvivesSaveAndReopen_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<bool>("saveAsNew");

    QTest::newRow("QuenLab save") << "QuenLab" << QByteArray("IrvoQuen") << false;
    QTest::newRow("QuenLab save as") << "QuenLab" << QByteArray("IrvoQuen") << true;
    QTest::newRow("ToviLab save") << "ToviLab" << QByteArray("IrvoTovi") << false;
    QTest::newRow("BrelLab save") << "BrelLab" << QByteArray("IrvoBrel") << false;
    QTest::newRow("BrelLab save as") << "BrelLab" << QByteArray("IrvoBrel") << true;
    QTest::newRow("DaskLab save") << "DaskLab" << QByteArray("IrvoDask") << false;
    QTest::newRow("DaskLab save as") << "DaskLab" << QByteArray("IrvoDask") << true;
}

void TestEndToEnd::editStateSurvivesSaveAndReopen()
{
    QFETCH(QString, library);
    QFETCH(QByteArray, model);
    QFETCH(bool, saveAsNew);

    // A plain thermal picture: only the minimum marker, palette 0, the
    // automatic scale, no tools; the crop of the visible photo is kept as is.
    const Model geometry = modelOf(library);
    PictureFixture fixture(geometry.width, geometry.height);
    fixture.modelText = model;
    ImageRedackState &plain = fixture.editState;
    plain.markerFlags = 0b0010;
    plain.imageMode = 0;
    plain.palette = 0;
    plain.scaleMode = 0;
    plain.colorScaleState.mode = 0;
    plain.imageState.mode = 0;
    plain.imageState.distance = 60.0f;
    plain.imageState.fusionRatio = 0.5f;
    plain.imageState.x = 40;
    plain.imageState.y = 60;
    plain.imageState.zoom = 1.4f;
    plain.customTempMenuState = StateMachine::CustomTempMenuState();
    const QString original = m_host->filePath(QStringLiteral("picture.jpg"));
    QVERIFY(fixture.writeTo(original));
    const QByteArray originalBytes = fileBytes(original);

    QVERIFY(openWindow(library, original));
    QImage thermal;
    editEverything(&thermal, geometry);
    if (QTest::currentTestFailed())
        return;
    const Snapshot before = snapshot();
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QString> expected{
        {"marker flags", "13"}, // centre, maximum, values
        {"marker CenterFocusLabel", "shown"},
        {"marker HighTempLabel", "shown"},
        {"marker MaxTempLabel", "shown"},
        {"marker LowTempLabel", "hidden"},
        {"marker MinTempLabel", "hidden"},
        {"focus MenuPalette", "lava"},
        {"focus MenuImage", "imagePip"},
        {"focus MenuScale", "scaleOther"},
        {"tools", "R1 C1 P1 L1"},
        {"differences", "R1&C1"},
        {"emissivityV", "0.87"},
        {"messDistenceV", "1.25"},
        {"messEnvTempV", "0.35"},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(before.texts.value(it.key()), it.value());

    QString saved = original;
    if (saveAsNew) {
        saved = m_host->filePath(QStringLiteral("copy.jpg"));
        saveAs(saved);
        QCOMPARE(child<QLabel>("messName")->text(), QStringLiteral("picture.jpg")); // the window stays
        QVERIFY(fileBytes(original) == originalBytes);
    } else {
        child<QToolButton>("saveM")->click();
    }

    // The file holds what the user set, in the 640 × 480 frame.
    const FileState file = readFileState(saved);
    QCOMPARE(file.editState.size(), EditStateBytes);
    QCOMPARE(file.word(0), 0b1101);                          // centre, maximum, values
    QCOMPARE(file.word(1), 3);                               // picture in picture
    QCOMPARE(file.word(2), 5);                               // lava
    QCOMPARE(file.word(3), 4);                               // interval scale
    QCOMPARE(file.word(4), 4);
    QCOMPARE(file.word(37), 3);
    QCOMPARE(rectText(file.rect(38)), before.texts.value(QStringLiteral("pip")));
    // The first frame, moved and widened.
    QCOMPARE(file.rect(38), geometry.pipFrame.translated(-60, 50).adjusted(0, 0, 30, 0));
    QCOMPARE(file.real(42), 125.0f);
    QCOMPARE(file.real(43), 0.35f);
    QCOMPARE(file.word(44), 40);
    QCOMPARE(file.word(45), 60);
    QCOMPARE(file.real(46), 1.4f);
    const QStringList names{"R1", "C1", "P1", "L1", QString(), QString()};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(file.toolName(k), names[k]);
    QCOMPARE(file.toolFrame(0), QRect(100, 70, 140, 100));
    QCOMPARE(file.toolFrame(1), QRect(430, 280, 100, 100));
    QCOMPARE(file.toolFrame(2), QRect(90, 390, 20, 20));
    QCOMPARE(file.toolFrame(3), QRect(270, geometry.lineEnd.y() - 1, 500, 100)); // the line's two ends
    QCOMPARE(file.difference(0), QStringLiteral("R1&C1"));
    QCOMPARE(file.emissivity, QByteArray("0.87"));
    const QByteArray savedBytes = fileBytes(saved);
    QCOMPARE(FileState::text(savedBytes.mid(savedBytes.size() - 4 - 10, 10)),
             QStringLiteral("%1x%2").arg(geometry.width).arg(geometry.height));
    QCOMPARE(QString::fromUtf8(file.note), QString::fromUtf8("轴承北侧, re-checked after repair"));
    QCOMPARE(QString::fromUtf8(file.qr), QString::fromUtf8("QR-E2E/泵-12"));

    // Closed, and opened again in a new window through a new entry object.
    QVERIFY(openWindow(library, saved));
    const Snapshot after = snapshot();
    compare(before, after);
    const QString captured = child<QLabel>("messCreationTimeV")->text();
    if (saveAsNew) {
        // Save as stamps the moment of saving, shown in UTC.
        QDateTime at = QDateTime::fromString(captured, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        at.setTimeSpec(Qt::UTC);
        QVERIFY2(at.isValid() && std::llabs(at.secsTo(QDateTime::currentDateTimeUtc())) < 120, qPrintable(captured));
    } else {
        QCOMPARE(captured, QStringLiteral("2023-11-14 22:13:20"));
    }

    // Saved again unchanged, the reopened window writes the same edit state.
    const QString again = m_host->filePath(QStringLiteral("again.jpg"));
    saveAs(again);
    const FileState resaved = readFileState(again);
    QStringList words;
    for (int i = 0; i < EditStateBytes / 4; ++i) {
        if (resaved.word(i) != file.word(i))
            words << QStringLiteral("word %1: %2 saved, %3 saved again").arg(i).arg(file.word(i)).arg(resaved.word(i));
    }
    QVERIFY2(words.isEmpty(), qPrintable(words.join(QStringLiteral("; "))));
    QCOMPARE(resaved.note, file.note);
    QCOMPARE(resaved.qr, file.qr);
    QCOMPARE(resaved.emissivity, file.emissivity);

    // The thermal picture alone is rendered exactly as before.
    pressButton("imageHot");
    const QString difference = pictureDifference(thermal, shownPicture(), 0);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("the thermal picture: ") + difference));
}

// A host may also open a picture on a page that is on screen already.
void TestEndToEnd::windowShowsOnAPageOnScreen()
{
    PictureFixture fixture;
    const QString path = m_host->filePath(QStringLiteral("shown.jpg"));
    QVERIFY(fixture.writeTo(path));
    QVERIFY(m_host->page()->isVisible());
    m_entry = makeEntry(QStringLiteral("QuenLab"), path);
    m_entry->open();
    m_window = m_host->page()->findChild<QWidget *>(QStringLiteral("imageAnalysis"));
    QVERIFY(m_window);
    QTRY_VERIFY2_WITH_TIMEOUT(m_window->isVisible(), "the window never shows on a page that is on screen", 2000);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
