#pragma once

#include <QString>

// Style sheets shared by the library page, its folder buttons and the folder
// tree, so every context menu and thin scroll bar looks the same.
namespace LibraryStyles {

// Context menus: dark background without a border, framed items.
QString darkMenu();

// A vertical scroll bar 16 px wide with a round handle and picture-less end
// buttons, over a transparent background.
QString thinScrollBar();

// Folder buttons of the camera groups and the PC folders: bold dark text on
// a light background, grey while checked or focused, blue while pressed.
const QString &folderButton();

} // namespace LibraryStyles
