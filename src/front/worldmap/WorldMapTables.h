#pragma once
// Fixed tables of the world map: stage positions, field names, unlock prices, the consumables'
// names and descriptions of the item selection.

#include <cstdint>

#include "core/TextTable.h"

class WorldMapTables {
  public:
    static constexpr int CNT_FIELD = 5;
    static constexpr int CNT_SLOT = 20;
    static constexpr int CNT_CONSUMABLE = 3;
    // Centre of a page picture in the stage coordinates.
    static constexpr float STAGE_ORIGIN = 850.f;

    // Stage (x, y) of a field's slot in page-picture points; (0, 0) out of range.
    static void getStagePos(int field, int slot, int& x, int& y);
    // Field name in `lang` (0-3, others English); "" out of range.
    static const char* getFieldName(int field, int lang);
    // Dia price of a field's unlock (0: it opens by progress only). Stored scrambled.
    static int getFieldPrice(int field);
    // Description of consumable `slot` in `lang` (its name is the catalogue's).
    static const char* getItemDesc(int slot, int lang);
    // The words of the continue text: "Hole", "Playtime:  ", "Score".
    static const char* getWordHole(int lang);
    static const char* getWordPlaytime(int lang);
    static const char* getWordScore(int lang);
    // The text tables above, for the checks over every text.
    static TEXT_TABLE_LIST_ getTextTables();
};
