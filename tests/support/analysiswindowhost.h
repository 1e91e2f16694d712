#pragma once

#include "imageanalysis.h"
#include "windowhost.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QSignalSpy>

// A host whose analysis windows the test makes directly, as an entry object
// would: each goes onto the page's layout, and whatever is still open when the
// host goes is shut down (threads stopped) before the main window is deleted.
// For tests linked with the analysis objects themselves; a model library
// hides the class, so tests of the libraries use a plain WindowHost.
class AnalysisWindowHost : public WindowHost
{
public:
    ~AnalysisWindowHost() override
    {
        for (const QPointer<ImageAnalysis> &window : qAsConst(m_windows)) {
            if (window)
                window->on_SD_LOS();
        }
    }

    ImageAnalysis *open()
    {
        auto *window = new ImageAnalysis(page());
        layout()->addWidget(window);
        m_windows.append(window);
        return window;
    }

    // Shuts window down now, as the entry object closes it.
    void shutDown(ImageAnalysis *window)
    {
        forget(window);
        window->on_SD_LOS();
    }

    // For a window the test shut down itself: the host leaves it alone.
    void forget(ImageAnalysis *window) { m_windows.removeAll(window); }

    // False when window does not hand its tools frames new frames. Frames
    // rendered before the call but still queued (a window slower than its
    // worker, as under the thread sanitizer) do not count; the bound only ends
    // a window that hangs.
    static bool waitForFrames(ImageAnalysis *window, int frames)
    {
        QCoreApplication::sendPostedEvents();
        QSignalSpy spy(window, &ImageAnalysis::temperatureDoingData);
        while (spy.count() < frames) {
            if (!spy.wait(30000))
                return false;
        }
        return true;
    }

private:
    QList<QPointer<ImageAnalysis>> m_windows;
};
