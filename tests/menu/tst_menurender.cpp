#include "cf.h"
#include "analysiswindowhost.h"
#include "imageanalysis.h"
#include "picturefixture.h"
#include "testenvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Choices made through the real tool-bar strip in an open window reach the
// renderer and the composition: the shown picture changes, offscreen.
class TestMenuRender : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paletteChoiceRecoloursThePicture();
    void imageModeChoiceSwitchesThePicture();
    void scaleModeChoiceChangesTheRendering();

private:
    QImage shown() const;
    void choose(const char *button);
    // Waits until the shown picture differs from before, then one more frame
    // period (a frame rendered before the choice may still arrive); false
    // when it does not change within 3 s.
    bool waitForChange(const QImage &before, QImage *after);

    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
};

void TestMenuRender::init()
{
    TestEnvironment::useFreshHome();
    m_host = new AnalysisWindowHost;
    QVERIFY(m_host->folder().isValid());

    // A plain picture: thermal mode, Iron, AGC, all markers, no tools.
    PictureFixture picture;
    ImageRedackState state;
    state.markerFlags = 15;
    state.imageState.pipRect = QRect(160, 120, 320, 240);
    state.imageState.distance = 150.0f;
    state.imageState.fusionRatio = 0.5f;
    state.imageState.zoom = 1.4f;
    picture.editState = state;
    const QString path = m_host->filePath(QStringLiteral("pump.jpg"));
    QVERIFY(picture.writeTo(path));

    m_window = m_host->open();
    QVERIFY(m_host->show());

    m_window->loadImageAnalysis(path);
    QTRY_VERIFY_WITH_TIMEOUT(!shown().isNull(), 5000);
}

void TestMenuRender::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
}

QImage TestMenuRender::shown() const
{
    const QPixmap pixmap = m_window->findChild<QLabel *>("Display")->pixmap(Qt::ReturnByValue);
    return pixmap.isNull() ? QImage() : pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

void TestMenuRender::choose(const char *button)
{
    auto *pushButton = m_window->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(pushButton, button);
    pushButton->click();
}

bool TestMenuRender::waitForChange(const QImage &before, QImage *after)
{
    if (!QTest::qWaitFor([&] { return shown() != before; }, 3000))
        return false;
    QTest::qWait(450);
    *after = shown();
    return true;
}

// Share of sampled pixels whose channels differ by more than tolerance.
static double colouredShare(const QImage &image, int tolerance)
{
    int coloured = 0;
    int samples = 0;
    for (int y = image.height() / 8; y < image.height() * 7 / 8; y += 7) {
        for (int x = image.width() / 8; x < image.width() * 7 / 8; x += 7) {
            const QRgb c = image.pixel(x, y);
            const int spread = std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            coloured += spread > tolerance ? 1 : 0;
            ++samples;
        }
    }
    return double(coloured) / samples;
}

void TestMenuRender::paletteChoiceRecoloursThePicture()
{
    const QImage iron = shown();
    // Iron paints the warm object and its surroundings in colour.
    QVERIFY(colouredShare(iron, 40) > 0.5);

    choose("whilehot");
    QImage whiteHot;
    QVERIFY(waitForChange(iron, &whiteHot));
    // White hot is grey: the 5-6-5 words differ by at most one step per channel.
    QVERIFY2(colouredShare(whiteHot, 12) < 0.01, qPrintable(QString::number(colouredShare(whiteHot, 12))));

    choose("lron");
    QImage ironAgain;
    QVERIFY(waitForChange(whiteHot, &ironAgain));
    QCOMPARE(ironAgain, iron);
}

void TestMenuRender::imageModeChoiceSwitchesThePicture()
{
    const QImage thermal = shown();
    choose("imageWhite");
    QImage visible;
    QVERIFY(waitForChange(thermal, &visible));
    // The visible photo is a blue-grey picture with a stripe, nothing like Iron.
    int blueish = 0;
    int samples = 0;
    for (int y = 20; y < visible.height() - 20; y += 9) {
        for (int x = 20; x < visible.width() - 20; x += 9) {
            const QRgb c = visible.pixel(x, y);
            blueish += qBlue(c) > qRed(c) ? 1 : 0;
            ++samples;
        }
    }
    QVERIFY2(blueish > samples / 2, qPrintable(QStringLiteral("%1 of %2").arg(blueish).arg(samples)));

    choose("imageHot");
    QImage thermalAgain;
    QVERIFY(waitForChange(visible, &thermalAgain));
    QCOMPARE(thermalAgain, thermal);
}

void TestMenuRender::scaleModeChoiceChangesTheRendering()
{
    const QImage agc = shown();
    // Below the lower threshold only: the rest goes to white-hot grey.
    choose("scaleDown");
    QImage down;
    QVERIFY(waitForChange(agc, &down));
    QVERIFY(colouredShare(down, 40) < colouredShare(agc, 40));

    choose("scaleAGC");
    QImage agcAgain;
    QVERIFY(waitForChange(down, &agcAgain));
    QCOMPARE(agcAgain, agc);
}

QTEST_MAIN(TestMenuRender)
#include "tst_menurender.moc"
