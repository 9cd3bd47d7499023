#pragma once
// The phases of one raw touch, as the platform reports them.
namespace s30 {

enum class TouchPhase { Down, Move, Up, Cancel };

} // namespace s30
