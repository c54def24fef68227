#include <gtest/gtest.h>

#include <QCoreApplication>

// The calculator runs the store under a Qt application object, so the tests do as well;
// the helper program runs it without one, as the key player does.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
