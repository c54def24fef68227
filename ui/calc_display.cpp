#include "calc_display.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "fonts.h"

namespace zentavo::ui {
namespace {

constexpr std::size_t kTopLevel = DisplayModel::kVisibleLevels;
constexpr std::size_t kTopLevelLabel = kTopLevel - 1;

void SetWhiteAndBlack(QWidget& widget) {
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::Base, QPalette::Window}) {
        palette.setColor(role, Qt::white);
    }
    for (const auto role : {QPalette::Text, QPalette::WindowText}) {
        palette.setColor(role, Qt::black);
    }
    widget.setPalette(palette);
}

QLineEdit* MakeLine(QWidget& window, const DisplayLineSpec& spec) {
    auto* line = new QLineEdit(&window);
    line->setObjectName(ControlName(spec));
    line->setAccessibleName(
        QString::fromUtf8(spec.accessibleName.data(), qsizetype(spec.accessibleName.size())));
    line->setGeometry(ToPixels(spec.place));
    line->setFrame(false);
    line->setReadOnly(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setFont(ToQFont(catalogue::kWindowFont));
    // The display lines have no menu of their own; the window pops up its edit menu.
    line->setContextMenuPolicy(Qt::PreventContextMenu);
    SetWhiteAndBlack(*line);
    if (spec.maxLength > 0) {
        line->setMaxLength(spec.maxLength);
    }
    // As with the keys, a click gives the focus only to a line that takes typing on.
    if (spec.typing != TypingRule::PassAll) {
        line->setFocusPolicy(Qt::TabFocus);
    }
    if (spec.arrowPointer) {
        line->setCursor(Qt::ArrowCursor);
    }
    return line;
}

QLabel* MakeLabel(QWidget& window, const LevelLabelSpec& spec) {
    auto* label =
        new QLabel(QString::fromUtf8(spec.caption.data(), qsizetype(spec.caption.size())), &window);
    label->setObjectName(ControlName(spec));
    label->setGeometry(ToPixels(spec.place));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(ToQFont(catalogue::kWindowFont));
    label->setAutoFillBackground(true);
    SetWhiteAndBlack(*label);
    return label;
}

// A straight line of the design is drawn by a pen four pixels wide, centred on the line's
// pixels: a filled strip from two pixels before them to one pixel after, on every side.
void MakeFrameLine(QWidget& window, const FrameLineSpec& spec) {
    auto* strip = new QWidget(&window);
    strip->setObjectName(QString::fromUtf8(spec.control.data(), qsizetype(spec.control.size())));
    const QRect line = QRect(ToPixels(spec.from), ToPixels(spec.to)).normalized();
    constexpr int before = kFrameLinePixels / 2;
    constexpr int after = kFrameLinePixels - 1 - before;
    strip->setGeometry(line.adjusted(-before, -before, after, after));
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, spec.colour == LineColour::Black
                                           ? QColor(Qt::black)
                                           : QApplication::palette().color(QPalette::WindowText));
    strip->setPalette(palette);
    strip->setAutoFillBackground(true);
}

}  // namespace

CalcDisplay::CalcDisplay(QWidget& window) {
    // The frame lines come first so that they lie beneath every other control.
    for (const FrameLineSpec& spec : FrameLines()) {
        MakeFrameLine(window, spec);
    }
    for (const LevelLabelSpec& spec : LevelLabels()) {
        labels_.at(spec.index) = MakeLabel(window, spec);
    }
    for (const DisplayLineSpec& spec : DisplayLines()) {
        auto& slot = spec.array == LineArray::Stack ? stack_.at(spec.index) : top_.at(spec.index);
        slot = MakeLine(window, spec);
    }
    stack_[DisplayModel::kSpareLine]->hide();
}

QLineEdit& CalcDisplay::line(const DisplayLineSpec& spec) const {
    return spec.array == LineArray::Stack ? stackLine(spec.index) : topLine(spec.index);
}

namespace {

void ShowText(QLineEdit& line, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (line.text() != shown) {
        line.setText(shown);
        // A line shows its text from the start, as a line the program writes does.
        line.setCursorPosition(0);
    }
}

}  // namespace

void CalcDisplay::show(const DisplayModel& model) {
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        ShowText(*stack_[i], model.stack(i));
    }
    for (std::size_t i = 0; i < top_.size(); ++i) {
        ShowText(*top_[i], model.top(i));
    }
}

void CalcDisplay::showClockLine(const DisplayModel& model) {
    ShowText(*top_[DisplayModel::kClockLine], model.top(DisplayModel::kClockLine));
}

void CalcDisplay::showClock(bool show) {
    top_[DisplayModel::kClockLine]->setVisible(show);
    stack_[kTopLevel]->setVisible(!show);
    labels_[kTopLevelLabel]->setVisible(!show);
}

}  // namespace zentavo::ui
