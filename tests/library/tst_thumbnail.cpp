#include "matimage.h"
#include "picturefolder.h"
#include "thumbnail.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace {

QImage flatHead(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A pixel inside the badge of each mark (speaker at the left, QR text beside
// it, video sign in the middle) is dark; the white picture shows through
// elsewhere.
bool marked(const QImage &thumb, QPoint at)
{
    return qGray(thumb.pixel(at)) < 128;
}

const QPoint speakerSpot(4, 4);
const QPoint qrSpot(30, 4);
const QPoint videoSpot(70, 60);

} // namespace

class TestThumbnail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void markPicturesResolveWithoutLeadingSlash();
    void fittedSizes_data();
    void fittedSizes();
    void pictureMarks_data();
    void pictureMarks();
    void unreadableFiles();
    void hugeHeaderGetsNoPictureMark_data();
    void hugeHeaderGetsNoPictureMark();
    void largeJpegHeadDecodedAtAnEighth_data();
    void largeJpegHeadDecodedAtAnEighth();
    void videoFirstFrameWithMarks();
    void matConversion_data();
    void matConversion();
    void matSharedAndSwappedInPlace();

private:
    QTemporaryDir dir;
};

void TestThumbnail::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestThumbnail::markPicturesResolveWithoutLeadingSlash()
{
    for (const char *name : {":images/Album/speaker.png", ":images/Album/qrcode.png", ":images/Album/video.png"})
        QVERIFY2(!QPixmap(QLatin1String(name)).isNull(), name);
}

void TestThumbnail::fittedSizes_data()
{
    QTest::addColumn<QSize>("head");
    QTest::addColumn<QSize>("thumb");
    QTest::newRow("4:3") << QSize(640, 480) << QSize(160, 120);
    QTest::newRow("wide") << QSize(320, 180) << QSize(160, 90);
    QTest::newRow("tall") << QSize(240, 320) << QSize(90, 120);
    QTest::newRow("small, enlarged") << QSize(16, 12) << QSize(160, 120);
}

void TestThumbnail::fittedSizes()
{
    QFETCH(QSize, head);
    QFETCH(QSize, thumb);
    QCOMPARE(Thumbnail::fittedSize(head), thumb);
    PictureFolder::Picture p;
    p.model = "IrvoQuen";
    const QString path = dir.filePath("fit.jpg");
    QVERIFY(PictureFolder::writeFile(path, PictureFolder::jpegPicture(p, PictureFolder::encodeJpeg(flatHead(head.width(), head.height())))));
    QCOMPARE(Thumbnail::create(path, 0).size(), thumb);
}

void TestThumbnail::pictureMarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("qr");
    QTest::addColumn<int>("voice");
    QTest::addColumn<bool>("damagedN");
    QTest::addColumn<bool>("speaker");
    QTest::addColumn<bool>("qrMark");
    QTest::newRow("jpeg, N = 0") << "a.jpg" << QByteArray() << 0 << false << false << false;
    QTest::newRow("jpeg, voice note") << "a.jpg" << QByteArray() << 4000 << false << true << false;
    QTest::newRow("jpeg, QR text") << "a.jpg" << QByteArray("V11") << 0 << false << false << true;
    QTest::newRow("jpeg, both") << "a.jpg" << QByteArray("V11") << 4000 << false << true << true;
    QTest::newRow("jpeg, damaged N") << "a.jpg" << QByteArray("V11") << 0 << true << false << false;
    QTest::newRow("bmp, QR text at size - 2062") << "a.bmp" << QByteArray("V15") << 0 << false << false << true;
    QTest::newRow("bmp, no QR text") << "a.bmp" << QByteArray() << 0 << false << false << false;
}

void TestThumbnail::pictureMarks()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, qr);
    QFETCH(int, voice);
    QFETCH(bool, damagedN);
    QFETCH(bool, speaker);
    QFETCH(bool, qrMark);

    PictureFolder::Picture p;
    p.model = "IrvoQuen";
    p.qrText = qr;
    p.voiceNoteBytes = voice;
    QByteArray bytes = name.endsWith(".bmp") ? PictureFolder::bmpPicture(p, flatHead(320, 240))
                                             : PictureFolder::jpegPicture(p, PictureFolder::encodeJpeg(flatHead(320, 240)));
    if (damagedN)
        bytes.replace(bytes.size() - 4, 4, QByteArray("\x7f\xff\xff\xf0", 4));
    const QString path = dir.filePath(name);
    QVERIFY(PictureFolder::writeFile(path, bytes));

    const QImage thumb = Thumbnail::create(path, 0).toImage();
    QCOMPARE(thumb.size(), QSize(160, 120));
    QCOMPARE(marked(thumb, speakerSpot), speaker);
    QCOMPARE(marked(thumb, qrSpot), qrMark);
    QVERIFY(!marked(thumb, videoSpot));
}

void TestThumbnail::unreadableFiles()
{
    const QImage noPicture = QPixmap(":/images/im_tpqs.png").toImage();
    // Missing: the placeholder picture.
    const QPixmap missing = Thumbnail::create(dir.filePath("gone.jpg"), 0);
    QCOMPARE(missing.toImage(), noPicture);
    // Opens, but holds no picture whose size can be read: the placeholder as
    // well. A video without a readable frame gets an empty icon. No crash on
    // the marks either way.
    const QString junk = dir.filePath("junk.jpg");
    QVERIFY(PictureFolder::writeFile(junk, QByteArray(3000, '\x11')));
    QCOMPARE(Thumbnail::create(junk, 0).toImage(), noPicture);
    QVERIFY(Thumbnail::create(junk, 2).isNull());
    const QString empty = dir.filePath("empty.jpg");
    QVERIFY(PictureFolder::writeFile(empty, QByteArray()));
    QCOMPARE(Thumbnail::create(empty, 0).toImage(), noPicture);
    // A camera picture whose head is cut before its first scan.
    PictureFolder::Picture p;
    p.model = "IrvoQuen";
    const QByteArray jpeg = PictureFolder::encodeJpeg(flatHead(64, 48));
    const int scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
    QVERIFY(scan > 0);
    const QString truncated = dir.filePath("truncated.jpg");
    QVERIFY(PictureFolder::writeFile(truncated, PictureFolder::jpegPicture(p, jpeg.left(scan))));
    QCOMPARE(Thumbnail::create(truncated, 0).toImage(), noPicture);
    // A head whose header reads but whose data do not decode: an empty icon.
    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(flatHead(64, 48).save(&buffer, "PNG"));
    }
    const QString cut = dir.filePath("cut.jpg");
    QVERIFY(PictureFolder::writeFile(cut, PictureFolder::jpegPicture(p, png.left(png.size() / 2))));
    QVERIFY(Thumbnail::create(cut, 0).isNull());
}

void TestThumbnail::hugeHeaderGetsNoPictureMark_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("claimed");
    QTest::addColumn<bool>("decoded");
    // A camera picture (valid tail, QR text) whose head picture's header
    // claims the size; the data are those of a 64 × 48 picture. Up to 4096 on
    // a side any picture is decoded. Beyond it only a JPEG, whose decoder
    // scales by eighths while it reads, and only while what it reads (here at
    // an eighth) holds no more pixels than 4096 × 4096.
    QTest::newRow("65500 × 65500") << QByteArray("jpeg") << QSize(65500, 65500) << false;
    QTest::newRow("one column beyond 4096, read at an eighth") << QByteArray("jpeg") << QSize(4097, 480) << true;
    QTest::newRow("one row beyond 4096, read at an eighth") << QByteArray("jpeg") << QSize(2000, 4097) << true;
    QTest::newRow("8192 × 8192, read at 1024 × 1024") << QByteArray("jpeg") << QSize(8192, 8192) << true;
    QTest::newRow("32776 × 32768, read at 4097 × 4096") << QByteArray("jpeg") << QSize(32776, 32768) << false;
    QTest::newRow("bmp one column beyond 4096") << QByteArray("bmp") << QSize(4097, 48) << false;
    // More than the decoder reads: the header gives no size at all.
    QTest::newRow("65501 × 65501, size unreadable") << QByteArray("jpeg") << QSize(65501, 65501) << false;
    QTest::newRow("65535 × 480, size unreadable") << QByteArray("jpeg") << QSize(65535, 480) << false;
    QTest::newRow("4096 × 4096") << QByteArray("jpeg") << QSize(4096, 4096) << true;
    QTest::newRow("as written") << QByteArray("jpeg") << QSize(64, 48) << true;
}

void TestThumbnail::hugeHeaderGetsNoPictureMark()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, claimed);
    QFETCH(bool, decoded);
    PictureFolder::Picture p;
    p.model = "IrvoQuen";
    p.qrText = "V11";
    QByteArray head;
    if (format == "jpeg") {
        head = PictureFolder::claimingSize(PictureFolder::encodeJpeg(flatHead(64, 48)), claimed);
    } else {
        QBuffer buffer(&head);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(flatHead(64, 48).save(&buffer, "BMP"));
        // The info header's width and height, little-endian, at 18 and 22.
        const auto put = [&head](int at, qint32 value) {
            for (int k = 0; k < 4; ++k)
                head[at + k] = char((value >> (8 * k)) & 0xff);
        };
        put(18, claimed.width());
        put(22, claimed.height());
    }
    QVERIFY(!head.isEmpty());
    const QString path = dir.filePath("claims.jpg");
    QVERIFY(PictureFolder::writeFile(path, PictureFolder::jpegPicture(p, head)));

    const QImage thumb = Thumbnail::create(path, 0).toImage();
    const QImage noPicture = QPixmap(":/images/im_tpqs.png").toImage();
    if (decoded) {
        QCOMPARE(thumb.size(), Thumbnail::fittedSize(claimed));
        QVERIFY(marked(thumb, qrSpot));
    } else {
        QCOMPARE(thumb, noPicture);
    }
}

void TestThumbnail::largeJpegHeadDecodedAtAnEighth_data()
{
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QSize>("thumb");
    // Read at an eighth, a 6000 × 4000 head holds 750 × 500 pixels. Written
    // progressively, the decoder also keeps the coefficients of the whole
    // picture while it reads: 72,000,000 bytes, more than a 4096 × 4096
    // picture takes; it gets the placeholder.
    QTest::newRow("6000 × 4000") << false << QSize(160, 106);
    QTest::newRow("6000 × 4000, progressive") << true << QSize();
}

void TestThumbnail::largeJpegHeadDecodedAtAnEighth()
{
    QFETCH(bool, progressive);
    QFETCH(QSize, thumb);
    PictureFolder::Picture p;
    p.model = "IrvoQuen";
    p.qrText = "V11";
    const QByteArray head = PictureFolder::encodeJpeg(flatHead(6000, 4000), 30, progressive);
    QVERIFY(!head.isEmpty());
    const QString path = dir.filePath("large.jpg");
    QVERIFY(PictureFolder::writeFile(path, PictureFolder::jpegPicture(p, head)));

    const QImage made = Thumbnail::create(path, 0).toImage();
    if (thumb.isValid()) {
        QCOMPARE(made.size(), thumb);
        QVERIFY(marked(made, qrSpot));
        QCOMPARE(made.pixel(100, 80), qRgb(255, 255, 255));
    } else {
        QCOMPARE(made, QPixmap(":/images/im_tpqs.png").toImage());
    }
}

void TestThumbnail::videoFirstFrameWithMarks()
{
    const QString path = dir.filePath("clip.avi");
    {
        cv::VideoWriter writer(path.toStdString(), cv::CAP_OPENCV_MJPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'),
                               10, cv::Size(320, 240));
        QVERIFY(writer.isOpened());
        for (int i = 0; i < 3; ++i)
            writer.write(cv::Mat(240, 320, CV_8UC3, cv::Scalar(255, 255, 255)));
    }
    // A camera keeps a QR field in the last 2,058 bytes of its videos; the
    // list reads it there whatever the container.
    const auto writeTail = [&](const QByteArray &qr) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray tail(2058, '\0');
        tail.replace(0, qr.size(), qr);
        return file.seek(file.size() - (qr.isEmpty() ? 0 : 2058)) && file.write(tail) == tail.size();
    };
    QVERIFY(writeTail(QByteArray()));
    QImage thumb = Thumbnail::create(path, 2).toImage();
    QCOMPARE(thumb.size(), QSize(160, 120));
    QVERIFY(marked(thumb, videoSpot));
    QVERIFY(!marked(thumb, qrSpot));
    QVERIFY(!marked(thumb, QPoint(150, 110)));

    QVERIFY(writeTail("V12"));
    thumb = Thumbnail::create(path, 2).toImage();
    QVERIFY(marked(thumb, videoSpot));
    QVERIFY(marked(thumb, qrSpot));
}

void TestThumbnail::matConversion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<int>("format");
    QTest::addColumn<QRgb>("pixel");
    // The matrix holds bytes 10, 20, 30(, 40) in every pixel.
    QTest::newRow("grey") << CV_8UC1 << false << int(QImage::Format_Grayscale8) << qRgb(10, 10, 10);
    QTest::newRow("bgr swapped") << CV_8UC3 << true << int(QImage::Format_RGB888) << qRgb(30, 20, 10);
    QTest::newRow("rgb as is") << CV_8UC3 << false << int(QImage::Format_RGB888) << qRgb(10, 20, 30);
    QTest::newRow("four channels") << CV_8UC4 << false << int(QImage::Format_ARGB32) << qRgba(30, 20, 10, 40);
    QTest::newRow("16 bit") << CV_16UC1 << false << int(QImage::Format_Invalid) << QRgb(0);
}

void TestThumbnail::matConversion()
{
    QFETCH(int, type);
    QFETCH(bool, swap);
    QFETCH(int, format);
    QFETCH(QRgb, pixel);
    cv::Mat mat(3, 5, type, cv::Scalar(10, 20, 30, 40));
    const QImage image = matToQImage(mat, true, swap);
    QCOMPARE(int(image.format()), format);
    if (format == QImage::Format_Invalid) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), QSize(5, 3));
    QCOMPARE(image.pixel(4, 2), pixel);
    QVERIFY(image.constBits() != mat.data);
}

void TestThumbnail::matSharedAndSwappedInPlace()
{
    cv::Mat mat(2, 2, CV_8UC3, cv::Scalar(10, 20, 30));
    const QImage shared = matToQImage(mat, false, true);
    QCOMPARE(shared.constBits(), static_cast<const uchar *>(mat.data));
    QCOMPARE(mat.at<cv::Vec3b>(0, 0)[0], uchar(30)); // the matrix itself turned to RGB
    QCOMPARE(shared.pixel(1, 1), qRgb(30, 20, 10));
    // A matrix whose rows are padded: the row step is honoured.
    cv::Mat wide(4, 8, CV_8UC1, cv::Scalar(0));
    cv::Mat part = wide(cv::Rect(1, 1, 3, 2));
    part.setTo(200);
    const QImage view = matToQImage(part, true, false);
    QCOMPARE(view.size(), QSize(3, 2));
    QCOMPARE(qGray(view.pixel(2, 1)), 200);
}

QTEST_MAIN(TestThumbnail)
#include "tst_thumbnail.moc"
