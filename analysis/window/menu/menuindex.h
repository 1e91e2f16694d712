#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>

// The one-byte indices that the tool-bar menus send and the window, the
// analysis thread and the picture file keep. Palette index, image mode,
// colour-scale mode and the packed marker flags are stored in picture files:
// never renumber them.
namespace MenuIndex {

enum Palette : quint8 {
    PaletteIron = 0,
    PaletteRainBow = 1,
    PaletteWhiteHot = 2,
    PaletteRedHot = 3,
    PaletteBlackHot = 4,
    PaletteLava = 5,
    PaletteRainBowHC = 6,
};
constexpr int PaletteCount = 7;

enum ImageMode : quint8 {
    ImageThermal = 0,
    ImageVisible = 1,
    ImageFusion = 2,
    ImagePictureInPicture = 3,
    ImageNone = 4, // the window's mode until a picture is restored
};
constexpr int ImageModeCount = 4;

enum ScaleMode : quint8 {
    ScaleAGC = 0,
    ScaleAuto = 1,
    ScaleDown = 2,
    ScaleUp = 3,
    ScaleInterval = 4,
    ScaleManual = 5,
};
constexpr int ScaleModeCount = 6;

// A numbering of its own, not the tool code of a tool; 0 is never sent.
enum ToolRequest : quint8 {
    ToolRectangle = 1,
    ToolLine = 2,
    ToolPoint = 3,
    ToolCircle = 4,
    ToolDifference = 5,
    ToolDelete = 6,
};

enum MarkerOption : quint8 {
    MarkerCentre = 0,
    MarkerMaximum = 1,
    MarkerMinimum = 2,
    MarkerValueText = 3,
};
constexpr int MarkerCount = 4;

// The model's stored numbering of image modes and palettes (which differs by
// model) against the reference numbering of the enums above. A stored value
// without a meaning (a damaged file) maps to itself, and so to no button.
int imageMeaning(int stored);
quint8 imageIndex(ImageMode meaning);
int paletteMeaning(int stored);
quint8 paletteIndex(Palette meaning);

// Object name of the panel button for a reference-numbered index; empty for an index no button
// bears. These names are also the focus keys of the window's focus requests.
// The palette names are spelled as the panel form has them ("lron",
// "whilehot").
QString paletteButton(int index);
QString imageButton(int mode);
QString scaleButton(int mode);
QString toolButton(int request);
QString markerButton(int option);

// Resource path of a marker button's icon when its marker is on or off;
// empty for an unknown option.
QString markerIcon(int option, bool on);

// A marker flag as the window hands it over: only exactly 1 means on.
inline quint8 markerFlagOf(qint8 argument) { return argument == 1 ? 1 : 0; }

// Bit 3 centre, bit 2 maximum, bit 1 minimum, bit 0 value text (0 to 15):
// the form of the marker-flags word in the picture file.
quint8 packMarkerFlags(quint8 centre, quint8 maximum, quint8 minimum, quint8 valueText);

// The option GetCentreFlag answers for `index` in a pop-up without a
// value-text button: 1 maximum, 2 minimum, anything else the centre.
MarkerOption markerOptionWithoutValueText(qint8 index);

// Fusion needs the object within the distances the model's parallax table
// covers (15 cm .. 400 cm for the reference table).
quint16 fusionDistance(quint16 centimetres);

// Object name of the pop-up menu that holds a panel: the panel's object name
// followed by "menu" ("MenuCentremenu", ...).
QString popupMenuName(const QString &panelName);

// Where a pop-up goes: centred under its button, its top edge 10 pixels below
// the button's last pixel row. Halves truncate toward zero; no screen
// clamping, so the result may be negative.
QPoint popupPosition(QPoint buttonTopLeftGlobal, QSize buttonSize, int menuWidth);

} // namespace MenuIndex
