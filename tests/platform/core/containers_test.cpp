/*
 * Checks that the list refuses bad indices and that the map iterates in insertion order.
 */
#include <gmock/gmock.h>

#include "platform/core/list.h"
#include "platform/core/ordered_map.h"

using testing::ElementsAre;
using testing::Pair;

TEST(ListTest, EveryAccessOutOfRangeThrows) {
    List<int> list{7};
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    list.RemoveAt(0);
    EXPECT_THROW(list.back(), std::out_of_range);
}

TEST(OrderedMapTest, KeepsInsertionOrderAcrossUpdatesAndRemovals) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    map.Remove(9);
    // Key 9 was removed, so it comes back at the end, while updating 5 leaves it in its place.
    map[9] = 'd';
    map[5] = 'e';
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(1, 'b'), Pair(5, 'e'), Pair(9, 'd')));
    EXPECT_THROW(map.At(2), std::out_of_range);
}
