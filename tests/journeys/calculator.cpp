/*
 * Drives a running calculator from outside, through the desktop's keys, pointer, windows and
 * clipboard. Tokens are typed where a character stands for them and otherwise clicked, at places
 * computed from the layout tables. start() comes first: it launches the process, waits for its
 * window and gives it the keyboard, which the later key presses rely on. Steps report through
 * AssertionResult, so a failure carries its reason to the journey that made it. CopiedAfter and
 * SessionAfter play tokens on an engine inside the test's own process, for results to compare with
 * the real program's.
 */
#include "calculator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <sstream>
#include <string>

#include "calc_engine.h"
#include "display_layout.h"
#include "key_catalogue.h"
#include "key_layout.h"
#include "key_tokens.h"
#include "silent_ports.h"
#include "waits.h"

namespace zentavo::journeys {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// The key that types a character, by the name xdotool and wtype know it by.
QString KeyOfCharacter(int code) {
    static constexpr std::pair<int, const char*> kNamed[] = {
        {'.', "period"}, {',', "comma"}, {'+', "plus"},  {'-', "minus"},   {'*', "asterisk"},
        {'/', "slash"},  {' ', "space"}, {13, "Return"}, {8, "BackSpace"}, {27, "Escape"}};
    for (const auto& [character, name] : kNamed) {
        if (character == code) {
            return QString::fromLatin1(name);
        }
    }
    // A character without a name in the table goes by itself: code 55 gives "7", while 13 gives
    // "Return" above.
    return QString(QChar(code));
}

// Compares without regard to case, and over the full length of both, so a prefix is no match. An
// empty `a` matches nothing, which keeps a row with an empty alias from being found. The casts are
// needed because tolower is undefined for negative char values.
bool SameToken(std::string_view a, std::string_view b) {
    return !a.empty() && std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The first row whose token or alias matches, as a pointer into the catalogue's own table; null
// when there is none.
const catalogue::KeyRow* RowOfToken(std::string_view token) {
    const auto& keys = catalogue::kKeys;
    const auto row = std::find_if(keys.begin(), keys.end(), [&](const catalogue::KeyRow& key) {
        return SameToken(key.token, token) || SameToken(key.alias, token);
    });
    return row == keys.end() ? nullptr : &*row;
}

// A new calculator's engine, the tokens played on it.
struct PlayedEngine {
    // An unknown token makes value() throw here, whereas Calculator::play() reports it as a failed
    // assertion.
    explicit PlayedEngine(std::string_view tokens) {
        std::istringstream stream{std::string(tokens)};
        for (std::string token; stream >> token;) {
            keys::Play(engine, keys::ParseToken(token).value(), messages);
        }
    }
    // The engine is constructed from the messages and the settings, so both must stay declared
    // before it: members are initialised in order of declaration and destroyed in reverse.
    SilentMessages messages;
    NoStoredSettings settings;
    CalcEngine engine{messages, settings};
};

// Adds the last 2000 bytes of the process's standard error to the message. Reading empties the
// buffer, so a second call shows only what was written since.
QString Why(const QString& what, QProcess& process) {
    return what + ": " + QString::fromLocal8Bit(process.readAllStandardError().right(2000));
}

}  // namespace

Calculator::Calculator(Desktop& desktop) : desktop_(desktop) {}

Calculator::~Calculator() {
    // A calculator still running at the end of a journey is killed, not asked to close; the wait
    // lets the process be gone before its QProcess is destroyed.
    if (running()) {
        process_.kill();
        process_.waitForFinished();
    }
}

QString Calculator::Program() {
    // The variable replaces the built-in path whenever it is set, even to an empty string.
    return qEnvironmentVariable("ZENTAVO_JOURNEY_PROGRAM", QStringLiteral(ZENTAVO_PROGRAM));
}

AssertionResult Calculator::start(const QStringList& variables) {
    desktop_.setUpCalculator(process_, variables);
    process_.start();
    if (!process_.waitForStarted(10000)) {
        return AssertionFailure() << "the calculator did not start: "
                                  << process_.errorString().toStdString();
    }
    // The wait also stops when the process ends, so an early exit is reported at once and not
    // after the whole bound. The second check is needed because either outcome ends the wait.
    if (!WaitFor([&] { return window(kCalculatorTitle).has_value() || !running(); }) ||
        !running()) {
        return AssertionFailure() << Why("no calculator window", process_).toStdString();
    }
    return activate(kCalculatorTitle);
}

AssertionResult Calculator::ended() {
    // waitForFinished() returns false for a process that has already ended, so running() is asked
    // first; otherwise a calculator that closed quickly would count as a failure.
    if (running() && !process_.waitForFinished(15000)) {
        return AssertionFailure() << Why(window(kCalculatorTitle) ? "the calculator did not end"
                                                                  : "the calculator did not end "
                                                                    "after its window went",
                                         process_)
                                         .toStdString();
    }
    return AssertionSuccess();
}

AssertionResult Calculator::press(const QStringList& keys) {
    if (!desktop_.press(keys)) {
        return AssertionFailure() << "could not press " << keys.join(' ').toStdString();
    }
    return AssertionSuccess();
}

// Collects typed keys until a token needs the pointer, then presses them before clicking, so the
// calculator gets everything in the order of the tokens. Two typed tokens and a clicked one make
// one press of two keys, then one click. A bad token stops the play: keys collected but not yet
// pressed are dropped, while those already sent stay.
AssertionResult Calculator::play(std::string_view tokens) {
    std::istringstream stream{std::string(tokens)};
    QStringList typed;  // pressed together, in one stream
    const auto flush = [&] {
        const AssertionResult pressed = typed.isEmpty() ? AssertionSuccess() : press(typed);
        typed.clear();
        return pressed;
    };
    for (std::string token; stream >> token;) {
        const auto pressed = keys::ParseToken(token);
        if (!pressed) {
            return AssertionFailure() << "no key named " << token;
        }
        // A token that parses to a character is typed as it is, without a row in the catalogue.
        if (const auto* character = std::get_if<keys::TypedCharacter>(&*pressed)) {
            typed << KeyOfCharacter(character->code);
            continue;
        }
        const catalogue::KeyRow* row = RowOfToken(token);
        if (row == nullptr) {
            return AssertionFailure() << token << " is pressed neither by a key nor by a control";
        }
        if (row->typed != catalogue::kNotTyped) {
            typed << KeyOfCharacter(row->typed);
            continue;
        }
        // Earlier typed keys must reach the window before the click does.
        if (AssertionResult done = flush(); !done) {
            return done;
        }
        if (AssertionResult clicked = clickKey(row->objectName); !clicked) {
            return clicked;
        }
    }
    // Keys typed after the last click are still waiting here.
    return flush();
}

AssertionResult Calculator::clickKey(std::string_view objectName, int button) {
    // The palette's keys in its own window where it has one, else inside the calculator's.
    const KeySpot spot = SpotOfKey(objectName, window(kPaletteTitle).has_value());
    // SpotOfKey() answers an unknown name with an empty title.
    if (spot.title.isEmpty()) {
        return AssertionFailure() << "no key named " << objectName;
    }
    return clickIn(spot.title, spot.place, button);
}

AssertionResult Calculator::clickLine(int level, int button) {
    for (const ui::DisplayLineSpec& line : ui::DisplayLines()) {
        // The array is compared as well as the index, since lines of different arrays are numbered
        // separately.
        if (line.array == ui::LineArray::Stack && line.index == level) {
            return clickIn(kCalculatorTitle, ui::ToPixels(line.place).center(), button);
        }
    }
    return AssertionFailure() << "no line of level " << level;
}

AssertionResult Calculator::clickIn(const QString& title, QPoint place, int button) {
    const std::optional<ShownWindow> shown = window(title);
    if (!shown) {
        return AssertionFailure() << "no window " << title.toStdString() << " to click in";
    }
    // Places are relative to the window's client area, the pointer's position to the desktop. The
    // sum is kept for pointFromLastClick().
    lastClick_ = shown->client.topLeft() + place;
    if (!desktop_.click(lastClick_, button)) {
        return AssertionFailure() << "could not click in " << title.toStdString();
    }
    return AssertionSuccess();
}

AssertionResult Calculator::pointFromLastClick(QPoint offset) {
    // lastClick_ stays as it is, so repeated calls all measure from the click and their offsets do
    // not add up.
    if (!desktop_.point(lastClick_ + offset)) {
        return AssertionFailure() << "could not move the pointer";
    }
    return AssertionSuccess();
}

std::optional<ShownWindow> Calculator::window(const QString& title) const {
    const QList<ShownWindow> shown = desktop_.windows();
    // Searched from the back: of several windows with one title, the last listed is taken.
    const auto found = std::find_if(shown.rbegin(), shown.rend(),
                                    [&](const ShownWindow& w) { return w.title == title; });
    return found == shown.rend() ? std::nullopt : std::optional(*found);
}

AssertionResult Calculator::waitForWindow(const QString& title, bool shown, bool focused) const {
    const bool done = WaitFor([&] {
        const std::optional<ShownWindow> found = window(title);
        // `focused` counts only while waiting for a window to show; with `shown` false the wait is
        // for no window to have the title.
        return shown ? found && (!focused || found->focused) : !found;
    });
    if (done) {
        return AssertionSuccess();
    }
    QStringList seen;
    for (const ShownWindow& w : desktop_.windows()) {
        seen << QStringLiteral("\"%1\"%2%3")
                    .arg(w.title, w.focused ? " (focused)" : "", w.urgent ? " (urgent)" : "");
    }
    return AssertionFailure() << "window \"" << title.toStdString() << "\" "
                              << (shown ? (focused ? "not focused" : "not shown") : "still shown")
                              << "; shown: " << seen.join(", ").toStdString();
}

AssertionResult Calculator::activate(const QString& title) {
    // Looked up once, without waiting: a window still about to open has to be waited for first.
    const std::optional<ShownWindow> shown = window(title);
    if (!shown || !desktop_.activate(*shown)) {
        return AssertionFailure() << "could not give the keyboard to " << title.toStdString();
    }
    return AssertionSuccess();
}

AssertionResult Calculator::closeWindow(const QString& title) {
    const std::optional<ShownWindow> shown = window(title);
    if (!shown || !desktop_.close(*shown)) {
        return AssertionFailure() << "could not close " << title.toStdString();
    }
    return waitForWindow(title, false);
}

AssertionResult Calculator::copies(const QByteArray& expected) {
    // A paste comes in as its owner answers, and the window takes keys meanwhile: Ctrl+C is
    // pressed again while the copy is not yet what is expected, within the bound.
    QByteArray seen;
    const bool copied = WaitFor([&] {
        // The inner wait has a shorter bound of its own, so that the outer one gets to press
        // again. A press that fails is tried again in the same way.
        return press({"ctrl+c"}) &&
               WaitFor([&] { return (seen = desktop_.clipboard()) == expected; }, 1000);
    });
    if (copied) {
        return AssertionSuccess();
    }
    return AssertionFailure() << "Ctrl+C copies \"" << seen.toStdString() << "\", not \""
                              << expected.toStdString() << "\"";
}

AssertionResult Calculator::clipboardIs(const QByteArray& expected) const {
    QByteArray seen;
    if (WaitFor([&] { return (seen = desktop_.clipboard()) == expected; })) {
        return AssertionSuccess();
    }
    return AssertionFailure() << "the clipboard holds \"" << seen.toStdString() << "\", not \""
                              << expected.toStdString() << "\"";
}

// The state file is read only once the process has ended, so that whatever it writes while closing
// is in it. Nothing is returned when the key press, the ending, the opening of the file or the
// reading of the session fails.
std::optional<Session> Calculator::closeAndKeep() {
    if (!press({"ctrl+q"}) || !ended()) {
        return std::nullopt;
    }
    QFile state(desktop_.stateFile());
    if (!state.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    auto kept = ReadSession(state.readAll().toStdString());
    // The stack and the entry line; the tape kept beside them is the tape journeys' to check.
    if (kept) {
        kept->tape.clear();
    }
    return kept;
}

void Calculator::shot(const QString& moment) const {
    const QString folder = qEnvironmentVariable("ZENTAVO_JOURNEY_SHOTS");
    // Screenshots are taken only when the variable names a folder.
    if (folder.isEmpty()) {
        return;
    }
    // This is null outside a running test, so shot() may be called only from within one.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QStringLiteral("%1.%2.%3").arg(test->test_suite_name(), test->name(), moment);
    // Each run of other characters becomes one underscore, so "after / paste" gives "after_paste"
    // and a slash in a test's name makes no subfolder.
    name.replace(QRegularExpression("[^A-Za-z0-9_.-]+"), "_");
    QDir().mkpath(folder);
    desktop_.screenshot(QDir(folder).filePath(name + ".png"));
}

QByteArray CopiedAfter(std::string_view tokens) {
    const PlayedEngine played(tokens);
    const std::string& entry = played.engine.display().stack(0);
    // The entry line if it has text, else level 1: after "5 ENTER" the entry is empty and the 5 on
    // level 1 is taken.
    return QByteArray::fromStdString(entry.empty() ? played.engine.display().stack(1) : entry);
}

Session SessionAfter(std::string_view tokens) {
    return PlayedEngine(tokens).engine.session();
}

KeySpot SpotOfKey(std::string_view objectName, bool paletteBeside) {
    // The calculator's own keys are searched first, and they need no regard to where the palette
    // stands.
    for (const ui::KeyPlace& key : ui::KeyLayout()) {
        if (key.objectName == objectName) {
            return {kCalculatorTitle, ui::ToPixels(key.place).center()};
        }
    }
    for (const catalogue::KeyRow& row : catalogue::kKeys) {
        if (row.objectName == objectName && catalogue::OnPalette(row)) {
            // The command's index gives the key's place on the palette, so a palette row's action
            // must hold a Command; std::get throws otherwise.
            const QPoint inPalette =
                ui::ToPixels(ui::PaletteKeyPlace(std::get<Command>(row.action).index)).center();
            // Inside the calculator's window the palette stands at its right edge.
            return paletteBeside
                       ? KeySpot{kPaletteTitle, inPalette}
                       : KeySpot{kCalculatorTitle,
                                 inPalette + QPoint(ui::Pixels(ui::kClientWidthTwips), 0)};
        }
    }
    return {};
}

}  // namespace zentavo::journeys
