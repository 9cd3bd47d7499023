#pragma once
// Seconds since this process started, as the kernel recorded its start (so loading the program and
// its libraries counts too). The start is known to one clock tick (10 ms on Linux).
namespace s30 {

struct ProcessClock {
    // 0 when the start cannot be read (no /proc).
    static double SecondsSinceStart();
};

} // namespace s30
