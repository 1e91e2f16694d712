#pragma once

class QMenu;

// The pop-up menus are see-through where a compositor can blend them. An X11
// session without a compositing manager shows a translucent window's
// transparent pixels as black, so there the menus get an opaque background
// that matches what the translucent one looks like over the window.
namespace PopupBackground {

// Whether translucent top-level windows are blended on this display: on X11
// only while a compositing manager holds the _NET_WM_CM_S<screen> selection;
// on every other platform always. Asked once and cached.
bool translucencyAvailable();

// Frameless, shadowless pop-up with a translucent or an opaque background.
void apply(QMenu *menu, bool translucent);

} // namespace PopupBackground
