/*
 * Renders a MenuAnalysis strip on a grey 700 × 300 host window and saves a grab of it. It then
 * asks the palette, image and scale panels to highlight one button each, pops up each of the five
 * named menus in turn, and paints their grabs one below another, 110 pixels apart, into a single
 * white image that is saved beside the strip picture.
 */
#include "cf.h"
#include "menuanalysis.h"
#include "testenvironment.h"
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
class Scratch : public QObject {
    Q_OBJECT
private slots:
void grab() {
    TestEnvironment::useFreshHome(); CF::SaveInfoINIT(nullptr);
    QWidget host; host.setStyleSheet("background:#ECECEC"); host.resize(700, 300);
    auto *strip = new MenuAnalysis(&host); strip->move(20, 10); strip->setFixedHeight(62);
    host.show(); QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.grab().save("/tmp/menugen/strip.png");
    emit strip->mainMenuPaletteSetFocus("lron");
    emit strip->mainMenuImageSetFocus("imageFuse");
    emit strip->mainMenuScaleSetFocus("scaleUp");
    // There is one 110-pixel row per menu; a menu taller than its row is overdrawn by the next
    // one.
    QImage all(620, 5 * 110, QImage::Format_RGB32); all.fill(Qt::white);
    QPainter p(&all); int y = 0;
    for (auto name : {"MenuCentremenu", "MenuImagemenu", "MenuPalettemenu", "MenuScalemenu", "MenuToolmenu"}) {
        auto *menu = strip->findChild<QMenu*>(name);
        // QTRY_VERIFY waits until the pop-up is visible, and qWait then processes events for 50 ms
        // before the grab.
        menu->popup(QPoint(0,0)); QTRY_VERIFY(menu->isVisible()); QTest::qWait(50);
        QImage g = menu->grab().toImage();
        qDebug() << name << menu->size();
        p.drawImage(0, y, g); y += 110; menu->close();
    }
    p.end(); all.save("/tmp/menugen/panels.png");
}
};
QTEST_MAIN(Scratch)
#include "scratch_tmp.moc"
