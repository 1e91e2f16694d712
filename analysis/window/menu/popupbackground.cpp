#include "popupbackground.h"

#include <QGuiApplication>
#include <QMenu>

#ifdef CALORIX_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#endif

namespace {

#ifdef CALORIX_HAVE_XCB
// Asks the X server on a connection of our own: Qt keeps its connection and
// native interface private.
bool x11CompositorRunning()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    bool running = false;
    if (!xcb_connection_has_error(connection)) {
        const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.c_str()), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            running = owner && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return running;
}
#endif

bool askPlatform()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
#ifdef CALORIX_HAVE_XCB
    return x11CompositorRunning();
#else
    return false;
#endif
}

} // namespace

namespace PopupBackground {

bool translucencyAvailable()
{
    static const bool available = askPlatform();
    return available;
}

void apply(QMenu *menu, bool translucent)
{
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    if (translucent) {
        menu->setAttribute(Qt::WA_TranslucentBackground, true);
        menu->setStyleSheet(QStringLiteral("background:rgba(255, 255, 255, 20);border:none"));
    } else {
        // The window body under a pop-up is white, and 20/255 of white over
        // white is white: the panels look the same as when blended.
        menu->setAttribute(Qt::WA_TranslucentBackground, false);
        menu->setStyleSheet(QStringLiteral("background:rgb(255, 255, 255);border:none"));
    }
}

} // namespace PopupBackground
