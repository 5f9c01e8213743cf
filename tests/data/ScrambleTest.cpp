// Value protection: the permutation and the absence of plain counters in memory.

#include <cstring>

#include "DataTestSupport.h"
#include "data/Scramble.h"

namespace {

// Spells the value out low byte first, then compares that pattern at each offset of the region,
// aligned or not. With 0x1A2B3C4D the bytes looked for are 4D 3C 2B 1A, which is how a
// little-endian machine keeps a plain integer.
template <typename T>
bool containsBytes(const void* mem, size_t size, T value) {
    unsigned char pattern[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        pattern[i] = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i));
    const unsigned char* p = static_cast<const unsigned char*>(mem);
    // Adding on the left keeps the unsigned arithmetic from wrapping: a region shorter than T
    // gives no passes and the answer false.
    for (size_t i = 0; i + sizeof(T) <= size; ++i)
        if (std::memcmp(p + i, pattern, sizeof(T)) == 0) return true;
    return false;
}

using Protection = DataTest;

}  // namespace

TEST(Scramble, PermutationIsItsOwnInverseAndMovesEveryBit) {
    for (int b = 0; b < 256; ++b) EXPECT_EQ(Scramble::byte(Scramble::byte(static_cast<uint8_t>(b))), b);
    for (int bit = 0; bit < 8; ++bit) EXPECT_NE(Scramble::byte(static_cast<uint8_t>(1u << bit)), 1u << bit);
    EXPECT_EQ(Scramble::value(Scramble::value(0x12345678u)), 0x12345678u);
}

TEST_F(Protection, NoCounterIsHeldInPlainBytes) {
    GameData g;
    // Values whose every byte is changed by the permutation, so that a plain copy would show.
    const uint32_t coins = 0x1A2B3C4Du, dias = 0x2C3A1B4Eu;
    const unsigned long long fly = 0x1122334455667788ull;
    const uint16_t exp = 0x3A5C, tickets = 0x02E5;
    g.setCoins(coins);
    g.setDias(dias);
    g.setTotalFlyDst(fly);
    g.setExp(exp);
    g.setTickets(tickets);
    g.setCntInvite(0x0D1C2B3Au);
    g.setItem(Item::KIND_CONSUMABLE, 1, 0x02D7);
    ASSERT_EQ(g.getCoins(), coins);
    ASSERT_EQ(g.getTickets(), tickets);

    const void* mem = &g;
    EXPECT_FALSE(containsBytes(mem, sizeof g, coins));
    EXPECT_FALSE(containsBytes(mem, sizeof g, dias));
    EXPECT_FALSE(containsBytes(mem, sizeof g, fly));
    EXPECT_FALSE(containsBytes(mem, sizeof g, exp));
    EXPECT_FALSE(containsBytes(mem, sizeof g, tickets));
    EXPECT_FALSE(containsBytes(mem, sizeof g, 0x0D1C2B3Au));
    // Positive control: a search that could never match would pass the checks above as well.
    EXPECT_TRUE(containsBytes(mem, sizeof g, Scramble::value(coins))) << "the stored form is there";
    const Item* item = g.getItem(Item::KIND_CONSUMABLE, 1);
    // The scan of g covers only the object's own bytes, not memory it points to, so the item is
    // searched through its pointer. The cast keeps the pattern two bytes long; a bare int literal
    // would look for D7 02 00 00.
    EXPECT_FALSE(containsBytes(item, sizeof *item, static_cast<uint16_t>(0x02D7)));

    // Single-byte counters go through the same wrapper.
    Scrambled<uint8_t> b(0x57);
    EXPECT_EQ(b.get(), 0x57);
    EXPECT_NE(b.stored(), 0x57);
}

TEST_F(Protection, RewardTablesAreStoredScrambled) {
    // The attendance, mission and trophy tables hold their amounts scrambled; the getters restore them.
    int kind = 0, id = 0;
    EXPECT_EQ(GameData::getAttendanceRWDItem(0, 1, kind, id), 100);
    EXPECT_EQ(Trophy::getRewardValue(2, 1), 100);
    EXPECT_EQ(MissionData::getRWDValue(MissionData::getMISSION_DATA(0, 18)), 1000);
    // Reads the raw field behind the getter above, so an amount stored in plain form fails here.
    EXPECT_NE(MissionData::getMISSION_DATA(0, 18)->rwdValueStored, 1000);
}
