#pragma once
// `strike30 --bench startup`: the game started as a player starts it, in a window, timed from the
// process's start. It runs the splash in real time, goes to the main menu, presses Play, mission 1
// and Play in the mission selection, and times the load to the mission's first frame. Then it starts
// a fresh copy of itself with `--scene 2` (on an empty record of its own) and reads back that copy's
// time to its first playable frame. One line:
//   bench startup first_frame_s=A scene2_playable_s=B play_to_mission_s=C longest_load_frame_ms=D
//
// Given `--scene 2`, the run is that fresh copy: it loads the mission, and at its first playable
// frame (drawn and presented, the mission's clock running) prints
//   bench startup scene2_playable_s=B
namespace s30 {

class Console;
class RunServices;
struct CommandLine;

struct StartupBench {
    // Returns the exit status: 0, 1 when a step never happened, or 2 without a window.
    static int Run(RunServices& services, Console& console, const CommandLine& commandLine);
};

} // namespace s30
