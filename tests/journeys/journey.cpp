/*
 * Gives each journey a desktop of the kind its test parameter names, with a calculator on it, and
 * skips the journey where that desktop cannot run.
 */
#include "journey.h"

namespace zentavo::journeys {

void Journey::SetUp() {
    desktop_ = MakeDesktop(GetParam(), Calculator::Program());
    if (const QString why = desktop_->whyNotRunning(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    ASSERT_TRUE(desktop_->ready()) << "the desktop did not start";
    calculator_ = std::make_unique<Calculator>(*desktop_);
}

void Journey::TearDown() {
    // The calculator goes first, since it was built on a reference to the desktop.
    calculator_.reset();
    desktop_.reset();
}

std::string DesktopName(const ::testing::TestParamInfo<DesktopKind>& info) {
    return info.param == DesktopKind::Openbox ? "openbox" : "sway";
}

std::unique_ptr<Desktop> MakeDesktop(DesktopKind kind, const QString& program) {
    return kind == DesktopKind::Openbox ? MakeOpenboxDesktop(program) : MakeSwayDesktop(program);
}

}  // namespace zentavo::journeys
