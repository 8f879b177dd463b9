#pragma once

namespace app {

// Which of the frames a script advances a window draws. A script plays seconds of game in far
// less wall time, and a frame at the high preset on a software rasteriser costs a third of a
// second: drawn whole every frame, a view of a few game seconds took minutes. The window shows
// the script's progress a few times a second instead, and never spends more of its time drawing
// than advancing. What the frames carry from one to the next goes on in every frame regardless,
// and a screenshot draws the moment the script ends in whole, so no picture depends on it.
class ScriptShowing {
  public:
    // `gap`: the least wall time, in seconds, from the end of one drawn frame to the next.
    explicit ScriptShowing(double gap = kGap) : gap_(gap) {}

    // Whether the frame advanced at `now` (seconds of wall time) is drawn: the first always is.
    bool Draws(double now) const;
    // The frame Draws() said yes to was drawn from `start` to `end`.
    void Drew(double start, double end);

    static constexpr double kGap = 0.25;

  private:
    double gap_;
    double lastEnd_ = 0;
    double lastCost_ = 0;
    bool drawn_ = false;
};

}  // namespace app
