#pragma once

#include "customtempmenu.h"
#include "fakewindow.h"

#include <QScopedPointer>
#include <QWidget>

// A tool set on a picture area of the given size inside a stand-in window.
struct ToolRig
{
    explicit ToolRig(QSize area = QSize(640, 480))
    {
        image = new QWidget(&window);
        image->setGeometry(QRect(QPoint(40, 0), area));
        tools.reset(new CustomTempMenu(image, &window));
    }

    // The window's restore sequence: clear, then each slot's tool and difference.
    void restore(const StateMachine::CustomTempMenuState &state)
    {
        tools->deletedTool();
        for (int i = 0; i < StateMachine::CustomTempMenuState::Slots; ++i) {
            tools->regainTool(RecordState{state.name[i], state.frame[i], state.nameLabel[i]});
            tools->regainDiffTool(state.difference[i]);
        }
    }

    // The writers' collection: laid out for 640 × 480, taken, laid out again.
    StateMachine::CustomTempMenuState save()
    {
        StateMachine::CustomTempMenuState state;
        tools->resDis(QRect(0, 0, 640, 480));
        tools->getStateMachineIF(state);
        tools->resDis(image->geometry());
        return state;
    }

    qint8 press(QPoint p, QEvent::Type type = QEvent::MouseButtonPress)
    {
        qint8 flag = 0;
        tools->mainMouseEvent(type, &p, &flag);
        return flag;
    }

    void selectRow(int row)
    {
        qint8 flag = 0;
        tools->ButtonPressSelect(qint8(row), &flag);
    }

    FakeWindow window;
    QWidget *image = nullptr;
    QScopedPointer<CustomTempMenu> tools;
};
