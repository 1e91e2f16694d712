/*
 * Message overlay built on OverlayForm's panel, shown from the constructor. The buttons' values
 * reach result through choose(), which closes the box; closeEvent ends the private loop that
 * exec() runs. Keys are handled in an event filter on each button, which moves focus by object
 * name and turns Return and Escape into choices. Mouse and key events on the box itself do
 * nothing.
 */
#include "messagebox.h"

#include "overlayform.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

const char buttonStyle[] =
    "QPushButton{\n   outline: 0px;\n\tbackground-color: rgba(31, 31, 63, 66%);\n\n}\n"
    "QPushButton:checked\n{\n\tbackground-color: rgba(255, 255, 255, 66%);\n}\n"
    "QPushButton::focus{\n\tbackground-color: rgba(255, 255, 255, 66%);\n}\n"
    "QPushButton::pressed{\nbackground-color: rgba(0, 0, 255, 60%);\n}";

const int buttonTop = 84;

} // namespace

MessageBox::MessageBox(QWidget *parent, QString message, QString text1, QString text2,
                       QString text3)
    : QWidget(parent)
    , ui(new OverlayForm)
    , result(0)
    , loop(nullptr)
    , button1(nullptr)
    , button2(nullptr)
    , button3(nullptr)
{
    ui->setupUi(this);

    setWindowModality(Qt::ApplicationModal);
    OverlayForm::coverParent(this);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->label->setText(message);

    // Three buttons need a wider panel: 347 pixels, with buttons at 26, 133 and 240.
    if (!text3.isEmpty()) {
        ui->widget->setGeometry(146, 147, 347, 140);
        ui->label->setGeometry(9, 9, 331, 71);
        // Values: ENT1 gives 1, ENT 0, ESC −1; with two buttons ENT gives 1 and ESC 0.
        button1 = addButton(QStringLiteral("ENT1"), 26, text1, 1);
        button2 = addButton(QStringLiteral("ENT"), 133, text2, 0);
        button3 = addButton(QStringLiteral("ESC"), 240, text3, -1);
    } else if (!text2.isEmpty()) {
        button1 = addButton(QStringLiteral("ENT"), 26, text1, 1);
        button2 = addButton(QStringLiteral("ESC"), 133, text2, 0);
    } else {
        // The single button shows even with an empty text: it is the only way out.
        button1 = addButton(QStringLiteral("ENT"), 80, text1, 1);
        button1->show();
    }
    OverlayForm::centrePanel(this, ui->widget);

    show();
    setFocus(Qt::OtherFocusReason);
    // Focus moves on from the box to the next child, so a button starts focused for the arrow
    // keys.
    focusNextChild();
}

MessageBox::~MessageBox()
{
    // Deleted while exec() waits (its parent went away): let exec() return.
    if (loop)
        loop->exit(0);
    delete ui;
}

QPushButton *MessageBox::addButton(const QString &name, int x, const QString &text, int value)
{
    auto *button = new QPushButton(ui->widget);
    button->setObjectName(name);
    button->setGeometry(x, buttonTop, 81, 40);
    button->setFixedHeight(40);
    QFont font;
    font.setPointSize(8);
    button->setFont(font);
    button->setStyleSheet(QLatin1String(buttonStyle));
    button->setText(text);
    // Keys pressed on a button go through eventFilter() first.
    button->installEventFilter(this);
    button->setVisible(!text.isEmpty());
    connect(button, &QPushButton::clicked, this, [this, value] { choose(value); });
    return button;
}

void MessageBox::choose(int value)
{
    // result is set before close(), since closeEvent ends the loop that exec() reads it after.
    result = value;
    close();
}

int MessageBox::exec()
{
    // −2 stays when the box is closed without a choice.
    result = -2;
    show();

    // The box would otherwise schedule its own deletion when a choice closes
    // it, and could be deleted before the loop has returned. Delete it only
    // once the result is read.
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPointer<MessageBox> guard(this);
    QEventLoop eventLoop;
    loop = &eventLoop;
    eventLoop.exec();
    // Deleted during the loop (the destructor ended it): no member may be touched.
    if (!guard)
        return -2;
    loop = nullptr;

    const int chosen = result;
    if (deleteOnClose) {
        setAttribute(Qt::WA_DeleteOnClose, true);
        // Only a closed box is deleted; one still shown stays alive.
        if (isHidden())
            deleteLater();
    }
    return chosen;
}

bool MessageBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    const int key = static_cast<QKeyEvent *>(event)->key();
    const QString f = focusWidget() ? focusWidget()->objectName() : QString();
    const bool three = button3 != nullptr;
    // Map roles to buttons: with two buttons there is no ENT1, and button2 is the escape one.
    QPushButton *ent1 = three ? button1 : nullptr;
    QPushButton *ent = three ? button2 : button1;
    QPushButton *esc = three ? button3 : button2;

    switch (key) {
    case Qt::Key_Right:
        if (f == QLatin1String("ENT1"))
            focusButton(ent);
        else if (f == QLatin1String("ENT"))
            focusButton(esc);
        else if (f == QLatin1String("ESC"))
            focusButton(three ? ent1 : ent);
        return true;
    case Qt::Key_Left:
        if (f == QLatin1String("ENT1"))
            focusButton(esc);
        else if (f == QLatin1String("ENT"))
            focusButton(three ? ent1 : esc);
        else if (f == QLatin1String("ESC"))
            focusButton(ent);
        return true;
    case Qt::Key_Return:
        if (f == QLatin1String("ENT1"))
            choose(1);
        else if (f == QLatin1String("ENT"))
            choose(three ? 0 : 1);
        else if (f == QLatin1String("ESC"))
            choose(three ? -1 : 0);
        // false lets the Return press go on to the button after the choice.
        return false;
    case Qt::Key_Escape:
        choose(three ? -1 : 0);
        return false;
    default:
        // Space and Enter included: only Return chooses.
        return true;
    }
}

void MessageBox::focusButton(QPushButton *button)
{
    if (button && !button->isHidden())
        button->setFocus(Qt::OtherFocusReason);
}

// The slots give the three-button values: 1, 0 and −1.
void MessageBox::btn0Slot()
{
    choose(1);
}

void MessageBox::btn1Slot()
{
    choose(0);
}

void MessageBox::btn2Slot()
{
    choose(-1);
}

void MessageBox::labelText(QString message)
{
    ui->label->setText(message);
}

void MessageBox::closeEvent(QCloseEvent *event)
{
    // accept() lets the close go ahead, hiding the box.
    if (loop)
        loop->exit(0);
    event->accept();
}

// Clicks on the overlay outside the buttons are ignored.
void MessageBox::mousePressEvent(QMouseEvent *)
{
}

void MessageBox::mouseReleaseEvent(QMouseEvent *)
{
}

void MessageBox::keyPressEvent(QKeyEvent *)
{
}
