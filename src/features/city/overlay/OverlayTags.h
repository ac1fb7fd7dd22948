#pragma once

#include "gui/LaidTag.h"

/// The widgets of the city's overlay.
namespace city::tag {

constexpr gui::Tag kToggle{994}; ///< Folds and unfolds the feature buttons of the bottom right corner.
constexpr gui::Tag kArrow{2669};
constexpr gui::Tag kChat{993};
constexpr gui::Tag kChatBadge{289};
constexpr gui::Tag kGiftBox{-1111};
constexpr gui::Tag kEquipmentStore{-1112};
constexpr gui::Tag kTimingShop{-1113};
constexpr gui::Tag kFirstTopUp{-1114};
constexpr gui::Tag kWorldBoss{-1122};
constexpr gui::Tag kOnlineAwardTime{11001}; ///< Given by the code, like the effect.
constexpr gui::Tag kTimingShopTime{11002};
constexpr gui::Tag kWorldBossTime{11022};
constexpr gui::Tag kOnlineAwardEffect{91009};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/mainUI.json", kToggle, gui::Kind::Button},
    {"newSource/mainUI.json", kArrow, gui::Kind::Image},
    {"newSource/mainUI.json", kChat, gui::Kind::Button},
    {"newSource/mainUI.json", kChatBadge, gui::Kind::Image},
    {"newSource/mainUI.json", kGiftBox, gui::Kind::Button},
    {"newSource/mainUI.json", kEquipmentStore, gui::Kind::Button},
    {"newSource/mainUI.json", kTimingShop, gui::Kind::Button},
    {"newSource/mainUI.json", kFirstTopUp, gui::Kind::Button},
    {"newSource/mainUI.json", kWorldBoss, gui::Kind::Button},
    {"newSource/mainUI.json", kTimingShopTime, gui::Kind::Label},
    {"newSource/mainUI.json", kWorldBossTime, gui::Kind::Label},
};

} // namespace city::tag
