#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "calculator.h"
#include "desktop.h"

namespace zentavo::journeys {

// A journey on a desktop of its own, with the calculator it drives. A desktop that cannot run
// here (its programs are not installed, sway does not start) skips the journey, saying why.
class Journey : public ::testing::TestWithParam<DesktopKind> {
  protected:
    void SetUp() override;
    void TearDown() override;

    Desktop& desktop() { return *desktop_; }
    Calculator& calculator() { return *calculator_; }
    bool onX11() const { return GetParam() == DesktopKind::Openbox; }

  private:
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Calculator> calculator_;
};

std::string DesktopName(const ::testing::TestParamInfo<DesktopKind>& info);

}  // namespace zentavo::journeys

// Runs a suite of journeys on both desktops, or on X11 alone.
#define JOURNEYS_ON_BOTH_DESKTOPS(suite)                                                  \
    INSTANTIATE_TEST_SUITE_P(, suite,                                                     \
                             ::testing::Values(::zentavo::journeys::DesktopKind::Openbox, \
                                               ::zentavo::journeys::DesktopKind::Sway),   \
                             ::zentavo::journeys::DesktopName)
#define JOURNEYS_ON_X11(suite)                                                             \
    INSTANTIATE_TEST_SUITE_P(, suite,                                                      \
                             ::testing::Values(::zentavo::journeys::DesktopKind::Openbox), \
                             ::zentavo::journeys::DesktopName)
