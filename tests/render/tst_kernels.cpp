/*
 * Checks small numeric kernels against hand-worked values or a second computation: half-away
 * rounding and truncation, k-th smallest selection with the run of equal values around it, a
 * median index, a growable two-dimensional array, and histogram gain control. Selection results
 * are checked against a sorted copy of the same input. The array tests follow the order the array
 * needs: dynArray_init2 first, extents set before dynArray_ensureCapacity, and dynArray_free last,
 * which nulls the caller's pointer. The gain-control tests end by comparing imageAGCSized pixel by
 * pixel with a lookup table built by imageAGCCountTable from the same counts.
 */
#include "dynarray.h"
#include "imageagc.h"
#include "rtnumeric.h"
#include "selection.h"
#include "syntheticframe.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

// Rounding rules, the selection, the growable array and the gain control.
class TestKernels : public QObject
{
    Q_OBJECT

private slots:
    void roundHalfAway_data();
    void roundHalfAway();
    void truncTowardZero_data();
    void truncTowardZero();
    void selectKthSmallest_data();
    void selectKthSmallest();
    void selectOutsideRange();
    void medianOfFiveIndex_data();
    void medianOfFiveIndex();
    void dynArrayStartsEmpty();
    void dynArrayGrowth_data();
    void dynArrayGrowth();
    void dynArrayKeepsOldElementsAndZeroFills();
    void dynArrayLeavesBorrowedMemory();
    void agcHandComputed();
    void agcTwoLevels_data();
    void agcTwoLevels();
    void agcEndsOfWholeNumberFrame();
    void agcConstantFrameKeepsInput_data();
    void agcConstantFrameKeepsInput();
    void agcSkipsNotANumber();
    void agcCountTableMatchesAgc_data();
    void agcCountTableMatchesAgc();
};

namespace {
constexpr int Pixels = 320 * 240;
// A row value that == can never match, which is why results are compared through sameDouble.
const double NaN = std::numeric_limits<double>::quiet_NaN();

bool sameDouble(double a, double b)
{
    // Bitwise equality tells -0.0 from 0.0, which == would treat as equal, and counts a NaN as
    // equal to a NaN with the same bits.
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

void TestKernels::roundHalfAway_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.5") << 2.5 << 3.0;
    QTest::newRow("-2.5") << -2.5 << -3.0;
    QTest::newRow("0.49") << 0.49 << 0.0;
    // Expects -0.0: a small negative value must round to a negative zero, not a positive one.
    QTest::newRow("-0.3 keeps its sign") << -0.3 << -0.0;
    QTest::newRow("0.5") << 0.5 << 1.0;
    QTest::newRow("-0.5") << -0.5 << -1.0;
    // This is the largest double below 0.5; floor(x + 0.5) would give 1 here, because that sum
    // rounds up to 1.0 in double, so the row expects 0.
    QTest::newRow("just below a half") << 0.49999999999999994 << 0.0;
    QTest::newRow("1.5 x 289.8") << 434.693560 << 435.0;
    // From 2^52 upward every double is a whole number, so the value must come back unchanged.
    QTest::newRow("2^52 + 1 stays") << 4503599627370497.0 << 4503599627370497.0;
    QTest::newRow("-1e300 stays") << -1e300 << -1e300;
    QTest::newRow("not a number stays") << NaN << NaN;
}

void TestKernels::roundHalfAway()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    const double got = rtRoundHalfAway(x);
    QVERIFY2(sameDouble(got, expected), qPrintable(QString::number(got, 'g', 17)));
}

void TestKernels::truncTowardZero_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("-0.3") << -0.3 << -0.0;
    QTest::newRow("2.7") << 2.7 << 2.0;
    QTest::newRow("-2.7") << -2.7 << -2.0;
    // 76799 / 320 = 239.996875, which truncates to 239: the last row of a 320-wide frame.
    QTest::newRow("row of pixel 76799") << 76799.0 / 320 << 239.0;
    QTest::newRow("2^53 stays") << 9007199254740992.0 << 9007199254740992.0;
    QTest::newRow("not a number stays") << NaN << NaN;
}

void TestKernels::truncTowardZero()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    double value = x;
    // The function both overwrites its argument and returns the result; the test checks both.
    const double got = rtTruncTowardZero(&value);
    QVERIFY(sameDouble(got, expected));
    QVERIFY(sameDouble(value, expected));
}

void TestKernels::selectKthSmallest_data()
{
    QTest::addColumn<QVector<double>>("values");
    // A fixed seed makes the drawn rows the same on every run.
    std::mt19937 random(7);
    // Whole numbers from 0 to levels - 1; few levels give long runs of equal values, which
    // exercise first and last.
    auto draw = [&](int n, int levels) {
        QVector<double> v(n);
        std::uniform_int_distribution<int> level(0, levels - 1);
        for (double &x : v)
            x = level(random);
        return v;
    };
    QVector<double> ascending(30), descending(30), organPipe(30), equal(30, 4.0);
    for (int i = 0; i < 30; ++i) {
        ascending[i] = i;
        descending[i] = 30 - i;
        // Rises 0 .. 14, then falls 14 .. 0, so every value except 0 and 14 appears twice.
        organPipe[i] = i < 15 ? i : 29 - i;
    }
    QTest::newRow("30 distinct at random") << draw(30, 1000000);
    QTest::newRow("30 from three levels") << draw(30, 3);
    QTest::newRow("30 from two levels") << draw(30, 2);
    QTest::newRow("ascending") << ascending;
    QTest::newRow("descending") << descending;
    QTest::newRow("organ pipe") << organPipe;
    QTest::newRow("all equal") << equal;
    QTest::newRow("seven values") << draw(7, 5);
    QTest::newRow("one value") << QVector<double>{3.5};
}

// Every k against a sorted copy: the value, and the equal run first .. last
// with smaller values before it and larger after.
void TestKernels::selectKthSmallest()
{
    QFETCH(QVector<double>, values);
    const int n = values.size();
    QVector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 1; k <= n; ++k) {
        QVector<double> v = values;
        double value = -1.0;
        int first = -1, last = -1;
        ::selectKthSmallest(v.data(), k, n, &value, &first, &last);
        QCOMPARE(value, sorted[k - 1]);
        QVERIFY(first >= 1 && first <= k && k <= last && last <= n);
        // Example: values {2, 1, 2}, k = 2 give sorted {1, 2, 2}, value 2, first 2 (lower_bound
        // index 1, plus 1) and last 3 (upper_bound index 3).
        QCOMPARE(first, int(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin()) + 1);
        QCOMPARE(last, int(std::upper_bound(sorted.begin(), sorted.end(), value) - sorted.begin()));
        for (int p = 1; p <= n; ++p) {
            const double x = v[p - 1];
            // Checks the partition: below first only smaller values, above last only larger ones,
            // and in between only the selected value.
            QVERIFY(p < first ? x < value : p > last ? x > value : x == value);
        }
        // Sorting what is left must give the sorted input back, so the selection only permuted
        // values.
        std::sort(v.begin(), v.end());
        QCOMPARE(v, sorted);
    }
}

void TestKernels::selectOutsideRange()
{
    // k of 0, n + 1 and a negative value, all outside 1 .. n.
    for (int k : {0, 31, -5}) {
        double v[30] = {};
        double value = 1.0;
        int first = 9, last = 9;
        ::selectKthSmallest(v, k, 30, &value, &first, &last);
        QVERIFY(std::isnan(value));
        QCOMPARE(first, 0);
        QCOMPARE(last, 0);
    }
}

void TestKernels::medianOfFiveIndex_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("position");
    // from and to are 1-based and inclusive, and the result is the 1-based position of the median:
    // in {3, 1, 2} the median 2 sits at position 3.
    QTest::newRow("three") << QVector<double>{3, 1, 2} << 1 << 3 << 3;
    QTest::newRow("five descending") << QVector<double>{5, 4, 3, 2, 1} << 1 << 5 << 3;
    // With two values the lower one wins: 3 at position 2.
    QTest::newRow("two: the lower") << QVector<double>{7, 3} << 1 << 2 << 2;
    // Sorted 1 3 6 8; the lower middle value 3 sits at position 4.
    QTest::newRow("four: the lower middle") << QVector<double>{8, 1, 6, 3} << 1 << 4 << 4;
    // Among equal values the middle position, 2, is returned.
    QTest::newRow("equal keep their order") << QVector<double>{2, 2, 2} << 1 << 3 << 2;
    // Positions 3 .. 5 hold {1, 5, 3}; the median 3 is reported at position 5, counted from the
    // buffer's start.
    QTest::newRow("inside a longer buffer") << QVector<double>{9, 9, 1, 5, 3, 9} << 3 << 5 << 5;
    QTest::newRow("one") << QVector<double>{4, 6} << 2 << 2 << 2;
}

void TestKernels::medianOfFiveIndex()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, position);
    QCOMPARE(::medianOfFiveIndex(values.constData(), from, to), position);
}

void TestKernels::dynArrayStartsEmpty()
{
    dynArray_T *a = nullptr;
    dynArray_init2(&a);
    QVERIFY(a);
    QCOMPARE(a->data, nullptr);
    QCOMPARE(a->dimensionCount, 2);
    QCOMPARE(a->extents[0], 0);
    QCOMPARE(a->extents[1], 0);
    QCOMPARE(a->capacity, 0);
    QVERIFY(a->ownsData);
    dynArray_free(&a);
    QCOMPARE(a, nullptr);
    // Freeing a null array does nothing, so a second free is harmless.
    dynArray_free(&a); // a null array is ignored
}

void TestKernels::dynArrayGrowth_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("capacity");
    // Expected capacities in this table: 25 elements -> 32, 1 -> 16, 16 -> 16, 17 -> 32, 100 ->
    // 128, and 0 elements leave capacity 0 and data null.
    QTest::newRow("the filter's 5 x 5 block") << 5 << 5 << 32;
    QTest::newRow("one element") << 1 << 1 << 16;
    QTest::newRow("exactly 16") << 4 << 4 << 16;
    QTest::newRow("17") << 17 << 1 << 32;
    QTest::newRow("100") << 10 << 10 << 128;
    QTest::newRow("none") << 0 << 7 << 0;
}

void TestKernels::dynArrayGrowth()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, capacity);
    dynArray_T *a = nullptr;
    dynArray_init2(&a);
    a->extents[0] = rows;
    a->extents[1] = columns;
    // The second argument is how many old elements to copy (none here), the third the element size
    // in bytes.
    dynArray_ensureCapacity(a, 0, int(sizeof(double)));
    QCOMPARE(a->capacity, capacity);
    QCOMPARE(a->data == nullptr, capacity == 0);
    // Newly allocated storage must read as zero.
    for (int i = 0; i < capacity; ++i)
        QCOMPARE(static_cast<double *>(a->data)[i], 0.0);
    // Room enough already: nothing moves.
    void *before = a->data;
    dynArray_ensureCapacity(a, rows * columns, int(sizeof(double)));
    QCOMPARE(a->data, before);
    dynArray_free(&a);
}

void TestKernels::dynArrayKeepsOldElementsAndZeroFills()
{
    dynArray_T *a = nullptr;
    dynArray_init2(&a);
    a->extents[0] = 2;
    a->extents[1] = 3;
    dynArray_ensureCapacity(a, 0, int(sizeof(int)));
    for (int i = 0; i < 6; ++i)
        static_cast<int *>(a->data)[i] = i + 1;
    a->extents[0] = 10;
    a->extents[1] = 10;
    // Grows from 6 to 100 elements, so to 128, copying the six old values and zeroing the rest.
    dynArray_ensureCapacity(a, 6, int(sizeof(int)));
    QCOMPARE(a->capacity, 128);
    const int *data = static_cast<int *>(a->data);
    for (int i = 0; i < 128; ++i)
        QCOMPARE(data[i], i < 6 ? i + 1 : 0);
    // A negative old count copies nothing.
    a->extents[0] = 200;
    // 200 x 10 = 2000 elements, so capacity 2048; the slot that held 1 must now read 0.
    dynArray_ensureCapacity(a, -1, int(sizeof(int)));
    QCOMPARE(a->capacity, 2048);
    QCOMPARE(static_cast<int *>(a->data)[0], 0);
    dynArray_free(&a);
}

// Memory the array does not own is neither freed on growth nor on free
// (freeing this stack buffer would abort the test).
void TestKernels::dynArrayLeavesBorrowedMemory()
{
    double borrowed[4] = {1, 2, 3, 4};
    dynArray_T *a = nullptr;
    dynArray_init2(&a);
    // Data is still null after dynArray_init2, so this free does nothing; the buffer is then
    // swapped for a borrowed one.
    std::free(a->data);
    a->data = borrowed;
    a->capacity = 4;
    a->ownsData = false;
    a->extents[0] = 2;
    a->extents[1] = 2;
    // 2 x 2 = 4 elements fit the borrowed capacity of 4, so the buffer is kept.
    dynArray_ensureCapacity(a, 4, int(sizeof(double)));
    QCOMPARE(a->data, static_cast<void *>(borrowed));
    a->extents[1] = 3;
    // 2 x 3 = 6 exceeds 4: new owned storage is allocated and the 4 old values are copied over.
    dynArray_ensureCapacity(a, 4, int(sizeof(double)));
    QVERIFY(a->data != static_cast<void *>(borrowed));
    QVERIFY(a->ownsData);
    QCOMPARE(static_cast<double *>(a->data)[3], 4.0);
    dynArray_free(&a);
    // The borrowed buffer's contents are untouched by growth and by free.
    QCOMPARE(borrowed[0], 1.0);
}

// Half the frame at 0, a quarter at 50 and 55, a quarter at 100; floor 5:
// weights 0.5, 0.05 x 4, 0.25, 0.05 x 3, 0.25 (the floor as a float,
// 0.0500000007), sum 1.3500000052; levels 0 94 103 112 121 130 177 186 195
// 204 and 255 instead of 251. So 0 -> 0, 50 -> 130, 55 -> 130 + 0.5 x 47 =
// 153.5 -> 153, and 100, equal to the last edge, -> 255.
void TestKernels::agcHandComputed()
{
    // Output starts at -1 so that a pixel left unwritten would fail the comparisons.
    std::vector<float> in(Pixels), out(Pixels, -1.0f);
    for (int i = 0; i < Pixels; ++i)
        in[i] = i < 38400 ? 0.0f : i < 48000 ? 50.0f : i < 57600 ? 55.0f : 100.0f;
    imageAGC(in.data(), 5.0f, 10.0f, out.data());
    QCOMPARE(out[0], 0.0f);
    QCOMPARE(out[40000], 130.0f);
    QCOMPARE(out[50000], 153.0f);
    QCOMPARE(out[Pixels - 1], 255.0f);
}

void TestKernels::agcTwoLevels_data()
{
    QTest::addColumn<float>("floor");
    QTest::addColumn<int>("lowerPixels");
    // Whatever the floor and the split between the two counts, the lower level must map to 0 and
    // the higher to 255.
    QTest::newRow("floor 5, half and half") << 5.0f << Pixels / 2;
    QTest::newRow("floor 30, half and half") << 30.0f << Pixels / 2;
    QTest::newRow("floor 17.5, one low pixel") << 17.5f << 1;
    QTest::newRow("floor 5, one high pixel") << 5.0f << Pixels - 1;
}

void TestKernels::agcTwoLevels()
{
    QFETCH(float, floor);
    QFETCH(int, lowerPixels);
    std::vector<float> in(Pixels), out(Pixels);
    for (int i = 0; i < Pixels; ++i)
        in[i] = i < lowerPixels ? 8123.0f : 8460.0f;
    imageAGC(in.data(), floor, 10.0f, out.data());
    for (int i = 0; i < Pixels; ++i)
        QCOMPARE(out[i], i < lowerPixels ? 0.0f : 255.0f);
}

void TestKernels::agcEndsOfWholeNumberFrame()
{
    const SyntheticFrame f = warmObjectFrame(320, 240, 3);
    // Raw 16-bit counts copied into floats, so every input is a whole number.
    std::vector<float> in(f.raw.begin(), f.raw.end()), out(Pixels);
    imageAGC(in.data(), 12.0f, 10.0f, out.data());
    const auto [low, high] = std::minmax_element(in.begin(), in.end());
    QCOMPARE(out[std::size_t(low - in.begin())], 0.0f);
    QCOMPARE(out[std::size_t(high - in.begin())], 255.0f);
    // Every output must be a whole number within 0 .. 255.
    for (float v : out)
        QVERIFY(v >= 0.0f && v <= 255.0f && v == std::floor(v));
}

// No value falls into a bin: each keeps its input, except that an input
// equal to the (unset, 0) last edge becomes 255. The renderer clamps.
void TestKernels::agcConstantFrameKeepsInput_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("expected");
    QTest::newRow("counts") << 8000.0f << 8000.0f;
    QTest::newRow("zero") << 0.0f << 255.0f;
}

void TestKernels::agcConstantFrameKeepsInput()
{
    QFETCH(float, value);
    QFETCH(float, expected);
    std::vector<float> in(Pixels, value), out(Pixels);
    imageAGC(in.data(), 30.0f, 10.0f, out.data());
    QCOMPARE(out.front(), expected);
    QCOMPARE(out.back(), expected);
}

void TestKernels::agcSkipsNotANumber()
{
    std::vector<float> in(Pixels), out(Pixels);
    for (int i = 0; i < Pixels; ++i)
        in[i] = i % 2 ? 200.0f : 100.0f;
    // The NaN pixels must come out as NaN, while the two remaining levels still map to 0 and 255.
    in[0] = std::numeric_limits<float>::quiet_NaN();
    in[77] = std::numeric_limits<float>::quiet_NaN();
    imageAGC(in.data(), 5.0f, 10.0f, out.data());
    QVERIFY(std::isnan(out[0]));
    QVERIFY(std::isnan(out[77]));
    QCOMPARE(out[1], 255.0f);
    QCOMPARE(out[2], 0.0f);
}

void TestKernels::agcCountTableMatchesAgc_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<float>("floor");
    QTest::addColumn<float>("binWidth");
    const char *frames[] = {"warm object", "random wide", "random narrow", "two levels",
                            "constant", "constant zero", "full range"};
    // Includes a fractional floor and bin widths other than 10.
    const struct { float floor, binWidth; } tunings[] = {{5, 10}, {30, 10}, {12.3f, 10}, {20, 7}, {8, 33}};
    for (int f = 0; f < 7; ++f)
        for (const auto &t : tunings)
            QTest::addRow("%s, floor %g, bins %g", frames[f], double(t.floor), double(t.binWidth))
                    << f << t.floor << t.binWidth;
}

void TestKernels::agcCountTableMatchesAgc()
{
    QFETCH(int, frame);
    QFETCH(float, floor);
    QFETCH(float, binWidth);
    SyntheticFrame f;
    switch (frame) {
    case 0: f = warmObjectFrame(320, 240, 11); break;
    case 1: f = randomFrame(320, 240, 12, 3000, 20000); break;
    case 2: f = randomFrame(320, 240, 13, 7000, 7010); break;
    case 3: f = randomFrame(320, 240, 14, 900, 901); break;
    case 4: f = flatFrame(320, 240, 8000); break;
    case 5: f = flatFrame(320, 240, 0); break;
    default:
        f = randomFrame(320, 240, 15, 0, 65535);
        // Forces both ends of the 16-bit range into the frame.
        f.raw[5] = 0;
        f.raw[6] = 65535;
    }
    std::vector<float> in(f.raw.begin(), f.raw.end()), out(Pixels);
    // imageAGCSized takes the pixel count explicitly, unlike imageAGC.
    imageAGCSized(in.data(), Pixels, floor, binWidth, out.data());
    const AgcCountTable table = imageAGCCountTable(f.raw.data(), Pixels, floor, binWidth);
    for (int i = 0; i < Pixels; ++i) {
        // The table is indexed by count minus its lowest count, one entry per possible count.
        const float fast = table.value[f.raw[i] - table.lowest];
        // Bitwise comparison, so both paths must agree down to the last bit of each float.
        if (std::memcmp(&fast, &out[i], sizeof fast) != 0)
            QFAIL(qPrintable(QStringLiteral("count %1: %2, table %3").arg(f.raw[i]).arg(out[i]).arg(fast)));
    }
}

QTEST_GUILESS_MAIN(TestKernels)
#include "tst_kernels.moc"
