#pragma once
// A course: one of five themed landscapes with a constant table of 18 holes. A hole is built at
// run time by laying ground pieces left to right; each piece is a picture (sprite frame) and a
// static Box2D body of the same name from the theme's shape file, whose fixture categories carry
// the ground kind. The course also builds the far and near backgrounds, the one cup with its flag
// and cover, and remembers where water hazards and out-of-bounds pieces start.
//
// Units: field-layer pixels, x from the hole's left end, y up from the layer's bottom; bodies are
// placed through Box2DManager (20 pixels to the metre) in Box2DManager::m_world. Nodes are owned
// by their parents; the pointers here borrow, except the cup, flag and cover, which the course
// retains so that they survive a ground sprite being removed (released in clearSprites).
// Frame thread only.

#include <box2d/box2d.h>

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class JSprite;

// The hole being played.
struct HOLE_INFO_ {
    int holeIndex = 0;            // course-table row that was built
    const char* courseName = "";  // static text in the current language
    float holeLength = 0.f;       // x of the right end of the last piece
    int par = 0;
    float teeX = 200.f;
    float teeY = 163.f;
    float cupX = 0.f;
    float cupY = 0.f;
    float greenStartX = 0.f;  // left x of the first green piece
    int hazardCount = 0;      // water-hazard pieces placed
    float hazardDropX[10] = {};
};

// One row of a theme's cup table: where the cup goes on a green that may hold it.
struct FIELD_CUP_ {
    int code;
    int variants;  // 1: "half the time" this piece takes the cup; 2: one of two positions
    float x[2];    // offset from the piece's left end
    float y[2];    // absolute
    const char* body[2];
    int cover[2];
};

// What a theme's codes mean (the constant tables live in CourseTables.cpp).
struct FIELD_THEME_ {
    const char* shapeFile;
    const char* const* pieceNames;    // index = code; null for undefined codes
    const char* const* pictureNames;  // index = code; null: the piece's own name
    int pieceCount;                   // codes 0 .. pieceCount - 1
    int hazardCode[2];
    float hazardDrop[2];
    int obFirst, obLast;
    int greenFirst, greenLast;
    const FIELD_CUP_* cups;
    int cupCount;
    const int* par;
    int parCount;
    const int (*layout)[25];
    int rowCount;
    int fillerFirst, fillerLast;   // random-hole fillers (ThemePark: see FieldThemePark)
    int cupGreen, green2, green3;  // random-hole cup green and the pair (0 none)
};

class Field {
  public:
    static constexpr int CNT_SLOT = 25;
    static constexpr int CNT_POS = 10;
    static constexpr float FREE_POS = -9999.f;
    static constexpr float HAZARD_SPAN = 510.f;  // hazard and OB pieces are treated this wide
    static constexpr int CNT_CLOUD = 10;
    static constexpr int TAG_FLAG_MOVE = 99;
    static constexpr int TAG_FLAG_FADE = 100;

    virtual ~Field();

    // The course of theme `id` (0 forest, 1 cemetery, 2 theme park, 3 city, 4 ice; anything else
    // the forest). Owned by the caller.
    static Field* create(int id);

    // 1-2: clear the hazard and OB lists; with a hole also cupX, greenStartX and hazardCount.
    virtual void init();
    virtual void init(HOLE_INFO_& info);
    // Loads the theme's sprite sheets.
    virtual void createSpriteFrames();
    // Builds the far background under `node` (borrowed), stores and returns it.
    virtual eng::Node* createFarBG(eng::Node* node) = 0;
    // Builds the near background under `node` (the far layer when null).
    virtual eng::Node* createBG(eng::Node* node) = 0;
    // Lays hole `holeIndex` (table mode when length <= 0, else a random hole about `length`
    // pixels long; mode 4 forces the green pair) under `node`; returns the first ground sprite,
    // null when no picture could be laid or `node` is null (the bodies are laid all the same).
    // Needs Box2DManager::m_world. A row outside the table lays no piece, only the edges.
    virtual eng::Sprite* createFieldGround(eng::Node* node, int holeIndex, HOLE_INFO_& info, float length,
                                           int mode);
    // The one cup (and its flag) at (cupX, cupY) under `node` with z-order `z`. When the cup
    // exists already it is moved there (re-parented when `node` differs) and the flag raised.
    virtual eng::Sprite* createHoleCup(eng::Node* node, HOLE_INFO_& info, int z);
    // The one cover frame sprite at (cupX, cupY), anchor (0.5, 1); same reuse rule.
    virtual JSprite* createHoleCupCover(eng::Node* node, HOLE_INFO_& info, int z);
    // The cover frame names (static); `count` gets their number.
    virtual const char* const* getHoleCupCoverRsrcs(int& count);
    // At each hole: hides near-strip tiles beyond the visible extent, moves cup and cover.
    virtual void initFieldHole(HOLE_INFO_& info, float factor);
    // Destroys every ground body in `world` and clears the slots; a cup or cover living on the
    // ground sprite is detached first so that it survives the sprite's removal.
    virtual void clearFields(b2World* world);
    // Removes cup and cover (from their parent, normally layerB) and the far layer (layerA).
    virtual void unloadResources(eng::Node* layerA, eng::Node* layerB);
    // Forgets the theme's nodes and unloads its sheets.
    virtual void clearSprites();
    // Par of table row `hole`; 0 outside the table.
    virtual int getParCnt(int hole);
    // Course name in the current language (a language above 3 reads English).
    virtual const char* getHoleName(int hole);
    // Per-frame background animation (seconds from SceneData::DURATION); none by default.
    virtual void actionField(float holeLength, float factor);
    virtual void stopActHolecupFlag();
    virtual void actHolecupFlag(bool raise, bool onlyOnChange);
    virtual bool isHolecupFlagPut();
    // True when row `hole` has at least `n` water-hazard pieces.
    virtual bool isExistHazard(int hole, int n);

    // Body at (cursor, 0) and picture at (cursor, 0), anchor (0, 0), in slot `slot`; piece 0 goes
    // under `node`, later ones under the first ground sprite. Advances `cursor` by the picture
    // width - 1. False when neither picture nor body could be made.
    bool createFieldSprite(eng::Node* node, int slot, const char* pictureName, const char* bodyName,
                           float& cursor);
    // Edge bodies into slots n and n + 1, hole length, name, par, index, flag state, then the cup
    // and cover (placed on `node`, the first ground sprite, unless they exist already).
    void initHoleData(int n, int holeIndex, HOLE_INFO_& info, eng::Node* node, float greenStartX,
                      float cursor, int hazardCount);
    // First hole from `start` with that par (par < 1: any) and at least `minHazards` hazards
    // (< 1: any); with `random` a match is taken at random. -1 when none.
    int getSpecifiedParHole(int start, int par, bool random, int minHazards);

    static void initHazardNBPoss();
    static void addHazardPos(float x);
    // True when s <= x <= s + 510 for a listed start s; x is then set to s + 510.
    static bool isHazardPos(float& x);
    // index >= 0: that entry; < 0: an entry drawn at random. -9999 when empty; centre adds 255.
    static float getHazardPos(int index, bool centre);
    static void addOBPos(float x);
    static bool isOBPos(float& x);
    static float getOBPos(int index, bool centre);
    static bool isHazardOROBPos(float& x);

    int getFieldID() const { return mFieldID; }
    const FIELD_THEME_& getTheme() const { return *mTheme; }
    int getPieceCount() const { return mPieceCount; }
    int getPieceCode(int slot) const { return slot >= 0 && slot < CNT_SLOT ? mPieceCodes[slot] : 0; }
    float getPieceX(int slot) const { return slot >= 0 && slot < CNT_SLOT ? mPieceX[slot] : 0.f; }
    const char* getPieceBody(int slot) const;

    b2Body* groundBodies[CNT_SLOT] = {};  // in Box2DManager::m_world
    eng::Node* farLayer = nullptr;
    eng::Node* nearLayer = nullptr;
    eng::Node* nearStrip = nullptr;  // the near tile strip; null for a theme without one
    eng::Sprite* firstGroundSprite = nullptr;
    eng::Sprite* cupSprite = nullptr;   // retained
    eng::Sprite* flagSprite = nullptr;  // retained; child of the cup
    JSprite* cupCoverSprite = nullptr;  // retained
    int cupCoverFrame = 0;
    eng::Sprite* clouds[CNT_CLOUD] = {};
    int cloudCount = 0;
    bool holecupFlagPut = false;  // the flag stands in the cup (or is on its way up)

    // Course names by language (0 Korean, 1 English, 2 Japanese, 3 Chinese) and course id.
    static const char* const COURSE_NAMES[4][5];

    static float sHazardPoss[CNT_POS];
    static float sOBPoss[CNT_POS];

  protected:
    // `sheets` (static, `sheetCount` names) are the theme's sprite sheets; the cup's anchor is
    // normalised.
    Field(int fieldID, const FIELD_THEME_* theme, const char* const* sheets, int sheetCount, float cupAnchorX,
          float cupAnchorY);

    // Meaning of one code (hazard, OB, green and cup) and the piece it lays; `allowCup` false
    // keeps a green from taking the cup. Shared by the themes' createFieldGroundSprite.
    bool layPiece(eng::Node* node, int slot, int code, HOLE_INFO_& info, float& cursor, bool allowCup);
    // Table or random hole, common to every theme.
    eng::Sprite* buildHole(eng::Node* node, int holeIndex, HOLE_INFO_& info, float length, int mode);
    // Pictures under and beside the laid pieces ("ground_fill.png" below y 0, "ground_side.png"
    // flat ground past both ends), children of the first ground sprite drawn before it, so that
    // the ground fills the screen below its surface at any zoom and wherever the view stops. No
    // bodies: the play does not change.
    void layGroundSkirts(float length);
    virtual bool createFieldGroundSprite(eng::Node* node, int slot, int code, HOLE_INFO_& info, float& cursor,
                                         bool allowCup);
    virtual int randomFiller(int mode);
    virtual int randomCupGreen();
    virtual bool isCupGreen(int code) const;
    // Cup sprite anchor of the theme.
    virtual void setCupAnchor(eng::Sprite* cup);
    // Background helpers.
    static float visibleExtent(float holeLength, float factor);
    // Tiles of `name` from (x0, y) until the strip passes 20 camera widths; returns the node.
    static eng::Node* createStrip(eng::Node* parent, const char* name, float x0, float y, bool mirrorEven);
    // Hides children of `strip` from index `first` on whose left x lies beyond `extent`.
    static void hideStripTiles(eng::Node* strip, int first, float extent);
    // One frame of the clouds' drift to the right at 5 points a second; a cloud past `extent`
    // comes back in at -(its width x wrapWidths).
    void driftClouds(float extent, float wrapWidths);
    void placeCup(HOLE_INFO_& info);
    void releaseCup();

    int mFieldID;
    const FIELD_THEME_* mTheme;
    const char* const* mSheets;
    int mSheetCount;
    float mCupAnchorX, mCupAnchorY;
    int mPieceCount = 0;
    int mPieceCodes[CNT_SLOT] = {};
    float mPieceX[CNT_SLOT] = {};
    const char* mPieceBody[CNT_SLOT] = {};
};
