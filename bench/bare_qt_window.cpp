// The least a Qt Widgets program does to show a window: one window, one button. The
// startup benchmark measures the calculator against it.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QPushButton button(QStringLiteral("OK"));
    button.show();
    return QApplication::exec();
}
