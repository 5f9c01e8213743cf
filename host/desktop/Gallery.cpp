#include "host/desktop/Gallery.h"

#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "scene/HostBridge.h"
#include "app/JourneyPlayer.h"
#include "app/NativeEntries.h"
#include "core/GameUtil.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "data/MissionData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/platform/sdl/SdlWindowRunner.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "field/Player.h"
#include "field/Roulette.h"
#include "field/SceneField.h"
#include "field/modes/AutoPlayer.h"
#include "field/modes/FingerTouch.h"
#include "front/BasePopup.h"
#include "front/GetItemPopup.h"
#include "front/PopupManager.h"
#include "front/mail/AttendancePopup.h"
#include "front/mail/MailBoxPopup.h"
#include "front/mail/MailPopups.h"
#include "front/title/SceneLogo.h"
#include "front/worldmap/SceneWorldMap.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/InputRecording.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteManager.h"

extern char** environ;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr long long kSeed = 19;
constexpr int kFinger = 29;  // none of the window's mouse fingers nor the autoplays'
// Frames an entry may take to come (the visit's steps are long: the tutorial, a whole hole).
constexpr int kSceneLimit = 60 * 60;
constexpr int kPlayLimit = 60 * 60 * 8;
// Frames a popup is left to play its opening before its picture.
constexpr int kOpening = 45;

const char* const kLanguageFolders[4] = {"ko", "en", "ja", "zh"};
const char* const kLanguageNames[4] = {"Korean", "English", "Japanese", "Chinese"};

// Contact sheet: thumbnails in rows, each name under its picture.
constexpr int kColumns = 6;
constexpr double kThumbScale = 0.3;
constexpr int kMargin = 12;
constexpr int kCaption = 22;
constexpr int kHeader = 40;

// The game on an offscreen GL surface, driven frame by frame on a virtual clock. A driver (the
// visit's or the round's autoplay) may play between frames; it is held while a picture settles.
class GalleryRun {
  public:
    explicit GalleryRun(const GalleryOptions& o) : mOptions(o) {}

    SceneBase* scene() const {
        SceneManager* m = SceneManager::getInstance();
        return m != nullptr ? m->getCurrentScene() : nullptr;
    }
    // The manager's id: the match round is a kind of round and answers the round's own id.
    int sceneId() const {
        SceneManager* m = SceneManager::getInstance();
        return m != nullptr && m->getCurrentScene() != nullptr ? m->getCurrentSceneID() : -1;
    }
    template <class T>
    T* sceneAs() const {
        return dynamic_cast<T*>(scene());
    }
    SceneField* round() const { return sceneAs<SceneField>(); }

    // One frame: the driver's touches, the host's answers, the engine's frame (drawn or not).
    void frame(bool draw = false) {
        if (mDriver) mDriver(scene());
        mClockUS += kVirtualFrameUS;
        mHost->update();
        mRunner.renderer()->setDrawingSkipped(!draw);
        eng::Director::getInstance()->mainLoop(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames (with the driver playing) until `seen`; false when it did not come in `limit`.
    bool until(const std::function<bool()>& seen, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (seen()) return true;
            frame();
        }
        return seen();
    }
    // Frames with the driver held: the screen finishes its animation untouched.
    void settle(int n) {
        auto held = std::move(mDriver);
        mDriver = nullptr;
        frames(n);
        mDriver = std::move(held);
    }
    void drive(std::function<void(SceneBase*)> driver) { mDriver = std::move(driver); }
    void stopDriving() { mDriver = nullptr; }

    // A finger's tap at the node's centre: down, a frame, up, a frame.
    bool tap(eng::Node* node) {
        if (!FingerTouch::isShown(node)) return false;
        float x = 0.f, y = 0.f;
        SpriteManager::getSpriteAbsCentre(node, x, y);
        FingerTouch::deliver(0, kFinger, x, y);
        settle(1);
        FingerTouch::deliver(2, kFinger, x, y);
        settle(1);
        return true;
    }
    // Any shared popup, the mailbox or the attendance card still open is closed by the back key,
    // as a player leaves them.
    void closePopups() {
        for (int i = 0; i < 6 && anyPopup(); ++i) {
            backKey();
            settle(20);
        }
    }
    static bool anyPopup() {
        auto open = [](BasePopup* p) { return p != nullptr && p->isActivePopup(); };
        return PopupManager::isOpenAnyPopup() || open(MailPopups::getMailBox()) ||
               open(MailPopups::getAttendance());
    }

    // The clock jumps as it does for a player who comes back the next day.
    void passDay() { mClockUS += 24LL * 3600 * 1000000; }
    void backKey() {
        eng::Director::getInstance()->handleKeyBack();
        settle(1);
    }
    // A scene change as the current scene asks for it (the desktop's --start does the same).
    bool enter(int id, std::initializer_list<int> params) {
        stopDriving();
        closePopups();
        SceneBase* s = scene();
        if (s == nullptr) return false;
        const std::vector<int> p(params);
        // A round left for another round keeps the scene id: the new one has its clock at zero.
        // A scene that resets itself (a retry) forgets a request, which is then made again.
        SceneBase* old = s;
        const double oldTime = s->getElapsedTime();
        bool changed = false;
        for (int i = 0; i < kSceneLimit && !changed; ++i) {
            if (i % 30 == 0 && scene() == old)
                old->requestChangeScene(id, p.data(), static_cast<int>(p.size()));
            frame();
            changed = sceneId() == id && (scene() != old || scene()->getElapsedTime() < oldTime);
        }
        return changed && until([this] { return scene()->getElapsedTime() > 1.2; }, kSceneLimit);
    }

    bool open(std::string& error);
    void close();
    // Draws one frame and keeps it as entry `index`'s picture.
    bool picture(size_t index, const char* name, std::string& error);
    void missing(size_t index, const char* name);
    bool writeSheet(std::string& error);

    void thumbnail(size_t index, const char* name, cairo_surface_t* picture);

    // The players that play between frames (the visit from the title, a round), kept for the
    // entries after the one that started them.
    std::unique_ptr<JourneyPlayer> visit;
    std::unique_ptr<AutoPlayer> player;

  private:
    GalleryOptions mOptions;
    eng::SdlWindowRunner mRunner;
    std::unique_ptr<DesktopHost> mHost;
    std::function<void(SceneBase*)> mDriver;
    std::string mSaveDir;
    long long mClockUS =
        1767268800000000LL;  // a fixed day: the attendance and the tickets do not follow today
    std::vector<uint8_t> mPixels;
    cairo_surface_t* mSheet = nullptr;
    bool mLaunched = false;
};

// ---------------------------------------------------------------- the entries

// Brings the game from where the entry before it left it to the state to be pictured (it may
// leave the driver to play on afterwards); false when that state never came.
struct GalleryEntry {
    const char* name;  // the picture's file name and caption
    bool (*reach)(GalleryRun& run);
};

SceneWorldMap* idleMap(GalleryRun& run) {
    auto* map = run.sceneAs<SceneWorldMap>();
    if (map == nullptr || !map->isApplyIOEvent() || map->isTicketFlying() || map->isScrolling() ||
        map->isProgressAnimation() || !map->isState(SceneWorldMap::STATE_PLACE_GOLFER) ||
        map->getSubState() != 1)
        return nullptr;
    return map;
}

bool roundIn(GalleryRun& run, int state) {
    SceneField* r = run.round();
    return r != nullptr && r->getRoundState() == state;
}

bool titleLanguage(GalleryRun& run) {
    const bool seen = run.until(
        [&run] {
            auto* logo = run.sceneAs<SceneLogo>();
            return logo != nullptr && logo->isOpenLangPop();
        },
        kSceneLimit);
    if (seen) run.settle(kOpening);
    return seen;
}

// The whole visit from the title on a new profile, played by its autoplay with one hole of the
// first course; the entries up to the hole result are pictures taken along the way.
bool title(GalleryRun& run) {
    JourneyPlayer::Options o;
    o.round.firstHole = 0;
    o.round.lastHole = 0;
    run.visit = std::make_unique<JourneyPlayer>(o);
    run.drive([&run](SceneBase* s) { run.visit->update(s); });
    return run.until(
        [&run] {
            auto* logo = run.sceneAs<SceneLogo>();
            return logo != nullptr && logo->isState(SceneLogo::STATE_TOUCH_START) && !logo->isGoMain();
        },
        kSceneLimit);
}

bool worldMapPage0(GalleryRun& run) {
    return run.until(
        [&run] {
            SceneWorldMap* map = idleMap(run);
            return map != nullptr && map->getCurPage() == 0 && !PopupManager::isOpenAnyPopup() &&
                   !FingerTouch::isShown(map->getFirstPlay());
        },
        kPlayLimit);
}

// The tutorial's caddie speaks to the player at the first aim (the plain round never shows the
// speech frame).
bool tutorial(GalleryRun& run) {
    return run.until(
        [&run] {
            SceneField* r = run.round();
            return run.sceneId() == SceneManager::SCENE_TUTORIAL && r != nullptr &&
                   r->getRoundState() == SceneField::STATE_AIM && r->getElapsedTime() > 6.0 &&
                   FingerTouch::isShown(SceneField::mSpriteCaddieSpeechFrame);
        },
        kPlayLimit);
}

bool worldMapPage1(GalleryRun& run) {
    return run.until(
        [&run] {
            SceneWorldMap* map = idleMap(run);
            return map != nullptr && map->getCurPage() == 1 && !map->isLockField(0) &&
                   !map->isOpenPopMission();
        },
        kPlayLimit);
}

bool strokePlayPopup(GalleryRun& run) {
    const bool seen = run.until(
        [&run] {
            auto* map = run.sceneAs<SceneWorldMap>();
            return map != nullptr && map->isOpenPopMission() && map->isOpenItemSel();
        },
        kSceneLimit);
    if (seen) run.settle(kOpening);
    return seen;
}

bool teeFirstCourse(GalleryRun& run) {
    const bool seen = run.until(
        [&run] { return run.sceneId() == SceneManager::SCENE_FIELD && roundIn(run, SceneField::STATE_AIM); },
        kSceneLimit);
    if (seen) run.settle(30);
    return seen;
}

bool gaugesMidSwing(GalleryRun& run) {
    return run.until(
        [&run] {
            SceneField* r = run.round();
            return r != nullptr && r->getRoundState() == SceneField::STATE_GAUGE_ACCURACY &&
                   r->getStateTime() > 0.25;
        },
        kPlayLimit);
}

bool flightWithCoinTime(GalleryRun& run) {
    return run.until(
        [&run] {
            return roundIn(run, SceneField::STATE_FLIGHT) &&
                   FingerTouch::isShown(SceneField::mSpriteCoinTime) && run.round()->getStateTime() > 0.8;
        },
        kPlayLimit);
}

bool landingSign(GalleryRun& run) {
    const bool seen = run.until([] { return FingerTouch::isShown(SceneField::mSpriteFlyDstBG); }, kPlayLimit);
    if (seen) run.settle(20);
    return seen;
}

bool holeResult(GalleryRun& run) {
    const bool seen = run.until(
        [&run] {
            return roundIn(run, SceneField::STATE_HOLE_RESULT) &&
                   FingerTouch::isShown(SceneField::mSpriteRsltPop);
        },
        kPlayLimit);
    if (seen) run.settle(60);
    return seen;
}

// The visit ends on the map, which then settles; the map's own popups open from there.
bool missionPopup(GalleryRun& run) {
    if (!run.visit) return false;
    const bool back = run.until([&run] { return run.visit->isFinished(); }, kPlayLimit);
    run.stopDriving();
    SceneWorldMap* map = back && run.visit->isComplete() ? idleMap(run) : nullptr;
    if (map == nullptr) return false;
    map->openPopMission(0, 0, false);
    run.settle(kOpening);
    return map->isOpenPopMission();
}

// A popup of the map opened by its hook (the map's buttons take the same way) after the one
// before is closed by the back key.
bool mapHook(GalleryRun& run, int hook, int value) {
    run.closePopups();
    for (int i = 0;
         i < 4 && run.sceneAs<SceneWorldMap>() != nullptr && run.sceneAs<SceneWorldMap>()->isOpenPopMission();
         ++i) {
        run.backKey();
        run.settle(20);
    }
    SceneWorldMap* map = idleMap(run);
    if (map == nullptr) return false;
    map->openShopHook(hook, value);
    run.settle(kOpening);
    return true;
}

bool shownPopup(BasePopup* p) {
    return p != nullptr && p->isActivePopup();
}

// A shared popup that one of the map's hooks opens.
template <int Hook, auto* Popup>
bool mapPopup(GalleryRun& run) {
    return mapHook(run, Hook, 0) && shownPopup(*Popup);
}
bool mailbox(GalleryRun& run) {
    if (!mapHook(run, SceneWorldMap::HOOK_MAILBOX, 0)) return false;
    run.settle(30);  // its list comes from the map a moment later
    return shownPopup(MailPopups::getMailBox());
}
bool attendanceCard(GalleryRun& run) {
    run.passDay();  // the first visit's card was today's
    return mapHook(run, SceneWorldMap::HOOK_ATTENDANCE, 0) && shownPopup(MailPopups::getAttendance());
}

// The tee of a course entered as its stroke-play start does; a bet offered on it is declined
// with its own button.
bool teeOfCourse(GalleryRun& run, int course, bool entered) {
    if (!entered && !run.enter(SceneManager::SCENE_FIELD, {course, -1, 0, 0})) return false;
    const bool seen = run.until(
        [&run] {
            SceneField* r = run.round();
            if (r != nullptr && r->isOpenEventPopup() && r->getElapsedTime() > 2.0)
                run.tap(SceneField::mSpriteEventPopBtnNo);
            // The tap runs frames: the round is read again after it.
            r = run.round();
            return r != nullptr && r->getRoundState() == SceneField::STATE_AIM && !r->isOpenEventPopup();
        },
        kSceneLimit);
    if (seen) run.settle(30);
    return seen;
}
// The second course's first hole offers its bet on the tee.
bool eventPopup(GalleryRun& run) {
    if (!run.enter(SceneManager::SCENE_FIELD, {1, -1, 0, 0})) return false;
    const bool seen =
        run.until([&run] { return run.round() != nullptr && run.round()->isOpenEventPopup(); }, kSceneLimit);
    if (seen) run.settle(kOpening);
    return seen;
}
bool tee2(GalleryRun& run) {
    return teeOfCourse(run, 1, run.round() != nullptr && run.round()->isOpenEventPopup());
}
bool tee3(GalleryRun& run) {
    return teeOfCourse(run, 2, false);
}
bool tee4(GalleryRun& run) {
    return teeOfCourse(run, 3, false);
}
bool tee5(GalleryRun& run) {
    return teeOfCourse(run, 4, false);
}

bool pausePopup(GalleryRun& run) {
    if (!roundIn(run, SceneField::STATE_AIM) || !run.tap(SceneField::mSpriteBtnPause)) return false;
    run.settle(kOpening);
    return FingerTouch::isShown(SceneField::mSpritePausePop);
}

// Round hole `hole` of `course` (mission `mission`, scene `scene`) played by the round's autoplay.
// The round's autoplay takes over the frames from here, for holes first to last.
void startAutoplay(GalleryRun& run, int firstHole, int lastHole) {
    AutoPlayer::Options o;
    o.firstHole = firstHole;
    o.lastHole = lastHole;
    run.player = std::make_unique<AutoPlayer>(o);
    run.drive([&run](SceneBase* s) { run.player->update(s); });
}

bool playRound(GalleryRun& run, int scene, int course, int mission, int hole, int lastHole) {
    if (!run.enter(scene, {course, mission, 0, hole})) return false;
    startAutoplay(run, hole, lastHole);
    return true;
}

// A putt on the first course, played from its second hole on until the putter is taken.
bool putt(GalleryRun& run) {
    if (!playRound(run, SceneManager::SCENE_FIELD, 0, -1, 1, 17)) return false;
    return run.until(
        [&run] {
            SceneField* r = run.round();
            return r != nullptr && SceneField::mCurPlayer != nullptr && SceneField::mCurPlayer->isPutter() &&
                   r->getRoundState() == SceneField::STATE_GAUGE_POWER && r->getStateTime() > 0.3;
        },
        kPlayLimit);
}

// The putt's round plays on until a hole finished under par turns the prize wheel.
bool roulette(GalleryRun& run) {
    return run.until(
        [&run] {
            SceneField* r = run.round();
            const Roulette* wheel = SceneField::mRoulette;
            return r != nullptr && r->isOpenRoulette() && wheel != nullptr &&
                   wheel->getPhase() == Roulette::PHASE_SPIN && wheel->getSpeed() < Roulette::START_SPEED / 2.f;
        },
        kPlayLimit);
}

bool roulettePrize(GalleryRun& run) {
    const bool seen =
        run.until([] { return SceneField::mRoulette != nullptr && SceneField::mRoulette->isOpenRWDPopup(); },
                  kPlayLimit);
    if (seen) run.settle(kOpening);
    return seen;
}

// The wheel's hole has not yet counted its experience: with the profile one point below its next
// level, the hole's result raises it.
bool levelUpPopup(GalleryRun& run) {
    if (GameData* d = SceneBase::sGameData) d->addExp(std::max(0, d->getMaxExpOnLevel() - d->getExp() - 1));
    const bool seen =
        run.until([&run] { return run.round() != nullptr && run.round()->mPop.lvUpOpen; }, kPlayLimit);
    if (seen) run.settle(kOpening);
    return seen;
}

// The last hole of the first course: the course result earns a trophy, whose popup comes over the
// result first; the result is pictured once its follow-up popups are closed.
bool trophyPopup(GalleryRun& run) {
    if (!playRound(run, SceneManager::SCENE_FIELD, 0, -1, 17, 17)) return false;
    const bool seen =
        run.until([&run] { return run.round() != nullptr && run.round()->mPop.trophyOpen; }, kPlayLimit);
    if (seen) run.settle(kOpening);
    return seen;
}

bool roundResult(GalleryRun& run) {
    const bool seen = run.until(
        [&run] {
            return roundIn(run, SceneField::STATE_HOLE_RESULT) &&
                   SceneField::sHoleFinishChk == SceneField::FINISH_CHK_DONE &&
                   FingerTouch::isShown(SceneField::mSpriteRsltPop) && !GalleryRun::anyPopup();
        },
        kPlayLimit);
    if (seen) run.settle(20);
    return seen;
}

// The first mission of the first course played through to its result.
bool missionResult(GalleryRun& run) {
    if (!playRound(run, SceneManager::SCENE_FIELD, 0, 0, 0, 0)) return false;
    const bool seen = run.until(
        [&run] { return run.round() != nullptr && run.round()->mPop.missionResultOpen; }, kPlayLimit);
    if (seen) run.settle(90);
    return seen;
}

// The first match mission with the most computer golfers, at the player's first aim while the
// computers wait at address.
bool match(GalleryRun& run) {
    int course = -1, mission = -1, most = 0;
    for (int c = 0; c < MissionData::CNT_FIELD; ++c) {
        for (int m = 0; m < MissionData::CNT_SLOT; ++m) {
            const MISSION_MATCH_DATA_* d = MissionData::getMISSION_MATCH_DATA_(c, m);
            if (d != nullptr && d->cntPlayer > most) {
                most = d->cntPlayer;
                course = c;
                mission = m;
            }
        }
    }
    if (course < 0 || !run.enter(SceneManager::SCENE_FIELD_AI, {course, mission, 0, 0})) return false;
    const bool seen =
        run.until([&run] { return roundIn(run, SceneField::STATE_AIM) && run.round()->getStateTime() > 1.5; },
                  kSceneLimit);
    return seen;
}

// A club set with ten points of durability left spends one at the tee: the notice warns of it.
bool noticeDurability(GalleryRun& run) {
    GameData* d = SceneBase::sGameData;
    if (d == nullptr) return false;
    d->setItem(Item::KIND_CLUB, 1, 10);
    d->equipItem(Item::KIND_CLUB, 1);
    if (!run.enter(SceneManager::SCENE_FIELD, {2, -1, 0, 0})) return false;
    const bool seen =
        run.until([&run] { return run.round() != nullptr && run.round()->isOpenNoticePop(); }, kSceneLimit);
    if (seen) run.settle(20);
    d->equipItem(Item::KIND_CLUB, 0);
    return seen;
}

// The bet of the second course's first hole taken (the coins for the stake given first) and the
// hole played by the autoplay: no hole in one, the bet is lost.
bool betResult(GalleryRun& run) {
    if (GameData* d = SceneBase::sGameData) d->addCoins(1000);
    if (!run.enter(SceneManager::SCENE_FIELD, {1, -1, 0, 0})) return false;
    const auto betOffered = [&run] {
        SceneField* r = run.round();
        return r != nullptr && r->isOpenEventPopup() && r->getElapsedTime() > 2.0;
    };
    if (!run.until(betOffered, kSceneLimit) || !run.tap(SceneField::mSpriteEventPopBtnTry) ||
        run.round() == nullptr || run.round()->isOpenEventPopup())
        return false;
    startAutoplay(run, 0, 0);
    // A hole in one wins the bet and the round ends on the map: then the row is not reached.
    const bool seen =
        run.until([&run] { return run.round() != nullptr && run.round()->isOpenEventRsltPopup(); }, kPlayLimit);
    if (seen) run.settle(kOpening);
    return seen;
}

// A mission of the first course cleared through the round's test button of debug mode 2 (the
// mode is on only while the round is built); the autoplay then answers the mission result's
// follow-ups until `seen`.
bool clearMission(GalleryRun& run, int mission, const std::function<bool()>& seen) {
    SceneBase::DEBUG_MODE = 2;
    const bool entered = run.enter(SceneManager::SCENE_FIELD, {0, mission, 0, 0});
    SceneBase::DEBUG_MODE = 0;
    if (!entered || !roundIn(run, SceneField::STATE_AIM) || !run.tap(SceneField::mSpriteTestMissionOK))
        return false;
    startAutoplay(run, 0, 0);
    // The mission's mail popup comes over the popup first; it is pictured once that is closed.
    const bool shown = run.until([&seen] { return seen() && !PopupManager::isOpenAnyPopup(); }, kPlayLimit);
    if (shown) run.settle(kOpening);
    return shown;
}

// Mission 4 of the first course cleared for the first time asks for a review.
bool reviewPopup(GalleryRun& run) {
    return clearMission(run, 3, [&run] { return run.round() != nullptr && run.round()->mPop.reviewOpen; });
}

// The first course's last mission cleared: the course is cleared.
bool courseClearPopup(GalleryRun& run) {
    return clearMission(run, MissionData::getCntMission(0),
                        [&run] { return run.round() != nullptr && run.round()->mPop.fieldClearOpen; });
}

// Later screens add their row here; the order is the order they are reached in.
const GalleryEntry kEntries[] = {
    {"title-language", titleLanguage},
    {"title", title},
    {"worldmap-page0", worldMapPage0},
    {"tutorial", tutorial},
    {"worldmap-page1", worldMapPage1},
    {"stroke-play-popup", strokePlayPopup},
    {"tee-course1", teeFirstCourse},
    {"gauges-mid-swing", gaugesMidSwing},
    {"flight-coin-time", flightWithCoinTime},
    {"landing-sign", landingSign},
    {"hole-result", holeResult},
    {"mission-popup", missionPopup},
    {"shop-golfer", mapPopup<SceneWorldMap::HOOK_GOLFER_SHOP, &PopupManager::mGolferShopPopup>},
    {"shop-caddie", mapPopup<SceneWorldMap::HOOK_CADDIE_SHOP, &PopupManager::mCaddieShopPopup>},
    {"shop-club", mapPopup<SceneWorldMap::HOOK_CLUB_SHOP, &PopupManager::mClubShopPopup>},
    {"shop-ball", mapPopup<SceneWorldMap::HOOK_BALL_SHOP, &PopupManager::mBallShopPopup>},
    {"shop-item", mapPopup<SceneWorldMap::HOOK_ITEM_SHOP_ITEM, &PopupManager::mItemShopPopup>},
    {"shop-coin", mapPopup<SceneWorldMap::HOOK_COIN_SHOP, &PopupManager::mCoinShop>},
    {"option-popup", mapPopup<SceneWorldMap::HOOK_OPTION, &PopupManager::mOptionPopup>},
    {"mailbox", mailbox},
    {"attendance-card", attendanceCard},
    {"event-popup", eventPopup},
    {"tee-course2", tee2},
    {"tee-course3", tee3},
    {"tee-course4", tee4},
    {"tee-course5", tee5},
    {"pause-popup", pausePopup},
    {"putt", putt},
    {"roulette", roulette},
    {"roulette-prize", roulettePrize},
    {"level-up-popup", levelUpPopup},
    {"trophy-popup", trophyPopup},
    {"round-result", roundResult},
    {"mission-result", missionResult},
    {"match", match},
    {"notice-durability", noticeDurability},
    {"bet-result", betResult},
    {"review-popup", reviewPopup},
    {"course-clear-popup", courseClearPopup},
};
constexpr size_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

// ---------------------------------------------------------------- the run

bool GalleryRun::open(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "golf-gallery.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return error = "cannot create a temporary directory", false;
    mSaveDir = pattern + "/";
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->addSearchPath(mOptions.assets);
    files->setWritablePath(mSaveDir);
    mHost = std::make_unique<DesktopHost>(mSaveDir, [](const std::string&) {});
    HostBridge::setInstance(mHost.get());

    eng::SdlRunnerOptions ro;
    ro.width = mOptions.width;
    ro.height = mOptions.height;
    ro.offscreen = true;
    ro.vsync = false;
    ro.title = "golf";
    if (!mRunner.open(ro))
        return error = "no offscreen OpenGL ES context (" + mRunner.lastError() + ")", false;

    GameUtil::setClock([this] { return mClockUS; });
    GameUtil::setSleep([this](int ms) { mClockUS += 1000LL * ms; });
    GameUtil::setLocalTime([](long long seconds, std::tm& out) {
        const std::time_t t = static_cast<std::time_t>(seconds);
        return gmtime_r(&t, &out) != nullptr;
    });
    const int lang = mOptions.lang >= 0 && mOptions.lang < 4 ? mOptions.lang : 1;
    NativeEntries::setPhoneInfo("", "", GameBaseData::languageCode(lang));
    NativeEntries::setGameVersion(__DATE__, "1.0", false, false);
    if (!NativeEntries::nativeInit(mOptions.width, mOptions.height))
        return error = "the game did not start", false;
    mLaunched = true;
    GameUtil::setRandomSeed(kSeed);

    const int rows = static_cast<int>((kEntryCount + kColumns - 1) / kColumns);
    const int tw = static_cast<int>(std::lround(mOptions.width * kThumbScale));
    const int th = static_cast<int>(std::lround(mOptions.height * kThumbScale));
    mSheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kMargin + kColumns * (tw + kMargin),
                                        kHeader + rows * (th + kCaption + kMargin));
    cairo_t* cr = cairo_create(mSheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_move_to(cr, kMargin, 28);
    const std::string head = std::string("Every screen - ") + kLanguageNames[lang];
    cairo_show_text(cr, head.c_str());
    cairo_destroy(cr);
    return cairo_surface_status(mSheet) == CAIRO_STATUS_SUCCESS ||
           (error = "cannot make the contact sheet", false);
}

void GalleryRun::close() {
    mDriver = nullptr;
    visit.reset();
    player.reset();
    if (mLaunched) NativeEntries::nativeShutdown();
    mLaunched = false;
    HostBridge::setInstance(nullptr);
    mRunner.close();
    eng::AudioEngine::setInstance(nullptr);
    eng::Director::destroyInstance();
    GameUtil::setClock({});
    GameUtil::setSleep({});
    GameUtil::setLocalTime({});
    mHost.reset();
    if (mSheet != nullptr) cairo_surface_destroy(mSheet);
    mSheet = nullptr;
    std::error_code ignored;
    if (!mSaveDir.empty()) std::filesystem::remove_all(mSaveDir, ignored);
}

bool GalleryRun::picture(size_t index, const char* name, std::string& error) {
    frame(true);
    eng::Gles2Renderer* gl = mRunner.renderer();
    const int w = gl->getViewportWidth(), h = gl->getViewportHeight();
    if (!gl->readPixels(0, 0, w, h, &mPixels))
        return error = "cannot read the frame of " + std::string(name), false;
    char file[96];
    std::snprintf(file, sizeof file, "%02zu-%s.png", index + 1, name);
    const std::string path = (std::filesystem::path(mOptions.dir) / file).string();
    if (!eng::Gles2Renderer::writePicture(path, mPixels, w, h)) return error = "cannot write " + path, false;
    // GL's rows bottom first, RGBA -> cairo's rows top first, native 0xAARRGGBB.
    cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(pic);
    unsigned char* data = cairo_image_surface_get_data(pic);
    const int stride = cairo_image_surface_get_stride(pic);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const uint8_t* src = mPixels.data() + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x, src += 4) row[x] = 0xff000000u | (src[0] << 16) | (src[1] << 8) | src[2];
    }
    cairo_surface_mark_dirty(pic);
    thumbnail(index, name, pic);
    cairo_surface_destroy(pic);
    return true;
}

void GalleryRun::missing(size_t index, const char* name) {
    thumbnail(index, name, nullptr);
}

void GalleryRun::thumbnail(size_t index, const char* name, cairo_surface_t* picture) {
    const double tw = std::round(mOptions.width * kThumbScale),
                 th = std::round(mOptions.height * kThumbScale);
    const double x = kMargin + static_cast<double>(index % kColumns) * (tw + kMargin);
    const double y = kHeader + static_cast<double>(index / kColumns) * (th + kCaption + kMargin);
    cairo_t* cr = cairo_create(mSheet);
    if (picture != nullptr) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, kThumbScale, kThumbScale);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        cairo_set_source_rgb(cr, 0.3, 0.1, 0.1);
        cairo_rectangle(cr, x, y, tw, th);
        cairo_fill(cr);
    }
    char caption[96];
    std::snprintf(caption, sizeof caption, "%02zu %s%s", index + 1, name,
                  picture != nullptr ? "" : " (not reached)");
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    if (picture != nullptr)
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
    else
        cairo_set_source_rgb(cr, 1.0, 0.45, 0.4);
    cairo_move_to(cr, x + 2, y + th + 16);
    cairo_show_text(cr, caption);
    cairo_destroy(cr);
}

bool GalleryRun::writeSheet(std::string& error) {
    const std::string path = (std::filesystem::path(mOptions.dir) / "index.png").string();
    if (cairo_surface_write_to_png(mSheet, path.c_str()) != CAIRO_STATUS_SUCCESS)
        return error = "cannot write " + path, false;
    return true;
}

}  // namespace

namespace Gallery {

const char* languageFolder(int lang) {
    return lang >= 0 && lang < 4 ? kLanguageFolders[lang] : "en";
}

std::vector<std::string> entryNames() {
    std::vector<std::string> names;
    for (const GalleryEntry& e : kEntries) names.emplace_back(e.name);
    return names;
}

bool run(const GalleryOptions& options, std::string& error, std::vector<std::string>& missed) {
    std::error_code ec;
    std::filesystem::create_directories(options.dir, ec);
    if (!std::filesystem::is_directory(options.dir)) return error = "cannot create " + options.dir, false;
    GalleryRun run(options);
    bool ok = run.open(error);
    for (size_t i = 0; ok && i < kEntryCount; ++i) {
        if (kEntries[i].reach(run)) {
            ok = run.picture(i, kEntries[i].name, error);
        } else {
            // Where the game was instead, for the one who reads the list.
            SceneBase* scene = run.scene();
            SceneField* r = run.round();
            missed.push_back(std::string(kEntries[i].name) + " (scene " + std::to_string(run.sceneId()) +
                             ", state " +
                             std::to_string(r != nullptr       ? r->getRoundState()
                                            : scene != nullptr ? scene->getState()
                                                               : -1) +
                             ")");
            run.missing(i, kEntries[i].name);
        }
    }
    if (ok) ok = run.writeSheet(error);
    run.close();
    return ok && missed.empty();
}

bool runAll(const GalleryOptions& options, const std::string& program, std::string& error) {
    std::vector<std::pair<pid_t, int>> children;
    for (int lang = 0; lang < 4; ++lang) {
        const std::string dir = (std::filesystem::path(options.dir) / languageFolder(lang)).string();
        std::vector<std::string> args = {program, "--gallery", dir, "--lang", std::to_string(lang)};
        if (!options.assets.empty()) {
            args.emplace_back("--assets");
            args.push_back(options.assets);
        }
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            error = "cannot start the gallery of " + std::string(kLanguageNames[lang]);
            break;
        }
        children.emplace_back(pid, lang);
    }
    bool ok = error.empty();
    for (const auto& [pid, lang] : children) {
        int status = 0;
        pid_t done = -1;
        do {
            done = waitpid(pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            if (ok) error = std::string("the gallery of ") + kLanguageNames[lang] + " failed";
            ok = false;
        }
    }
    return ok;
}

}  // namespace Gallery
