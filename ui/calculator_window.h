#pragma once

#include <QClipboard>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "calc_display.h"
#include "calc_engine.h"
#include "key_pad.h"
#include "message_box_sink.h"
#include "screen_reader.h"
#include "stored_settings.h"

class QMenu;
class QTimer;

namespace zentavo::ui {

class ClipboardRequest;
class FrameMemory;
class HelpViewer;
class InputRouter;

// The calculator window. It owns the engine, runs a key's engine operation for every
// click and typed character, and then shows the engine's display model again; it keeps
// no calculator state of its own.
class CalculatorWindow : public QWidget {
    Q_OBJECT

  public:
    // Loads the window: restores the stored preferences, but does not show it.
    explicit CalculatorWindow(QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // The clock line in place of level 7 and its label (true), or the reverse (false).
    void showClock(bool show);

    // Writes the window's present position as the stored placement.
    void savePlacement() const;

    // What a close saves, by the close's rule, from the place the window last had: for an end
    // at which the window itself can no longer be asked (its X server gone, its X window
    // destroyed from outside).
    void saveLastPlacement() const;

    const CalcEngine& engine() const { return engine_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void showAboutBox();
    void showOptionsDialog();

  private:
    void load();
    void restorePlacement();
    void press(const KeySpec& key);
    void act(WindowAction action);
    void run(Command command);
    void refresh();
    void tickClock();
    QMenu& constantsMenu();
    void popUpEditMenu(QPoint globalPosition);
    void copyEntryLine();
    void copyResult();
    void paste(QClipboard::Mode mode);
    void pasteText(const QString& pasted);
    void showHelp();
    void watchInput();
    void applyTabOrder();

    MessageBoxSink messages_;
    settings::StoredSettings settings_;
    CalcDisplay display_;
    ScreenReader screenReader_;
    AnnouncedMessages announcedMessages_;
    CalcEngine engine_;
    KeyPad* keys_;
    InputRouter* input_;
    FrameMemory* frameMemory_;
    ClipboardRequest* clipboard_;
    QMenu* constantsMenu_ = nullptr;  // built when first needed, as is the edit menu
    QMenu* editMenu_ = nullptr;
    QTimer* clockTimer_;
    QPointer<HelpViewer> help_;
};

}  // namespace zentavo::ui
