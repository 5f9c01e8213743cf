// Golfers, caddies, items, equipment and shot factors.

#include "DataTestSupport.h"

using Catalogue = DataTest;

TEST_F(Catalogue, NewProfileClubAndBallCounts) {
    GameData g;
    EXPECT_EQ(g.getItem(0, 0)->getItemCnt(true), 100) << "999 clubs are stored as 100";
    EXPECT_EQ(g.getItem(1, 0)->getItemCnt(true), 999);
    // The same club gives 100 through its Item and 999 through GameData, so the two ways of
    // reading a count are not interchangeable.
    EXPECT_EQ(g.getItemCnt(0, 0), 999) << "the basic club is unlimited";
    EXPECT_EQ(g.getEuipItemID(0), 0);
    EXPECT_EQ(g.getEuipItemID(1), 0);
    // 255 is the ID of an empty equipment slot; a failed equip in the next test leaves the same
    // value.
    EXPECT_EQ(g.getEuipItemID(2), 255);
}

TEST_F(Catalogue, AddingAndEquippingItems) {
    GameData g;
    EXPECT_EQ(g.addItem(1, 3, -1), nullptr);
    EXPECT_EQ(g.getItem(1, 3), nullptr) << "a spend on a missing item makes nothing";
    // Counts are capped by kind: 1200 balls become 999, and 250 on a club becomes 100.
    Item* ball = g.addItem(1, 3, 1200);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getItemCnt(), 999);
    EXPECT_EQ(g.addItem(0, 4, 250)->getItemCnt(), 100) << "club durability is a percentage";
    EXPECT_EQ(g.addItem(9, 0, 1), nullptr);
    // Kind 2 has three items, IDs 0 to 2, so ID 3 is refused just like the unknown kind 9.
    EXPECT_EQ(g.addItem(2, 3, 1), nullptr);

    g.equipItem(0, 4);
    EXPECT_TRUE(g.isEquipItem(0, 4));
    EXPECT_FALSE(g.isEquipItem(0, 0));
    g.equipItem(0, 2);  // not owned: nothing stays equipped
    EXPECT_EQ(g.getEuipItemID(0), 255);
    EXPECT_EQ(g.getEuipItem(0), nullptr);

    JString code;
    // The code is kind and ID, two digits each: 2 and 3 give "0203".
    GameData::getItemCode(code, 2, 3);
    EXPECT_STREQ(code.getChars(), "0203");
}

TEST_F(Catalogue, SelectionBuyingAndTraining) {
    GameData g;
    g.buyGolfer(1);
    g.setUseGolferID(1);
    EXPECT_EQ(g.getStateGolfer(1), GolferData::STATE_SELECTED);
    g.setUseGolferID(0);  // golfer 0 already in state 2: the previous goes back to 1
    EXPECT_EQ(g.getStateGolfer(1), GolferData::STATE_OWNED);
    EXPECT_FALSE(g.buyGolfer(0)) << "a selected golfer is not bought again";
    // An ID outside the golfer table is ignored and golfer 0 stays in use.
    g.setUseGolferID(40);
    EXPECT_EQ(g.getUseGolferID(), 0);

    std::vector<std::string> event;
    // The hook is static and holds a reference to the local `event`, so it has to be cleared
    // before this test returns. It overwrites `event`, which therefore shows the last report.
    GameData::setAnalyticsHook(
        [&event](const char* category, const char* action, const char* label, int value) {
            event = {category, action, label, std::to_string(value)};
        });
    // One call more than the limit of 4 steps, so the fifth must leave the training count alone.
    for (int i = 0; i < 5; ++i) g.applyGolferTraining(1, 30);
    GameData::setAnalyticsHook({});
    EXPECT_EQ(g.getGolferCntTraining(1), 4);
    EXPECT_TRUE(g.isMaxGolferTraining(1));
    EXPECT_EQ(g.getGolferPower(1), 200) << "clamped";
    EXPECT_EQ(event, (std::vector<std::string>{"buy Item", "character training", "Mina_4", "1"}));

    g.setLevel(3);
    EXPECT_TRUE(g.isNewGolfer());
    g.setLevel(4);
    EXPECT_FALSE(g.isNewGolfer());
}

TEST_F(Catalogue, ShotFactors) {
    GameData g;
    EXPECT_DOUBLE_EQ(g.getEffectPower(0), 0.0) << "neutral golfer, basic items";
    g.buyGolfer(1);
    g.setUseGolferID(1);
    // Golfer 1 alone adds 4 power points: 4 / 100 = 0.04.
    EXPECT_NEAR(g.getEffectPower(0), 0.04, 1e-12);
    g.addItem(0, 1, 100);
    g.equipItem(0, 1);
    // With a point sum s, course 0 adds a tenth of 100 + s. For s = 7 that is 7 + 10.7 = 17.7, or
    // 0.177; on course 1 the plain 7 / 100 remains.
    EXPECT_NEAR(g.getEffectPower(0), 0.177, 1e-12) << "(7 + 107 x 0.10) / 100";
    EXPECT_NEAR(g.getEffectPower(1), 0.07, 1e-12) << "no course bonus elsewhere";
    EXPECT_NEAR(g.getEffectSpin(0), (1 + 101 * 0.10) / 100, 1e-12);
    EXPECT_NEAR(g.getEffectAccuracy(0), 0.02, 1e-12);
    g.addItem(2, 0, 1);
    g.equipItem(2, 0);
    // Items add to the same sum before the division: (7 + 50) / 100 = 0.57.
    EXPECT_NEAR(g.getEffectPower(1), 0.57, 1e-12) << "power juice +50";
}

TEST_F(Catalogue, DefaultEquipmentIsRememberedAndRestored) {
    GameData g;
    g.buyGolfer(4);
    g.setUseGolferID(4);
    g.addItem(1, 2, 5);
    g.equipItem(1, 2);
    // Switches to golfer 0 and ball 0 while remembering golfer 4 and ball 2, which
    // restoreEquipItem then brings back.
    g.setDefaultEquipItem(true);
    EXPECT_EQ(g.getUseGolferID(), 0);
    EXPECT_EQ(g.getEuipItemID(1), 0);
    g.restoreEquipItem(false);
    EXPECT_EQ(g.getUseGolferID(), 4);
    EXPECT_EQ(g.getEuipItemID(1), 2);
    EXPECT_FALSE(g.isDefaultEquipItem());
}

TEST_F(Catalogue, CatalogueTablesAndTexts) {
    EXPECT_EQ(Item::getCntItem(0), 5);
    EXPECT_EQ(Item::getCntItem(2), 3);
    EXPECT_EQ(Item::getCntItem(7), 0);
    EXPECT_STREQ(Item::getRsrc(1, 2), "item_ball02_tang_big.png");
    // Ball 5 has no picture but does have a name, the teaser text checked below, so callers must
    // expect a null picture here.
    EXPECT_EQ(Item::getRsrc(1, 5), nullptr);
    EXPECT_STREQ(Item::getItemName(0, 3, 1), "HERA'S FRYING PAN");
    EXPECT_STREQ(Item::getItemName(1, 5, 1), "What will show up next?");
    EXPECT_STREQ(Item::getItemName(2, 0, 0), "파워 주스");
    EXPECT_STREQ(Item::getItemName(2, 0, 7), "POWER JUICE") << "unknown languages read English";
    EXPECT_STREQ(Item::getItemName(2, 0, -3), "POWER JUICE");
    EXPECT_TRUE(Item::isItemEffect(0, 0, Item::EFFECT_UNLIMITED));
    EXPECT_TRUE(Item::isItemEffect(2, 1, Item::EFFECT_MULLIGAN));
    EXPECT_EQ(Item::getItemEffectAddOnField(0, 3, 2), 10);
    EXPECT_EQ(Item::getItemEffectAddOnField(0, 4, 0), 0);
    EXPECT_FLOAT_EQ(Item::getBallAttbData(3).density, 5.0f);
    EXPECT_FLOAT_EQ(Item::getBallAttbData(2).restitution, 0.5f);
    // An unknown ball ID still yields usable attributes instead of failing.
    EXPECT_FLOAT_EQ(Item::getBallAttbData(99).friction, 0.3f);
    EXPECT_STREQ(Item::getRWDRsrc(1, 0), "item_coin.png");
    EXPECT_STREQ(Item::getRWDRsrc(7, 4), "item_ball04_volley_big.png");
    EXPECT_EQ(Item::getRWDRsrc(4, 1), nullptr);
    EXPECT_FLOAT_EQ(Item::getRWDScale(6, 110), 1.5f);
    EXPECT_EQ(GolferData::getRestrictLevel(8), 15);
    EXPECT_STREQ(GolferData::getGolferName(1, 2), "ミナ");
    EXPECT_STREQ(CaddieData::getCaddieName(3, 3), "精靈露露");
    // Calls without a language argument follow this setting. The fixture's SetUp selects language
    // 1 again for the next test.
    TextTables::setLanguage(0);
    EXPECT_STREQ(GolferData::getGolferName(0), "대니");
    // Past the end of the table the name is an empty string, not null.
    EXPECT_STREQ(GolferData::getGolferName(13), "");
}
