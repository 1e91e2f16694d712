#pragma once

#include <QString>

class QWidget;

// The live page's notices and failure messages: modal message boxes with one
// OK button in the program, answered at once by tests.
class LivePrompts
{
public:
    virtual ~LivePrompts();

    // Return when the user has closed the box.
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
};

class MessageBoxPrompts : public LivePrompts
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override;
    void critical(QWidget *parent, const QString &title, const QString &text) override;
};
