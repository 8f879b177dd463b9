#pragma once

namespace platform::window {

// Where the pacer reads the time and how it waits; the window gives it the system's monotonic
// clock, tests a clock of their own.
class PacerClock {
  public:
    virtual ~PacerClock() = default;
    virtual double Now() = 0;                  // seconds, only ever growing
    virtual void SleepUntil(double time) = 0;  // may wake late, never early
};

// Holds frames to a steady rate without vsync. It sleeps until shortly before each frame's
// deadline and spins only the last moment, which a sleep cannot be trusted to hit: a spin-wait
// for the whole gap would keep a core busy while the game has nothing to do.
class FramePacer {
  public:
    // `period`: seconds per frame; `spin`: seconds before the deadline at which the sleep ends.
    explicit FramePacer(double period, double spin = 0.00025) : period_(period), spin_(spin) {}

    // Returns once the next frame may start. Deadlines follow each other one period apart, so a
    // frame that ran long shortens the next wait; one that ran more than a whole period late
    // starts the count again, rather than hurrying the frames after it.
    void Wait(PacerClock& clock);

    double period() const { return period_; }

  private:
    double period_;
    double spin_;
    double deadline_ = -1;  // at which the next frame may start; none before the first frame
};

}  // namespace platform::window
