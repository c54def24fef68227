#pragma once

#include <QString>
#include <QWidget>

#include "twips.h"

namespace zentavo::ui {

// A control of a dialog as its design gives it: name, caption and place in its container
// (the dialog, or a frame in it), in twips.
struct ControlDesign {
    const char* name;
    const char* caption;
    TwipsRect place;
};

template <class Control>
Control* MakeControl(QWidget& container, const ControlDesign& design) {
    auto* control = new Control(QString::fromUtf8(design.caption), &container);
    control->setObjectName(QString::fromUtf8(design.name));
    control->setGeometry(ToPixels(design.place));
    return control;
}

}  // namespace zentavo::ui
