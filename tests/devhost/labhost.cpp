#include "labhost.h"

#include "BrelLab.h"
#include "DaskLab.h"
#include "QuenLab.h"
#include "ToviLab.h"
#include "VamoLab.h"
#include "filenameanswer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QStatusBar>
#include <QThread>
#include <QtEndian>

#include <atomic>

class LabHost::Entry
{
public:
    virtual ~Entry() = default;
    virtual void open() = 0;
    virtual void close() = 0;
};

namespace {

template<typename Lab>
class EntryOf : public LabHost::Entry
{
public:
    EntryOf(QWidget *page, QVBoxLayout *layout, const QString &path) : m_lab(page, layout, path) {}
    void open() override { m_lab.CreatImageAnalysis(); }
    void close() override { m_lab.closeImageAnalysis(); }

private:
    Lab m_lab;
};

std::unique_ptr<LabHost::Entry> entryFor(const QByteArray &model, QWidget *page, QVBoxLayout *layout,
                                         const QString &path)
{
    if (model == "IrvoQuen")
        return std::make_unique<EntryOf<QuenLab>>(page, layout, path);
    if (model == "IrvoTovi")
        return std::make_unique<EntryOf<ToviLab>>(page, layout, path);
    if (model == "IrvoBrel")
        return std::make_unique<EntryOf<BrelLab>>(page, layout, path);
    if (model == "IrvoDask")
        return std::make_unique<EntryOf<DaskLab>>(page, layout, path);
    if (model == "IrvoVamo")
        return std::make_unique<EntryOf<VamoLab>>(page, layout, path);
    return nullptr;
}

// Answers the window's dialogs while a save runs: the file dialog gets the
// name to save under, the overwrite question yes; any other message is a
// failure, kept and closed.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(const QString &out) : m_out(out)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::answer);
        m_timer.start(10);
    }

    QString failure;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A dialog is answered once: the file dialog stays modal while it
        // asks whether to replace an existing file. Answers are queued: a
        // timer does not fire again while its own handler runs, and the
        // file dialog's answer opens that question in a loop of its own.
        if (!modal || m_answered.contains(modal))
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_answered.append(box);
            if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                QMetaObject::invokeMethod(yes, "click", Qt::QueuedConnection);
                return;
            }
            failure = box->text().isEmpty() ? QStringLiteral("the window refused") : box->text();
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            m_answered.append(dialog);
            typeFileName(dialog, m_out);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }

    QString m_out;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered;
};

} // namespace

// Counts the asks of the tool tickers of the host's windows, on the tickers'
// own threads.
class LabHost::TickerAsks : public QObject
{
    Q_OBJECT
public:
    std::atomic<int> count{0};
public slots:
    void ask() { ++count; }
};

LabHost::LabHost(bool offScreen)
    : m_offScreen(offScreen),
      m_window(std::make_unique<QMainWindow>()),
      m_page(new QWidget(m_window.get())),
      m_layout(new QVBoxLayout(m_page)),
      m_tickerAsks(std::make_unique<TickerAsks>())
{
    // The main program's frame around its analysis page: the 51-pixel tab
    // bar above it and a status bar below, so that the analysis window is
    // laid out, and a save grabs its picture, at the size it has there.
    auto *central = new QWidget(m_window.get());
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *tabBar = new QWidget(central);
    tabBar->setFixedHeight(51);
    column->addWidget(tabBar);
    column->addWidget(m_page);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_window->setCentralWidget(central);
    m_window->setStatusBar(new QStatusBar(m_window.get()));
    m_window->resize(1280, 800);
    m_window->setWindowTitle(QStringLiteral("Calorix"));
}

LabHost::~LabHost()
{
    close();
}

QByteArray LabHost::modelTextOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4 || !file.seek(file.size() - 4))
        return QByteArray();
    const QByteArray word = file.read(4);
    if (word.size() != 4)
        return QByteArray();
    const qint64 n = qFromBigEndian<qint32>(word.constData());
    const qint64 at = file.size() - n - 4 - 68;
    if (n < 0 || at < 0 || !file.seek(at))
        return QByteArray();
    QByteArray field = file.read(10);
    const int end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

bool LabHost::open(const QString &path, QString *error)
{
    close();
    const QByteArray model = path.isEmpty() ? QByteArray("IrvoQuen") : modelTextOf(path);
    m_entry = entryFor(model, m_page, m_layout, path);
    if (!m_entry) {
        *error = QStringLiteral("no analysis library for the picture %1 (model \"%2\")")
                     .arg(path, QString::fromUtf8(model));
        return false;
    }
    if (!m_offScreen) {
        m_entry->open();
        return true;
    }
    DialogAnswerer answerer(QString{});
    m_entry->open();
    if (!answerer.failure.isEmpty()) {
        *error = answerer.failure;
        close();
        return false;
    }
    return true;
}

bool LabHost::waitUntilShown(QString *error)
{
    // The window shows each rendered frame as a new pixmap of its display;
    // the first may come before the window's deferred layout pass, the
    // second comes after it. The tools place their markers when the
    // window's tool ticker asks for a pass, which the ticker waits for: two
    // asks after that frame mean one whole pass over a shown frame.
    for (QThread *thread : m_window->findChildren<QThread *>()) {
        if (thread->isRunning() && thread->metaObject()->indexOfSignal("temperatureUpdata()") >= 0)
            QObject::connect(thread, SIGNAL(temperatureUpdata()), m_tickerAsks.get(), SLOT(ask()),
                             Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    }
    QElapsedTimer clock;
    clock.start();
    qint64 shown = 0;
    int frames = 0;
    int asksAtFrame = 0;
    while ((frames < 2 || m_tickerAsks->count < asksAtFrame + 2) && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        const auto *display = m_page->findChild<QLabel *>(QStringLiteral("Display"));
        const QPixmap pixmap = display ? display->pixmap(Qt::ReturnByValue) : QPixmap();
        if (frames < 2 && !pixmap.isNull() && pixmap.cacheKey() != shown) {
            shown = pixmap.cacheKey();
            if (++frames == 2)
                asksAtFrame = m_tickerAsks->count;
        }
    }
    if (frames < 2 || m_tickerAsks->count < asksAtFrame + 2) {
        *error = QStringLiteral("the analysis window showed no picture");
        return false;
    }
    return true;
}

bool LabHost::save(QString *error)
{
    return clickSave("saveM", QString(), error);
}

bool LabHost::saveAs(const QString &out, QString *error)
{
    if (!clickSave("toSaveM", out, error))
        return false;
    if (!QFile::exists(out)) {
        *error = QStringLiteral("nothing was written to %1").arg(out);
        return false;
    }
    return true;
}

bool LabHost::clickSave(const char *button, const QString &out, QString *error)
{
    auto *save = m_page->findChild<QToolButton *>(QLatin1String(button));
    if (!m_entry || !save) {
        *error = QStringLiteral("no analysis window is open");
        return false;
    }
    DialogAnswerer answerer(out);
    save->click();
    if (!answerer.failure.isEmpty()) {
        *error = answerer.failure;
        return false;
    }
    return true;
}

void LabHost::close()
{
    if (!m_entry)
        return;
    m_entry->close();
    m_entry.reset();
}

#include "labhost.moc"
