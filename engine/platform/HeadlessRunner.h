#pragma once
// Runs the Director without a window: frames on the virtual clock, no sleeping. Uses the null
// renderer unless another one is set on the Director.
namespace eng {

class HeadlessRunner {
  public:
    // Runs up to `frames` frames of `dt` seconds (<= 0: the animation interval); stops early when
    // the Director ends. Returns the frames run.
    static int runFrames(int frames, float dt = 0.f);
    // Runs frames until `seconds` of virtual time have passed (at the animation interval).
    static int runSeconds(double seconds);

    // Application hooks, as a window runner raises them. False when no Application exists (or,
    // for launch, when it refuses to start).
    static bool launch();
    static bool enterBackground();
    static bool enterForeground();
};

}  // namespace eng
