#include "cameraidentity.h"

#include <QStringList>

namespace {

struct Product
{
    const char *id;
    const char *prefix;
};

// Tested in this order; the first product found decides.
const Product familyProducts[] = {
    {"0108", "IrvoQuen_"},
    {"0102", "IrvoBrel_"},
    {"6417", "IrvoVamo_"},
    {"010b", "IrvoDask_"},
    {"010a", "IrvoTovi_"},
};

// A vendor or product id ends where the next field (&) or part (#) begins.
bool containsId(const QString &text, const char *id)
{
    const QString value = QLatin1String(id);
    return text.contains(value + QLatin1Char('&')) || text.contains(value + QLatin1Char('#'));
}

} // namespace

namespace CameraIdentity {

QString captureClass()
{
    return QStringLiteral("65e8773d-8f56-11d0-a3b9-00a0c9223196");
}

bool isCaptureDevice(const QString &deviceName)
{
    return deviceName.contains(captureClass());
}

QString buttonPrefix(const QString &deviceName)
{
    const int brace = deviceName.indexOf(QLatin1Char('{'));
    const QString ids = brace < 0 ? deviceName : deviceName.left(brace);

    if (containsId(ids, "7391")) {
        for (const Product &product : familyProducts) {
            if (containsId(ids, product.id))
                return QLatin1String(product.prefix);
        }
        return QString();
    }
    // Imagers that report the Linux Foundation's vendor id.
    if (containsId(ids, "1d6b") && (containsId(ids, "0108") || containsId(ids, "0102")))
        return QStringLiteral("Imager_");
    return QString();
}

bool needsRotation(const QString &deviceName)
{
    return deviceName.contains(QLatin1String("pid_6417"));
}

} // namespace CameraIdentity
