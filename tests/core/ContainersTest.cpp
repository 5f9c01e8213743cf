/*
 * Checks that XVector and XArray refuse positions outside their range and delete pointed-to
 * objects only when a caller passes true. Item is the probe: its destructor appends its id to a
 * shared vector, so the tests can compare which objects died and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/XArray.h"
#include "core/XVector.h"

namespace {

// Records the order in which items die.
struct Item {
    Item(int id, std::vector<int>* deaths) : id(id), deaths(deaths) {}
    ~Item() { deaths->push_back(id); }
    int id;
    std::vector<int>* deaths;
};

}  // namespace

TEST(XVector, PositionsOutsideTheListAreRefused) {
    std::vector<int> deaths;
    // deaths is declared before the items because their destructors still write to it when the
    // scope ends.
    Item a(1, &deaths), b(2, &deaths), c(3, &deaths);
    XVector<Item*> v;
    v.addElement(&a);
    v.addElement(&b);
    EXPECT_EQ(v.elementAt(-1), nullptr);
    EXPECT_EQ(v.elementAt(v.size()), nullptr);
    EXPECT_FALSE(v.removeElementAt(v.size(), true));
    EXPECT_FALSE(v.removeElementAt(-1, true));
    EXPECT_EQ(v.removeElement(&c, true), -1);
    // setElement only replaces an existing slot, so index 2 of a two-item list is refused, while
    // InsertElementAt accepts the size itself as an append.
    EXPECT_FALSE(v.setElement(&c, 2));
    v.InsertElementAt(&c, v.size() + 1);
    EXPECT_EQ(v.size(), 2);
    EXPECT_TRUE(deaths.empty());  // nothing above deleted anything

    v.InsertElementAt(&c, v.size());  // appends
    v.InsertElementAt(nullptr, 0);
    ASSERT_EQ(v.size(), 4);
    // The list is now null, a, b, c; putting a over c stores it twice, so removeElement below
    // reports the first match, 1.
    EXPECT_TRUE(v.setElement(&a, 3));
    EXPECT_EQ(v.elementAt(0), nullptr);
    EXPECT_EQ(v.elementAt(1), &a);
    EXPECT_EQ(v.elementAt(2), &b);
    EXPECT_EQ(v.elementAt(3), &a);
    EXPECT_EQ(v.removeElement(&a, false), 1);
    EXPECT_EQ(v.elementAt(1), &b);
    v.removeAllElements(false);
    EXPECT_EQ(v.size(), 0);
    EXPECT_TRUE(deaths.empty());
}

TEST(XVector, ElementsDieOnlyWhenTheOwnerSaysSo) {
    std::vector<int> deaths;
    {
        XVector<Item*> v;
        for (int i = 1; i <= 5; ++i) v.addElement(new Item(i, &deaths));
        v.addElement(nullptr);
        EXPECT_TRUE(v.removeElementAt(1, true));  // item 2
        Item* third = v.elementAt(1);
        EXPECT_EQ(v.removeElement(third, true), 1);  // item 3
        EXPECT_EQ(deaths, (std::vector<int>{2, 3}));
        Item* keep = v.elementAt(0);
        // With false the vector only forgets the pointer, so the test has to delete item 1 itself.
        EXPECT_TRUE(v.removeElementAt(0, false));
        delete keep;
        const int capacity = v.capacity();
        v.removeAllElements(true);  // items 4, 5 in index order; the null is skipped
        EXPECT_EQ(v.size(), 0);
        EXPECT_EQ(v.capacity(), capacity);
        EXPECT_EQ(deaths, (std::vector<int>{2, 3, 1, 4, 5}));
    }
    Item survivor(9, &deaths);
    {
        XVector<Item*> v;
        v.addElement(&survivor);
        XArray<Item*> a(3);
        EXPECT_EQ(a.size(), 3);
        EXPECT_EQ(a.get(0), nullptr);
        EXPECT_EQ(a.get(2), nullptr);
        EXPECT_TRUE(a.set(1, &survivor));
        EXPECT_FALSE(a.set(3, &survivor));
        EXPECT_EQ(a[1], &survivor);
    }
    EXPECT_EQ(deaths.size(), 5u);  // destroying the containers deleted nothing
}

TEST(XArray, ClearArrayEmptiesTheSlots) {
    XArray<int*> a(4);
    int x = 7;
    a[0] = &x;
    a.clearArray(true);
    EXPECT_EQ(a.size(), 0);
    EXPECT_EQ(a.mArray, nullptr);
    EXPECT_EQ(a.get(0), nullptr);
    // A negative length gives an empty array.
    XArray<int*> none(-2);
    EXPECT_EQ(none.size(), 0);
}
