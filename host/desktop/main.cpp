// The `golf` desktop program: the game in a window (SDL2 + GLES2) or headless, with the desktop
// host services standing in for the phone host.
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "scene/HostBridge.h"
#include "app/JourneyPlayer.h"
#include "app/NativeEntries.h"
#include "core/GameUtil.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "field/modes/AutoPlayer.h"
#include "field/modes/TutorialPlayer.h"
#include "host/desktop/AutoplayReport.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/CourseLab.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/FrameStats.h"
#include "host/desktop/InputRecording.h"
#include "host/desktop/StatsOverlay.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"

#ifdef GOLF_HAVE_SDL
#include "engine/audio/sdl/SdlMixerAudioEngine.h"
#include "engine/platform/sdl/SdlWindowRunner.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "host/desktop/Gallery.h"
#include "host/desktop/ScenePictures.h"
#endif

#ifndef GOLF_DEFAULT_ASSETS
#define GOLF_DEFAULT_ASSETS "assets"
#endif

namespace {

// Seconds of game time per frame; the virtual clock moves separately, in steps of kVirtualFrameUS.
constexpr float kFrame = 1.f / 60.f;

// A language from 0 to 3 wins; any other value, such as -1, falls back to the LANG variable. Only
// its beginning counts: ko_KR.UTF-8 gives KO, while de_DE or an unset variable gives EN.
const char* phoneLanguage(int lang) {
    if (lang >= 0 && lang <= 3) return GameBaseData::languageCode(lang);
    const char* env = std::getenv("LANG");
    const std::string l = env != nullptr ? env : "";
    if (l.rfind("ko", 0) == 0) return "KO";
    if (l.rfind("ja", 0) == 0) return "JA";
    if (l.rfind("zh", 0) == 0) return "ZH";
    return "EN";
}

// A variable that is set but empty counts as no display. No connection is tried, so opening the
// window can still fail later.
bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
}

// An empty path stays empty: turned into a slash it would name the root directory, and main()
// could no longer tell that no directory was found.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Creates and removes a file in `dir`; "" when that works, else the reason.
std::string writeProblem(const std::string& dir) {
    // Plain concatenation, so dir must come with its trailing slash.
    const std::string probe = dir + ".golf-write-check";
    FILE* f = std::fopen(probe.c_str(), "wb");
    if (f == nullptr) return std::strerror(errno);
    const bool written = std::fputc('1', f) != EOF;
    // The byte may sit in the buffer until the close, so a full disk can show up only here. The
    // error number is kept because the remove below may change errno.
    const int closeError = std::fclose(f) == 0 ? 0 : errno;
    std::remove(probe.c_str());
    if (!written || closeError != 0) return closeError != 0 ? std::strerror(closeError) : "write failed";
    return "";
}

// The picture is only written at the end of the run: a path that cannot take it is refused
// before the run, not after it. A file that was not there before is not left behind.
std::string pictureProblem(const std::string& path) {
    std::error_code ec;
    // Asked before the fopen, which creates the file and would make the answer always yes.
    const bool existed = std::filesystem::exists(path, ec);
    // Append mode creates a missing file but leaves the content of an existing picture alone.
    FILE* f = std::fopen(path.c_str(), "ab");
    if (f == nullptr) return std::strerror(errno);
    std::fclose(f);
    if (!existed) std::remove(path.c_str());
    return "";
}

// Files every generated asset tree has; a directory without them is not one.
bool holdsGeneratedAssets(const std::string& dir, std::string& missing) {
    // Stops at the first name that is absent and hands it back for the message. With the
    // error_code overload a path that cannot be examined counts as absent instead of throwing.
    for (const char* name : {"comm.plist", "comm.png", "fonts/GodoB.ttf"}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(std::filesystem::path(dir) / name, ec)) {
            missing = name;
            return false;
        }
    }
    return true;
}

// --gallery: its own run, offscreen, on a new profile.
int runGallery(const DesktopOptions& options) {
#ifdef GOLF_HAVE_SDL
    GalleryOptions go;
    go.dir = options.gallery;
    go.assets = options.assets.empty() ? std::string(GOLF_DEFAULT_ASSETS) : options.assets;
    // -1 asks for all languages. Otherwise an explicit language is taken, and without one
    // phoneLanguage(-1) reads the environment, so LANG=ja_JP.UTF-8 gives the number of JA.
    go.lang = options.allLanguages ? -1 : options.lang >= 0 ? options.lang : GameBaseData::languageFromCode(phoneLanguage(-1));
    go.width = options.width;
    go.height = options.height;
    std::string missing;
    if (!holdsGeneratedAssets(go.assets, missing)) {
        std::cerr << "golf: " << go.assets << " does not hold the generated assets (no " << missing
                  << "); build the project or give --assets\n";
        return 2;
    }
    // Offscreen only: a picture never waits for a window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The video driver is forced, but an audio driver chosen in the environment is respected.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto began = std::chrono::steady_clock::now();
    std::string error;
    bool ok = false;
    std::vector<std::string> missed;
    // All languages need a process each, so the program starts itself again through the Linux link
    // to its own executable. This branch leaves missed empty; only the single run fills it.
    if (go.lang < 0) {
        ok = Gallery::runAll(go, "/proc/self/exe", error);
    } else {
        ok = Gallery::run(go, error, missed);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    for (const std::string& name : missed) std::cerr << "golf: gallery: " << name << " was not reached\n";
    if (!error.empty()) std::cerr << "golf: gallery: " << error << "\n";
    std::printf("golf: gallery in %s (%.1f s)\n", options.gallery.c_str(), seconds);
    return ok ? 0 : 1;
#else
    (void)options;
    std::cerr << "golf: built without the SDL backend; no gallery\n";
    return 2;
#endif
}

}  // namespace

// Chooses between the gallery, the course lab and a normal run. A normal run goes through fixed
// stages: options and recording, directories, host and window, clock, game start, frame loop,
// pictures and reports, and finally the teardown. The order matters because later stages read what
// earlier ones changed, and several callbacks refer to local variables of this function. The exit
// status is 2 when a run is refused before it starts, 1 when it failed, stayed incomplete or could
// not write an output, and 0 otherwise.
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

    // The gallery and the lab return before any session, save directory or window of a normal run
    // is set up.
    if (!options.gallery.empty()) return runGallery(options);

    if (options.lab) {
        LabOptions lab;
        lab.course = options.course;
        lab.runs = options.labRuns;
        lab.levels = options.labLevels;
        lab.report = options.report;
        lab.plot = options.plot;
        lab.firstHole = options.firstHole;
        lab.lastHole = options.lastHole;
        LabResult result;
        const auto began = std::chrono::steady_clock::now();
        // The lab gets this program's own path as well.
        if (!CourseLab::run(lab, "/proc/self/exe", result, error)) {
            std::cerr << "golf: " << error << "\n";
            return 1;
        }
        std::cout << CourseLab::table(lab, result);
        // Failed runs set the status, but the table, report and plot are still produced from what
        // there is.
        int status = result.failedRuns > 0 ? 1 : 0;
        if (!lab.report.empty()) {
            std::ofstream f(lab.report);
            f << CourseLab::toJson(lab, result);
            f.close();  // a write that fails at the close counts too
            if (f.fail()) {
                std::cerr << "golf: cannot write " << lab.report << "\n";
                status = 1;
            } else {
                std::cout << "golf: wrote " << lab.report << "\n";
            }
        }
        if (!lab.plot.empty()) {
            if (CourseLab::writePlot(lab.plot, lab, result)) {
                std::cout << "golf: wrote " << lab.plot << "\n";
            } else {
                std::cerr << "golf: cannot write " << lab.plot << "\n";
                status = 1;
            }
        }
        std::printf("lab: %.1f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        return status;
    }

    InputSession session;
    // Has to come before anything reads the seed, language or size, since a replay replaces them
    // in the options.
    if (!session.prepare(options, error)) {
        std::cerr << "golf: " << error << "\n";
        return 2;
    }

    // The autoplay spends tickets and rewrites course records: without --save-dir it plays on a
    // throw-away profile, never on the player's own. Recordings start from a new profile.
    std::string scratchDir;
    // Removed however the program leaves, early refusals included.
    struct ScratchGuard {
        // A reference, not a copy: the directory name is filled in only later, and the guard must
        // see it. As it is declared before the host, the audio and the window runner, it is
        // destroyed after them, so the folder outlives those objects.
        const std::string& dir;
        ~ScratchGuard() {
            std::error_code ignored;
            if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
        }
    } scratchGuard{scratchDir};
    if ((options.autoplay || session.active()) && options.saveDir.empty()) {
        // mkdtemp replaces the six X characters in place, so the string must be writable and
        // afterwards holds the real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "golf-autoplay.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "golf: cannot create a temporary directory for the autoplay; give --save-dir\n";
            return 2;
        }
        scratchDir = pattern;
    }
    // The scratch directory is only set when no --save-dir was given, so an explicit one is never
    // overridden.
    const std::string saveDir = withSlash(!scratchDir.empty()       ? scratchDir
                                          : options.saveDir.empty() ? CommandLine::defaultSaveDir()
                                                                    : options.saveDir);
    if (saveDir.empty()) {
        std::cerr << "golf: no writable directory: set HOME or XDG_DATA_HOME, or give --save-dir\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
    // This test decides, not the error code above.
    if (!std::filesystem::is_directory(saveDir)) {
        std::cerr << "golf: cannot create the writable directory " << saveDir << "\n";
        return 2;
    }
    // The game plays on (a phone's storage can come back), but the player must know that
    // nothing of this session will be kept.
    const std::string unwritable = writeProblem(saveDir);
    if (!unwritable.empty())
        std::cerr << "golf: the writable directory " << saveDir << " cannot be written (" << unwritable
                  << "): the game plays, but no progress will be saved; give --save-dir\n";
    const std::string assets = options.assets.empty() ? std::string(GOLF_DEFAULT_ASSETS) : options.assets;
    std::string missingAsset;
    if (!holdsGeneratedAssets(assets, missingAsset)) {
        std::cerr << "golf: " << assets << " does not hold the generated assets (no " << missingAsset
                  << "); build the project (the assets target writes <build>/assets) or give --assets\n";
        return 2;
    }
    if (!options.pictures.empty()) {
        std::filesystem::create_directories(options.pictures, ec);
        const std::string problem =
            std::filesystem::is_directory(options.pictures) ? writeProblem(withSlash(options.pictures)) : "not a directory";
        if (!problem.empty()) {
            std::cerr << "golf: cannot write pictures into " << options.pictures << " (" << problem << ")\n";
            return 2;
        }
        // Must be set before the window decision below; it makes the run use the offscreen context
        // even where a display exists.
        options.headless = true;
    }
    if (!options.screenshot.empty()) {
        const std::string problem = pictureProblem(options.screenshot);
        if (!problem.empty()) {
            std::cerr << "golf: cannot write the picture " << options.screenshot << " (" << problem << ")\n";
            return 2;
        }
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->addSearchPath(assets);
    files->setWritablePath(saveDir);

    // The autoplay's scorecard stays readable: the vibration of every hit and the loading
    // indicator of every scene change are not reported.
    std::function<void(const std::string&)> hostLog;
    if (options.autoplay)
        hostLog = [](const std::string& line) {
            // A position other than 0 means the line does not begin with that word, so only lines
            // starting with one of the two are dropped. Without the autoplay hostLog stays empty.
            if (line.rfind("vibrate", 0) != 0 && line.rfind("loading indicator", 0) != 0)
                std::cout << "[host] " << line << std::endl;
        };
    DesktopHost host(saveDir, hostLog);
    host.setLoginMode(options.login);
    // The bridge gets the address of a local object, so it is reset to null before main() returns.
    HostBridge::setInstance(&host);

    bool window = !options.headless && hasDisplay();
    if (!options.headless && !window) std::cout << "golf: no display found; running headless\n";
    std::unique_ptr<eng::AudioEngine> audio;
    FrameStats stats(options.stats);
    StatsOverlay overlay;

#ifdef GOLF_HAVE_SDL
    eng::SdlWindowRunner runner;
    // Without a window, a GL context is opened only when a picture was asked for; other headless
    // runs do without one.
    const bool offscreen = !window && (!options.screenshot.empty() || !options.pictures.empty());
    if (window || offscreen) {
        eng::SdlRunnerOptions ro;
        ro.width = options.width;
        ro.height = options.height;
        ro.offscreen = offscreen;
        ro.title = "golf";  // the engine knows no game: its caption is ours to give
        eng::SdlRunnerHooks hooks;
        // Host events go through the session, which records them, or drops them while a replay
        // supplies its own. The hooks refer to session, options and overlay, all declared before
        // the runner and so destroyed after it.
        hooks.didEnterBackground = [&session] { session.hostEvent(0); };
        hooks.willEnterForeground = [&session] { session.hostEvent(1); };
        hooks.contextRestored = [&options] { NativeEntries::nativeInit(options.width, options.height); };
        hooks.functionKey = [&overlay](int number) {
            if (number == 3) overlay.toggle();
        };
        if (!runner.open(ro, hooks)) {
            std::cerr << "golf: no OpenGL ES context (" << runner.lastError() << "); running headless\n";
            // The run continues without GL. The later code asks runner.isOpen() before it touches
            // the runner's renderer, so a failed offscreen open is covered as well.
            window = false;
        }
    }
    if (window) audio = eng::SdlMixerAudioEngine::installDesktopEngine();
    // Touches and keys in the window would mix with the recorded ones and lead the replay
    // elsewhere.
    if (session.replaying()) runner.setInputIgnored(true);
#else
    if (window) std::cout << "golf: built without the SDL backend; running headless\n";
    window = false;
#endif
    if (!audio) {
        // Headless, sounds change only the engine's state: nothing inspects the calls of a run.
        auto quiet = std::make_unique<eng::RecordingAudioEngine>();
        quiet->setKeepCalls(false);
        // The engine is registered by plain pointer while audio keeps the ownership, so it must be
        // unregistered before audio is reset.
        eng::AudioEngine::setInstance(quiet.get());
        audio = std::move(quiet);
    }

    std::cout << "golf: " << (window ? "window" : "headless") << ", writable directory " << saveDir
              << ", assets " << assets << "\n";

    // Headless autoplay runs on a virtual clock: a frame is 1/60 s of game time however fast it
    // is computed, the round's pauses (the missed swing's held frame) only move the clock, and a
    // wait for a ticket to refill passes at once.
    // Recordings and replays run on the same kind of clock, in a window too, and read local time
    // as UTC, so a replay on another machine or time zone sees the same days.
    const bool virtualClock = (options.autoplay && !window) || session.active();
    // The real clock has to be read here, before setClock() replaces it. Despite the function's
    // name, the value is used as microseconds: steps of 16667 and 1000000 per second are added to
    // it.
    long long virtualUS = session.startClock(GameUtil::getTimeNS());
    if (virtualClock) {
        // Both functions refer to the local virtualUS and are taken out again at the end of
        // main().
        GameUtil::setClock([&virtualUS] { return virtualUS; });
        // A sleep returns at once and only moves the clock: 250 ms add 250000.
        GameUtil::setSleep([&virtualUS](int ms) { virtualUS += 1000LL * ms; });
    }
    if (session.active()) {
        GameUtil::setLocalTime([](long long seconds, std::tm& out) {
            const std::time_t t = static_cast<std::time_t>(seconds);
            return gmtime_r(&t, &out) != nullptr;
        });
    }

    // Headless, nobody looks at the frames: the null renderer neither keeps the drawn commands
    // nor has them computed, and textures are not decoded (in a window F3 may ask for the
    // figures, offscreen GL draws pictures).
    if (auto* null = dynamic_cast<eng::NullRenderer*>(eng::Director::getInstance()->getRenderer())) {
        null->setDrawingSkipped(true);
        null->setPixelsWanted(false);
    }

    // As a phone host does: the phone's language and the version first, then the surface.
    const char* language = phoneLanguage(options.lang);
    NativeEntries::setPhoneInfo("", "", language);
    NativeEntries::setGameVersion(__DATE__, "1.0", false, false);
    NativeEntries::nativeInit(options.width, options.height);
    // Seeding after the initialisation makes the draws that follow start from the seed, however
    // many the initialisation used.
    if (options.hasSeed) GameUtil::setRandomSeed(options.seed);

    // The first value is the scene to open, followed by up to six parameters for it.
    int request[7];
    int count = 0;
    const bool started = session.replaying() ? session.startRequest(request, count)
                                             : CommandLine::startRequest(options, request, count);
    // The recorder is in place before the first scene change is requested. The clock passed here
    // goes into the header, and a replay starts from that same value.
    if (!session.begin(options, request, count, GameBaseData::languageFromCode(language), virtualUS, error)) {
        std::cerr << "golf: " << error << "\n";
        return 2;
    }
    if (started) {
        SceneManager* manager = SceneManager::getInstance();
        // Without a current scene the request is dropped. The parameters start at the second
        // value, hence count - 1.
        if (SceneBase* first = manager != nullptr ? manager->getCurrentScene() : nullptr)
            first->requestChangeScene(request[0], request + 1, count - 1);
    }

    std::unique_ptr<AutoPlayer> autoplay;
    // Passed to the players only while recording; otherwise they get a null pointer.
    SeededShotRandom recordedRandom(static_cast<uint64_t>(options.seed));
    std::unique_ptr<JourneyPlayer> journey;
    std::unique_ptr<TutorialPlayer> tutorial;
    // At most one of the three players is made, and the loop and the reports test which one
    // exists. Without --autoplay all three stay empty.
    if (options.autoplay && options.start == "tutorial") {
        tutorial = std::make_unique<TutorialPlayer>();
        std::cout << "golf: autoplay of the tutorial\n";
    } else if (options.autoplay && options.start == "title") {
        JourneyPlayer::Options jo;
        jo.round.firstHole = options.firstHole;
        jo.round.lastHole = options.lastHole;
        jo.round.computerLevel = options.computerLevel;
        jo.random = session.recording() ? &recordedRandom : nullptr;
        journey = std::make_unique<JourneyPlayer>(jo);
        std::cout << "golf: autoplay of a visit from the title, holes " << options.firstHole + 1 << "-"
                  << options.lastHole + 1 << "\n";
    } else if (options.autoplay) {
        AutoPlayer::Options ao;
        ao.firstHole = options.firstHole;
        ao.lastHole = options.lastHole;
        ao.computerLevel = options.computerLevel;
        autoplay = std::make_unique<AutoPlayer>(ao, session.recording() ? &recordedRandom : nullptr);
        autoplay->setHoleListener(
            [](const AutoPlayer::Hole& h) { std::cout << AutoplayReport::scorecardLine(h) << std::endl; });
        std::cout << "golf: autoplay of course " << options.course << ", holes " << options.firstHole + 1
                  << "-" << options.lastHole + 1 << "\n";
    }
    const auto startedAt = std::chrono::steady_clock::now();
    bool ticketNotice = false;

    // -1 means no limit. A given --frames wins; otherwise a window or a player runs until it ends
    // by itself, and a plain headless run stops after the default number of frames.
    int limit = options.frames >= 0 ? options.frames
                                    : (window || autoplay || journey || tutorial ? -1 : DesktopOptions::DEFAULT_HEADLESS_FRAMES);
    if (session.replaying()) {
        // A complete recording sets the exact length, even against --frames, because finish()
        // compares the frame counts. One that was cut short runs for --frames, or without a limit.
        if (session.replayFrames() >= 0) limit = static_cast<int>(session.replayFrames());
        else if (options.frames < 0) limit = -1;
    }
    // The Director's counter may already have moved during the start, so only the difference taken
    // after the loop counts as this run.
    const unsigned long framesBefore = eng::Director::getInstance()->getTotalFrames();
    const bool measuring = options.stats || window;
    eng::Director* director = eng::Director::getInstance();
    bool pictured = false;
    auto last = std::chrono::steady_clock::now();
#ifdef GOLF_HAVE_SDL
    // Offscreen only the last frame is wanted: the frames before it cost what headless ones do.
    const bool lastFrameOnly = runner.isOpen() && !window;
    if (lastFrameOnly) runner.renderer()->setDrawingSkipped(true);
    std::unique_ptr<ScenePictures> pictures;
    if (lastFrameOnly && !options.pictures.empty())
        pictures = std::make_unique<ScenePictures>(options.pictures, runner.renderer());
#else
    if (!options.pictures.empty()) std::cerr << "golf: built without the SDL backend; no pictures\n";
#endif
    size_t holesShown = 0;
    // Each turn keeps one order: slot 0 inputs, the players, the clock, the host's services, slot
    // 1 inputs, then the drawn frame. Recording and replay share this loop, so moving one of these
    // steps shifts inputs to another slot or time and breaks existing recordings.
    for (int frame = 0; limit < 0 || frame < limit; ++frame) {
        // From here to the second frameSlot() call, inputs made by the players are recorded under
        // slot 0, which a replay delivers at this point.
        session.frameSlot(frame, 0);
        if (journey) {
            SceneManager* manager = SceneManager::getInstance();
            journey->update(manager != nullptr ? manager->getCurrentScene() : nullptr);
            // holesShown counts the scorecards already printed, so each hole appears once even if
            // several are added in one update.
            for (; holesShown < journey->round().holes().size(); ++holesShown)
                std::cout << AutoplayReport::scorecardLine(journey->round().holes()[holesShown]) << std::endl;
            if (journey->isFinished()) break;
            // One second more than the time left carries the clock past the refill: 90 s left
            // moves it by 91000000 microseconds. The pointer is tested because game data may not
            // exist yet.
            if (journey->isWaitingForTicket() && SceneBase::sGameData != nullptr && virtualClock)
                virtualUS += (SceneBase::sGameData->getRemainTicketTime() + 1) * 1000000LL;
        }
        if (tutorial) {
            SceneManager* manager = SceneManager::getInstance();
            tutorial->update(manager != nullptr ? manager->getCurrentScene() : nullptr);
            if (tutorial->isFinished()) break;
        }
        if (autoplay) {
            // Between frames, where a window's touches arrive.
            SceneManager* manager = SceneManager::getInstance();
            autoplay->update(manager != nullptr ? manager->getCurrentScene() : nullptr);
            if (autoplay->isFinished()) break;
            // On a virtual clock the wait is skipped; on the real clock the loop keeps running and
            // tells the player once. The flag is cleared when the wait is over, so the next wait
            // is announced again.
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
        }
        // The normal step is added first, so that clock() can tell a jump from it or replace it
        // with the recorded time. Both come before host.update(), which then runs at the time of
        // the new frame.
        if (virtualClock) virtualUS += kVirtualFrameUS;
        session.clock(frame, virtualUS);
        host.update();
        session.frameSlot(frame, 1);
        // Checked after the host's services and the slot 1 inputs, since either may have closed
        // the game.
        if (director->isEnded()) break;
        // Known only with a frame limit. A run that a player ends leaves the loop earlier, and its
        // last frame is drawn after the loop.
        const bool lastFrame = limit >= 0 && frame == limit - 1;
        overlay.update(stats, frame);
        // Measures the frame from here to the next turn of the loop, whichever way it is run.
        struct Measured {
            FrameStats* stats;
            ~Measured() {
                if (stats != nullptr) stats->endFrame(eng::Director::getInstance()->getRenderer());
            }
        } measured{measuring ? &stats : nullptr};
        if (measuring) stats.beginFrame();
#ifdef GOLF_HAVE_SDL
        if (lastFrameOnly) {
            // Skipping applies to drawing alone; the game advances on every frame. With pictures,
            // frames 0, 30, 60 and so on are drawn, and the last one of a limited run always is.
            const bool draw = lastFrame || (pictures && pictures->wantsFrame(frame));
            runner.renderer()->setDrawingSkipped(!draw);
            director->mainLoop(kFrame);
            SceneManager* manager = SceneManager::getInstance();
            const int scene = manager != nullptr ? manager->getCurrentSceneID() : -1;
            if (pictures) {
                if (draw) pictures->keep(scene);
                // Called for undrawn frames too, because the scene can change between two drawn
                // ones.
                pictures->sceneShown(scene);
            }
            if (lastFrame && !options.screenshot.empty())
                pictured = runner.renderer()->saveScreenshot(options.screenshot);
            // Leaves out the pacing below, so an offscreen run goes as fast as it can.
            continue;
        }
        if (runner.isOpen()) {
            if (lastFrame && !options.screenshot.empty()) {
                // The picture is read before the swap, while the frame is still in the buffer.
                director->mainLoop(kFrame);
                pictured = runner.renderer()->saveScreenshot(options.screenshot);
                runner.context().swap();
                continue;
            }
            // Only a window is left here (offscreen went above): it keeps the frame's pace.
            if (!runner.step(kFrame)) break;
            // last is the time the next frame is due. If that is still ahead, the thread sleeps
            // until then; if it has passed, the due time restarts from now. A frame that is 40 ms
            // late is therefore not followed by a burst of frames catching up.
            last += std::chrono::microseconds(kVirtualFrameUS);
            const auto now = std::chrono::steady_clock::now();
            if (last > now)
                std::this_thread::sleep_until(last);
            else
                last = now;
            continue;
        }
#endif
        (void)lastFrame;  // only the GL paths draw a last frame
        // Reached only when no GL context is open.
        NativeEntries::nativeRender(kFrame);
    }

    bool haveGL = false;
    bool picturesFailed = false;
#ifdef GOLF_HAVE_SDL
    // Kept outside the conditional block, so the messages below also work in a build without SDL,
    // where it stays false.
    haveGL = runner.isOpen();
    if (!options.screenshot.empty() && !pictured && runner.isOpen() && !director->isEnded()) {
        // The run ended before its frame limit (the autoplay finished): draw that last frame.
        if (lastFrameOnly) {
            runner.renderer()->setDrawingSkipped(false);
            // A step of zero seconds draws the scene without passing frame time to it.
            director->mainLoop(0.f);
        }
        pictured = runner.renderer()->saveScreenshot(options.screenshot);
    }
    if (pictures) {
        SceneManager* manager = SceneManager::getInstance();
        // The last drawn frame may be up to 29 frames old, so the scene is drawn once more for its
        // picture. After the game's own close there is nothing to draw, and finish() uses the
        // picture kept before.
        if (!director->isEnded() && manager != nullptr) {
            runner.renderer()->setDrawingSkipped(false);
            director->mainLoop(0.f);
            pictures->keep(manager->getCurrentSceneID());
        }
        // Writes the last scene's picture, so it has to run before written() is listed.
        if (!pictures->finish()) {
            std::cerr << "golf: a picture could not be written into " << options.pictures << "\n";
            picturesFailed = true;
        }
        std::cout << "golf: " << pictures->written().size() << " picture(s) in " << options.pictures << ":";
        for (const std::string& path : pictures->written())
            std::cout << " " << std::filesystem::path(path).filename().string();
        std::cout << "\n";
    }
#endif
    if (!options.screenshot.empty()) {
        if (pictured)
            std::cout << "golf: wrote " << options.screenshot << "\n";
        else if (!haveGL)
            std::cerr << "golf: no picture written: it needs an OpenGL context (a window, or SDL's offscreen "
                         "driver)\n";
        else
            std::cerr << "golf: cannot write the picture " << options.screenshot << "\n";
    }

    // The conditional applies to the whole expression: a missing screenshot or a failed scene
    // picture gives 1. The code below can only raise the status or replace it with another
    // failure.
    int status = (!options.screenshot.empty() && !pictured) || picturesFailed ? 1 : 0;
    if (options.stats) std::cout << stats.report();
    if (journey) {
        AutoplayRun run;
        run.course = 0;
        run.seed = options.seed;
        run.hasSeed = options.hasSeed;
        run.headless = !window;
        run.journey = journey.get();
        if (journey->playedTutorial()) run.tutorial = &journey->tutorial();
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
        // An unfinished visit is given its reason before the summary and the report are made from
        // it.
        if (!journey->isFinished())
            journey->abandon("the frame limit (--frames " + std::to_string(limit) + ") ended it");
        std::cout << AutoplayReport::summary(journey->round(), run);
        if (!options.report.empty()) {
            if (AutoplayReport::writeJson(options.report, journey->round(), run)) {
                std::cout << "golf: wrote " << options.report << "\n";
            } else {
                std::cerr << "golf: cannot write the report " << options.report << "\n";
                status = 1;
            }
        }
        // A visit that did not complete fails the program even when its report was written.
        if (!journey->isComplete()) status = 1;
    }
    if (tutorial) {
        AutoplayRun run;
        run.seed = options.seed;
        run.hasSeed = options.hasSeed;
        run.headless = !window;
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
        // As with the visit, the reason is set before the output is made.
        if (!tutorial->isFinished())
            tutorial->abandon("the frame limit (--frames " + std::to_string(limit) + ") ended it");
        std::cout << AutoplayReport::summary(*tutorial, run);
        if (!options.report.empty()) {
            if (AutoplayReport::writeJson(options.report, *tutorial, run)) {
                std::cout << "golf: wrote " << options.report << "\n";
            } else {
                std::cerr << "golf: cannot write the report " << options.report << "\n";
                status = 1;
            }
        }
        if (!tutorial->isComplete()) status = 1;
    }
    if (autoplay) {
        AutoplayRun run;
        run.course = options.course;
        run.seed = options.seed;
        run.hasSeed = options.hasSeed;
        run.headless = !window;
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
        // The reason also says how far the round got. Holes are counted inclusively: first 0 and
        // last 8 make 9.
        if (!autoplay->isFinished())
            autoplay->abandon("the frame limit (--frames " + std::to_string(limit) + ") ended it after " +
                              std::to_string(autoplay->holes().size()) + " of " +
                              std::to_string(options.lastHole - options.firstHole + 1) + " holes");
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

    // Read before the shutdown and before the Director is destroyed. This number goes into the end
    // line of a recording, or is compared with it.
    const long long framesRun = static_cast<long long>(director->getTotalFrames() - framesBefore);
    // Leaving without the game's own close: the host's background event saves as the phone would.
    if (!director->isEnded()) NativeEntries::nativeOnPause();
    // The pause above saves and the shutdown closes the game; only then does session.finish() hash
    // the save files.
    NativeEntries::nativeShutdown();
    // A failure of the session replaces the status, while a zero leaves an earlier failure
    // standing.
    if (const int sessionStatus = session.finish(saveDir, framesRun)) status = sessionStatus;
    HostBridge::setInstance(nullptr);
#ifdef GOLF_HAVE_SDL
    runner.close();
#endif
    // Unregistered first and freed next, so the global pointer never refers to a deleted engine.
    eng::AudioEngine::setInstance(nullptr);
    audio.reset();
    eng::Director::destroyInstance();
    if (virtualClock) {
        // The installed functions refer to virtualUS, which ends with this function.
        GameUtil::setClock({});
        GameUtil::setSleep({});
    }
    GameUtil::setLocalTime({});
    return status;
}
