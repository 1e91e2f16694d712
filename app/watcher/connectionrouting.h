#pragma once

#include <QList>

// What the main window does for each kind of USBStrongDiskSingnal, in order:
// which tab it marks, which page it shows and what it asks of the live page
// (ApowerMirror::UVCInit_Quen) and of the library page
// (ImageSys::folderInit_Quen), each with the signal's model.
namespace ConnectionRouting {

struct Step
{
    enum Action { SelectTab, ShowPage, LivePage, LibraryPage };
    Action action;
    // The tab or page index, or the code passed to the page.
    int value;

    bool operator==(const Step &other) const
    {
        return action == other.action && value == other.value;
    }
};

QList<Step> stepsFor(qint8 kind);

} // namespace ConnectionRouting
