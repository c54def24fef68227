#pragma once

#include <QClipboard>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "calc_display.h"
#include "calc_engine.h"
#include "kept_session.h"
#include "key_pad.h"
#include "message_box_sink.h"
#include "platform_abilities.h"
#include "screen_reader.h"
#include "store.h"
#include "store_troubles.h"
#include "stored_settings.h"

class QMenu;
class QTimer;

namespace zentavo::ui {

class ClipboardRequest;
class FrameMemory;
class FunctionsPalette;
class HelpViewer;
class InputRouter;
class SessionKeeper;
class TapeWindow;
class ToolWindow;
class WindowActions;

// Where the window keeps what outlives it, handed in by its creator: the store of its settings
// and the file of its session.
struct KeptPlaces {
    settings::Store& store;
    settings::SessionFile session;
};

// The calculator window. It owns the engine, runs a key's engine operation for every
// click and typed character, and then shows the engine's display model again; it keeps
// no calculator state of its own.
class CalculatorWindow : public QWidget {
    Q_OBJECT

  public:
    // Loads the window: restores the preferences kept in the store, but does not show it; the
    // session kept in its file is offered once the window is shown. What the platform cannot
    // do (place the window, keep it on top) is neither done nor stored.
    explicit CalculatorWindow(KeptPlaces kept,
                              PlatformAbilities abilities = RunningPlatformAbilities());
    ~CalculatorWindow() override;

    // The clock line in place of level 7 and its label (true), or the reverse (false).
    void showClock(bool show);

    // Writes the window's present position as the stored placement, where the platform lets
    // the window know its position; elsewhere the stored placement stays as it is. Says what
    // became of the write.
    settings::WriteResult savePlacement();

    // What a close saves, by the close's rule, from the place the window last had, and the
    // session: for an end at which the window itself can no longer be asked (its X server
    // gone, its X window destroyed from outside).
    void saveWhatACloseSaves();

    const CalcEngine& engine() const { return engine_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private slots:
    void showAboutBox();
    void showOptionsDialog();

  private:
    void load();
    void restorePlacement();
    void perform(const catalogue::KeyAction& action);
    void act(WindowAction action);
    void run(Command command);
    void type(int code);
    void refresh();
    void showSessionHint();
    void tickClock();
    QMenu& constantsMenu();
    QMenu& windowMenu();
    void popUpEditMenu(QPoint globalPosition);
    void popUpAtFocus(QMenu& menu);
    void showWhatTheMenuCanDo();
    bool canDo(const catalogue::KeyAction& action) const;
    void copyEntryLine();
    QString copiedText() const;
    void copyResult();
    void copyKeys();
    void paste(QClipboard::Mode mode);
    void pasteText(const QString& pasted);
    void showHelp();
    void openPalette();
    void openTape();
    void showTape();
    void watchTool(ToolWindow& tool);
    void closeTool();
    void bringModalForward();
    void watch(QWidget& control, TypingRule typing, bool editMenu = false);
    void watchInput();
    void applyTabOrder();
    void offerKeptSession();
    void sayNotKeptAtClose(settings::KeptFile file,
                           const std::optional<settings::StoreProblem>& problem);

    settings::Store& store_;
    const PlatformAbilities abilities_;
    MessageBoxSink messages_;
    StoreTroubles storeTroubles_;
    settings::StoredSettings settings_;
    CalcDisplay display_;
    ScreenReader screenReader_;
    AnnouncedMessages announcedMessages_;
    CalcEngine engine_;
    KeyPad* keys_;
    InputRouter* input_;
    WindowActions* actions_;
    FrameMemory* frameMemory_;
    ClipboardRequest* clipboard_;
    SessionKeeper* sessionKeeper_;
    QMenu* constantsMenu_ = nullptr;  // built when first needed, as is the edit menu
    QMenu* editMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QTimer* clockTimer_;
    QPointer<HelpViewer> help_;
    FunctionsPalette* palette_ = nullptr;  // built when first opened, as is the tape
    TapeWindow* tape_ = nullptr;
    bool sessionOffered_ = false;
};

}  // namespace zentavo::ui
