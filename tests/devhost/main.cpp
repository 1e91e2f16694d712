// A small host that opens one picture through the analysis library of its
// model, standing in for the main program:
//
//   calorix-devhost [PICTURE]
//   calorix-devhost --save-as OUT PICTURE
//
// The second form opens the picture off screen, saves it as OUT through the
// window's own writer and quits; a refusal or a failure is told on stderr and
// ends with status 1, without a dialog.
#include "BrelLab.h"
#include "DaskLab.h"
#include "QuenLab.h"
#include "ToviLab.h"
#include "VamoLab.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

#include <memory>

namespace {

// One entry object of any library, as the main program holds it.
class Entry
{
public:
    virtual ~Entry() = default;
    virtual void open() = 0;
    virtual void close() = 0;
};

template<typename Lab>
class EntryOf : public Entry
{
public:
    EntryOf(QWidget *page, QVBoxLayout *layout, const QString &path) : m_lab(page, layout, path) {}
    void open() override { m_lab.CreatImageAnalysis(); }
    void close() override { m_lab.closeImageAnalysis(); }

private:
    Lab m_lab;
};

// The model text of a picture's trailer: the int32 N at the end, then ten
// bytes at size − N − 72, up to their first NUL (in the JPEG pictures and in
// the 384 × 288 camera's BMP pictures alike). Empty when unreadable.
QByteArray modelTextOf(const QString &path)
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

std::unique_ptr<Entry> entryFor(const QByteArray &model, QWidget *page, QVBoxLayout *layout,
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

// Answers the window's dialogs while a save runs: the file dialog gets OUT,
// the overwrite question yes; any other message is a failure, told on
// stderr and closed.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(const QString &out) : m_out(out)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::answer);
        m_timer.start(10);
    }

    bool failed = false;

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
            QTextStream(stderr) << box->text() << '\n';
            failed = true;
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            m_answered.append(dialog);
            dialog->selectFile(m_out);
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(m_out);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }

    QString m_out;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered;
};

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool saveAs = !args.isEmpty() && args.first() == QLatin1String("--save-as");
    if (saveAs && args.size() != 3) {
        QTextStream(stderr) << "usage: calorix-devhost [PICTURE] | --save-as OUT PICTURE\n";
        return 1;
    }
    // Saving needs no screen, and must show none.
    if (saveAs)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = saveAs ? args.at(2) : args.value(0);
    const QString out = saveAs ? args.at(1) : QString();

    QMainWindow window;
    auto *page = new QWidget(&window);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    window.setCentralWidget(page);
    window.resize(1280, 800);
    window.setWindowTitle(QStringLiteral("Calorix"));

    // Without a picture the host shows an empty QuenLab window.
    const QByteArray model = path.isEmpty() ? QByteArray("IrvoQuen") : modelTextOf(path);
    std::unique_ptr<Entry> lab = entryFor(model, page, layout, path);
    if (!lab) {
        QTextStream(stderr) << "no analysis library for the picture " << path << " (model \""
                            << QString::fromUtf8(model) << "\")\n";
        return 1;
    }

    if (!saveAs) {
        lab->open();
        window.show();
        const int result = app.exec();
        lab->close();
        return result;
    }

    DialogAnswerer answerer(out);
    window.show();
    lab->open();
    auto *saveButton = page->findChild<QToolButton *>(QStringLiteral("toSaveM"));
    if (!answerer.failed && saveButton)
        saveButton->click();
    lab->close();
    if (answerer.failed || !saveButton)
        return 1;
    if (!QFile::exists(out)) {
        QTextStream(stderr) << "nothing was written to " << out << '\n';
        return 1;
    }
    return 0;
}
