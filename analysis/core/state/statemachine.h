#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

// The saved-state records of a picture's edit state. Plain values: the window
// holds one _ImageRedackState, the widgets fill and restore their part, the
// picture file stores it. No StateMachine object is ever created.
class StateMachine
{
public:
    StateMachine() = delete;

    // The colour-scale bar: mode, its children's geometry (bar coordinates),
    // the isotherm thresholds and the scale's ends, in ℃. The mode is a whole
    // 32-bit word: the 384 × 288 camera's files keep one, the other files one
    // byte of it.
    struct _ColorScaleState
    {
        qint32 mode = 0;
        QRect upperArrow;
        QRect upperArrowText;
        QRect upperShade;
        QRect lowerArrow;
        QRect lowerArrowText;
        QRect lowerShade;
        QRect colorBar;
        float upperThreshold = 0.0f;
        float lowerThreshold = 0.0f;
        float scaleBottom = 0.0f;
        float scaleTop = 0.0f;
    };
    using ColorScaleState = _ColorScaleState;

    // Six tool slots in value-list order and six differences; an unused slot
    // has an empty name and null rectangles.
    struct _CustomTempMenuState
    {
        static constexpr int Slots = 6;
        QString name[Slots];
        QRect frame[Slots];
        QRect nameLabel[Slots];
        QString difference[Slots];
    };
    using CustomTempMenuState = _CustomTempMenuState;

    // The image side: mode (0 thermal, 1 visible, 2 fusion, 3 picture-in-picture),
    // the picture-in-picture frame and crop offsets in the 640 × 480 frame,
    // distance in centimetres, fusion ratio and zoom of the visible photo.
    struct _ImageState
    {
        qint8 mode = 0;
        QRect pipRect;
        float distance = 0.0f;
        float fusionRatio = 0.0f;
        int x = 0;
        int y = 0;
        float zoom = 0.0f;
    };
    using ImageState = _ImageState;
};

// The edit state of the open picture, one per analysis window.
struct _ImageRedackState
{
    int markerFlags = 0; // bit 3 centre, bit 2 maximum, bit 1 minimum, bit 0 value text
    int imageMode = 0;
    int palette = 0;
    int scaleMode = 0;
    StateMachine::_ImageState imageState;
    StateMachine::_ColorScaleState colorScaleState;
    StateMachine::_CustomTempMenuState customTempMenuState;
};
using ImageRedackState = _ImageRedackState;

Q_DECLARE_METATYPE(StateMachine::ColorScaleState)
Q_DECLARE_METATYPE(StateMachine::CustomTempMenuState)
Q_DECLARE_METATYPE(ImageRedackState)
