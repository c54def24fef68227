#include "calculator_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <chrono>
#include <optional>
#include <utility>

#include "calc_menus.h"
#include "clipboard_request.h"
#include "clock_line.h"
#include "fonts.h"
#include "frame_memory.h"
#include "frame_placement.h"
#include "input_router.h"
#include "overloaded.h"
#include "preferences.h"
#include "session_keeper.h"
#include "set_top_most.h"
#include "tape_text.h"
#include "tape_window.h"
#include "typed_keys.h"
#include "window_actions.h"
#include "window_geometry.h"
#include "window_icon.h"

namespace zentavo::ui {
namespace {

// A fixed border with a minimise and a close button, and no maximise button.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

constexpr int kClockInterval = 1000;

const QColor kBodyGrey(128, 128, 128);

}  // namespace

CalculatorWindow::CalculatorWindow(KeptPlaces kept, PlatformAbilities abilities)
    : QWidget(nullptr, kWindowFlags),
      store_(kept.store),
      abilities_(std::move(abilities)),
      messages_(*this),
      // Told to screen readers as the engine's messages are; used only once the window stands.
      storeTroubles_(announcedMessages_),
      settings_(kept.store,
                [this](const settings::StoreProblem& problem) {
                    storeTroubles_.report(settings::KeptFile::Settings, problem);
                }),
      display_(*this),
      screenReader_(*this),
      announcedMessages_(screenReader_, messages_),
      engine_(announcedMessages_, settings_),
      keys_(new KeyPad(*this)),
      input_(new InputRouter(this)),
      actions_(new WindowActions(*this,
                                 [this](const catalogue::KeyAction& action) { perform(action); })),
      frameMemory_(new FrameMemory(*this)),
      clipboard_(new ClipboardRequest(*this)),
      sessionKeeper_(new SessionKeeper(
          *this, std::move(kept.session),
          [this] {
              Session session = engine_.session();
              session.tape = catalogue::StandingLines(engine_.tape());
              return session;
          },
          [this](const settings::StoreProblem& problem) {
              storeTroubles_.report(settings::KeptFile::Session, problem);
              messages_.showPending();
          })),
      clockTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("frmCalc"));
    setWindowTitle(QStringLiteral("Zentavo"));
    setWindowIcon(WindowIcon());
    setFont(ToQFont(catalogue::kWindowFont));
    QPalette body = palette();
    body.setColor(QPalette::Window, kBodyGrey);
    body.setColor(QPalette::WindowText, kBodyGrey);
    setPalette(body);
    setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));

    clockTimer_->setObjectName(QStringLiteral("Timer1"));
    clockTimer_->setInterval(kClockInterval);
    connect(clockTimer_, &QTimer::timeout, this, &CalculatorWindow::tickClock);
    connect(keys_, &KeyPad::pressed, this,
            [this](const catalogue::KeyRow& key) { perform(key.action); });
    connect(clipboard_, &ClipboardRequest::answered, this, &CalculatorWindow::pasteText);
    watchInput();
    applyTabOrder();
    load();
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::load() {
    const settings::Preferences preferences(store_);
    showClock(preferences.clockShown());
    // The stored ratios depend on the size of the outer frame; worked out again once it is
    // known, or every start would creep a little further from where the window was closed.
    if (abilities_.placesWindows()) {
        new FramePlacement(*this, [this] { restorePlacement(); });
    }
    if (abilities_.keepsOnTop()) {
        SetTopMost(*this, preferences.calculatorOnTop());
    }
    engine_.seedRandom(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    engine_.load();
    refresh();
}

void CalculatorWindow::showClock(bool show) {
    display_.showClock(show);
    if (show) {
        tickClock();
        clockTimer_->start();
    } else {
        clockTimer_->stop();
    }
}

settings::WriteResult CalculatorWindow::savePlacement() {
    if (!abilities_.placesWindows()) {
        return {};
    }
    return settings::StorePlacement(
        store_, settings::PlacementRatios(OuterFrameTwips(*this), ScreenSizeTwips()));
}

void CalculatorWindow::saveWhatACloseSaves() {
    if (abilities_.placesWindows() && settings::Preferences(store_).savePlacementOnExit()) {
        sayNotKeptAtClose(
            settings::KeptFile::Settings,
            settings::StorePlacement(
                store_, settings::PlacementRatios(frameMemory_->frame(), frameMemory_->screen()))
                .problem);
    }
    sayNotKeptAtClose(settings::KeptFile::Session, sessionKeeper_->keepNow());
}

// A close says on standard error only what it could not keep: the window is going.
void CalculatorWindow::sayNotKeptAtClose(settings::KeptFile file,
                                         const std::optional<settings::StoreProblem>& problem) {
    if (problem) {
        storeTroubles_.report(file, *problem, StoreTroubles::Where::ErrorOnly);
    }
}

// Read once the window is shown, or before if an Undo asks for it, so that no start waits on
// it.
void CalculatorWindow::offerKeptSession() {
    if (sessionOffered_) {
        return;
    }
    sessionOffered_ = true;
    if (const auto kept = sessionKeeper_->keptBefore()) {
        engine_.offerClosedSession(*kept);
        showSessionHint();
    }
}

void CalculatorWindow::restorePlacement() {
    // An edge whose stored ratio cannot be used stays where the design puts it.
    settings::FrameTwips design = OuterFrameTwips(*this);
    design.left = kDesignPosition.x;
    design.top = kDesignPosition.y;
    settings::FrameTwips placed =
        settings::PlacedFrame(design, ScreenSizeTwips(), settings::Preferences(store_).placement());
    // A window nobody can take hold of is no use: it opens as if nothing were stored.
    if (!TitleBarReachable(*this, placed)) {
        placed.left = 0;
        placed.top = 0;
    }
    MoveOuterFrame(*this, placed);
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once the window is up: whether the next Undo brings a session back is then known before
    // the menu or the entry line's tooltip asks.
    if (!sessionOffered_) {
        QTimer::singleShot(0, this, &CalculatorWindow::offerKeptSession);
    }
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    if (settings::Preferences(store_).savePlacementOnExit()) {
        sayNotKeptAtClose(settings::KeptFile::Settings, savePlacement().problem);
    }
    sayNotKeptAtClose(settings::KeptFile::Session, sessionKeeper_->keepNow());
    // The calculator's other windows (the About box, the help) go with it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible()) {
            child->close();
        }
    }
    event->accept();
}

void CalculatorWindow::perform(const catalogue::KeyAction& action) {
    std::visit(Overloaded{[this](Command command) { run(command); },
                          [this](WindowAction action) { act(action); }},
               action);
}

void CalculatorWindow::act(WindowAction action) {
    switch (action) {
        case WindowAction::About:
            return showAboutBox();
        case WindowAction::Options:
            return showOptionsDialog();
        case WindowAction::Constants:
            return PopUpFor(constantsMenu(), keys_->buttonOf(action));
        case WindowAction::Help:
            return showHelp();
        case WindowAction::Exit:
            close();
            return;
        case WindowAction::CopyResult:
            return copyResult();
        case WindowAction::CopyKeys:
            return copyKeys();
        case WindowAction::Paste:
            return paste(QClipboard::Clipboard);
        case WindowAction::Functions:
            return openPalette();
        case WindowAction::Tape:
            return openTape();
        case WindowAction::CloseTool:
            return closeTool();
        case WindowAction::Menu:
            return popUpAtFocus(windowMenu());
    }
}

// What the key has to say is shown before the display shows what the key did: the user
// reads it over the display as it stood when the key was pressed.
void CalculatorWindow::run(Command command) {
    if (command.op == Op::Undo) {
        offerKeptSession();
    }
    engine_.run(command);
    sessionKeeper_->changed();
    messages_.showPending();
    refresh();
    // With the tape open, a key that completes a line of it is read as that line.
    const std::optional<QString> line =
        tape_ != nullptr && !tape_->isHidden() ? tape_->lineCompleted() : std::nullopt;
    screenReader_.announce(line.value_or(ScreenReader::levelText(engine_.display().stack(1))));
}

// A character that presses no key does nothing, but level 1 is said again.
void CalculatorWindow::type(int code) {
    if (const auto command = catalogue::KeyOfCharacter(code)) {
        return run(*command);
    }
    screenReader_.announce(ScreenReader::levelText(engine_.display().stack(1)));
}

void CalculatorWindow::refresh() {
    display_.show(engine_.display());
    keys_->showFaces(catalogue::StateOf(engine_));
    showSessionHint();
    showTape();
}

// While the next Undo brings back the calculator as it was closed, the entry line says so.
void CalculatorWindow::showSessionHint() {
    const QString hint = engine_.undoBringsBackClosedSession()
                             ? QStringLiteral("%1 brings back the last session")
                                   .arg(ShortcutsOf(ActionOf(Command{Op::Undo})).front().toString())
                             : QString();
    QLineEdit& entry = display_.stackLine(0);
    if (entry.toolTip() != hint) {
        entry.setToolTip(hint);
        entry.setAccessibleDescription(hint);
    }
}

void CalculatorWindow::tickClock() {
    engine_.setClockLine(ClockLineText(QDateTime::currentDateTime(), QLocale()).toStdString());
    display_.showClockLine(engine_.display());
}

// The menus are built when first needed: most runs never open them, and each start is
// lighter without them.
QMenu& CalculatorWindow::constantsMenu() {
    if (constantsMenu_ == nullptr) {
        constantsMenu_ = BuildConstantsMenu(*this, [this](int item) { run({Op::Constant, item}); });
    }
    return *constantsMenu_;
}

// The router hands on what is typed by the control's rule; the window's shortcuts come first.
void CalculatorWindow::watch(QWidget& control, TypingRule typing, bool editMenu) {
    input_->watch(control, typing, editMenu);
    actions_->keepFrom(control);
}

void CalculatorWindow::watchInput() {
    for (const KeyPad::Key& key : keys_->keys()) {
        watch(*key.button, key.row->typing);
    }
    for (const DisplayLineSpec& spec : DisplayLines()) {
        watch(display_.line(spec), spec.typing, spec.editMenu);
    }
    connect(input_, &InputRouter::typed, this, &CalculatorWindow::type);
    connect(input_, &InputRouter::editMenuRequested, this, &CalculatorWindow::popUpEditMenu);
    connect(input_, &InputRouter::primaryPasteRequested, this, [this] {
        // Only X11 has a primary selection; elsewhere the middle button does nothing.
        if (QGuiApplication::clipboard()->supportsSelection()) {
            paste(QClipboard::Selection);
        }
    });
}

// The first control of the tab order has the focus when the window opens.
void CalculatorWindow::applyTabOrder() {
    const Overloaded controlOf{
        [this](const catalogue::KeyRow* key) -> QWidget* { return &keys_->buttonOf(key->action); },
        [this](const DisplayLineSpec* line) -> QWidget* { return &display_.line(*line); }};
    QWidget* previous = nullptr;
    for (const TabStop& stop : TabOrder()) {
        QWidget* control = std::visit(controlOf, stop);
        if (previous != nullptr) {
            setTabOrder(previous, control);
        } else {
            control->setFocus();
        }
        previous = control;
    }
}

}  // namespace zentavo::ui
