#pragma once

class QLabel;
class QWidget;

// The form that the busy and the message overlay share: a dark rounded panel
// (widget) holding one centred label. Built in code, not from a designer file.
class OverlayForm
{
public:
    QWidget *widget = nullptr;
    QLabel *label = nullptr;

    void setupUi(QWidget *box);
    void retranslateUi(QWidget *box);

    // Gives box its parent's full size at (0, 0). Without a parent the box
    // keeps the form's own size, so that it can still be shown on its own.
    static void coverParent(QWidget *box);
    // Moves panel to the middle of box (integer division, as the layout
    // of the panels' children assumes).
    static void centrePanel(QWidget *box, QWidget *panel);
};
