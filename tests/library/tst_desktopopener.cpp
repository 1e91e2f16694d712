#include "desktopopener.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The desktop layer over xdg-open: a stand-in xdg-open, alone on PATH,
// records its arguments and exits as the test says, the way the real one
// exits 3 when no program takes the file.
class TestDesktopOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exitStatusOfXdgOpen_data();
    void exitStatusOfXdgOpen();
    void withoutXdgOpenNothingStarts();
    void noAnswerAfterTheOpenerIsGone();

private:
    // An xdg-open in the PATH folder that writes its arguments, one a line,
    // to a file, waits the seconds given and exits with status.
    void installXdgOpen(int status, double seconds = 0);
    QStringList recordedArguments() const;

    QTemporaryDir bin;
    QByteArray savedPath;
};

void TestDesktopOpener::init()
{
    QVERIFY(bin.isValid());
    savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
}

void TestDesktopOpener::cleanup()
{
    qputenv("PATH", savedPath);
    QFile::remove(bin.filePath(QStringLiteral("xdg-open")));
    QFile::remove(bin.filePath(QStringLiteral("arguments")));
}

void TestDesktopOpener::installXdgOpen(int status, double seconds)
{
    // A new file each time: sh reads a script as it runs, so one still
    // running must keep its own.
    const QString installed = bin.filePath(QStringLiteral("xdg-open"));
    QFile script(installed + QStringLiteral(".new"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    const QString recorded = bin.filePath(QStringLiteral("arguments"));
    QString text = QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\n"
                                  "/bin/mv '%1.part' '%1'\n")
                       .arg(recorded);
    if (seconds > 0)
        text += QStringLiteral("/bin/sleep %1\n").arg(seconds);
    text += QStringLiteral("exit %1\n").arg(status);
    script.write(text.toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile::remove(installed);
    QVERIFY(script.rename(installed));
}

QStringList TestDesktopOpener::recordedArguments() const
{
    QFile file(bin.filePath(QStringLiteral("arguments")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestDesktopOpener::exitStatusOfXdgOpen_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("opened");

    QTest::newRow("opened") << 0 << true;
    QTest::newRow("no program for the file") << 3 << false;
    QTest::newRow("program failed") << 4 << false;
}

void TestDesktopOpener::exitStatusOfXdgOpen()
{
    QFETCH(int, status);
    QFETCH(bool, opened);
    installXdgOpen(status);

    XdgDesktopOpener opener;
    QList<QPair<QString, bool>> answers;
    opener.onAnswer([&answers](const QString &path, bool ok) { answers << qMakePair(path, ok); });
    // A blank, a quote and Chinese reach xdg-open as one argument, untouched.
    const QString path = QStringLiteral("/tmp/a folder/it's 软件手册.pdf");
    QVERIFY(opener.open(path));
    QVERIFY(answers.isEmpty());

    QTRY_COMPARE(answers, (QList<QPair<QString, bool>>{{path, opened}}));
    QCOMPARE(recordedArguments(), QStringList(path));
}

void TestDesktopOpener::withoutXdgOpenNothingStarts()
{
    XdgDesktopOpener opener;
    int answers = 0;
    opener.onAnswer([&answers](const QString &, bool) { ++answers; });
    QVERIFY(!opener.open(QStringLiteral("/tmp/manual.pdf")));
    QCoreApplication::processEvents();
    QCOMPARE(answers, 0);
}

void TestDesktopOpener::noAnswerAfterTheOpenerIsGone()
{
    installXdgOpen(3);
    QStringList answered;
    {
        XdgDesktopOpener gone;
        gone.onAnswer([&answered](const QString &path, bool) { answered << path; });
        QVERIFY(gone.open(QStringLiteral("/gone")));
    }
    // The run goes on to its end with nobody left to tell. A later run of
    // another opener ends well after it and is told.
    QTRY_COMPARE(recordedArguments(), QStringList(QStringLiteral("/gone")));
    installXdgOpen(3, 0.3);
    XdgDesktopOpener living;
    living.onAnswer([&answered](const QString &path, bool) { answered << path; });
    QVERIFY(living.open(QStringLiteral("/living")));
    QTRY_COMPARE(answered, QStringList(QStringLiteral("/living")));
}

QTEST_GUILESS_MAIN(TestDesktopOpener)
#include "tst_desktopopener.moc"
