/*
 * Drives the live camera page, ApowerMirror, over a fake backend and fake prompts through
 * refreshing, clicking, failed openings, unplugging and device events. Harness owns the page and
 * keeps raw pointers to the fakes it handed over. It finds buttons, the button group and the check
 * timer by walking the page's children. BusyBoxWatcher filters application events to count each
 * WaitingBox's shows and closes and to fire an action on the n-th one. Tests interleave work
 * through the event loop: nextCheck waits for a check tick, QTRY macros wait for deletions and new
 * frames, and single-shot timers or fake hooks inject an unplug and a code 0 event mid-opening.
 */
#include "apowermirror.h"
#include "cameraidentity.h"
#include "fakecameras.h"
#include "folderbutton.h"
#include "pausewait.h"
#include "qtcamerabackend.h"
#include "videowidget.h"
#include "waitingbox.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The notice and failure texts as FakePrompts records them, title and text joined by '|'.
const QString notice = QStringLiteral("Camera|设备正在连接中，在此期间请勿拔掉设备!");
const QString failure = QStringLiteral("Camera|连接错误");

// The live page over fake cameras and prompts, shown as a window of its own.
class Harness
{
public:
    // The raw pointers are taken before the fakes move into the page, so tests can still change
    // devices, sizes and hooks afterwards.
    explicit Harness(const QList<CaptureDevice> &devices)
    {
        auto backend = std::make_unique<FakeCameraBackend>();
        auto notices = std::make_unique<FakePrompts>();
        cameras = backend.get();
        prompts = notices.get();
        cameras->devices = devices;
        page = std::make_unique<ApowerMirror>(std::move(backend), std::move(notices));
        page->resize(1280, 727);
        page->show();
    }

    // The camera buttons in list order.
    QList<FolderButton *> buttons() const
    {
        QList<FolderButton *> found;
        // Buttons are found through the layout named verticalLayout_17. A missing layout gives an
        // empty list, and items without a FolderButton widget, such as spacers, are skipped.
        QLayout *list = page->findChild<QLayout *>(QStringLiteral("verticalLayout_17"));
        for (int i = 0; list && i < list->count(); ++i) {
            if (auto *button = qobject_cast<FolderButton *>(list->itemAt(i)->widget()))
                found.append(button);
        }
        return found;
    }
    // Guarded copies turn null when the page deletes a button, so a test can tell a rebuilt list
    // from the same one.
    QList<QPointer<FolderButton>> guardedButtons() const
    {
        QList<QPointer<FolderButton>> guarded;
        for (FolderButton *button : buttons())
            guarded.append(button);
        return guarded;
    }
    QStringList names() const
    {
        QStringList texts;
        for (FolderButton *button : buttons())
            texts.append(button->text());
        return texts;
    }
    // Takes the first QButtonGroup under the page; tests rely on its ids being the list positions.
    QButtonGroup *group() const { return page->findChild<QButtonGroup *>(); }
    QTimer *checkTimer() const
    {
        // The check timer is taken to be the page's first direct QTimer child; timers owned by
        // child widgets are not matched.
        return page->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    }
    QPushButton *refreshButton() const
    {
        return page->findChild<QPushButton *>(QStringLiteral("Refresh"));
    }
    VideoWidget *video() const { return page->video(); }

    void refresh() { refreshButton()->click(); }
    // Precondition: a button with this id exists, since the result of button() is used unchecked.
    void clickCamera(int id) { group()->button(id)->click(); }
    // The first check tick that reaches the page.
    bool nextCheck()
    {
        // The spy exists before the wait, so only a tick after this call counts; this returns
        // false if none comes within PauseWaitMs.
        QSignalSpy tick(checkTimer(), &QTimer::timeout);
        return tick.wait(PauseWaitMs);
    }
    int liveCameras() const
    {
        int alive = 0;
        // Counts the cameras the backend made that have not been deleted; each QPointer turns null
        // when its FakeCamera goes.
        for (const QPointer<FakeCamera> &camera : qAsConst(cameras->cameras))
            alive += camera ? 1 : 0;
        return alive;
    }
    FakeCamera *lastCamera() const
    {
        // Null both when no camera was ever made and when the newest one is already deleted.
        return cameras->cameras.isEmpty() ? nullptr : cameras->cameras.last().data();
    }

    FakeCameraBackend *cameras;
    FakePrompts *prompts;
    std::unique_ptr<ApowerMirror> page;
};

// Follows every busy box of the application: how often each was closed, and
// runs an action when the n-th one shows.
class BusyBoxWatcher : public QObject
{
public:
    // Filtering on the application sees events for every object, so boxes created anywhere during
    // a click are caught.
    BusyBoxWatcher() { qApp->installEventFilter(this); }
    ~BusyBoxWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<WaitingBox *>(watched);
        if (!box)
            return false;
        // A box is registered on its first Show only. Its busyIndex property keeps a re-shown box
        // from counting twice and indexes boxes and closes in parallel.
        if (event->type() == QEvent::Show && !box->property("busyIndex").isValid()) {
            box->setProperty("busyIndex", boxes.size());
            boxes.append(box);
            closes.append(0);
            // showAction is 1-based: with showAction 2, the action runs as the second box appears.
            if (boxes.size() == showAction && action)
                action();
        } else if (event->type() == QEvent::Close) {
            // Closes are counted per box, so a box closed twice would show 2.
            closes[box->property("busyIndex").toInt()] += 1;
        }
        // Every event passes on unchanged; the watcher only observes.
        return false;
    }

    int alive() const
    {
        int count = 0;
        // Counts boxes not yet deleted; a closed box still counts until it is destroyed.
        for (const QPointer<WaitingBox> &box : boxes)
            count += box ? 1 : 0;
        return count;
    }

    QList<QPointer<WaitingBox>> boxes;
    QList<int> closes;
    int showAction = 0;
    std::function<void()> action;
};

} // namespace

class TestApowerMirror : public QObject
{
    Q_OBJECT

private slots:
    void listStaysEmptyUntilRebuilt();
    void refreshListsFamilyCameras();
    void clickOpensCameraAndShowsFrames();
    void turnedCameraOpensTwice();
    void failedOpeningReportsReleasesAndResumesCheck();
    void refreshTwiceWithinASecondRebuildsOnce();
    void unplugOneOfThreeResetsAtNextCheck();
    void otherEventCodesDoNothing();
    void buttonsAnswerAfterReset_data();
    void buttonsAnswerAfterReset();
    void volumeEventKeepsCameraWhoseDeviceStays();
    void volumeEventClosesCameraWhoseDeviceWent();
    void resetDuringOpeningStopsIt_data();
    void resetDuringOpeningStopsIt();
    void pageGoesWhileVideoIsFullScreen();
    void programBackendStaysQuiet();
};

void TestApowerMirror::listStaysEmptyUntilRebuilt()
{
    Harness live({FakeDevices::quen(QStringLiteral("1-1"), 0)});
    QVERIFY(live.buttons().isEmpty());
    // One check tick passes with a device present. The page stays disconnected, and the check runs
    // every 1200 ms.
    QVERIFY(live.nextCheck());
    // A rise in the device count alone rebuilds nothing.
    QVERIFY(live.buttons().isEmpty());
    QVERIFY(!live.video()->isConnected());
    QCOMPARE(live.checkTimer()->interval(), 1200);
}

void TestApowerMirror::refreshListsFamilyCameras()
{
    // The same Quen name upper-cased, so its class text no longer matches case-sensitively.
    CaptureDevice shouting = FakeDevices::quen(QStringLiteral("1-5"), 6);
    shouting.deviceName = shouting.deviceName.toUpper();
    Harness live({FakeDevices::quen(QStringLiteral("1-1"), 0),
                  FakeDevices::webcam(QStringLiteral("1-2"), 2),
                  FakeDevices::usbCamera(QStringLiteral("7391"), QStringLiteral("010B"),
                                         QStringLiteral("1-4"), 8),
                  shouting,
                  FakeDevices::quen(QStringLiteral("1-3"), 4)});
    // usbInterfaceName writes lower case; a name as another system may spell it:
    live.cameras->devices[2].deviceName.replace(QStringLiteral("pid_010b"), QStringLiteral("pid_010B"));
    live.refresh();

    // Neither the other maker's camera, nor product 010B, nor an upper-case
    // class text is one of ours.
    QCOMPARE(live.names(), QStringList({"IrvoQuen_1", "IrvoQuen_2"}));
    const QList<FolderButton *> buttons = live.buttons();
    // The stored button text carries two leading spaces, while FolderButton's text(), used by
    // names(), returns it without them.
    QCOMPARE(buttons.at(0)->QPushButton::text(), QStringLiteral("  IrvoQuen_1"));
    // Ids follow list order from 0, which clickCamera relies on.
    QCOMPARE(live.group()->id(buttons.at(0)), 0);
    QCOMPARE(live.group()->id(buttons.at(1)), 1);
    // Height limits of 34 to 50, no auto-repeat and no context menu are the settings each camera
    // button must have.
    QCOMPARE(buttons.at(0)->minimumHeight(), 34);
    QCOMPARE(buttons.at(0)->maximumHeight(), 50);
    QVERIFY(!buttons.at(0)->autoRepeat());
    QCOMPARE(buttons.at(0)->contextMenuPolicy(), Qt::NoContextMenu);
    // A refresh alone raises no notice; only a click does.
    QVERIFY(live.prompts->informations.isEmpty());
}

void TestApowerMirror::clickOpensCameraAndShowsFrames()
{
    const CaptureDevice second = FakeDevices::quen(QStringLiteral("1-3"), 4);
    Harness live({FakeDevices::quen(QStringLiteral("1-1"), 0), second});
    // The watcher is installed before the refresh, so the refresh's busy box is recorded too.
    BusyBoxWatcher busy;
    live.refresh();
    live.clickCamera(1);

    // The click shows the notice exactly once and opens a single camera, on the second listed
    // device.
    QCOMPARE(live.prompts->informations, QStringList({notice}));
    QVERIFY(live.prompts->criticals.isEmpty());
    QCOMPARE(live.cameras->cameras.size(), 1);
    QVERIFY(live.lastCamera());
    QCOMPARE(live.lastCamera()->device, second);
    QVERIFY(live.lastCamera()->started);
    QVERIFY(live.video()->isConnected());
    QVERIFY(!live.video()->isRotated());
    // A plain Quen frame keeps the backend's default 640x480 size and is not rotated.
    QCOMPARE(live.video()->image().size(), QSize(640, 480));
    // The check timer's signals are unblocked once the opening has finished.
    QVERIFY(!live.checkTimer()->signalsBlocked());

    // Frames keep coming.
    const QImage first = live.video()->image();
    // QTRY keeps the event loop running, so the camera's 40 ms timer delivers a frame with a moved
    // hot spot.
    QTRY_VERIFY(live.video()->image() != first);
    // The Refresh box, the click's box and the opening's box, each closed once.
    QCOMPARE(busy.closes, QList<int>({1, 1, 1}));
    // Waits until every recorded box has been destroyed.
    QTRY_COMPARE(busy.alive(), 0);
}

void TestApowerMirror::turnedCameraOpensTwice()
{
    const CaptureDevice vamo = FakeDevices::vamo(QStringLiteral("2-1"), 0);
    Harness live({vamo});
    // The size is set before the click because each FakeCamera reads it when it starts.
    live.cameras->sizes.insert(vamo.devicePath, QSize(384, 288));
    live.refresh();
    QCOMPARE(live.names(), QStringList({"IrvoVamo_1"}));

    live.clickCamera(0);
    // A turned device is opened twice: the first camera is already deleted and the second is live.
    QCOMPARE(live.cameras->cameras.size(), 2);
    QVERIFY(!live.cameras->cameras.at(0));
    QVERIFY(live.cameras->cameras.at(1));
    QVERIFY(live.video()->isRotated());
    QVERIFY(live.video()->isConnected());
    // Width and height swap, so 384x288 frames show as 288x384 once turned.
    QCOMPARE(live.video()->image().size(), QSize(288, 384));
    // Two openings still raise only one notice.
    QCOMPARE(live.prompts->informations.size(), 1);
    QVERIFY(live.prompts->criticals.isEmpty());
}

void TestApowerMirror::failedOpeningReportsReleasesAndResumesCheck()
{
    const CaptureDevice broken = FakeDevices::quen(QStringLiteral("1-1"), 0);
    const CaptureDevice other = FakeDevices::webcam(QStringLiteral("1-2"), 2);
    Harness live({broken, other});
    // Only the Quen's path fails; the webcam stays so that the device count can fall later.
    live.cameras->failing.insert(broken.devicePath);
    live.refresh();
    live.clickCamera(0);

    // The failure is reported once as a critical box, and no video connects.
    QCOMPARE(live.prompts->criticals, QStringList({failure}));
    QVERIFY(!live.video()->isConnected());
    // The camera that failed gives its device back.
    QCOMPARE(live.cameras->cameras.size(), 1);
    // The failed camera may go only after the click returns, so the test waits for its pointer to
    // turn null.
    QTRY_VERIFY(!live.cameras->cameras.at(0));

    // The unplug check runs again: a device going is noticed.
    QVERIFY(live.nextCheck());
    // The first button's guard turns null when the check's rebuild deletes it.
    const QPointer<FolderButton> before = live.buttons().value(0);
    live.cameras->unplug(other);
    QTRY_VERIFY_WITH_TIMEOUT(!before, PauseWaitMs);
    QCOMPARE(live.names(), QStringList({"IrvoQuen_1"}));
}

void TestApowerMirror::refreshTwiceWithinASecondRebuildsOnce()
{
    Harness live({FakeDevices::quen(QStringLiteral("1-1"), 0)});
    QElapsedTimer clock;
    clock.start();
    // Code 2 with the family text asks for a rebuild; the second call, 600 ms later, falls inside
    // the same second and must not rebuild again.
    live.page->UVCInit_Quen(2, QStringLiteral("IrvoQuen"));
    QTimer::singleShot(600, live.page.get(),
                       [&live]() { live.page->UVCInit_Quen(2, QStringLiteral("IrvoQuen")); });

    QTRY_COMPARE_WITH_TIMEOUT(live.buttons().size(), 1, PauseWaitMs);
    // The buttons appear no sooner than 1500 ms after the first call, so the rebuild is delayed,
    // not immediate.
    QVERIFY(clock.elapsed() >= 1500);
    const QList<QPointer<FolderButton>> first = live.guardedButtons();

    // Both actions are over once Refresh is enabled again (1 s after the
    // first one disabled it, later than the second one's busy box).
    QTRY_VERIFY_WITH_TIMEOUT(live.refreshButton()->isEnabled(), PauseWaitMs);
    QVERIFY(clock.elapsed() >= 2600);
    // The same live buttons remain, so the second call built nothing.
    QCOMPARE(live.guardedButtons(), first);
    QVERIFY(first.at(0));
}

void TestApowerMirror::unplugOneOfThreeResetsAtNextCheck()
{
    const CaptureDevice webcam = FakeDevices::webcam(QStringLiteral("1-2"), 2);
    Harness live({FakeDevices::quen(QStringLiteral("1-1"), 0), webcam,
                  FakeDevices::quen(QStringLiteral("1-3"), 4)});
    live.refresh();
    live.clickCamera(0);
    QVERIFY(live.video()->isConnected());
    // One tick first, so the check records the three-device count before the unplug.
    QVERIFY(live.nextCheck());
    const QList<QPointer<FolderButton>> before = live.guardedButtons();

    live.cameras->unplug(webcam);
    // The next tick sees the count fall from 3 to 2 and resets the page: the camera closes, the
    // video clears, and the two remaining Quens are listed again.
    QVERIFY(live.nextCheck());
    QCOMPARE(live.liveCameras(), 0);
    QVERIFY(!live.video()->isConnected());
    QVERIFY(live.video()->image().isNull());
    QCOMPARE(live.names(), QStringList({"IrvoQuen_1", "IrvoQuen_2"}));
    // The old buttons are deleted after the reset, so the test waits for both guards to turn null.
    QTRY_VERIFY(!before.at(0) && !before.at(1));

    // Plugging one in again changes nothing until a refresh.
    const QList<QPointer<FolderButton>> rebuilt = live.guardedButtons();
    live.cameras->devices.append(FakeDevices::quen(QStringLiteral("1-4"), 6));
    // Two ticks with the count back at 3 rebuild nothing.
    QVERIFY(live.nextCheck());
    QVERIFY(live.nextCheck());
    QCOMPARE(live.guardedButtons(), rebuilt);
    live.refresh();
    QCOMPARE(live.names(), QStringList({"IrvoQuen_1", "IrvoQuen_2", "IrvoQuen_3"}));
}

void TestApowerMirror::otherEventCodesDoNothing()
{
    Harness live({FakeDevices::quen(QStringLiteral("1-1"), 0)});
    live.refresh();
    live.clickCamera(0);
    const QList<QPointer<FolderButton>> before = live.guardedButtons();
    // Codes 1 and -1 must leave the list and the open camera untouched.
    live.page->UVCInit_Quen(1, QStringLiteral("IrvoQuen"));
    live.page->UVCInit_Quen(-1, QString());
    // Past the time a refresh would have taken.
    QVERIFY(live.nextCheck());
    QVERIFY(live.nextCheck());
    QCOMPARE(live.guardedButtons(), before);
    QCOMPARE(live.liveCameras(), 1);
    QVERIFY(live.video()->isConnected());
}

void TestApowerMirror::buttonsAnswerAfterReset_data()
{
    QTest::addColumn<bool>("byCheck");
    // Each row resets the page a different way: the device event with code 0, or the check after
    // an unplug.
    QTest::newRow("volume event") << false;
    QTest::newRow("unplug check") << true;
}

void TestApowerMirror::buttonsAnswerAfterReset()
{
    QFETCH(bool, byCheck);
    const CaptureDevice webcam = FakeDevices::webcam(QStringLiteral("1-2"), 2);
    Harness live({FakeDevices::quen(QStringLiteral("1-1"), 0), webcam});
    if (byCheck) {
        live.refresh();
        QVERIFY(live.nextCheck());
        live.cameras->unplug(webcam);
        QVERIFY(live.nextCheck());
    } else {
        // Code 0 alone, without Refresh, builds the list from the current devices.
        live.page->UVCInit_Quen(0, QString());
    }
    QCOMPARE(live.names(), QStringList({"IrvoQuen_1"}));

    live.clickCamera(0);
    // After either reset, the first click still shows one notice and connects.
    QCOMPARE(live.prompts->informations, QStringList({notice}));
    QVERIFY(live.video()->isConnected());
}

void TestApowerMirror::volumeEventKeepsCameraWhoseDeviceStays()
{
    const CaptureDevice quen = FakeDevices::quen(QStringLiteral("1-1"), 0);
    Harness live({quen, FakeDevices::webcam(QStringLiteral("1-2"), 2)});
    live.refresh();
    live.clickCamera(0);
    const QPointer<FakeCamera> camera = live.lastCamera();
    const QList<QPointer<FolderButton>> before = live.guardedButtons();
    // A third device appears before the event, so the rebuild lists it too.
    live.cameras->devices.append(FakeDevices::quen(QStringLiteral("1-4"), 6));

    // With its device still present, the open camera survives the rebuild and keeps presenting
    // frames.
    live.page->UVCInit_Quen(0, QString());
    QVERIFY(camera);
    QVERIFY(live.video()->isConnected());
    QCOMPARE(live.names(), QStringList({"IrvoQuen_1", "IrvoQuen_2"}));
    QTRY_VERIFY(!before.at(0));
    const QImage shown = live.video()->image();
    QTRY_VERIFY(live.video()->image() != shown);

    // The rebuilt buttons answer.
    live.clickCamera(1);
    QCOMPARE(live.prompts->informations.size(), 2);
    // The new second button opens the device added on node 6.
    QCOMPARE(live.lastCamera()->device.devicePath, QStringLiteral("/dev/video6"));
}

void TestApowerMirror::volumeEventClosesCameraWhoseDeviceWent()
{
    const CaptureDevice quen = FakeDevices::quen(QStringLiteral("1-1"), 0);
    Harness live({quen, FakeDevices::quen(QStringLiteral("1-2"), 2)});
    live.refresh();
    live.clickCamera(0);
    // Full screen is entered first to check that the reset also leaves it.
    live.video()->enterFullScreen();
    QVERIFY(live.video()->isFullScreenView());

    // The open Quen's device goes before the event, so the reset must close its camera.
    live.cameras->unplug(quen);
    live.page->UVCInit_Quen(0, QString());
    QCOMPARE(live.liveCameras(), 0);
    QVERIFY(!live.video()->isConnected());
    QVERIFY(!live.video()->isFullScreenView());
    QVERIFY(live.video()->image().isNull());
    QCOMPARE(live.names(), QStringList({"IrvoQuen_1"}));
}

void TestApowerMirror::resetDuringOpeningStopsIt_data()
{
    QTest::addColumn<bool>("turned");
    QTest::addColumn<QString>("wait");
    QTest::addColumn<int>("number");
    // pullTarget chooses whether the device being opened or the other one is unplugged.
    QTest::addColumn<bool>("pullTarget");

    // The waits of a click, in order: the notice, the click's busy box, the
    // opening's busy box before the camera is made, then after its start;
    // a turned camera has a second opening. In each, the camera being opened
    // or the other one is pulled out.
    for (bool pullTarget : {true, false}) {
        for (bool turned : {false, true}) {
            const char *kind = turned ? "turned" : "plain";
            const char *pulled = pullTarget ? "its device" : "another device";
            QTest::addRow("%s, %s goes during the notice", kind, pulled) << turned << "notice" << 1 << pullTarget;
            QTest::addRow("%s, %s goes in the click box", kind, pulled) << turned << "box" << 1 << pullTarget;
            // Box number 2 is the opening's busy box shown before the camera is made; on a turned
            // camera, number 3 is the second opening's.
            QTest::addRow("%s, %s goes before the camera", kind, pulled) << turned << "box" << 2 << pullTarget;
            // start rows count FakeCamera starts, so 2 is a turned camera's second start.
            QTest::addRow("%s, %s goes after the start", kind, pulled) << turned << "start" << 1 << pullTarget;
            if (turned) {
                QTest::addRow("%s, %s goes before the second camera", kind, pulled)
                    << turned << "box" << 3 << pullTarget;
                QTest::addRow("%s, %s goes after the second start", kind, pulled)
                    << turned << "start" << 2 << pullTarget;
            }
        }
    }
}

void TestApowerMirror::resetDuringOpeningStopsIt()
{
    QFETCH(bool, turned);
    QFETCH(QString, wait);
    QFETCH(int, number);
    QFETCH(bool, pullTarget);

    // A Vamo target makes the opening turned; the other device is always a Quen on node 2.
    const CaptureDevice target = turned ? FakeDevices::vamo(QStringLiteral("1-1"), 0)
                                        : FakeDevices::quen(QStringLiteral("1-1"), 0);
    const CaptureDevice other = FakeDevices::quen(QStringLiteral("1-3"), 2);
    Harness live({target, other});
    live.refresh();

    // A device is pulled out and its device event arrives.
    bool pulled = false;
    // Unplugs once and sends the code 0 device event at once; the pulled flag stops a later wait
    // from pulling again.
    const auto pull = [&live, &pulled, pullTarget, target, other]() {
        if (pulled)
            return;
        pulled = true;
        live.cameras->unplug(pullTarget ? target : other);
        live.page->UVCInit_Quen(0, QString());
    };
    BusyBoxWatcher busy;
    int starts = 0;
    if (wait == QLatin1String("notice")) {
        live.prompts->onInformation = pull;
    } else if (wait == QLatin1String("box")) {
        busy.showAction = number;
        // A zero timer defers the pull to the event loop, after the box has shown, rather than
        // running it inside the Show filter.
        busy.action = [&]() { QTimer::singleShot(0, live.page.get(), pull); };
    } else {
        live.cameras->onStart = [&](FakeCamera *) {
            // starts counts every FakeCamera start, including the first of a turned opening.
            if (++starts == number)
                QTimer::singleShot(0, live.page.get(), pull);
        };
    }

    live.clickCamera(0);

    // The chosen wait was really reached during the click.
    QVERIFY(pulled);
    QVERIFY(live.prompts->criticals.isEmpty());
    QVERIFY(!live.checkTimer()->signalsBlocked());
    // Every busy box shown was closed exactly once, even when the opening was cut short.
    for (int closes : qAsConst(busy.closes))
        QCOMPARE(closes, 1);
    QTRY_COMPARE(busy.alive(), 0);
    // Only a turned run that pulls the other Quen leaves the Vamo listed; every other case leaves
    // a Quen.
    QCOMPARE(live.names(), QStringList({turned && !pullTarget ? "IrvoVamo_1" : "IrvoQuen_1"}));

    if (pullTarget) {
        // Stopped, without touching the closed camera or the entry.
        QCOMPARE(live.liveCameras(), 0);
        QVERIFY(!live.video()->isConnected());
        QVERIFY(live.video()->image().isNull());
        // The page goes on working, once the unplug check has seen the
        // device count fall (it resets the page once more).
        QVERIFY(live.nextCheck());
        // Button 0 now opens whichever device remained.
        live.clickCamera(0);
        QVERIFY(live.video()->isConnected());
    } else {
        // The camera's device is still there: the opening finishes.
        QCOMPARE(live.liveCameras(), 1);
        QCOMPARE(live.lastCamera()->device, target);
        QVERIFY(live.video()->isConnected());
        QTRY_VERIFY(!live.video()->image().isNull());
    }
}

void TestApowerMirror::pageGoesWhileVideoIsFullScreen()
{
    Harness live({FakeDevices::quen(QStringLiteral("1-1"), 0)});
    live.refresh();
    live.clickCamera(0);
    const QPointer<VideoWidget> video = live.video();
    // A double click puts the video into full-screen view, which hides the page.
    QTest::mouseDClick(video, Qt::LeftButton);
    QVERIFY(video->isFullScreenView());
    QVERIFY(!live.page->isVisible());

    // Destroying the page also destroys its video widget while that widget is in full-screen view.
    live.page.reset();
    QVERIFY(!video);
}

namespace {
// Counts every message above info level: warnings, criticals and fatals.
int warnings = 0;
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
}
} // namespace

void TestApowerMirror::programBackendStaysQuiet()
{
    // Default-constructed, so the page runs on a backend it makes itself; its list is later
    // compared with a QtCameraBackend's.
    ApowerMirror page;
    page.show();
    auto *timer = page.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    // The handler is installed only around two ticks and a code 0 event, then restored.
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    warnings = 0;
    QSignalSpy tick(timer, &QTimer::timeout);
    QVERIFY(tick.wait(3000));
    page.UVCInit_Quen(0, QString());
    QVERIFY(tick.wait(3000));
    qInstallMessageHandler(previous);

    QCOMPARE(warnings, 0);
    // Empty without a camera; a machine with one lists it.
    int cameras = 0;
    QtCameraBackend backend;
    const QList<CaptureDevice> devices = backend.availableCameras();
    for (const CaptureDevice &device : devices) {
        // A device counts only if it passes both CameraIdentity tests, the gate the page applies
        // to its buttons.
        cameras += CameraIdentity::isCaptureDevice(device.deviceName)
                && !CameraIdentity::buttonPrefix(device.deviceName).isEmpty()
            ? 1
            : 0;
    }
    const QLayout *list = page.findChild<QLayout *>(QStringLiteral("verticalLayout_17"));
    // The layout holds one item per listed camera.
    QCOMPARE(list->count(), cameras);
}

QTEST_MAIN(TestApowerMirror)
#include "tst_apowermirror.moc"
