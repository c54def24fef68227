#pragma once

#include <gtest/gtest.h>

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string_view>

#include "calculator.h"
#include "desktop.h"
#include "session.h"

namespace zentavo::journeys {

// Steps that journeys share.

// Plays each step's tokens and checks what Ctrl+C then copies against the engine's answer for
// every token so far, `before` first (played already).
::testing::AssertionResult PlaysAndCopies(Calculator& calculator,
                                          std::initializer_list<const char*> steps,
                                          std::string_view before = "");

// The Shift+Tab presses that take the keyboard focus from where it is when the window opens
// to the control of that name, by the window's tab order.
QStringList ShiftTabsTo(std::string_view control);

// The calculator's stored settings, by name.
QMap<QString, QString> StoredSettings(const QString& file);

// Opens Options by its key, and waits until it has the keyboard.
::testing::AssertionResult OpenOptions(Calculator& calculator);
// The middle of a control of Options (by its name) in the dialog's client area.
QPoint OptionsControl(const QString& name);

// Waits until the palette is shown (in a window of its own, with the keyboard where the
// platform stacks windows; or inside the calculator's window), or is gone.
::testing::AssertionResult PaletteShown(Calculator& calculator, const Desktop& desktop,
                                        bool shown = true);
// No other window of the calculator's lies over the calculator's window.
::testing::AssertionResult NothingCoversTheCalculator(const Desktop& desktop);

}  // namespace zentavo::journeys

namespace zentavo {
// A session as a failed check prints it.
void PrintTo(const Session& session, std::ostream* out);
}  // namespace zentavo
