#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "display_model.h"
#include "engine_error.h"
#include "format_memo.h"
#include "key_faces.h"
#include "math_routines.h"
#include "ports.h"
#include "value_stack.h"

namespace zentavo {

// The calculator: its value stack, the display lines that show it, and what every key
// does to them. It knows nothing of widgets: a front end runs keys, then re-reads the
// display model.
class CalcEngine : private math::MessageReporter {
  public:
    CalcEngine(MessageSink& messages, SettingsPort& settings);

    // The display model.
    const DisplayModel& display() const { return display_; }
    const std::string& txtStack(std::size_t line) const { return display_.stack(line); }
    const std::string& txtTop(std::size_t line) const { return display_.top(line); }
    const KeyFace& face(LabelledKey key) const { return display_.face(key); }

    // The state.
    std::int16_t StackCount() const { return stackCount_; }
    double StackValues(std::size_t n) const { return values_.at(n); }  // 1-based
    std::size_t StackValuesSize() const { return values_.size(); }
    std::vector<double> StackValuesElements() const { return values_.elements(); }
    bool ShiftLeft() const { return shiftLeft_; }
    bool ShiftRight() const { return shiftRight_; }
    bool DegreesMode() const { return degreesMode_; }
    Layer ArmedLayer() const;

    // Window loading: no layer armed; the angle mode from the stored "Decimal" and its
    // display; the clock line's text.
    void ClearShiftFlags();
    void LoadAngleMode();
    void SetClockLine(const std::string& text) { display_.setTop(1, text); }

    // Runs one key press; the same as calling the key's own operation below.
    void Run(Command command);

    // The keyboard map: a typed character code runs the key it stands for.
    void KeyBoard(int keyAscii);

    // The keys.
    void DigitKey(int digit);
    void DecimalKey();
    void ExponentKey();
    void ChangeSignKey();
    void PiKey();
    void EnterKey();
    void SwapKey();
    void DropKey();
    void ArithmeticKey(int index);
    void FunctionKey(int index);
    void ToggleShift(int side);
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

    // Shows a message box captioned "Zentavo - " + title. helpval is unused.
    void Error_Message(const std::string& title, const std::string& msg, std::int16_t helpval);

  private:
    void report(const std::string& title, const std::string& text) override;

    const std::string& entry() const { return display_.stack(0); }
    const std::string& level(std::size_t n) const { return display_.stack(n); }
    void setLine(std::size_t line, const std::string& text) { display_.setStack(line, text); }

    void pushEntry(double value);
    bool reportFailure(const EngineError& error);
    std::optional<double> oneOperandFunction(int index, Layer layer, double a);
    double twoOperandFunction(int index, double x, double y) const;
    void functionEntryPath(int index, Layer layer);
    void functionLevelPath(int index, Layer layer);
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
};

}  // namespace zentavo
