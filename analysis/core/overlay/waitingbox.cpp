#include "waitingbox.h"

#include "overlayform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

WaitingBox::WaitingBox(QWidget *parent)
    : QWidget(parent)
    , ui(new OverlayForm)
    , timer(nullptr)
    , frame(1)
{
    ui->setupUi(this);

    OverlayForm::coverParent(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    OverlayForm::centrePanel(this, ui->widget);

    ui->label->setStyleSheet(QStringLiteral("background-color: transparent;"));
    ui->label->setGeometry(79, 29, 81, 81);
    ui->label->setPixmap(QPixmap(QStringLiteral(":/images/wait1.png")));

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &WaitingBox::nextFrame);
    timer->start(200);
}

WaitingBox::~WaitingBox()
{
    timer->stop();
    delete timer;
    delete ui;
}

bool WaitingBox::sleep(unsigned int milliseconds)
{
    // A monotonic clock: a wait must not end early or last for hours because
    // the time of day jumps (midnight, clock adjustments).
    QElapsedTimer clock;
    clock.start();
    // The wake-up timer bounds each blocking pass, so the loop neither spins
    // nor oversleeps while no other event arrives.
    QTimer wake;
    wake.setSingleShot(true);
    const qint64 wait = milliseconds;
    for (qint64 left = wait; left > 0; left = wait - clock.elapsed()) {
        wake.start(int(qMin<qint64>(left, 100)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void WaitingBox::nextFrame()
{
    frame = frame >= 4 ? 1 : frame + 1;
    ui->label->setPixmap(QPixmap(QStringLiteral(":/images/wait%1.png").arg(frame)));
}

void WaitingBox::keyPressEvent(QKeyEvent *)
{
}
