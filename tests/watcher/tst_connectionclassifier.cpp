/*
 * Checks ConnectionClassifier by replaying scripted device events through run and comparing the
 * signals it returns and the model left pending afterwards. ConnectionRouting::stepsFor must map
 * each signal kind to an exact ordered list of steps. InterfaceNames must build, from Linux-style
 * ids and SCSI texts, the same interface names the classifier recognises.
 */
#include "connectionclassifier.h"
#include "connectionrouting.h"
#include "interfacenames.h"

#include <QTest>

// Registers Step with the meta-type system so a QList of it can be a QTest data column in
// routes_data.
Q_DECLARE_METATYPE(ConnectionRouting::Step)

namespace {

const QString usbClass = QStringLiteral("#{a5dcbf10-6530-11d2-901f-00c04fb951ed}");
const QString diskClass = QStringLiteral("#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}");

// Builds a USB device interface name around ids such as VID_7391&PID_0108, with a fixed instance
// part and the USB class suffix.
QString usb(const char *ids)
{
    return QStringLiteral("\\\\?\\USB#") + QLatin1String(ids) + QStringLiteral("#5&2a2c1c2&0&1")
        + usbClass;
}

// Builds a USB storage disk name with vendor Irvo and revision 1.00 fixed; only the product text,
// such as Prod_IrvoQuen, varies between rows.
QString disk(const char *product)
{
    return QStringLiteral("\\\\?\\USBSTOR#Disk&Ven_Irvo&") + QLatin1String(product)
        + QStringLiteral("&Rev_1.00#7&12f8a7c&0") + diskClass;
}

// Events of a row: "usb <name>", "disk <name> <disk>", "mount <disk>",
// "unmount", "unplug <disk>". Signals come out as "kind:model".
QStringList run(ConnectionClassifier &classifier, const QStringList &events)
{
    QStringList out;
    // Records a signal only when the classifier returns one, as kind:model: kind 2 with model
    // IrvoQuen gives 2:IrvoQuen, and the unmount row's empty model gives 0:.
    const auto note = [&out](const std::optional<ConnectionClassifier::Signal> &signal) {
        if (signal)
            out.append(QStringLiteral("%1:%2").arg(signal->kind).arg(signal->model));
    };
    for (const QString &event : events) {
        // Splits on single spaces, so a name passed through ev must contain no space;
        // ev("unmount", "") gives "unmount ", whose empty second part is never read.
        const QStringList part = event.split(QLatin1Char(' '));
        const QString what = part.at(0);
        if (what == QLatin1String("usb"))
            note(classifier.interfaceArrived(part.at(1)));
        else if (what == QLatin1String("disk"))
            note(classifier.interfaceArrived(part.at(1), part.at(2)));
        else if (what == QLatin1String("mount"))
            note(classifier.volumeArrived(part.at(1)));
        else if (what == QLatin1String("unmount"))
            note(classifier.volumeRemoved());
        else if (what == QLatin1String("unplug"))
            classifier.diskRemoved(part.at(1));
    }
    return out;
}

// Formats an event line for run, appending the block device only when one is given: ev("disk",
// name, "sdb") gives "disk <name> sdb".
QString ev(const char *what, const QString &name, const char *blockDevice = nullptr)
{
    QString text = QLatin1String(what) + QLatin1Char(' ') + name;
    if (blockDevice)
        text += QLatin1Char(' ') + QLatin1String(blockDevice);
    return text;
}

} // namespace

class TestConnectionClassifier : public QObject
{
    Q_OBJECT

private slots:
    void classifies_data();
    void classifies();
    void routes_data();
    void routes();
    void namesLinuxDevices_data();
    void namesLinuxDevices();
};

// Each row gives the events, the signals expected from them in order, and the model pendingModel
// reports after the last event, empty when none is left.
void TestConnectionClassifier::classifies_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("pending");

    const QString vamoUsb = usb("VID_7391&PID_6417");
    QTest::newRow("Quen camera") << QStringList{ev("usb", usb("VID_7391&PID_0108"))}
                                 << QStringList{"2:IrvoQuen"} << "IrvoQuen";
    QTest::newRow("Brel camera") << QStringList{ev("usb", usb("VID_7391&PID_0102"))}
                                 << QStringList{"2:IrvoBrel"} << "IrvoBrel";
    QTest::newRow("Vamo camera") << QStringList{ev("usb", vamoUsb)} << QStringList{"2:IrvoVamo"}
                                 << "IrvoVamo";
    QTest::newRow("Tovi camera") << QStringList{ev("usb", usb("VID_7391&PID_010A"))}
                                 << QStringList{"2:IrvoTovi"} << "IrvoTovi";
    QTest::newRow("Dask camera") << QStringList{ev("usb", usb("VID_7391&PID_010B"))}
                                 << QStringList{"2:IrvoDask"} << "IrvoDask";
    // Matching is case-sensitive: the same Vamo name in lower case yields no signal and nothing
    // pending.
    QTest::newRow("lower case ignored") << QStringList{ev("usb", vamoUsb.toLower())}
                                        << QStringList{} << "";
    QTest::newRow("unknown product") << QStringList{ev("usb", usb("VID_7391&PID_0200"))}
                                     << QStringList{} << "";
    QTest::newRow("other vendor") << QStringList{ev("usb", usb("VID_046D&PID_0108"))}
                                  << QStringList{} << "";

    // A camera plugged in: video interface, disk interface, volume.
    QTest::newRow("Quen in order")
        << QStringList{ev("usb", usb("VID_7391&PID_0108")), ev("disk", disk("Prod_IrvoQuen"), "sdb"),
                       ev("mount", "sdb")}
        << QStringList{"2:IrvoQuen", "1:IrvoQuen"} << "";
    // A disk alone is enough: its product File-Stor_Gadget names IrvoVamo, and mounting its block
    // device claims that model with kind 1.
    QTest::newRow("File-Stor Gadget is Vamo")
        << QStringList{ev("disk", disk("Prod_File-Stor_Gadget"), "sdc"), ev("mount", "sdc")}
        << QStringList{"1:IrvoVamo"} << "";
    // A product starting with Prod_Irvo but naming no known model still claims, with the bare
    // model Irvo; the next row shows a known model such as IrvoBrel wins over that prefix.
    QTest::newRow("Prod_Irvo alone")
        << QStringList{ev("disk", disk("Prod_IrvoDisk"), "sdb"), ev("mount", "sdb")}
        << QStringList{"1:Irvo"} << "";
    QTest::newRow("Brel before its prefix")
        << QStringList{ev("disk", disk("Prod_IrvoBrel"), "sdb")} << QStringList{} << "IrvoBrel";
    // A disk of no known camera clears what the earlier USB device left pending, so the following
    // mount claims nothing.
    QTest::newRow("foreign disk forgets the camera")
        << QStringList{ev("usb", vamoUsb), ev("disk", disk("Prod_Cruzer_Blade"), "sdb"),
                       ev("mount", "sdb")}
        << QStringList{"2:IrvoVamo"} << "";
    QTest::newRow("volume with nothing pending") << QStringList{ev("mount", "sdb")}
                                                 << QStringList{} << "";
    // Unmounting returns kind 0 with an empty model and leaves the pending model in place.
    QTest::newRow("removal keeps pending")
        << QStringList{ev("usb", vamoUsb), ev("unmount", "")} << QStringList{"2:IrvoVamo", "0:"}
        << "IrvoVamo";

    // A remembered model is only the announcing disk's to claim.
    QTest::newRow("camera without disk, then a stick")
        << QStringList{ev("usb", vamoUsb), ev("mount", "sdc")} << QStringList{"2:IrvoVamo"}
        << "IrvoVamo";
    QTest::newRow("camera disk never mounted, then a stick")
        << QStringList{ev("disk", disk("Prod_IrvoQuen"), "sdb"), ev("mount", "sdc")}
        << QStringList{} << "IrvoQuen";
    // Unplugging the announcing disk before it mounts drops its claim, so a later mount of the
    // same block device yields nothing; the next row shows that another disk's unplug leaves the
    // claim.
    QTest::newRow("camera disk unplugged unmounted")
        << QStringList{ev("disk", disk("Prod_IrvoQuen"), "sdb"), ev("unplug", "sdb"),
                       ev("mount", "sdb")}
        << QStringList{} << "";
    QTest::newRow("another disk unplugged")
        << QStringList{ev("disk", disk("Prod_IrvoQuen"), "sdb"), ev("unplug", "sdc"),
                       ev("mount", "sdb")}
        << QStringList{"1:IrvoQuen"} << "";
    // A block device claims its model once; mounting it again yields no further signal.
    QTest::newRow("claimed once")
        << QStringList{ev("disk", disk("Prod_IrvoQuen"), "sdb"), ev("mount", "sdb"),
                       ev("mount", "sdb")}
        << QStringList{"1:IrvoQuen"} << "";

    // A camera whose memory and card show up as two disks with one product
    // text: either volume claims the model, each once, and a stranger's none.
    const QString gadget = disk("Prod_File-Stor_Gadget");
    // The USB device plus two disks with the same gadget product: pending stays IrvoVamo while
    // either disk has yet to mount or be unplugged, and empties once both have, or once a
    // stranger's disk arrives.
    const QStringList twoDisks{ev("usb", vamoUsb), ev("disk", gadget, "sdb"), ev("disk", gadget, "sdc")};
    QTest::newRow("two disks, the first mounts")
        << twoDisks + QStringList{ev("mount", "sdb")} << QStringList{"2:IrvoVamo", "1:IrvoVamo"}
        << "IrvoVamo";
    QTest::newRow("two disks, the second mounts")
        << twoDisks + QStringList{ev("mount", "sdc")} << QStringList{"2:IrvoVamo", "1:IrvoVamo"}
        << "IrvoVamo";
    QTest::newRow("two disks, both mount")
        << twoDisks + QStringList{ev("mount", "sdb"), ev("mount", "sdc"), ev("mount", "sdb")}
        << QStringList{"2:IrvoVamo", "1:IrvoVamo", "1:IrvoVamo"} << "";
    QTest::newRow("two disks, a stick mounts")
        << twoDisks + QStringList{ev("mount", "sdd")} << QStringList{"2:IrvoVamo"} << "IrvoVamo";
    QTest::newRow("two disks, the card unplugged unmounted")
        << twoDisks + QStringList{ev("unplug", "sdc"), ev("mount", "sdc"), ev("mount", "sdb")}
        << QStringList{"2:IrvoVamo", "1:IrvoVamo"} << "";
    QTest::newRow("two disks, both unplugged")
        << twoDisks + QStringList{ev("unplug", "sdb"), ev("unplug", "sdc"), ev("mount", "sdb")}
        << QStringList{"2:IrvoVamo"} << "";
    QTest::newRow("two disks, a stranger's disk forgets both")
        << twoDisks + QStringList{ev("disk", disk("Prod_Cruzer_Blade"), "sdd"), ev("mount", "sdb")}
        << QStringList{"2:IrvoVamo"} << "";
    // Two cameras' disks announced in turn: the later replaces the earlier, so sdb claims nothing
    // and only sdc claims IrvoBrel.
    QTest::newRow("disks of two cameras, the last one's")
        << QStringList{ev("disk", disk("Prod_IrvoQuen"), "sdb"), ev("disk", disk("Prod_IrvoBrel"), "sdc"),
                       ev("mount", "sdb"), ev("mount", "sdc")}
        << QStringList{"1:IrvoBrel"} << "";
}

void TestConnectionClassifier::classifies()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, emitted);
    QFETCH(QString, pending);

    ConnectionClassifier classifier;
    QCOMPARE(run(classifier, events), emitted);
    QCOMPARE(classifier.pendingModel(), pending);
}

void TestConnectionClassifier::routes_data()
{
    using S = ConnectionRouting::Step;
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<S>>("steps");

    QTest::newRow("camera video") << 2 << QList<S>{{S::SelectTab, 1}, {S::ShowPage, 1},
                                                   {S::LibraryPage, 0}, {S::LivePage, 2}};
    QTest::newRow("camera disk") << 1 << QList<S>{{S::SelectTab, 0}, {S::ShowPage, 0},
                                                  {S::LivePage, 0}, {S::LibraryPage, 1}};
    // Kind 0 and an unrecognised kind, here -1, get the same two steps.
    QTest::newRow("volume gone") << 0 << QList<S>{{S::LibraryPage, 0}, {S::LivePage, 0}};
    QTest::newRow("any other") << -1 << QList<S>{{S::LibraryPage, 0}, {S::LivePage, 0}};
}

void TestConnectionClassifier::routes()
{
    QFETCH(int, kind);
    QFETCH(QList<ConnectionRouting::Step>, steps);
    // The int data column is cast to qint8 before the call; the values used here lie in -1..2.
    QCOMPARE(ConnectionRouting::stepsFor(qint8(kind)), steps);
}

// Each row pairs a name built by InterfaceNames with the exact string expected and the model that
// cameraModel and diskModel should each find in it, empty for the other kind.
void TestConnectionClassifier::namesLinuxDevices_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("cameraModel");
    QTest::addColumn<QString>("diskModel");

    // Ids arrive as read from sysfs, lower case and ending in a newline; the name carries
    // PID_010A, trimmed and upper-cased, with the serial A1B2 as its instance part.
    QTest::newRow("camera, ids from sysfs in lower case")
        << InterfaceNames::usbDevice(QStringLiteral("7391"), QStringLiteral("010a\n"),
                                     QStringLiteral("A1B2"))
        << QStringLiteral("\\\\?\\USB#VID_7391&PID_010A#A1B2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}")
        << QStringLiteral("IrvoTovi") << QString();
    // The vendor's trailing padding is dropped and the space in File-Stor Gadget becomes an
    // underscore, giving the product text the classifier maps to IrvoVamo.
    QTest::newRow("Vamo disk, padded SCSI texts")
        << InterfaceNames::usbStorageDisk(QStringLiteral("Linux   "),
                                          QStringLiteral("File-Stor Gadget"),
                                          QStringLiteral("0414"), QStringLiteral("0001"))
        << QStringLiteral("\\\\?\\USBSTOR#Disk&Ven_Linux&Prod_File-Stor_Gadget&Rev_0414#0001#"
                          "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}")
        << QString() << QStringLiteral("IrvoVamo");
    QTest::newRow("Quen disk")
        << InterfaceNames::usbStorageDisk(QStringLiteral("Irvo"), QStringLiteral("IrvoQuen"),
                                          QStringLiteral("1.00"), QStringLiteral("0001"))
        << QStringLiteral("\\\\?\\USBSTOR#Disk&Ven_Irvo&Prod_IrvoQuen&Rev_1.00#0001#"
                          "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}")
        << QString() << QStringLiteral("IrvoQuen");
}

void TestConnectionClassifier::namesLinuxDevices()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(QString, cameraModel);
    QFETCH(QString, diskModel);
    // Besides the exact name, each model function must recognise only its own kind: cameraModel
    // returns empty for a disk name, and diskModel for a USB device name.
    QCOMPARE(name, expected);
    QCOMPARE(ConnectionClassifier::cameraModel(name), cameraModel);
    QCOMPARE(ConnectionClassifier::diskModel(name), diskModel);
}

QTEST_GUILESS_MAIN(TestConnectionClassifier)
#include "tst_connectionclassifier.moc"
