#include "platform/render/Window.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace s30 {
namespace {

TEST(Window, WithoutADisplayOpeningFailsWithAReasonInsteadOfCrashing) {
    // A display name that cannot exist, so the result does not depend on the caller's session.
    setenv("DISPLAY", ":987654", 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string error;
    const auto window = Window::Open(WindowSettings{}, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("cannot start video"), std::string::npos) << error;
}

} // namespace
} // namespace s30
