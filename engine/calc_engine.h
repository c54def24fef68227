#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "display_model.h"
#include "engine_error.h"
#include "format_memo.h"
#include "functions.h"
#include "messages.h"
#include "ports.h"
#include "value_stack.h"

namespace zentavo {

// The calculator: its value stack, the display lines that show it, and what every key
// does to them. It knows nothing of widgets: a front end runs keys, then re-reads the
// display model and the state.
class CalcEngine {
  public:
    CalcEngine(MessageSink& messages, SettingsPort& settings);

    // What the window does when it loads: no layer armed, and the angle mode from the store
    // on the status line and the Dec/Rad key.
    void Load();

    // Runs one key press.
    void Run(Command command);

    // The keyboard map: a typed character code runs the key it stands for; any other code
    // does nothing.
    void KeyBoard(int keyAscii);

    // Puts a number's text into the entry line in place of what was there, as a constant
    // does, leaving the stack and the layer alone. Only a text that fits the entry line and
    // that ENTER reads to a finite value is taken; says whether it was.
    bool LoadEntry(std::string_view numberText);

    // The clock line shows what the window's clock says.
    void SetClockLine(const std::string& text) { display_.setTop(DisplayModel::kClockLine, text); }

    // The display model.
    const DisplayModel& display() const { return display_; }
    const std::string& txtStack(std::size_t line) const { return display_.stack(line); }
    const std::string& txtTop(std::size_t line) const { return display_.top(line); }

    // The state.
    std::int16_t StackCount() const { return stackCount_; }
    double StackValues(std::size_t n) const { return values_.at(n); }  // 1-based
    std::vector<double> StackValuesElements() const { return values_.elements(); }
    bool ShiftLeft() const { return shiftLeft_; }
    bool ShiftRight() const { return shiftRight_; }
    Layer ArmedLayer() const;
    bool DegreesMode() const { return degreesMode_; }
    // Whether a shift layer has been armed since the start: some keys are drawn a little
    // differently from then on.
    bool LayerArmedSinceStart() const { return armedSinceStart_; }

  private:
    // The keys.
    void DigitKey(int digit);
    void DecimalKey();
    void ExponentKey();
    void ChangeSignKey();
    void PiKey();
    void EnterKey();
    void SwapKey();
    void DropKey();
    void ArithmeticKey(Op operation);
    void FunctionKey(int key);
    void ToggleShift(Layer side);
    void ToggleAngleMode();
    void ClearKey();
    void ConstantsItem(int index);

    // Stack primitives.
    void RefreshStack();
    void Stack_Move_Up();
    void Stack_Move_Down(std::int16_t nval);
    void argStack0();
    void ShowLevel1();
    void CloseBinaryGap();

    // Shows a message box captioned "Zentavo - " and the message's title.
    void Error_Message(Message message);
    // Shows the message a failure is reported with, if it has one; says whether it had.
    bool showFailure(const EngineError& error);
    // Runs a key, showing the message of a failure that ends it.
    template <typename Key>
    void guarded(Key key);
    // The failure report of the arithmetic and function keys: after a shown failure, level 1
    // takes back the value its line shows.
    bool reportFailure(const EngineError& error);

    const std::string& entry() const { return display_.stack(0); }
    const std::string& level(std::size_t n) const { return display_.stack(n); }
    void setLine(std::size_t line, const std::string& text) { display_.setStack(line, text); }

    void pushEntry(double value);
    void functionEntryPath(const Function& function);
    void functionLevelPath(const Function& function);
    double inAngleMode(const Function& function, double result) const;
    void disarm();
    void ArgToRadians(std::size_t line);
    double ResultToDegrees(double radians) const;
    void writeStatusLine();

    MessageSink& messages_;
    SettingsPort& settings_;
    DisplayModel display_;
    ValueStack values_;
    FormatMemo formatted_;
    std::int16_t stackCount_ = 0;
    bool shiftLeft_ = false;
    bool shiftRight_ = false;
    bool degreesMode_ = false;
    bool armedSinceStart_ = false;
};

}  // namespace zentavo
