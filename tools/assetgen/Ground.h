#pragma once
// Ground pieces of one course theme, read from assets/ground/field<N>.txt. Each piece is one
// profile (surface polyline with a ground kind per stretch, water, gaps, cups); both its picture
// and its physics bodies are made from that profile, so they always agree.
//
// Units: picture pixels, origin at the picture's bottom-left, y up. A piece of width W spans
// x 0 .. W-1; the next piece starts on its last column.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Palette.h"
#include "PlistNode.h"

namespace assetgen {

enum class GroundKind { FAIRWAY, ROUGH, BUNKER, GREEN, BASIN };

// Collision categories the round reads from the shape files.
enum Category : int {
    CAT_FAIRWAY = 2,
    CAT_ROUGH = 4,
    CAT_BUNKER = 8,
    CAT_GREEN = 16,
    CAT_WATER = 32,
    CAT_CUP_FLOOR = 64,
    CAT_WALL = 128,
    CAT_CUP_ZONE = 256,
};

struct GroundPoint {
    double x = 0, y = 0;
};

struct Stretch {
    GroundKind kind = GroundKind::FAIRWAY;
    std::vector<GroundPoint> points;  // x strictly increasing
};

struct WaterArea {
    double x0 = 0, x1 = 0, top = 0;
};

struct CupSpec {
    std::string body;  // holed body name
    double ox = 0, cy = 0;
    std::string cover;  // cover frame name, e.g. "holecup_cover00.png"
};

// An extra body with the geometry of a piece (optionally every stretch of another kind).
struct BodyAlias {
    std::string body;
    bool recolour = false;
    GroundKind kind = GroundKind::FAIRWAY;
};

struct Piece {
    std::string name;
    int width = 0;
    std::vector<Stretch> stretches;  // in x order; a jump in x between two stretches is a gap
    std::vector<WaterArea> water;
    std::vector<CupSpec> cups;
    std::vector<BodyAlias> aliases;
    std::vector<std::string> pairNext;  // pieces that always follow; the join between may leave 155
    bool innerLeft = false;             // some piece pairs into this one
    bool tee = false;                   // may open a hole
    bool filler = false;                // flat at the join height everywhere
    bool hazard = false, ob = false;
    double drop = -1;  // water drop offset
    int line = 0;

    // Surface height at x (highest stretch point there), or -1 over a gap.
    double surfaceAt(double x) const;
    bool isGapAt(double x) const;
    GroundKind kindAt(double x) const;
};

struct ThemeSheet {
    std::string base;
    std::vector<std::string> prefixes;  // pieces whose names start with one of these
    bool cups = false;                  // "hole_cup.png", the flag, the covers and the skirts go here
};

class GroundTheme {
  public:
    static constexpr int JOIN_Y = 155;
    static constexpr int TEE_X = 200;
    static constexpr int TEE_Y = 163;
    static constexpr int PICTURE_HEIGHT = 220;

    // Reads and checks the theme file. False with messages on stderr when a constraint fails.
    bool load(const std::string& path, const std::map<std::string, Palette>& palettes);

    int id() const { return mId; }
    const std::string& name() const { return mName; }
    const std::string& shapeFile() const { return mShapeFile; }
    const std::vector<Piece>& pieces() const { return mPieces; }
    const std::vector<ThemeSheet>& sheets() const { return mSheets; }
    const std::vector<std::string>& hole1() const { return mHole1; }
    const Piece* find(const std::string& name) const;
    const Palette& palette() const { return mPalette; }
    double cupAnchorX() const { return mCupAnchorX; }
    double cupAnchorY() const { return mCupAnchorY; }

    // The shape file: every piece body, the holed and alias bodies, edge_start and edge_end.
    PlistNode shapes() const;
    // Picture of a piece (PICTURE_HEIGHT tall).
    std::unique_ptr<Canvas> drawPiece(const Piece& p) const;
    // "hole_cup.png", "hole_cup_flag.png" and every cover frame, by frame name.
    void drawCupFrames(std::map<std::string, std::unique_ptr<Canvas>>& out) const;
    // "ground_fill.png" (the soil's bottom colour) and "ground_side.png" (flat ground, every
    // column alike): what the round stretches under and beside the hole.
    void drawSkirtFrames(std::map<std::string, std::unique_ptr<Canvas>>& out) const;

  private:
    bool check(const std::string& path) const;
    bool parsePiece(const std::string& path, const std::vector<std::string>& w, int line, Piece& p);

    int mId = 0;
    std::string mName, mShapeFile;
    double mCupAnchorX = 0.36, mCupAnchorY = 0.1087;
    Palette mPalette;
    std::vector<Piece> mPieces;
    std::vector<ThemeSheet> mSheets;
    std::vector<std::string> mHole1;
};

const char* groundKindName(GroundKind k);

}  // namespace assetgen
