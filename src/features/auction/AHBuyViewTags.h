/*
 * Gives the code fixed handles for the widgets of one layout file. Numbered tags stand for widgets
 * laid out in the file, and the table at the end pairs each of them with the layout's path and the
 * kind of widget expected there. The string names belong to widgets that are added while rows are
 * drawn, so the table does not list them.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the buy page, and of the my-bids page made from the same layout.
namespace auction::buy::tag {

constexpr gui::Tag kList{1000};
constexpr gui::Tag kSortByName{1001};
constexpr gui::Tag kSortByTime{1002};
constexpr gui::Tag kSortByPrice{1003};
constexpr gui::Tag kSortByThePrice{1004};
constexpr gui::Tag kSearch{1005};
constexpr gui::Tag kSearchField{1006};
constexpr gui::Tag kBidTitle{1007};
constexpr gui::Tag kRebidTitle{1008};
// markSort adds a column number from 0 to 3 to this tag, so 1010 to 1013 must stay consecutive;
// the time column, for example, is 1010 + 1 = 1011.
constexpr gui::Tag kHighlight{1010}; ///< Of the name column; the others follow.
constexpr gui::Tag kSearchBox{1014};
constexpr gui::Tag kPrevPage{1020};
constexpr gui::Tag kNextPage{1021};
constexpr gui::Tag kPageLabel{1022};
constexpr gui::Tag kArrow{1500}; ///< Of the name column; the others follow.
constexpr gui::Tag kTimeTitle{5000};
constexpr gui::Tag kShine{6600};

/// Of the rows that the pages draw.
constexpr auto kRowName = "name";
constexpr auto kRowTime = "time";
constexpr auto kRowPrice = "price";
// pricePlate names each price label kRowPrice, so updateGoodsList renames the buy-out one to this
// to keep the two apart.
constexpr auto kRowThePrice = "thePrice";
constexpr auto kRowAmount = "amount";
constexpr auto kRowConfirm = "confirm";
constexpr auto kEmptyNote = "emptyNote";

constexpr auto kPath = "newSource/AHBuyView.json";
constexpr gui::LaidTag kLaidTags[]{
    {kPath, kList, gui::Kind::Scroll},           {kPath, kSortByName, gui::Kind::Button},
    {kPath, kSortByTime, gui::Kind::Button},     {kPath, kSortByPrice, gui::Kind::Button},
    {kPath, kSortByThePrice, gui::Kind::Button}, {kPath, kSearch, gui::Kind::Button},
    {kPath, kSearchField, gui::Kind::TextField}, {kPath, kBidTitle, gui::Kind::Label},
    {kPath, kRebidTitle, gui::Kind::Label},      {kPath, kHighlight, gui::Kind::Image},
    {kPath, gui::Tag{1011}, gui::Kind::Image},   {kPath, gui::Tag{1012}, gui::Kind::Image},
    {kPath, gui::Tag{1013}, gui::Kind::Image},   {kPath, kSearchBox, gui::Kind::Image},
    {kPath, kPrevPage, gui::Kind::Button},       {kPath, kNextPage, gui::Kind::Button},
    {kPath, kPageLabel, gui::Kind::Label},       {kPath, kArrow, gui::Kind::Image},
    {kPath, gui::Tag{1501}, gui::Kind::Image},   {kPath, gui::Tag{1502}, gui::Kind::Image},
    {kPath, gui::Tag{1503}, gui::Kind::Image},   {kPath, kTimeTitle, gui::Kind::Label},
    {kPath, kShine, gui::Kind::Image},
};

} // namespace auction::buy::tag
