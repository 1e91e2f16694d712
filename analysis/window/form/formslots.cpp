/*
 * Walks the owner's slots once and matches each slot named on_… against the children and the owner
 * itself. It connects the first object and signal that fit, and warns for a slot that fits none.
 */
#include "formslots.h"

#include <QMetaMethod>
#include <QObject>

void connectFormSlots(QObject *owner)
{
    const QMetaObject *meta = owner->metaObject();
    const QObjectList objects = owner->findChildren<QObject *>() << owner;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod slot = meta->method(i);
        // A slot with default arguments is listed once more for each; the
        // first, whole signature stands for all of them.
        if (slot.methodType() != QMetaMethod::Slot || (slot.attributes() & QMetaMethod::Cloned))
            continue;
        const QByteArray signature = slot.methodSignature();
        if (!signature.startsWith("on_"))
            continue;
        bool connected = false;
        for (const QObject *object : objects) {
            const QByteArray name = object->objectName().toLatin1();
            // The trailing underscore keeps an object named "a" from taking a slot meant for "ab".
            if (name.isEmpty() || !signature.startsWith("on_" + name + '_'))
                continue;
            const QMetaObject *objectMeta = object->metaObject();
            // mid drops "on_", the name and its underscore, leaving for example "clicked()" to
            // look up among the object's signals.
            const int signal = objectMeta->indexOfSignal(signature.mid(3 + name.size() + 1));
            if (signal >= 0 && QObject::connect(object, objectMeta->method(signal), owner, slot)) {
                connected = true;
                break;
            }
        }
        if (!connected)
            qWarning("connectFormSlots: no object and signal for %s", signature.constData());
    }
}
