#pragma once

#include "filenameanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>

#include <functional>

// Answers the modal dialogs a page opens, in order, and keeps what each one
// showed. An answer is the text of the message-box button to press, the text
// to type into an input dialog (or "<cancel>"), or the folder to choose in a
// folder dialog. whileOpen, when set, runs once, while the next dialog is up
// and before it is answered: what happens meanwhile (a camera plugged in, a
// folder gone).
class DialogDriver : public QObject
{
public:
    struct Seen
    {
        QString kind; // "message", "input", "folder"
        QString title;
        QString text;
        QString preset; // input dialogs: the text they offered
        int icon = 0;
        QStringList buttons;
    };

    DialogDriver()
    {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [this] { answerOne(); });
        timer.start();
    }

    void expect(const QString &answer) { answers.enqueue(answer); }
    QList<Seen> seen;
    std::function<void()> whileOpen;

private:
    void answerOne()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == last || !modal->isVisible())
            return;
        last = modal;
        if (whileOpen && (qobject_cast<QMessageBox *>(modal) || qobject_cast<QInputDialog *>(modal)
                          || qobject_cast<QFileDialog *>(modal))) {
            const QPointer<QWidget> open = modal;
            const std::function<void()> action = std::move(whileOpen);
            whileOpen = nullptr;
            action();
            // It may have let events run, which may have closed the dialog.
            if (!open || !open->isVisible())
                return;
        }
        const QString answer = answers.isEmpty() ? QStringLiteral("<cancel>") : answers.dequeue();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            Seen s{QStringLiteral("message"), box->windowTitle(), box->text(), QString(), int(box->icon()), {}};
            QAbstractButton *chosen = nullptr;
            const auto buttons = box->buttons();
            for (QAbstractButton *b : buttons) {
                s.buttons << b->text();
                if (b->text() == answer)
                    chosen = b;
            }
            seen << s;
            if (chosen)
                chosen->click();
            else if (answer == QLatin1String("<close>"))
                box->close();
            else
                box->buttons().first()->click();
        } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            seen << Seen{QStringLiteral("input"), input->windowTitle(), input->labelText(), input->textValue(), 0, {}};
            if (answer == QLatin1String("<cancel>")) {
                input->reject();
            } else {
                input->setTextValue(answer);
                input->accept();
            }
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            seen << Seen{QStringLiteral("folder"), files->windowTitle(), files->directory().absolutePath(), QString(), 0, {}};
            if (answer == QLatin1String("<cancel>")) {
                files->reject();
            } else {
                typeFileName(files, answer);
                QMetaObject::invokeMethod(files, "accept");
            }
        }
    }

    QTimer timer;
    QQueue<QString> answers;
    QPointer<QWidget> last; // a new box may reuse a closed one's address
};
