#pragma once
// Sprites of the game data: item and reward pictures, trophies and profile photos. The data
// classes (`Item`, `Trophy`, `GameData`) know nothing of sprites; this toolkit reads them.
// Created nodes belong to `parent` / `node` (unattached and autoreleased when null); positions are
// points in the parent's space. Frame thread only.

struct GF_PROFILE_;
struct RWD_ITEM_;
class Item;
class JSprite;

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class DataSprites {
  public:
    // ---- items and rewards (frames of the sheet "popup") ----
    // The catalogue picture of kind/id; null for unknown entries or a missing frame.
    static JSprite* createSpriteItem(eng::Node* parent, int kind, int id, float x, float y, bool visible);
    // The item's picture (as an item of its kind, not as a mail reward).
    static JSprite* createSpriteItem(const Item& item, eng::Node* parent, float x, float y, bool visible);
    // One frame per catalogue entry of `kind`, frame index = item id, shown at frame 0; null when
    // the kind is unknown or any of its frames is missing (frames would no longer match ids).
    static JSprite* createSpriteItems(eng::Node* parent, int kind, float x, float y, bool visible);
    // Shows a reward of any reward kind centred in `node`, scaled to the node's height / 55 (clubs
    // at three quarters; golfer and caddie portraits fitted to the height), with the count below
    // right when `count` >= 1 (kinds 4 and 5 never; dia with thousands separators). Replaces a
    // reward shown earlier in the same node. Returns the picture (tag Item::TAG_RWD_PICTURE), null
    // for a null node, kind -1, an unknown reward or a missing frame (the node is then emptied of
    // earlier reward children).
    static eng::Node* createRWDItemSprite(int kind, int id, int count, eng::Node* node);
    // The item as a mail reward: its kind is a reward kind.
    static eng::Node* createRWDItemSprite(const Item& item, eng::Node* node);
    // A row of up to `count` rewards centred on (x, y), `spacing` points apart, each in a box node
    // of `box` points (the children of the returned row node, in order). The list ends early at an
    // entry of kind -1 (the end mark of reward tables); rewards that cannot be shown take no place.
    // Null, with nothing attached, when no reward could be shown.
    static eng::Node* createRWDItemSprites(eng::Node* parent, const RWD_ITEM_* items, int count, float x,
                                           float y, float spacing, float box, bool visible);

    // ---- trophies (sheets "item_trophy" and "item_trophy_txt*") ----
    // The trophy picture at (x, y) in `parent`; inside it the group decoration behind the picture
    // at (23, decoY), with `withName` the name plate at (23, nameY), and the shine at (0, 0) with
    // scale 0 (tags Trophy::TAG_*). A missing decoration, name or shine frame is left out. Returns
    // the picture (owned by `parent`), null for an unknown trophy or a missing picture frame.
    static JSprite* createSpriteTrophy(eng::Node* parent, int group, int id, float x, float y, float decoY,
                                       float nameY, bool visible, bool withName);
    static JSprite* createSpriteTrophy(eng::Node* parent, int group, int id, float x, float y, bool visible) {
        return createSpriteTrophy(parent, group, id, x, y, 34.f, -8.f, visible, true);
    }
    // One sparkle of the shine on `picture` at a random point of trophy `id`'s shine area: after
    // `delay` seconds it grows to 1 in 0.5 s and shrinks to 0 in 0.5 s while turning once in 1 s.
    // Does nothing when the shine is missing or it or any ancestor is hidden. False then.
    static bool visibleTrophyShiny(eng::Node* picture, int id, float delay);

    // ---- profile photos ----
    // The profile's photo at (x, y) in `parent`, scaled to w x h points. Result 1 of
    // GameData::chkPhotoGF downloads the address (blocking) and keeps the bytes in photoData
    // (state 2) so later calls do not fetch again; result 3 uses the held bytes. When that gives no
    // picture, or for results 0 and 2, the photo state becomes 1 and the golfer portrait (or
    // "popup_photo_none.png") is shown. Once a photo shows, the portrait index becomes -1. The
    // sprite belongs to `parent`; null only when no frame could be used either.
    static eng::Sprite* getPhotoGF(GF_PROFILE_* profile, eng::Node* parent, float x, float y, float w,
                                   float h, bool visible);
    // Profile `index` of GameData::mGFProfileList (null profile outside the used slots).
    static eng::Sprite* getPhotoGF(int index, eng::Node* parent, float x, float y, float w, float h,
                                   bool visible);
};
