/*
 * Builds the shared Qt style sheet strings of the library page. darkMenu and thinScrollBar build a
 * new string on each call, while folderButton hands out a reference to one string built on first
 * use.
 */
#include "librarystyles.h"

namespace LibraryStyles {

QString darkMenu()
{
    return QStringLiteral(
        "QMenu{background-color: rgb(89,87,87); border: none;}\n"
        "QMenu::item{font-size: 10pt; color: rgb(225,225,225); border: 3px solid rgb(60,60,60);"
        " background-color: rgb(89,87,87); padding: 5px 16px; margin: 2px;}\n"
        "QMenu::item:selected{border: 3px solid rgb(76, 173, 200);}\n"
        "QMenu::item:pressed{border: 1px solid rgb(60,60,61); background-color: rgba(0, 0, 255, 60%);}");
}

QString thinScrollBar()
{
    // The 9 px padding at top and bottom equals the height given below to the sub-line and
    // add-line controls, which are drawn without border, background or image.
    return QStringLiteral(
        "QScrollBar:vertical{width: 16px; background: transparent; padding-top: 9px; padding-bottom: 9px;}\n"
        "QScrollBar::handle:vertical{background: rgba(0,0,0,25%); border-radius: 8px; min-height: 20px;}\n"
        "QScrollBar::handle:vertical:hover{background: rgba(0,0,0,50%);}\n"
        "QScrollBar::sub-line:vertical{height: 9px; width: 16px; subcontrol-position: top; border: none; background: none; image: none;}\n"
        "QScrollBar::add-line:vertical{height: 9px; width: 16px; subcontrol-position: bottom; border: none; background: none; image: none;}\n"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgba(0,0,0,10%); border-radius: 8px;}");
}

const QString &folderButton()
{
    // A function-local static is built on the first call, so the returned reference stays valid
    // for the rest of the program.
    static const QString style = QStringLiteral(
        "QPushButton\n{\n\tfont-size: 16px;\n\tfont-family: PingFang SC;\n\tfont-weight: bold;\n"
        "\tcolor: #333333;\n\tline-height: 43px;\n\tborder: 0px ;\n\tbackground: #F8F8F8;\n"
        "\ttext-align: left;\n}\nQPushButton:checked\n{\n\tbackground-color: rgba(150, 150, 150, 66%);\n}\n"
        "QPushButton::focus{\n\tbackground-color: rgba(150, 150, 150, 66%);\n}\n"
        "QPushButton::pressed{\nbackground-color: rgba(0, 0, 150, 60%);\n}");
    return style;
}

} // namespace LibraryStyles
