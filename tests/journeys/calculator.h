#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <optional>
#include <string_view>

#include "desktop.h"
#include "session.h"

namespace zentavo::journeys {

// The titles of the calculator's window and of its palette's.
inline const QString kCalculatorTitle = QStringLiteral("Zentavo");
inline const QString kPaletteTitle = QStringLiteral("Functions");

// The calculator a journey drives: the built program (ZENTAVO_JOURNEY_PROGRAM names another,
// such as an older build) started on a desktop, and what a user does with it and sees of it.
class Calculator {
  public:
    explicit Calculator(Desktop& desktop);
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // The program the journeys drive.
    static QString Program();

    // Starts it, with `variables` besides, and waits until its window is shown and has the
    // keyboard.
    ::testing::AssertionResult start(const QStringList& variables = {});
    QProcess& process() { return process_; }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Waits for its end.
    ::testing::AssertionResult ended();

    // Keys on whatever has the keyboard, as Desktop::press names them.
    ::testing::AssertionResult press(const QStringList& keys);
    // Plays key player tokens as a user does: typed where a key is typed, clicked where it is
    // not ("2 ENTER 3 SHIFTL F0"; the palette's keys once it shows).
    ::testing::AssertionResult play(std::string_view tokens);
    // Clicks the key of that control name, on the pad or on the palette.
    ::testing::AssertionResult clickKey(std::string_view objectName, int button = 1);
    // Clicks level line `level` (0 for the entry line).
    ::testing::AssertionResult clickLine(int level, int button);
    // Clicks a control of a window, placed at `place` in its client area (in pixels).
    ::testing::AssertionResult clickIn(const QString& title, QPoint place, int button = 1);
    // Moves the pointer by `offset` from where it last clicked.
    ::testing::AssertionResult pointFromLastClick(QPoint offset);

    // The calculator's window of that title, as shown now.
    std::optional<ShownWindow> window(const QString& title) const;
    // Waits until it is shown (`shown`), or is gone.
    ::testing::AssertionResult waitForWindow(const QString& title, bool shown = true,
                                             bool focused = false) const;
    // Gives the keyboard back to the window of that title.
    ::testing::AssertionResult activate(const QString& title);
    // Closes the window of that title by its close box, and waits until it is gone.
    ::testing::AssertionResult closeWindow(const QString& title);

    // Presses Ctrl+C until the clipboard holds `expected`, within the bound. Copies of the
    // same text one after the other cannot be told apart: a journey makes each differ.
    ::testing::AssertionResult copies(const QByteArray& expected);
    // Waits until the clipboard holds `expected`.
    ::testing::AssertionResult clipboardIs(const QByteArray& expected) const;

    // Closes it with Ctrl+Q; the stack and the entry line it kept.
    std::optional<Session> closeAndKeep();

    // A picture of the screen in ZENTAVO_JOURNEY_SHOTS, when it names a folder, under the
    // test's name and `moment`.
    void shot(const QString& moment) const;

  private:
    Desktop& desktop_;
    QProcess process_;
    QPoint lastClick_;
};

// What Ctrl+C copies after the tokens are played on a new calculator: the entry line when it
// holds text, else level 1.
QByteArray CopiedAfter(std::string_view tokens);

// The session a calculator keeps after the tokens are played on a new one.
Session SessionAfter(std::string_view tokens);

// Where a key of the pad or the palette stands in its window's client area: the middle of
// the key, and the window's title ("" when no control has that name).
struct KeySpot {
    QString title;
    QPoint place;
};
KeySpot SpotOfKey(std::string_view objectName, bool paletteBeside);

}  // namespace zentavo::journeys
