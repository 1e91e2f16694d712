#include "connectionrouting.h"

namespace ConnectionRouting {

QList<Step> stepsFor(qint8 kind)
{
    switch (kind) {
    case 1: // a camera disk is ready: to the library, which rescans
        return {{Step::SelectTab, 0}, {Step::ShowPage, 0}, {Step::LivePage, 0},
                {Step::LibraryPage, 1}};
    case 2: // a camera's video arrived: to the live page, which refreshes
        return {{Step::SelectTab, 1}, {Step::ShowPage, 1}, {Step::LibraryPage, 0},
                {Step::LivePage, 2}};
    default: // a volume went: both pages rebuild, the shown page stays
        return {{Step::LibraryPage, 0}, {Step::LivePage, 0}};
    }
}

} // namespace ConnectionRouting
