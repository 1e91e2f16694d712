/*
 * Builds a fixed ReportData for the layout and PDF tests: a 640 × 480 picture filled red, fixed
 * header texts and temperatures, and a chosen number of tool and difference rows. The layout tests
 * locate painted texts by these exact strings.
 */
#include "reportfixture.h"

#include <QColor>

ReportData reportFixture(int tools, int differences)
{
    ReportData data;
    data.language = QStringLiteral("Chinese");
    data.fileName = QStringLiteral("IR_20240105_0001.jpg");
    data.qrCode = QStringLiteral("QR-7731");
    data.captureTime = QStringLiteral("2024-01-05 10:20:30");
    data.exportTime = QStringLiteral("2024-02-01 08:00:00");
    data.picture = QImage(640, 480, QImage::Format_RGB32);
    data.picture.fill(QColor(200, 30, 30));
    data.centre = QStringLiteral("25.3℃");
    data.max = QStringLiteral("41.7℃");
    data.min = QStringLiteral("18.2℃");
    data.emissivity = 0.95;
    data.unit = QStringLiteral("℃");
    // The digit wraps with i % 10, so tool 3 gets "33.5", "23.0" and "23.8", and tool 10 gets
    // "30.5". Difference rows use i itself, so D1 gets "1.5", "-1.0" and "0.1".
    for (int i = 1; i <= tools; ++i)
        data.tools.append({QStringLiteral("P%1").arg(i), QStringLiteral("3%1.5").arg(i % 10),
                           QStringLiteral("2%1.0").arg(i % 10), QStringLiteral("2%1.8").arg(i % 10)});
    for (int i = 1; i <= differences; ++i)
        data.differences.append({QStringLiteral("D%1").arg(i), QStringLiteral("%1.5").arg(i),
                                 QStringLiteral("-%1.0").arg(i), QStringLiteral("0.%1").arg(i)});
    data.note = QStringLiteral("Pump bearing, check again in March");
    return data;
}
