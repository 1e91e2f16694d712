#include "funscale.h"
#include "analysiswindowhost.h"
#include "imageanalysis.h"
#include "imageanalysisthread.h"
#include "picturefixture.h"
#include "queuedsignalspy.h"
#include "testenvironment.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

// The colour scale in an open analysis window: an arrow dragged on the bar
// changes the rendered picture, and the scale comes back with the picture
// after saving and opening it again.
namespace {

// Pixels drawn from the white-hot table, as modes 2 to 4 draw everything
// outside the isotherm band: grey, red equal to blue, green one 6-bit step
// from them at most (a little more where the display smooths).
int greyPixels(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (qAbs(r - b) <= 2 && qAbs(g - r) <= 8 && r > 40)
                ++count;
        }
    }
    return count;
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QString describe(const StateMachine::ColorScaleState &c)
{
    QString out = QStringLiteral("mode %1").arg(int(c.mode));
    for (const QRect &r : {c.upperArrow, c.upperArrowText, c.upperShade, c.lowerArrow, c.lowerArrowText,
                           c.lowerShade, c.colorBar})
        out += QStringLiteral(" (%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    for (float v : {c.upperThreshold, c.lowerThreshold, c.scaleBottom, c.scaleTop})
        out += QLatin1Char(' ') + QString::number(double(v));
    return out;
}

bool sameRecord(const StateMachine::ColorScaleState &a, const StateMachine::ColorScaleState &b)
{
    return a.mode == b.mode && a.upperArrow == b.upperArrow && a.upperArrowText == b.upperArrowText
        && a.upperShade == b.upperShade && a.lowerArrow == b.lowerArrow && a.lowerArrowText == b.lowerArrowText
        && a.lowerShade == b.lowerShade && a.colorBar == b.colorBar && a.upperThreshold == b.upperThreshold
        && a.lowerThreshold == b.lowerThreshold && a.scaleBottom == b.scaleBottom && a.scaleTop == b.scaleTop;
}

} // namespace

class TestScaleWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void draggedArrowChangesPictureAndIsSavedWithIt();

private:
    QImage shownPicture() const;
    // Lets the render loop deliver frames made after the last change of settings.
    void waitForFreshFrames();
    void pickScaleMode(uchar mode);

    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
    FunScale *m_bar = nullptr;
};

void TestScaleWindow::init()
{
    TestEnvironment::useFreshHome();
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    QVERIFY(m_host->show());
    m_bar = m_window->findChild<FunScale *>(QStringLiteral("funscale"));
    QVERIFY(m_bar);
}

void TestScaleWindow::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
    m_bar = nullptr;
}

QImage TestScaleWindow::shownPicture() const
{
    const auto *display = m_window->findChild<QLabel *>(QStringLiteral("Display"));
    return display ? display->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

void TestScaleWindow::waitForFreshFrames()
{
    auto *thread = m_host->main()->findChild<ImageAnalysisThread *>();
    QVERIFY(thread);
    QueuedSignalSpy frames(thread, SIGNAL(ColorMaxMin(float,float,qint8)));
    QVERIFY(frames.isValid());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 10000);
}

void TestScaleWindow::pickScaleMode(uchar mode)
{
    QObject *menu = m_window->findChild<QObject *>(QStringLiteral("menu"));
    QVERIFY(menu);
    QVERIFY(QMetaObject::invokeMethod(menu, "scaleSignal", Q_ARG(uchar, mode)));
}

void TestScaleWindow::draggedArrowChangesPictureAndIsSavedWithIt()
{
    // A thermal picture with the palette Iron and the colour scale in mode 0.
    PictureFixture picture;
    ImageRedackState &state = picture.editState;
    state.markerFlags = 0;
    state.imageMode = 0;
    state.imageState.mode = 0;
    state.palette = 0;
    state.scaleMode = 0;
    state.customTempMenuState = StateMachine::CustomTempMenuState();
    FunScale fresh;
    fresh.getStateMachineIF(state.colorScaleState);
    const QString path = m_host->filePath(QStringLiteral("scale.jpg"));
    QVERIFY(picture.writeTo(path));

    m_window->loadImageAnalysis(path);
    waitForFreshFrames();
    QVERIFY(!shownPicture().isNull());
    const float frameMax = m_bar->model().frameMax();
    const float frameMin = m_bar->model().frameMin();
    QVERIFY(frameMax > frameMin);

    // Mode 2 starts with the threshold at the top: everything in the palette.
    pickScaleMode(2);
    QCOMPARE(m_bar->model().mode(), qint8(2));
    waitForFreshFrames();
    const int greyBefore = greyPixels(shownPicture());

    // Drag the upper arrow half way down the column.
    const QRect arrow = m_bar->findChild<QWidget *>(QStringLiteral("scaleUp"))->geometry();
    const int column = m_bar->model().columnHeight();
    QVERIFY(column > 100);
    QSignalSpy ranges(m_bar, &FunScale::changeCScaleMaxMin);
    const QPoint grab(arrow.left() + 10, arrow.top() + 10);
    QTest::mousePress(m_bar, Qt::LeftButton, Qt::NoModifier, grab);
    sendMouse(m_bar, QEvent::MouseMove, grab + QPoint(0, column / 2));
    QTest::mouseRelease(m_bar, Qt::LeftButton, Qt::NoModifier, grab + QPoint(0, column / 2));
    QCOMPARE(ranges.count(), 1);
    const float threshold = m_bar->model().upperThreshold();
    QVERIFY(threshold < frameMax && threshold > frameMin);

    // The hot part of the picture above the threshold turns grey.
    waitForFreshFrames();
    const QImage dragged = shownPicture();
    const int greyAfter = greyPixels(dragged);
    QVERIFY2(greyAfter > greyBefore + dragged.width() * dragged.height() / 50,
             qPrintable(QStringLiteral("%1 grey pixels before, %2 after").arg(greyBefore).arg(greyAfter)));

    StateMachine::ColorScaleState saved;
    m_bar->getStateMachineIF(saved);
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_saveM_clicked"));

    // Leave the mode, then open the saved picture again.
    pickScaleMode(0);
    waitForFreshFrames();
    QVERIFY(greyPixels(shownPicture()) < greyAfter / 2);
    m_window->loadImageAnalysis(path);
    StateMachine::ColorScaleState reopened;
    m_bar->getStateMachineIF(reopened);
    QVERIFY2(sameRecord(reopened, saved),
             qPrintable(describe(saved) + QStringLiteral(" saved, reopened as ") + describe(reopened)));
    QCOMPARE(m_bar->model().mode(), qint8(2));
    QCOMPARE(m_bar->model().upperThreshold(), threshold);

    waitForFreshFrames();
    const int greyReopened = greyPixels(shownPicture());
    QVERIFY2(qAbs(greyReopened - greyAfter) <= greyAfter / 20,
             qPrintable(QStringLiteral("%1 grey pixels after the drag, %2 after reopening")
                            .arg(greyAfter).arg(greyReopened)));
}

QTEST_MAIN(TestScaleWindow)
#include "tst_scalewindow.moc"
