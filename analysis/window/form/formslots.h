#pragma once

class QObject;

// Connects the owner's slots named "on_<object>_<signal>" to that signal of
// the owner's child (or the owner itself) of that name, as Qt's
// QMetaObject::connectSlotsByName does, but looks at slots only. Qt's also
// takes the owner's signals and warns for each one so named that has no
// object; the analysis window has two such signals, which the tool set
// connects by their names. A slot so named that finds no object and signal
// still draws a warning: that is a mistake in the form or the slot.
void connectFormSlots(QObject *owner);
