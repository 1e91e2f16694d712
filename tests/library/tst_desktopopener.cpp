#include "desktopopener.h"
#include "xdgopenstandin.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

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
    std::unique_ptr<XdgOpenStandIn> xdgOpen;
};

void TestDesktopOpener::init()
{
    xdgOpen = std::make_unique<XdgOpenStandIn>();
}

void TestDesktopOpener::cleanup()
{
    xdgOpen.reset();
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
    QVERIFY(xdgOpen->install(status));

    XdgDesktopOpener opener;
    QList<QPair<QString, bool>> answers;
    opener.onAnswer([&answers](const QString &path, bool ok) { answers << qMakePair(path, ok); });
    // A blank, a quote and Chinese reach xdg-open as one argument, untouched.
    const QString path = QStringLiteral("/tmp/a folder/it's 软件手册.pdf");
    QVERIFY(opener.open(path));
    QVERIFY(answers.isEmpty());

    QTRY_COMPARE(answers, (QList<QPair<QString, bool>>{{path, opened}}));
    QCOMPARE(xdgOpen->recordedArguments(), QStringList(path));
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
    QVERIFY(xdgOpen->install(3));
    QStringList answered;
    {
        XdgDesktopOpener gone;
        gone.onAnswer([&answered](const QString &path, bool) { answered << path; });
        QVERIFY(gone.open(QStringLiteral("/gone")));
    }
    // The run goes on to its end with nobody left to tell. A later run of
    // another opener ends well after it and is told.
    QTRY_COMPARE(xdgOpen->recordedArguments(), QStringList(QStringLiteral("/gone")));
    QVERIFY(xdgOpen->install(3, 0.3));
    XdgDesktopOpener living;
    living.onAnswer([&answered](const QString &path, bool) { answered << path; });
    QVERIFY(living.open(QStringLiteral("/living")));
    QTRY_COMPARE(answered, QStringList(QStringLiteral("/living")));
}

QTEST_GUILESS_MAIN(TestDesktopOpener)
#include "tst_desktopopener.moc"
