#pragma once

#include "gui/LaidTag.h"

/// The widgets of the activities screen, of its pages and of the sign-in day cell.
namespace activities::tag {

constexpr gui::Tag kTitle{88888};
constexpr gui::Tag kPeriod{800};
constexpr gui::Tag kList{2001};
constexpr gui::Tag kPage{2000};
constexpr gui::Tag kBoard{3300};
constexpr gui::Tag kSevenDayLayer{3000};
constexpr gui::Tag kSevenDayScroll{3200};
constexpr gui::Tag kFirstTemplateTab{3100}; ///< And the three after it.
constexpr gui::Tag kFirstDayButton{3001};   ///< And the six after it.
constexpr gui::Tag kTemplateFocus{3008};
constexpr gui::Tag kDayFocus{3009};
constexpr gui::Tag kTitleBoard{4000};
constexpr gui::Tag kExit{5000};

/// In a row of the list, whose own tag is its place from 1.
constexpr gui::Tag kRowFocus{100};
constexpr gui::Tag kRowDot{101};
constexpr gui::Tag kRowName{102};

/// In a reward row: the board that holds its awards, its text and its button.
constexpr gui::Tag kRewardBoard{1};
constexpr gui::Tag kRewardText{52404};
constexpr gui::Tag kRewardButton{52405};

/// The banners of the recharge gifts and of the limited-time stage on the title board.
constexpr gui::Tag kRechargeBanner{52410};
constexpr gui::Tag kStageBanner{52412};

/// The ranking pages: their period, their end and the title of their head.
constexpr gui::Tag kRankPeriod{100};
constexpr gui::Tag kRankEnd{200};
constexpr gui::Tag kRankTitle{52422};

/// The growth fund's button that buys it, and its mark once bought.
constexpr gui::Tag kBuyFund{52406};
constexpr gui::Tag kFundBought{52407};

/// The sign-in page's head and a day cell.
constexpr gui::Tag kSignInCount{2950};
constexpr gui::Tag kDayIcon{2938};
constexpr gui::Tag kDayButton{3976};
constexpr gui::Tag kDayLabel{2939};
constexpr gui::Tag kDayVip{3978};
constexpr gui::Tag kDayVipLabel{3979};

/// The popup of a sign-in day's award: its window, the award's name and description, the heading and text of its
/// traits in the block that holds them, the day's line and the icon.
constexpr auto kAwardLayout = "newSource/RegistrationItemInfo.json";
constexpr gui::Tag kAwardPanel{2939};
constexpr gui::Tag kAwardName{2940};
constexpr gui::Tag kAwardDescription{2941};
constexpr gui::Tag kAwardHeading{2942};
constexpr gui::Tag kAwardDay{2943};
constexpr gui::Tag kAwardTraits{2945};
constexpr gui::Tag kAwardIcon{2946};
constexpr auto kAwardTraitBlock = "section";

/// The VIP daily gift's page: the level shown, the gift's awards and prices, its note and buy button, and paging.
constexpr gui::Tag kVipGiftLevel{52411};
constexpr gui::Tag kVipGiftAwards{52413};
constexpr gui::Tag kVipGiftListPrice{52414};
constexpr gui::Tag kVipGiftPrice{52415};
constexpr gui::Tag kVipGiftNote{52416};
constexpr gui::Tag kVipGiftBuy{52417};
constexpr gui::Tag kVipPageLevel{52418};
constexpr gui::Tag kVipPrevious{52419};
constexpr gui::Tag kVipNext{52420};

/// The life spring's and the gift code's pages.
constexpr gui::Tag kSpringClaim{52401};
constexpr gui::Tag kCodeField{52402};
constexpr gui::Tag kCodeClaim{52403};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/huodongView.json", kTitle, gui::Kind::Label},
    {"newSource/huodongView.json", kPeriod, gui::Kind::Label},
    {"newSource/huodongView.json", kList, gui::Kind::Scroll},
    {"newSource/huodongView.json", kPage, gui::Kind::Scroll},
    {"newSource/huodongView.json", kBoard, gui::Kind::Image},
    {"newSource/huodongView.json", kSevenDayLayer, gui::Kind::Panel},
    {"newSource/huodongView.json", kSevenDayScroll, gui::Kind::Scroll},
    {"newSource/huodongView.json", kFirstTemplateTab, gui::Kind::Button},
    {"newSource/huodongView.json", kFirstDayButton, gui::Kind::Button},
    {"newSource/huodongView.json", kTemplateFocus, gui::Kind::Image},
    {"newSource/huodongView.json", kDayFocus, gui::Kind::Image},
    {"newSource/huodongView.json", kTitleBoard, gui::Kind::Panel},
    {"newSource/huodongView.json", kExit, gui::Kind::Button},
    {"newSource/huodongRow.json", kRowFocus, gui::Kind::Image},
    {"newSource/huodongRow.json", kRowDot, gui::Kind::Image},
    {"newSource/huodongRow.json", kRowName, gui::Kind::Label},
    {"newSource/huodongRewardRow.json", kRewardBoard, gui::Kind::Image},
    {"newSource/huodongRewardRow.json", kRewardText, gui::Kind::Label},
    {"newSource/huodongRewardRow.json", kRewardButton, gui::Kind::Button},
    {"newSource/huodongWelfareRow.json", kRewardBoard, gui::Kind::Image},
    {"newSource/huodongWelfareRow.json", kRewardText, gui::Kind::Label},
    {"newSource/huodongWelfareRow.json", kRewardButton, gui::Kind::Button},
    {"newSource/hodong_lvup.json", kRankPeriod, gui::Kind::Label},
    {"newSource/hodong_lvup.json", kRankEnd, gui::Kind::Label},
    {"newSource/hodong_jjcup.json", kRankPeriod, gui::Kind::Label},
    {"newSource/hodong_jjcup.json", kRankEnd, gui::Kind::Label},
    {"newSource/hodongRankHead.json", kRankTitle, gui::Kind::Label},
    {"newSource/huodongSignIn.json", kSignInCount, gui::Kind::Label},
    {"newSource/RegistrationItem.json", kDayIcon, gui::Kind::Panel},
    {"newSource/RegistrationItem.json", kDayButton, gui::Kind::Button},
    {"newSource/RegistrationItem.json", kDayLabel, gui::Kind::Label},
    {"newSource/RegistrationItem.json", kDayVip, gui::Kind::Image},
    {"newSource/RegistrationItem.json", kDayVipLabel, gui::Kind::Label},
    {kAwardLayout, kAwardPanel, gui::Kind::Image},
    {kAwardLayout, kAwardName, gui::Kind::Label},
    {kAwardLayout, kAwardDescription, gui::Kind::Label},
    {kAwardLayout, kAwardHeading, gui::Kind::Label},
    {kAwardLayout, kAwardDay, gui::Kind::Label},
    {kAwardLayout, kAwardTraits, gui::Kind::Label},
    {kAwardLayout, kAwardIcon, gui::Kind::Panel},
    {"newSource/huodongFund.json", kBuyFund, gui::Kind::Button},
    {"newSource/huodongFund.json", kFundBought, gui::Kind::Image},
    {"newSource/huodongVipGift.json", kVipGiftLevel, gui::Kind::BitmapLabel},
    {"newSource/huodongVipGift.json", kVipGiftAwards, gui::Kind::Panel},
    {"newSource/huodongVipGift.json", kVipGiftListPrice, gui::Kind::Label},
    {"newSource/huodongVipGift.json", kVipGiftPrice, gui::Kind::Label},
    {"newSource/huodongVipGift.json", kVipGiftNote, gui::Kind::Label},
    {"newSource/huodongVipGift.json", kVipGiftBuy, gui::Kind::Button},
    {"newSource/huodongVipGift.json", kVipPageLevel, gui::Kind::BitmapLabel},
    {"newSource/huodongVipGift.json", kVipPrevious, gui::Kind::Button},
    {"newSource/huodongVipGift.json", kVipNext, gui::Kind::Button},
    {"newSource/huodongSpring.json", kSpringClaim, gui::Kind::Button},
    {"newSource/huodongCode.json", kCodeField, gui::Kind::TextField},
    {"newSource/huodongCode.json", kCodeClaim, gui::Kind::Button},
};

} // namespace activities::tag
