#include <gmock/gmock.h>

#include "core/ScrollHeight.h"

// A list is as high as its rows, a started row counting whole, and never lower than its view.
TEST(ScrollHeightTest, ContentTakesWholeRowsAndFillsTheView) {
    struct Case {
        float view;
        int count;
        int columns;
        float row;
        float height;
    };
    for (const auto& [view, count, columns, row, height] : {
             Case{400, 5, 1, 125, 625},
             Case{400, 3, 1, 125, 400},
             Case{700, 30, 5, 116, 700},
             Case{300, 7, 3, 116, 348},
             Case{300, 0, 3, 116, 300},
         }) {
        EXPECT_EQ(core::getScrollViewHight(view, count, columns, row), height) << count << " in rows of " << columns;
    }
}
