// The partner names the 384 × 288 camera's file keeps for difference items:
// each item on its first tool's entry, on its second tool's only when the
// first's is taken, and lost only when both are.
#include "vamopictureformat.h"

#include <QTest>

class TestVamoPartners : public QObject
{
    Q_OBJECT

private slots:
    void partners_data();
    void partners();
};

void TestVamoPartners::partners_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("expected");
    // With no items every tool's entry stays empty; the result has one entry per listed name, by
    // position.
    QTest::newRow("none") << QStringList{"R1", "R2"} << QStringList{} << QStringList{"", ""};
    QTest::newRow("one item on its first tool") << QStringList{"R1", "R2"} << QStringList{"R1&R2"}
                                                << QStringList{"R2", ""};
    // Entries follow the order of the names, so when R1 is listed second its partner R2 lands at
    // index 1.
    QTest::newRow("first tool listed second") << QStringList{"R2", "R1"} << QStringList{"R1&R2"}
                                              << QStringList{"", "R2"};
    QTest::newRow("three items over three tools")
        << QStringList{"R1", "R2", "R3"} << QStringList{"R1&R2", "R2&R3", "R1&R3"}
        << QStringList{"R2", "R3", "R1"};
    // R1&R3 finds R1's entry taken by R2, so it goes on R3's entry with R1 as the partner.
    QTest::newRow("first tool's entry taken: on the second's")
        << QStringList{"R1", "R2", "R3"} << QStringList{"R1&R2", "R1&R3"} << QStringList{"R2", "", "R1"};
    // R1&R3 comes after R1&R2 has taken R1's entry and R3&R1 has taken R3's, so it is dropped.
    QTest::newRow("both entries taken: lost")
        << QStringList{"R1", "R2", "R3"} << QStringList{"R1&R2", "R2&R3", "R3&R1", "R1&R3"}
        << QStringList{"R2", "R3", "R1"};
    // An item naming a tool that is not among the names is dropped, and R1's entry stays empty.
    QTest::newRow("a name with no entry") << QStringList{"R1"} << QStringList{"R1&C9"} << QStringList{""};
    // Items without an ampersand are taken as partners already and kept at their own index.
    QTest::newRow("bare partners as read") << QStringList{"S1", "S2"} << QStringList{"S2", ""}
                                           << QStringList{"S2", ""};
}

void TestVamoPartners::partners()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, items);
    QFETCH(QStringList, expected);
    StateMachine::CustomTempMenuState tools;
    for (int i = 0; i < names.size(); ++i)
        tools.name[i] = names.at(i);
    for (int i = 0; i < items.size(); ++i)
        tools.difference[i] = items.at(i);
    // partners returns byte strings indexed like tools.name, hence the UTF-8 conversion before
    // comparing.
    const auto got = VamoPictureFormat::partners(tools);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromUtf8(got[std::size_t(i)]), expected.at(i));
}

QTEST_GUILESS_MAIN(TestVamoPartners)
#include "tst_vamopartners.moc"
