#pragma once
// The application object the runners drive. The game derives from it; the one live instance is
// found through getInstance() (the constructor registers it, the destructor clears it). Runners
// call the hooks: didFinishLaunching once before the first frame, and the background/foreground
// pair when the window is minimised/restored (tests call them directly through the runner).
namespace eng {

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null when no application exists.
    static Application* getInstance();

    // False stops the runner before the first frame.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng
