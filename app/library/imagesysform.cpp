/*
 * Builds the library page by hand in the form uic would generate. The page is a tool bar strip
 * over a body. The body holds a left column with the camera group tree above a scrolling column
 * for the PC folders, then the picture list with a notice label under it, then an information
 * panel with two picture boxes and seven name/value rows. The helpers in the anonymous namespace
 * make the widgets that repeat. setupUi must run before retranslateUi, which writes into the
 * pointers setupUi fills.
 */
#include "imagesysform.h"

#include "fittedscrollarea.h"
#include "irvofolderbtntree.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by heading() for the two column titles.
const char *const headingStyle =
    "font-size: 24px;\nfont-family: PingFang SC;\nfont-weight: bold;\ncolor: #333333;\n"
    "line-height: 43px;\nborder: 0px ;";
// The equal min and max sizes pin the refresh button to 32 by 32 px, the same as the icon size
// refreshButton sets; focus and press only tint the background.
const char *const refreshStyle =
    "QPushButton{background: transparent; border: 0px; border-radius: 10px;"
    " min-width: 32px; max-width: 32px; min-height: 32px; max-height: 32px;}\n"
    "QPushButton:focus{background-color: rgba(255, 255, 255, 60%);}\n"
    "QPushButton:pressed{background-color: rgba(0, 0, 255, 60%);}";
// Used for the value labels; it differs from timeValueStyle only in font size, 15 px here against
// 12 px there.
const char *const valueStyle =
    "font-size: 15px;\nfont-family: PingFang SC;\nfont-weight: 500;\ncolor: #333333;\nline-height: 43px;";
const char *const timeValueStyle =
    "font-size: 12px;\nfont-family: PingFang SC;\nfont-weight: 500;\ncolor: #333333;\nline-height: 43px;";

// Places the icon over the text. The enabled flag is false for copy, paste, cut, delete and
// rename, so those five start greyed, while open, select all and cancel all start usable.
QToolButton *toolButton(QWidget *parent, const char *name, const char *icon, bool enabled)
{
    auto *button = new QToolButton(parent);
    // Every widget the page reacts to gets an object name, since connectSlotsByName matches slots
    // by that name.
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(30, 25));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setEnabled(enabled);
    return button;
}

QPushButton *refreshButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/images/ic_lj_01.png")));
    button->setIconSize(QSize(32, 32));
    // A plain push button: a click fires clicked without leaving it in a checked state.
    button->setCheckable(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(refreshStyle));
    return button;
}

QLabel *heading(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(headingStyle));
    return label;
}

QLabel *pictureBox(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Fixed at 200 by 150 px; the style sheet's border-image stretches the image over the whole
    // label.
    label->setFixedSize(200, 150);
    label->setStyleSheet(QStringLiteral("border-image: url(:/images/im_tpqs.png);"));
    return label;
}

// One row of the information panel: the name label, then the value label.
void infoRow(QWidget *panel, QVBoxLayout *column, QLabel *&nameLabel, const char *nameName,
             QLabel *&valueLabel, const char *valueName, int nameStretch, int valueStretch,
             int minimumHeight, bool timeValue)
{
    // The pointer references hand the new labels back to the Ui members. The two stretches split
    // the row's width: with 2 and 3 the name gets two fifths and the value three fifths, while the
    // modification-time row uses 3 and 2 to give the name more room.
    auto *row = new QHBoxLayout;
    nameLabel = new QLabel(panel);
    nameLabel->setObjectName(QLatin1String(nameName));
    nameLabel->setMinimumHeight(minimumHeight);
    // The name label gets its bold face from a QFont, while the value label takes its look from a
    // style sheet.
    QFont bold(QStringLiteral("PingFang SC"));
    bold.setBold(true);
    nameLabel->setFont(bold);
    valueLabel = new QLabel(panel);
    valueLabel->setObjectName(QLatin1String(valueName));
    valueLabel->setMinimumHeight(minimumHeight);
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel->setStyleSheet(QLatin1String(timeValue ? timeValueStyle : valueStyle));
    // Time values use the smaller font and keep at least 140 px, so a full time string has room
    // beside its name.
    if (timeValue)
        valueLabel->setMinimumWidth(140);
    row->addWidget(nameLabel, nameStretch);
    row->addWidget(valueLabel, valueStretch);
    column->addLayout(row);
}

} // namespace

void Ui_ImageSys::setupUi(QWidget *ImageSys)
{
    // A name the widget already has is kept; only an unnamed widget becomes "ImageSys".
    if (ImageSys->objectName().isEmpty())
        ImageSys->setObjectName(QStringLiteral("ImageSys"));
    ImageSys->resize(1280, 727);

    // Zero margins and spacing let the tool bar and the body meet the page edges and each other
    // directly.
    verticalLayout_2 = new QVBoxLayout(ImageSys);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    // Tool bar strip.
    horizontalWidget_3 = new QWidget(ImageSys);
    horizontalWidget_3->setObjectName(QStringLiteral("horizontalWidget_3"));
    horizontalWidget_3->setMinimumHeight(78);
    horizontalWidget_3->setMaximumHeight(90);
    horizontalWidget_3->setStyleSheet(QStringLiteral("background: #ECECEC;"));
    horizontalLayout_6 = new QHBoxLayout(horizontalWidget_3);
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setSpacing(35);
    horizontalLayout_6->setContentsMargins(25, 0, 0, 0);
    toolButton_open = toolButton(horizontalWidget_3, "toolButton_open", ":/images/ic_dk_01.png", true);
    toolButton_copy = toolButton(horizontalWidget_3, "toolButton_copy", ":/images/ic_fz_01.png", false);
    toolButton_paste = toolButton(horizontalWidget_3, "toolButton_paste", ":/images/ic_zt_01.png", false);
    toolButton_cut = toolButton(horizontalWidget_3, "toolButton_cut", ":/images/ic_jq_01.png", false);
    toolButton_del = toolButton(horizontalWidget_3, "toolButton_del", ":/images/ic_sc_01.png", false);
    toolButton_rename = toolButton(horizontalWidget_3, "toolButton_rename", ":/images/ic_cxmm_01.png", false);
    toolButton_all = toolButton(horizontalWidget_3, "toolButton_all", ":/images/ic_qbxz_01.png", true);
    toolButton_allcancel = toolButton(horizontalWidget_3, "toolButton_allcancel", ":/images/ic_excel.png", true);
    // The six file actions sit at the left; the expanding spacer added next pushes select all and
    // cancel all to the right end.
    for (QToolButton *button : {toolButton_open, toolButton_copy, toolButton_paste, toolButton_cut,
                                toolButton_del, toolButton_rename})
        horizontalLayout_6->addWidget(button);
    horizontalLayout_6->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_6->addWidget(toolButton_all);
    horizontalLayout_6->addWidget(toolButton_allcancel);
    verticalLayout_2->addWidget(horizontalWidget_3);

    // Body.
    horizontalWidget_2 = new QWidget(ImageSys);
    horizontalWidget_2->setObjectName(QStringLiteral("horizontalWidget_2"));
    horizontalWidget_2->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);\nborder: 0px ;"));
    horizontalLayout_5 = new QHBoxLayout(horizontalWidget_2);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(6);
    horizontalLayout_5->setContentsMargins(9, 0, 9, 0);

    // Left column: camera groups over PC folders.
    auto *leftColumn = new QVBoxLayout;
    auto *cameraBlock = new QVBoxLayout;
    cameraBlock->setContentsMargins(0, 16, 0, 0);
    auto *cameraHeader = new QHBoxLayout;
    label_5 = heading(horizontalWidget_2, "label_5");
    usbUpData = refreshButton(horizontalWidget_2, "usbUpData");
    cameraHeader->addWidget(label_5);
    cameraHeader->addWidget(usbUpData);
    cameraBlock->addLayout(cameraHeader);
    // Vertically expanding, so the tree takes the camera block's spare height.
    folderBtnTree = new IrvoFolderBtnTree(horizontalWidget_2);
    folderBtnTree->setObjectName(QStringLiteral("folderBtnTree"));
    folderBtnTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    cameraBlock->addWidget(folderBtnTree);

    auto *pcBlock = new QVBoxLayout;
    pcBlock->setSpacing(15);
    pcBlock->setContentsMargins(0, 16, 0, 0);
    auto *pcHeader = new QHBoxLayout;
    label_8 = heading(horizontalWidget_2, "label_8");
    pcUpData = refreshButton(horizontalWidget_2, "pcUpData");
    pcHeader->addWidget(label_8);
    pcHeader->addWidget(pcUpData);
    pcBlock->addLayout(pcHeader);
    // setWidgetResizable(true) makes DataBase follow the area's size, so the folder buttons
    // stretch to the column width.
    DataBaseArea = new FittedScrollArea(horizontalWidget_2);
    DataBaseArea->setObjectName(QStringLiteral("DataBaseArea"));
    DataBaseArea->setWidgetResizable(true);
    // Created without a parent: setWidget below gives the scroll area ownership of it.
    DataBase = new QWidget;
    DataBase->setObjectName(QStringLiteral("DataBase"));
    // The layout where loadPcFolders inserts one button per PC folder.
    verticalLayout_15 = new QVBoxLayout(DataBase);
    verticalLayout_15->setObjectName(QStringLiteral("verticalLayout_15"));
    verticalLayout_15->setSpacing(4);
    verticalLayout_15->setContentsMargins(35, 0, 10, 0);
    DataBaseArea->setWidget(DataBase);
    pcBlock->addWidget(DataBaseArea);

    // Equal stretches split the left column's height evenly between the camera block and the PC
    // block.
    leftColumn->addLayout(cameraBlock, 1);
    leftColumn->addLayout(pcBlock, 1);

    // Picture list and information panel.
    auto *listAndPanel = new QHBoxLayout;
    listWidget = new QListWidget(horizontalWidget_2);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listWidget->setFocusPolicy(Qt::StrongFocus);
    // Right clicks emit customContextMenuRequested instead of opening a default menu.
    listWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    listWidget->setStyleSheet(QStringLiteral("border:0px;"));
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setAutoScrollMargin(10);
    // Shift and Ctrl clicks extend the selection, so several pictures can be chosen at once.
    listWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A name wider than its item keeps its start and its extension, with "…"
    // where it is shortened; the tool tip holds it whole.
    listWidget->setTextElideMode(Qt::ElideMiddle);
    listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Under the list: what the listing could not show.
    listNotice = new QLabel(horizontalWidget_2);
    listNotice->setObjectName(QStringLiteral("listNotice"));
    listNotice->setWordWrap(true);
    listNotice->setContentsMargins(8, 4, 8, 6);
    listNotice->setStyleSheet(QStringLiteral("color: rgb(176, 40, 40); font-size: 10pt;"));
    // Hidden at first; it only takes space once it is shown.
    listNotice->hide();
    auto *listColumn = new QVBoxLayout;
    listColumn->setSpacing(0);
    // The list takes all spare height with stretch 1; the notice keeps only its own size.
    listColumn->addWidget(listWidget, 1);
    listColumn->addWidget(listNotice);

    verticalWidget_6 = new QWidget(horizontalWidget_2);
    verticalWidget_6->setObjectName(QStringLiteral("verticalWidget_6"));
    verticalWidget_6->setMinimumSize(230, 622);
    verticalWidget_6->setStyleSheet(QStringLiteral("background: #F8F8F8;\nborder-radius: 10px;"));
    auto *panel = new QVBoxLayout(verticalWidget_6);
    // The loop walks the addresses of the two members, and comparing against &tImage picks each
    // object name. Expanding spacers on both sides center each box.
    for (QLabel **box : {&tImage, &rImage}) {
        auto *row = new QHBoxLayout;
        row->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
        *box = pictureBox(verticalWidget_6, box == &tImage ? "tImage" : "rImage");
        row->addWidget(*box);
        row->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
        panel->addLayout(row);
    }
    // Each call adds one name/value row to the panel, top to bottom, seven rows in all.
    infoRow(verticalWidget_6, panel, messNameN, "messNameN", messName, "messName", 2, 3, 36, false);
    infoRow(verticalWidget_6, panel, messFlieResizeN, "messFlieResizeN", messFlieResizeV, "messFlieResizeV", 2, 3, 36, false);
    infoRow(verticalWidget_6, panel, messResolutionN, "messResolutionN", messResolutionV, "messResolutionV", 2, 3, 36, false);
    infoRow(verticalWidget_6, panel, messCreationTimeN, "messCreationTimeN", messCreationTimeV, "messCreationTimeV", 2, 3, 35, true);
    infoRow(verticalWidget_6, panel, messModificationTimeN, "messModificationTimeN", messModificationTimeV, "messModificationTimeV", 3, 2, 36, true);
    infoRow(verticalWidget_6, panel, messQrCodeN, "messQrCodeN", messQrCodeV, "messQrCodeV", 2, 3, 36, false);
    infoRow(verticalWidget_6, panel, messMedackN, "messMedackN", messMedackV, "messMedackV", 2, 3, 36, false);
    // The expanding spacer keeps the rows at the top of the panel.
    panel->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Stretches 5 and 1 give the list five sixths of this row's width and the panel one sixth,
    // limited by the panel's 230 px minimum.
    listAndPanel->addLayout(listColumn, 5);
    listAndPanel->addWidget(verticalWidget_6, 1);

    // Stretches 1 and 6 give the left column one seventh of the body width.
    horizontalLayout_5->addLayout(leftColumn, 1);
    horizontalLayout_5->addLayout(listAndPanel, 6);
    verticalLayout_2->addWidget(horizontalWidget_2);

    // Texts are set only once every label exists, because retranslateUi writes into each of them.
    retranslateUi(ImageSys);
    // Runs last, after all object names are set: it binds slots on the page named
    // on_<objectName>_<signal>, so pcUpData's clicked reaches on_pcUpData_clicked and usbUpData's
    // clicked reaches on_usbUpData_clicked.
    QMetaObject::connectSlotsByName(ImageSys);
}

void Ui_ImageSys::retranslateUi(QWidget *ImageSys)
{
    // Each text is looked up in the context "ImageSys", so a translator can replace it at run time
    // by calling this method again.
    ImageSys->setWindowTitle(QCoreApplication::translate("ImageSys", "Form"));
    toolButton_open->setText(QCoreApplication::translate("ImageSys", "打开"));
    toolButton_copy->setText(QCoreApplication::translate("ImageSys", "复制"));
    toolButton_paste->setText(QCoreApplication::translate("ImageSys", "粘贴"));
    toolButton_cut->setText(QCoreApplication::translate("ImageSys", "剪切"));
    toolButton_del->setText(QCoreApplication::translate("ImageSys", "删除"));
    toolButton_rename->setText(QCoreApplication::translate("ImageSys", "重新命名"));
    toolButton_all->setText(QCoreApplication::translate("ImageSys", "全部选择"));
    toolButton_allcancel->setText(QCoreApplication::translate("ImageSys", "全部取消"));
    label_5->setText(QCoreApplication::translate("ImageSys", "Calorix"));
    label_8->setText(QCoreApplication::translate("ImageSys", "我的电脑"));
    messNameN->setText(QCoreApplication::translate("ImageSys", "名称"));
    messFlieResizeN->setText(QCoreApplication::translate("ImageSys", "文件大小"));
    messResolutionN->setText(QCoreApplication::translate("ImageSys", "红外分辨率"));
    messCreationTimeN->setText(QCoreApplication::translate("ImageSys", "拍摄时间"));
    messModificationTimeN->setText(QCoreApplication::translate("ImageSys", "修改时间"));
    // Not passed through translate, so this label reads the same in every language.
    messQrCodeN->setText(QStringLiteral("QrCode"));
    messMedackN->setText(QCoreApplication::translate("ImageSys", "备注"));
}
