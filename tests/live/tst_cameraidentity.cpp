/*
 * Checks the three CameraIdentity functions against device path strings given as data rows. Each
 * row pairs a name with its expected capture-class result, button prefix and rotation flag. Most
 * names are built by wrapping id text in a fixed USB prefix and a tail that carries the capture
 * class text.
 */
#include "cameraidentity.h"

#include <QTest>

class TestCameraIdentity : public QObject
{
    Q_OBJECT

private slots:
    void recognises_data();
    void recognises();
};

void TestCameraIdentity::recognises_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("capture");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("rotate");

    const QString tail = QStringLiteral("#6&1a2b3c&0&0000#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global");
    // For example, usb("vid_7391&pid_0108&mi_00") puts that id text between the usb# prefix and
    // the tail.
    const auto usb = [&tail](const char *ids) -> QString {
        return QStringLiteral("\\\\?\\usb#") + QLatin1String(ids) + tail;
    };

    QTest::newRow("Quen") << usb("vid_7391&pid_0108&mi_00") << true << QStringLiteral("IrvoQuen_") << false;
    QTest::newRow("Brel") << usb("vid_7391&pid_0102&mi_00") << true << QStringLiteral("IrvoBrel_") << false;
    QTest::newRow("Vamo, turned") << usb("vid_7391&pid_6417&mi_00") << true << QStringLiteral("IrvoVamo_") << true;
    // Lower-case 010b and 010a are known products, while the upper-case rows further down are not,
    // so the product match is exact.
    QTest::newRow("Dask") << usb("vid_7391&pid_010b&mi_00") << true << QStringLiteral("IrvoDask_") << false;
    QTest::newRow("Tovi") << usb("vid_7391&pid_010a&mi_00") << true << QStringLiteral("IrvoTovi_") << false;
    // Without interface number the product is followed by the port part.
    QTest::newRow("product before #") << usb("vid_7391&pid_0108") << true << QStringLiteral("IrvoQuen_") << false;
    // An unknown product of the family passes the class test but gets an empty prefix, so the page
    // gives it no button.
    QTest::newRow("unknown product of the family") << usb("vid_7391&pid_0200&mi_00") << true << QString() << false;
    QTest::newRow("other maker") << usb("vid_046d&pid_0825&mi_00") << true << QString() << false;

    // Case-sensitive throughout.
    // The class gates on its own: the page gives no button to a name that
    // fails either test.
    QTest::newRow("upper-case class")
        << QStringLiteral("\\\\?\\usb#vid_7391&pid_0108&mi_00#6&1a2b3c&0&0000#{65E8773D-8F56-11D0-A3B9-00A0C9223196}\\global")
        << false << QStringLiteral("IrvoQuen_") << false;
    QTest::newRow("product 010B") << usb("vid_7391&pid_010B&mi_00") << true << QString() << false;
    QTest::newRow("product 010A") << usb("vid_7391&pid_010A&mi_00") << true << QString() << false;
    // An upper-case PID still yields the Vamo prefix but no rotation, so prefix and rotation read
    // the name differently.
    QTest::newRow("PID_6417 not turned") << usb("vid_7391&PID_6417&mi_00") << true << QStringLiteral("IrvoVamo_") << false;

    // The Linux Foundation's vendor id: only the Quen and Brel products, and
    // only when no family vendor text is in the name.
    QTest::newRow("1d6b 0108") << usb("vid_1d6b&pid_0108&mi_00") << true << QStringLiteral("Imager_") << false;
    QTest::newRow("1d6b 0102") << usb("vid_1d6b&pid_0102&mi_00") << true << QStringLiteral("Imager_") << false;
    // Under this vendor, 6417 gets no prefix yet still reports rotation.
    QTest::newRow("1d6b 6417") << usb("vid_1d6b&pid_6417&mi_00") << true << QString() << true;
    QTest::newRow("1d6b 0104") << usb("vid_1d6b&pid_0104&mi_00") << true << QString() << false;

    // Ids after the first "{" are not read.
    QTest::newRow("ids only in the class part")
        << QStringLiteral("\\\\?\\root#image#0000#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\vid_7391&pid_0108&")
        << true << QString() << false;
    // A name of only the class text passes the class test but has no ids to read.
    QTest::newRow("class text alone")
        << QStringLiteral("{65e8773d-8f56-11d0-a3b9-00a0c9223196}") << true << QString() << false;
    // A different class text fails the capture test, though the ids still give the Quen prefix.
    QTest::newRow("no capture class")
        << QStringLiteral("\\\\?\\usb#vid_7391&pid_0108&mi_00#6&1a2b3c&0&0000#{e5323777-f976-4f5b-9b55-b94699c46e44}\\global")
        << false << QStringLiteral("IrvoQuen_") << false;
}

void TestCameraIdentity::recognises()
{
    QFETCH(QString, name);
    QFETCH(bool, capture);
    QFETCH(QString, prefix);
    QFETCH(bool, rotate);

    // All three functions are checked on the same name, each against its own expected value.
    QCOMPARE(CameraIdentity::isCaptureDevice(name), capture);
    QCOMPARE(CameraIdentity::buttonPrefix(name), prefix);
    QCOMPARE(CameraIdentity::needsRotation(name), rotate);
}

QTEST_GUILESS_MAIN(TestCameraIdentity)
#include "tst_cameraidentity.moc"
