// Every text of the calculator window and its dialogs reads against what lies behind it, on a
// light desktop and on a dark one: a control whose colour the design fixes brings a text
// colour of its own, and one that takes the desktop's colours takes its text colour too.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <cmath>

#include "calculator_window.h"
#include "dialogs/about_box.h"
#include "dialogs/options_dialog.h"
#include "ui_fixture.h"

namespace {

// A dark desktop, as a dark theme paints one.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return dark;
}

double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// What a widget draws behind itself: its own window colour when it fills its background,
// else its parent's.
QColor Behind(const QWidget& widget) {
    const QWidget* painter = &widget;
    while (!painter->autoFillBackground() && !painter->isWindow() && painter->parentWidget()) {
        painter = painter->parentWidget();
    }
    return painter->palette().color(QPalette::Window);
}

// Texts that do not stand out from what lies behind them: normal text needs a contrast of
// 4.5, as the accessibility guidelines ask.
QStringList Unreadable(const QWidget& window) {
    constexpr double kLeast = 4.5;
    QStringList unreadable;
    const auto check = [&](const QWidget& widget, const QColor& text, const QColor& behind) {
        const double contrast = Contrast(text, behind);
        if (widget.isEnabled() && contrast < kLeast) {
            unreadable << QStringLiteral("%1: %2 on %3 (%4)")
                              .arg(widget.objectName(), text.name(), behind.name())
                              .arg(contrast, 0, 'f', 1);
        }
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QPushButton*>(button) != nullptr) {
            check(*button, button->palette().color(QPalette::ButtonText),
                  button->palette().color(QPalette::Button));
        } else {
            check(*button, button->palette().color(QPalette::WindowText), Behind(*button));
        }
    }
    for (const QLineEdit* line : window.findChildren<QLineEdit*>()) {
        check(*line, line->palette().color(QPalette::Text), line->palette().color(QPalette::Base));
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            check(*label, label->palette().color(QPalette::WindowText), Behind(*label));
        }
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        check(*frame, frame->palette().color(QPalette::WindowText), Behind(*frame));
    }
    return unreadable;
}

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.begin(); }
    void cleanup() {
        QApplication::setPalette(QPalette());
        fixture_.end();
    }

    void everyTextReads_data();
    void everyTextReads();

  private:
    zentavo::testing::UiFixture fixture_;
};

void ContrastTest::everyTextReads_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void ContrastTest::everyTextReads() {
    QFETCH(bool, dark);
    if (dark) {
        QApplication::setPalette(DarkPalette());
    }
    zentavo::ui::CalculatorWindow calculator(fixture_.kept());
    const zentavo::ui::OptionsDialog options(calculator, fixture_.store());
    const zentavo::ui::AboutBox about(&calculator, fixture_.store());
    const QStringList unreadable = Unreadable(calculator) + Unreadable(options) + Unreadable(about);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
