// The `golf` desktop program: the game in a window (SDL2 + GLES2) or headless, with the desktop
// host services standing in for the phone host.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/HostBridge.h"
#include "app/JourneyPlayer.h"
#include "app/NativeEntries.h"
#include "core/GameUtil.h"
#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "field/modes/AutoPlayer.h"
#include "host/desktop/AutoplayReport.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"

#ifdef GOLF_HAVE_SDL
#include "engine/audio/sdl/SdlMixerAudioEngine.h"
#include "engine/platform/sdl/SdlWindowRunner.h"
#include "engine/render/gles2/Gles2Renderer.h"
#endif

#ifndef GOLF_DEFAULT_ASSETS
#define GOLF_DEFAULT_ASSETS "assets"
#endif

namespace {

constexpr float kFrame = 1.f / 60.f;

const char* phoneLanguage(int lang) {
    static const char* const codes[4] = {"KO", "EN", "JA", "ZH"};
    if (lang >= 0 && lang <= 3) return codes[lang];
    const char* env = std::getenv("LANG");
    const std::string l = env != nullptr ? env : "";
    if (l.rfind("ko", 0) == 0) return "KO";
    if (l.rfind("ja", 0) == 0) return "JA";
    if (l.rfind("zh", 0) == 0) return "ZH";
    return "EN";
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    std::string error;
    if (!CommandLine::parse(argc, argv, options, error)) {
        std::cerr << "golf: " << error << "\n\n" << CommandLine::usage();
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::usage();
        return 0;
    }

    // The autoplay spends tickets and rewrites course records: without --save-dir it plays on a
    // throw-away profile, never on the player's own.
    std::string scratchDir;
    if (options.autoplay && options.saveDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "golf-autoplay.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "golf: cannot create a temporary directory for the autoplay; give --save-dir\n";
            return 2;
        }
        scratchDir = pattern;
    }
    const std::string saveDir = withSlash(!scratchDir.empty()       ? scratchDir
                                          : options.saveDir.empty() ? CommandLine::defaultSaveDir()
                                                                    : options.saveDir);
    if (saveDir.empty()) {
        std::cerr << "golf: no writable directory: set HOME or XDG_DATA_HOME, or give --save-dir\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
    if (!std::filesystem::is_directory(saveDir)) {
        std::cerr << "golf: cannot create the writable directory " << saveDir << "\n";
        return 2;
    }
    const std::string assets = options.assets.empty() ? std::string(GOLF_DEFAULT_ASSETS) : options.assets;
    if (!std::filesystem::is_directory(assets))
        std::cerr << "golf: asset directory " << assets << " not found; the scenes show without pictures\n";

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->addSearchPath(assets);
    files->setWritablePath(saveDir);

    // The autoplay's scorecard stays readable: the vibration of every hit is not reported.
    std::function<void(const std::string&)> hostLog;
    if (options.autoplay)
        hostLog = [](const std::string& line) {
            if (line.rfind("vibrate", 0) != 0) std::cout << "[host] " << line << std::endl;
        };
    DesktopHost host(saveDir, hostLog);
    host.setLoginMode(options.login);
    HostBridge::setInstance(&host);

    bool window = !options.headless && hasDisplay();
    if (!options.headless && !window) std::cout << "golf: no display found; running headless\n";
    std::unique_ptr<eng::AudioEngine> audio;

#ifdef GOLF_HAVE_SDL
    eng::SdlWindowRunner runner;
    const bool offscreen = !window && !options.screenshot.empty();
    if (window || offscreen) {
        eng::SdlRunnerOptions ro;
        ro.width = options.width;
        ro.height = options.height;
        ro.offscreen = offscreen;
        ro.title = "golf";
        eng::SdlRunnerHooks hooks;
        hooks.didEnterBackground = [] { NativeEntries::nativeOnPause(); };
        hooks.willEnterForeground = [] { NativeEntries::nativeOnResume(); };
        hooks.contextRestored = [&options] { NativeEntries::nativeInit(options.width, options.height); };
        if (!runner.open(ro, hooks)) {
            std::cerr << "golf: no OpenGL ES context (" << runner.lastError() << "); running headless\n";
            window = false;
        }
    }
    if (window) audio = eng::SdlMixerAudioEngine::installDesktopEngine();
#else
    if (window) std::cout << "golf: built without the SDL backend; running headless\n";
    window = false;
#endif

    std::cout << "golf: " << (window ? "window" : "headless") << ", writable directory " << saveDir
              << ", assets " << assets << "\n";

    // Headless autoplay runs on a virtual clock: a frame is 1/60 s of game time however fast it
    // is computed, the round's pauses (the missed swing's held frame) only move the clock, and a
    // wait for a ticket to refill passes at once.
    const bool virtualClock = options.autoplay && !window;
    long long virtualUS = GameUtil::getTimeNS();
    if (virtualClock) {
        GameUtil::setClock([&virtualUS] { return virtualUS; });
        GameUtil::setSleep([&virtualUS](int ms) { virtualUS += 1000LL * ms; });
    }

    // As a phone host does: the phone's language and the version first, then the surface.
    NativeEntries::setPhoneInfo("", "", phoneLanguage(options.lang));
    NativeEntries::setGameVersion(__DATE__, "1.0", false, false);
    NativeEntries::nativeInit(options.width, options.height);
    if (options.hasSeed) GameUtil::setRandomSeed(options.seed);

    int request[7];
    int count = 0;
    if (CommandLine::startRequest(options, request, count)) {
        SceneManager* manager = SceneManager::getInstance();
        if (SceneBase* first = manager != nullptr ? manager->getCurrentScene() : nullptr)
            first->requestChangeScene(request[0], request + 1, count - 1);
    }

    std::unique_ptr<AutoPlayer> autoplay;
    std::unique_ptr<JourneyPlayer> journey;
    if (options.autoplay && options.start == "title") {
        JourneyPlayer::Options jo;
        jo.round.firstHole = options.firstHole;
        jo.round.lastHole = options.lastHole;
        journey = std::make_unique<JourneyPlayer>(jo);
        std::cout << "golf: autoplay of a visit from the title, holes " << options.firstHole + 1 << "-"
                  << options.lastHole + 1 << "\n";
    } else if (options.autoplay) {
        AutoPlayer::Options ao;
        ao.firstHole = options.firstHole;
        ao.lastHole = options.lastHole;
        autoplay = std::make_unique<AutoPlayer>(ao);
        autoplay->setHoleListener(
            [](const AutoPlayer::Hole& h) { std::cout << AutoplayReport::scorecardLine(h) << std::endl; });
        std::cout << "golf: autoplay of course " << options.course << ", holes " << options.firstHole + 1
                  << "-" << options.lastHole + 1 << "\n";
    }
    const auto started = std::chrono::steady_clock::now();
    bool ticketNotice = false;

    const int limit = options.frames >= 0
                          ? options.frames
                          : (window || autoplay || journey ? -1 : DesktopOptions::DEFAULT_HEADLESS_FRAMES);
    eng::Director* director = eng::Director::getInstance();
    bool pictured = false;
    auto last = std::chrono::steady_clock::now();
    size_t holesShown = 0;
    for (int frame = 0; limit < 0 || frame < limit; ++frame) {
        if (journey) {
            SceneManager* manager = SceneManager::getInstance();
            journey->update(manager != nullptr ? manager->getCurrentScene() : nullptr);
            for (; holesShown < journey->round().holes().size(); ++holesShown)
                std::cout << AutoplayReport::scorecardLine(journey->round().holes()[holesShown]) << std::endl;
            if (journey->isFinished()) break;
            if (journey->isWaitingForTicket() && SceneBase::sGameData != nullptr && virtualClock)
                virtualUS += (SceneBase::sGameData->getRemainTicketTime() + 1) * 1000000LL;
            if (virtualClock) virtualUS += 16667;
        }
        if (autoplay) {
            // Between frames, where a window's touches arrive.
            SceneManager* manager = SceneManager::getInstance();
            autoplay->update(manager != nullptr ? manager->getCurrentScene() : nullptr);
            if (autoplay->isFinished()) break;
            if (autoplay->isWaitingForTicket() && SceneBase::sGameData != nullptr) {
                const long long remain = SceneBase::sGameData->getRemainTicketTime();
                if (virtualClock) {
                    virtualUS += (remain + 1) * 1000000LL;
                } else if (!ticketNotice) {
                    std::cout << "golf: waiting " << remain << " s for a ticket to refill" << std::endl;
                    ticketNotice = true;
                }
            } else {
                ticketNotice = false;
            }
            if (virtualClock) virtualUS += 16667;
        }
        host.update();
        if (director->isEnded()) break;
        const bool lastFrame = limit >= 0 && frame == limit - 1;
#ifdef GOLF_HAVE_SDL
        if (runner.isOpen()) {
            if (lastFrame && !options.screenshot.empty()) {
                // The picture is read before the swap, while the frame is still in the buffer.
                director->mainLoop(kFrame);
                pictured = runner.renderer()->saveScreenshot(options.screenshot);
                runner.context().swap();
                continue;
            }
            if (!runner.step(window ? kFrame : kFrame)) break;
            if (window) {
                last += std::chrono::microseconds(16667);
                const auto now = std::chrono::steady_clock::now();
                if (last > now)
                    std::this_thread::sleep_until(last);
                else
                    last = now;
            }
            continue;
        }
#endif
        (void)lastFrame;
        NativeEntries::nativeRender(kFrame);
    }

#ifdef GOLF_HAVE_SDL
    if (!options.screenshot.empty() && !pictured && runner.isOpen() && !director->isEnded())
        pictured = runner.renderer()->saveScreenshot(options.screenshot);
#endif
    if (!options.screenshot.empty()) {
        if (pictured)
            std::cout << "golf: wrote " << options.screenshot << "\n";
        else
            std::cerr << "golf: no picture written (it needs an OpenGL context)\n";
    }

    int status = !options.screenshot.empty() && !pictured ? 1 : 0;
    if (journey) {
        AutoplayRun run;
        run.course = 0;
        run.seed = options.seed;
        run.hasSeed = options.hasSeed;
        run.headless = !window;
        run.journey = journey.get();
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!journey->isFinished()) std::cout << "golf: the frame limit ended the autoplay\n";
        std::cout << AutoplayReport::summary(journey->round(), run);
        if (!options.report.empty()) {
            if (AutoplayReport::writeJson(options.report, journey->round(), run)) {
                std::cout << "golf: wrote " << options.report << "\n";
            } else {
                std::cerr << "golf: cannot write the report " << options.report << "\n";
                status = 1;
            }
        }
        if (!journey->isComplete()) status = 1;
    }
    if (autoplay) {
        AutoplayRun run;
        run.course = options.course;
        run.seed = options.seed;
        run.hasSeed = options.hasSeed;
        run.headless = !window;
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!autoplay->isFinished()) std::cout << "golf: the frame limit ended the autoplay\n";
        std::cout << AutoplayReport::summary(*autoplay, run);
        if (!options.report.empty()) {
            if (AutoplayReport::writeJson(options.report, *autoplay, run)) {
                std::cout << "golf: wrote " << options.report << "\n";
            } else {
                std::cerr << "golf: cannot write the report " << options.report << "\n";
                status = 1;
            }
        }
        if (!autoplay->isComplete()) status = 1;
    }

    // Leaving without the game's own close: the host's background event saves as the phone would.
    if (!director->isEnded()) NativeEntries::nativeOnPause();
    NativeEntries::nativeShutdown();
    HostBridge::setInstance(nullptr);
#ifdef GOLF_HAVE_SDL
    runner.close();
#endif
    eng::AudioEngine::setInstance(nullptr);
    audio.reset();
    eng::Director::destroyInstance();
    if (virtualClock) {
        GameUtil::setClock({});
        GameUtil::setSleep({});
    }
    if (!scratchDir.empty()) std::filesystem::remove_all(scratchDir, ec);
    return status;
}
