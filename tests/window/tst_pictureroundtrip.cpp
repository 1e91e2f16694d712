#include "analysiswindowhost.h"
#include "imageanalysis.h"
#include "imageanalysisthread.h"
#include "modelprofile.h"
#include "picturefixture.h"
#include "picturereader.h"
#include "testenvironment.h"
#include "vamopicturecodec.h"
#include "vamopicturefixture.h"

#include <QDoubleSpinBox>
#include <QTest>

#include <cmath>
#include <cstring>

// A picture opened and saved with nothing changed keeps its temperatures, raw
// counts (and pixel words) and emissivity word for word, by save and by save
// as; once the user changes the emissivity, the temperatures follow it, and
// when the box comes back to the value it showed for the picture, they are the
// picture's own again. Built once per camera model, each with its own picture
// file.
class TestPictureRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unchangedPictureSavesAsRead_data();
    void unchangedPictureSavesAsRead();
    void changedEmissivityRefersTheFileToIt_data();
    void changedEmissivityRefersTheFileToIt();
    void emissivitySetBackSavesAsRead_data();
    void emissivitySetBackSavesAsRead();
    void rewrittenEmissivityBecomesThePicturesOwn();

private:
    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
};

namespace {

bool isVamo()
{
    return modelProfile().pictureFormat != nullptr;
}

// What a round trip must keep, as the file holds it.
struct Stored
{
    QVector<float> temperatures;
    QVector<quint16> raw;
    QVector<quint32> pixelWords;   // empty in the JPEG picture file
    QByteArray emissivity;         // the text, or the float's four bytes
};

QByteArray floatBytes(float value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), int(sizeof value));
}

// A picture of this model at emissivity e (its text as the camera writes it
// in the JPEG picture file), written to path.
Stored writeFixture(const QString &path, const QByteArray &e)
{
    const double emissivity = e.toDouble();
    if (isVamo()) {
        VamoPictureFixture fixture;
        fixture.emissivity = float(emissivity);
        fixture.temperatures = PictureFixture::storedFrame(
            PictureFixture::warmObjectFrame(fixture.Width, fixture.Height), double(fixture.emissivity));
        if (!fixture.writeTo(path))
            return {};
        return {fixture.temperatures, fixture.raw, fixture.pixelWords, floatBytes(fixture.emissivity)};
    }
    const ModelProfile &profile = modelProfile();
    PictureFixture fixture(profile.sensorWidth, profile.sensorHeight);
    fixture.modelText = profile.modelText;
    fixture.emissivityText = e;
    fixture.temperatures = PictureFixture::storedFrame(
        PictureFixture::warmObjectFrame(fixture.width, fixture.height), emissivity);
    if (!fixture.writeTo(path))
        return {};
    return {fixture.temperatures, fixture.raw, {}, e};
}

bool readStored(const QString &path, Stored *out)
{
    if (isVamo()) {
        VamoPictureContent content;
        if (!VamoPictureCodec::readFile(path, &content).ok())
            return false;
        *out = {content.temperatures, content.raw, content.pixelWords, floatBytes(content.edit.emissivity)};
        return true;
    }
    PictureContent content;
    if (!PictureReader::readFile(path, modelProfile().framePixels(), &content).ok())
        return false;
    *out = {content.temperatures, content.raw, {}, content.trailer.emissivityText};
    return true;
}

// How many words of b differ from a, bit for bit; -1 when the sizes differ.
template<typename T>
int differingWords(const QVector<T> &a, const QVector<T> &b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int k = 0; k < a.size(); ++k)
        count += std::memcmp(&a[k], &b[k], sizeof(T)) != 0;
    return count;
}

// The emissivity as a writer stores the box's value: two decimals of text, or
// the float's four bytes.
QByteArray writtenEmissivity(double box)
{
    return isVamo() ? floatBytes(float(box)) : QByteArray::number(box, 'f', 2);
}

QVector<float> shownTemperatures()
{
    const float *frame = ImageAnalysisThread::temperatureFrame();
    return QVector<float>(frame, frame + ImageAnalysisThread::framePixels());
}

QString pictureSuffix()
{
    return isVamo() ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
}

// Writes a picture of this model at emissivity e to a file of the host and
// opens it in window; its first frame has arrived on return.
bool openFixture(AnalysisWindowHost *host, ImageAnalysis *window, const QByteArray &e, QString *path,
                 Stored *original)
{
    *path = host->filePath(QStringLiteral("open") + pictureSuffix());
    *original = writeFixture(*path, e);
    if (original->temperatures.isEmpty())
        return false;
    window->loadImageName(*path);
    window->loadImageAnalysis(*path);
    return AnalysisWindowHost::waitForFrames(window, 1);
}

template<typename T>
QByteArray wordReport(const char *what, const QVector<T> &expected, const QVector<T> &saved)
{
    return QByteArray::number(differingWords(expected, saved)) + " of " + QByteArray::number(expected.size()) + ' '
           + what + " words differ";
}

// Saves the picture open in window over path, or as a new file of host, and
// says what of original the saved file lost: no entry when it kept it all.
QByteArrayList saveAndCompare(AnalysisWindowHost *host, ImageAnalysis *window, const QString &path, bool saveAs,
                              const Stored &original)
{
    QString target = path;
    if (saveAs) {
        target = host->filePath(QStringLiteral("copy") + pictureSuffix());
        window->newStateImageRedack(target);
    } else {
        window->coverageStateImageRedack();
    }
    Stored saved;
    if (!readStored(target, &saved))
        return {"the saved picture cannot be read"};
    QByteArrayList faults;
    if (differingWords(original.temperatures, saved.temperatures) != 0)
        faults << wordReport("temperature", original.temperatures, saved.temperatures);
    if (differingWords(original.raw, saved.raw) != 0)
        faults << wordReport("raw", original.raw, saved.raw);
    if (differingWords(original.pixelWords, saved.pixelWords) != 0)
        faults << wordReport("pixel", original.pixelWords, saved.pixelWords);
    if (saved.emissivity != original.emissivity)
        faults << "emissivity " + original.emissivity.toHex() + " saved as " + saved.emissivity.toHex();
    return faults;
}

} // namespace

void TestPictureRoundTrip::init()
{
    TestEnvironment::useFreshHome();
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    QVERIFY(m_host->show());
}

void TestPictureRoundTrip::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
}

void TestPictureRoundTrip::unchangedPictureSavesAsRead_data()
{
    QTest::addColumn<QByteArray>("emissivity");
    QTest::addColumn<bool>("saveAs");
    QList<const char *> texts{"0.95", "0.955", "0.50", "1.00"};
    // A text that fills its ten bytes, with no NUL after it; the 384 × 288
    // camera stores a float instead.
    if (!isVamo())
        texts << "0.95000000";
    for (const char *e : qAsConst(texts)) {
        QTest::addRow("%s, save", e) << QByteArray(e) << false;
        QTest::addRow("%s, save as", e) << QByteArray(e) << true;
    }
}

void TestPictureRoundTrip::unchangedPictureSavesAsRead()
{
    QFETCH(QByteArray, emissivity);
    QFETCH(bool, saveAs);
    QString path;
    Stored original;
    QVERIFY(openFixture(m_host, m_window, emissivity, &path, &original));

    // Shown as stored; every difference is reported at once.
    QByteArrayList faults;
    const QVector<float> shown = shownTemperatures();
    if (differingWords(original.temperatures, shown) != 0)
        faults << wordReport("shown temperature", original.temperatures, shown);

    faults << saveAndCompare(m_host, m_window, path, saveAs, original);
    QVERIFY2(faults.isEmpty(), faults.join("; ").constData());
}

void TestPictureRoundTrip::changedEmissivityRefersTheFileToIt_data()
{
    QTest::addColumn<QByteArray>("emissivity");
    QTest::addColumn<QVector<double>>("boxValues"); // set in turn; the last one holds
    QTest::newRow("0.955 to 0.80") << QByteArray("0.955") << QVector<double>{0.8};
    QTest::newRow("0.50 to 1.00") << QByteArray("0.50") << QVector<double>{1.0};
    // The box showed 0.95 for the file's 0.955; its neighbour holds.
    QTest::newRow("0.955 to 0.80, on to 0.96") << QByteArray("0.955") << QVector<double>{0.8, 0.96};
}

void TestPictureRoundTrip::changedEmissivityRefersTheFileToIt()
{
    QFETCH(QByteArray, emissivity);
    QFETCH(QVector<double>, boxValues);
    QString path;
    Stored original;
    QVERIFY(openFixture(m_host, m_window, emissivity, &path, &original));

    auto *box = m_window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
    QVERIFY(box);
    for (double value : boxValues)
        box->setValue(value);
    const double chosen = boxValues.last();
    m_window->coverageStateImageRedack();

    Stored saved;
    QVERIFY(readStored(path, &saved));
    // t' = √e_file · t / √e_chosen, within the rounding of the float steps.
    const double fileEmissivity = isVamo() ? double(emissivity.toFloat()) : emissivity.toDouble();
    const double factor = std::sqrt(fileEmissivity / chosen);
    QCOMPARE(saved.temperatures.size(), original.temperatures.size());
    for (int k = 0; k < original.temperatures.size(); ++k) {
        const double expected = double(original.temperatures[k]) * factor;
        if (std::abs(double(saved.temperatures[k]) - expected) > 4e-7 * std::abs(expected))
            QFAIL(qPrintable(QStringLiteral("pixel %1: %2, expected %3").arg(k).arg(double(saved.temperatures[k]), 0, 'g', 9)
                                 .arg(expected, 0, 'g', 9)));
    }
    QCOMPARE(differingWords(original.raw, saved.raw), 0);
    const QByteArray written = isVamo() ? floatBytes(float(chosen)) : QByteArray::number(chosen, 'f', 2);
    QCOMPARE(saved.emissivity.toHex(), written.toHex());
}

// The box shows the picture's emissivity rounded to its two decimals (0.95
// for a stored 0.955, 0.96 for 0.956), and beside it the temperatures as stored. Back at that
// value after a change, the window shows and saves those temperatures and
// that emissivity again, word for word, rather than working them out again
// from the base frame.
void TestPictureRoundTrip::emissivitySetBackSavesAsRead_data()
{
    QTest::addColumn<QByteArray>("emissivity");
    QTest::addColumn<double>("shown"); // what the box shows for it
    QTest::addColumn<bool>("saveAs");
    QList<QPair<const char *, double>> rows{{"0.95", 0.95}, {"0.955", 0.95}, {"0.956", 0.96}, {"0.50", 0.5}};
    if (!isVamo())
        rows.append({"0.95000000", 0.95});
    for (const auto &row : qAsConst(rows)) {
        QTest::addRow("%s, save", row.first) << QByteArray(row.first) << row.second << false;
        QTest::addRow("%s, save as", row.first) << QByteArray(row.first) << row.second << true;
    }
}

void TestPictureRoundTrip::emissivitySetBackSavesAsRead()
{
    QFETCH(QByteArray, emissivity);
    QFETCH(double, shown);
    QFETCH(bool, saveAs);
    QString path;
    Stored original;
    QVERIFY(openFixture(m_host, m_window, emissivity, &path, &original));
    auto *box = m_window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
    QVERIFY(box);
    QCOMPARE(box->value(), shown);

    // At 0.80 every temperature moves (all are above 20 ℃).
    box->setValue(0.8);
    const int pixels = ImageAnalysisThread::framePixels();
    QCOMPARE(differingWords(original.temperatures, shownTemperatures()), pixels);

    box->setValue(shown);
    QByteArrayList faults;
    const QVector<float> back = shownTemperatures();
    if (differingWords(original.temperatures, back) != 0)
        faults << wordReport("shown temperature", original.temperatures, back);
    faults << saveAndCompare(m_host, m_window, path, saveAs, original);
    QVERIFY2(faults.isEmpty(), faults.join("; ").constData());
}

// Once saved over the picture, the emissivity and temperatures written are
// the picture's own: the box's earlier value is a change like any other, and
// coming back to the saved one gives the saved temperatures.
void TestPictureRoundTrip::rewrittenEmissivityBecomesThePicturesOwn()
{
    QString path;
    Stored original;
    QVERIFY(openFixture(m_host, m_window, "0.955", &path, &original));
    auto *box = m_window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
    QVERIFY(box);

    box->setValue(0.8);
    m_window->coverageStateImageRedack();
    Stored atSaved;
    QVERIFY(readStored(path, &atSaved));
    QCOMPARE(atSaved.emissivity.toHex(), writtenEmissivity(0.8).toHex());

    // 0.95 was the box's value for the file as opened; now it is a change:
    // the temperatures are referred to it, t' = √0.955 · t / √0.95.
    box->setValue(0.95);
    m_window->coverageStateImageRedack();
    Stored at95;
    QVERIFY(readStored(path, &at95));
    QCOMPARE(at95.emissivity.toHex(), writtenEmissivity(0.95).toHex());
    const double fileEmissivity = isVamo() ? double(0.955f) : 0.955;
    const double factor = std::sqrt(fileEmissivity / 0.95);
    for (int k = 0; k < original.temperatures.size(); ++k) {
        const double expected = double(original.temperatures[k]) * factor;
        if (std::abs(double(at95.temperatures[k]) - expected) > 4e-7 * std::abs(expected))
            QFAIL(qPrintable(QStringLiteral("pixel %1: %2, expected %3").arg(k).arg(double(at95.temperatures[k]), 0, 'g', 9)
                                 .arg(expected, 0, 'g', 9)));
    }

    // And 0.80 again is a change back from it: the temperatures computed for
    // 0.80 the first time, word for word.
    box->setValue(0.8);
    m_window->coverageStateImageRedack();
    Stored again;
    QVERIFY(readStored(path, &again));
    QCOMPARE(differingWords(atSaved.temperatures, again.temperatures), 0);
    QCOMPARE(again.emissivity.toHex(), writtenEmissivity(0.8).toHex());
}

QTEST_MAIN(TestPictureRoundTrip)
#include "tst_pictureroundtrip.moc"
