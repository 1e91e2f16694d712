#pragma once

#include <QMainWindow>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// The main program's frame for an analysis window: a main window whose central
// page has a vertical layout, the page and layout an entry object is given;
// and a private folder for the test's picture files. Deleting the host deletes
// everything on it, then the folder.
class WindowHost
{
public:
    WindowHost()
        : m_main(new QMainWindow)
        , m_page(new QWidget(m_main))
        , m_layout(new QVBoxLayout(m_page))
    {
        m_main->setCentralWidget(m_page);
    }
    virtual ~WindowHost() { delete m_main; }

    WindowHost(const WindowHost &) = delete;
    WindowHost &operator=(const WindowHost &) = delete;

    QMainWindow *main() const { return m_main; }
    QWidget *page() const { return m_page; }
    QVBoxLayout *layout() const { return m_layout; }
    const QTemporaryDir &folder() const { return m_folder; }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Shows the main window at the size of a desktop screen; false when it is
    // not exposed in time.
    bool show()
    {
        m_main->resize(1400, 900);
        m_main->show();
        return QTest::qWaitForWindowExposed(m_main);
    }

    // An analysis window keeps its picture area at 4:3 in the space its form
    // gives it: a space of the wanted height and a little wider gives the
    // wanted area, so the main window is resized until image has that size.
    void resizePictureArea(QWidget *image, QSize size)
    {
        for (int attempt = 0; attempt < 8 && image->size() != size; ++attempt) {
            QWidget *space = image->parentWidget();
            const QSize grow(qMax(0, size.width() + 10 - space->width()), size.height() - space->height());
            m_main->resize(m_main->size() + grow);
            QTest::qWait(50);
        }
    }

private:
    QTemporaryDir m_folder;
    QMainWindow *m_main;
    QWidget *m_page;
    QVBoxLayout *m_layout;
};
