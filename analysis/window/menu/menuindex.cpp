/*
 * Holds the tables behind the one-byte menu indices: button object names by reference index,
 * marker button names and icons, and the model profile's stored numbering of image modes and
 * palettes. A lookup outside a table returns an empty string, and the mapping functions read the
 * model profile on each call.
 */
#include "menuindex.h"

#include "modelprofile.h"

namespace MenuIndex {

namespace {

const char *const kPaletteButtons[PaletteCount] = {
    "lron", "rain_bow", "whilehot", "redhot", "black", "lava", "rain_bowhc",
};

const char *const kImageButtons[ImageModeCount] = {
    "imageHot", "imageWhite", "imageFuse", "imagePip",
};

const char *const kScaleButtons[ScaleModeCount] = {
    "scaleAGC", "scaleAuto", "scaleDown", "scaleUp", "scaleOther", "scaleLock",
};

// Indexed by request - 1.
const char *const kToolButtons[] = {
    "rectangle", "line", "dots", "round", "toolFocus", "deleteFocus",
};

struct Marker
{
    const char *button;
    const char *iconOn;
    const char *iconOff;
};

// The minimum's on icon is "maxL.png": the form and the resources share that name.
const Marker kMarkers[MarkerCount] = {
    {"centrePos", ":/images/MainMenu/centre/center.png", ":/images/MainMenu/centre/centerW.png"},
    {"maxTem", ":/images/MainMenu/centre/maxH.png", ":/images/MainMenu/centre/maxW.png"},
    {"minTem", ":/images/MainMenu/centre/maxL.png", ":/images/MainMenu/centre/minW.png"},
    {"textTem", ":/images/MainMenu/centre/number.png", ":/images/MainMenu/centre/numberW.png"},
};

// N comes from the array itself, so adding a name to a table widens the bound with it.
template <int N>
QString nameAt(const char *const (&names)[N], int index)
{
    if (index < 0 || index >= N)
        return QString();
    return QLatin1String(names[index]);
}

} // namespace

QString paletteButton(int index) { return nameAt(kPaletteButtons, index); }
QString imageButton(int mode) { return nameAt(kImageButtons, mode); }
QString scaleButton(int mode) { return nameAt(kScaleButtons, mode); }
// Requests start at 1, so request 0 gives index -1 and an empty name.
QString toolButton(int request) { return nameAt(kToolButtons, request - 1); }

QString markerButton(int option)
{
    if (option < 0 || option >= MarkerCount)
        return QString();
    return QLatin1String(kMarkers[option].button);
}

QString markerIcon(int option, bool on)
{
    if (option < 0 || option >= MarkerCount)
        return QString();
    return QLatin1String(on ? kMarkers[option].iconOn : kMarkers[option].iconOff);
}

quint8 packMarkerFlags(quint8 centre, quint8 maximum, quint8 minimum, quint8 valueText)
{
    // With each argument 0 or 1 the result is 0 to 15; for example, 1, 1, 0, 1 gives 8 + 4 + 0 + 1
    // = 13.
    return quint8(centre * 8 + maximum * 4 + minimum * 2 + valueText);
}

MarkerOption markerOptionWithoutValueText(qint8 index)
{
    if (index == MarkerMaximum || index == MarkerMinimum)
        return MarkerOption(index);
    return MarkerCentre;
}

quint16 fusionDistance(quint16 centimetres)
{
    const WindowRules &rules = *modelProfile().window;
    // qBound clamps to the model's limits; with the reference table, 10 becomes 15 and 500 becomes
    // 400.
    return quint16(qBound(rules.fusionDistanceMin, int(centimetres), rules.fusionDistanceMax));
}

int imageMeaning(int stored)
{
    if (stored < 0 || stored >= ImageModeCount)
        return stored;
    return modelProfile().window->imageModeMeaning[stored];
}

quint8 imageIndex(ImageMode meaning)
{
    // The first stored index whose meaning matches wins, and a meaning the model never stores is
    // sent unchanged.
    for (int i = 0; i < ImageModeCount; ++i) {
        if (modelProfile().window->imageModeMeaning[i] == meaning)
            return quint8(i);
    }
    return quint8(meaning);
}

int paletteMeaning(int stored)
{
    if (stored < 0 || stored >= PaletteCount)
        return stored;
    return modelProfile().window->paletteMeaning[stored];
}

quint8 paletteIndex(Palette meaning)
{
    for (int i = 0; i < PaletteCount; ++i) {
        if (modelProfile().window->paletteMeaning[i] == meaning)
            return quint8(i);
    }
    return quint8(meaning);
}

QString popupMenuName(const QString &panelName)
{
    return panelName + QLatin1String("menu");
}

// For example, a button at (100, 50) sized 80 by 40 with a menu 200 wide gives x = 100 - 100 + 40
// = 40 and y = 50 + 39 + 10 = 99.
QPoint popupPosition(QPoint buttonTopLeftGlobal, QSize buttonSize, int menuWidth)
{
    // C++ integer division truncates toward zero, as the placement asks.
    const int x = buttonTopLeftGlobal.x() - menuWidth / 2 + buttonSize.width() / 2;
    const int y = buttonTopLeftGlobal.y() + (buttonSize.height() - 1) + 10;
    return QPoint(x, y);
}

} // namespace MenuIndex
