#include "imagepip.h"

#include "modelprofile.h"
#include "pipgeometry.h"
#include "referencegeometry.h"

#include <QFrame>
#include <QTimer>

namespace {

const char *const FrameStyle =
    "border-left: 4px dashed #242424;;\n"
    "border-right: 4px dashed #242424;;\n"
    "border-top: 4px dashed #242424;;\n"
    "border-bottom: 4px dashed #242424;;\n"
    "border-radius:3px 3px bold bold;\n"
    "border-color: rgba(0, 255,0, 100%);\n"
    "background-color: transparent;";

// How long after construction the first report goes out: by then the window
// has connected the receiver.
constexpr int FirstReportMs = 50;

PipGeometry::Band modelBand()
{
    const int (&b)[3] = modelProfile().window->pipBand;
    return PipGeometry::Band{b[0], b[1], b[2]};
}

bool referenceRects()
{
    return modelProfile().window->pipReferenceRects;
}

} // namespace

ImagePIP::ImagePIP(QWidget *imageWidget, QRect initial)
    : QObject(nullptr)
    , m_frame(new QFrame(imageWidget))
{
    m_frame->setObjectName(QStringLiteral("pip"));
    m_frame->setStyleSheet(QLatin1String(FrameStyle));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    // The window hands the mouse to this object; the frame must not eat it.
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frame->hide();
    if (referenceRects()) {
        // The same frame in the picture whatever size the widget has now.
        m_ref = ReferenceGeometry::fromRect(initial);
        m_frame->setGeometry(ReferenceGeometry::fromReference(m_ref, imageSize()));
    } else {
        m_frame->setGeometry(initial);
        updateReference();
    }
    QTimer::singleShot(FirstReportMs, this, &ImagePIP::report);
}

ImagePIP::~ImagePIP() = default;

void ImagePIP::enable()
{
    if (!m_frame)
        return;
    m_enabled = true;
    const QRect g = m_frame->geometry();
    QPoint centre(g.left() + g.width() / 2, g.top() + g.height() / 2);
    qint8 answer = 0;
    MouseButtonPress(&centre, &answer);
    m_mouse = Released;
}

void ImagePIP::disable()
{
    if (!m_enabled || !m_frame)
        return;
    m_frame->setGeometry(PipGeometry::disabledRect(imageSize()));
    // A press far off the frame deselects (hides) it like a user's click would.
    QPoint away(m_frame->x() - 2000, m_frame->y() - 20);
    qint8 answer = 0;
    MouseButtonPress(&away, &answer);
    m_mouse = Released;
    m_enabled = false;
    updateReference();
    report();
}

void ImagePIP::SetStateMachine(QRect saved)
{
    m_enabled = true;
    // Saved frames are in the reference frame: map them onto the widget as it
    // is now, so a picture reopened in a larger window keeps its frame in place.
    m_ref = PipGeometry::restoredReference(saved);
    if (m_frame)
        m_frame->setGeometry(ReferenceGeometry::fromReference(m_ref, imageSize()));
}

void ImagePIP::getStateMachine(QRect &r) const
{
    if (referenceRects())
        r = PipGeometry::reportedRect(m_ref);
    else if (m_frame)
        r = m_frame->geometry();
}

void ImagePIP::resDis(QRect r)
{
    if (!m_frame)
        return;
    m_frame->setGeometry(ReferenceGeometry::fromReference(m_ref, r.size()));
    if (referenceRects())
        m_frame->hide();
}

void ImagePIP::mainMouseEvent(QEvent::Type type, QPoint *event, qint8 *flag)
{
    if (!event)
        return;
    qint8 unused = 0;
    if (!flag)
        flag = &unused;
    switch (type) {
    case QEvent::MouseButtonPress:
        MouseButtonPress(event, flag);
        m_mouse = Pressed;
        break;
    case QEvent::MouseButtonRelease:
        m_mouse = Released;
        break;
    case QEvent::MouseMove:
        if (m_mouse == Pressed && m_enabled)
            MouseMove(event, flag);
        break;
    default:
        break;
    }
}

void ImagePIP::MouseButtonPress(QPoint *p, qint8 *flag)
{
    if (!m_enabled || !m_frame)
        return;
    const QRect g = m_frame->geometry();
    if (PipGeometry::hitsFrame(g, *p, modelBand())) {
        m_frame->show();
        m_frame->raise();
        m_pressOffset = *p - g.topLeft();
        m_start = g;
        *flag = 1;
    } else if (!m_frame->isHidden()) {
        m_frame->hide();
        *flag = 2;
    }
}

void ImagePIP::MouseMove(QPoint *p, qint8 * /*flag*/)
{
    // isHidden(), not isVisible(): the frame counts as shown even while the
    // window itself is not on screen.
    if (!m_enabled || !m_frame || m_frame->isHidden())
        return;
    QRect moved;
    if (!PipGeometry::dragStep(m_start, m_pressOffset, *p, m_frame->geometry(), imageSize(), &moved, modelBand()))
        return;
    m_frame->setGeometry(moved);
    updateReference();
    report();
}

QSize ImagePIP::imageSize() const
{
    // An image widget without a size yet maps as the reference frame itself
    // rather than dividing by zero.
    const QSize reference(ReferenceGeometry::Width, ReferenceGeometry::Height);
    if (!m_frame || !m_frame->parentWidget() || m_frame->parentWidget()->size().isEmpty())
        return reference;
    return m_frame->parentWidget()->size();
}

void ImagePIP::updateReference()
{
    if (m_frame)
        m_ref = ReferenceGeometry::toReference(m_frame->geometry(), imageSize());
}

void ImagePIP::report()
{
    emit SignalsPipPos(PipGeometry::reportedRect(m_ref));
}
