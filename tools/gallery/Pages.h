#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/Driver.h"

namespace gallery {

/// By name, how to bring each screen up from a client that has not been launched yet.
using Pages = std::map<std::string, std::function<void(support::Driver&)>>;

// One function a file of pages/, and a line for it in allPages.
void addGuiPages(Pages& pages);
void addArtPages(Pages& pages);
void addCardPages(Pages& pages);
void addCorePages(Pages& pages);
void addPanelPages(Pages& pages);
void addRowPages(Pages& pages);
void addLoginPages(Pages& pages);
void addPrebattlePages(Pages& pages);
void addBattlePages(Pages& pages);
void addHudPages(Pages& pages);
void addCityPages(Pages& pages);
void addCampaignPages(Pages& pages);
void addTutorialPages(Pages& pages);

inline Pages allPages() {
    Pages pages;
    addGuiPages(pages);
    addArtPages(pages);
    addCardPages(pages);
    addCorePages(pages);
    addPanelPages(pages);
    addRowPages(pages);
    addLoginPages(pages);
    addPrebattlePages(pages);
    addBattlePages(pages);
    addHudPages(pages);
    addCityPages(pages);
    addCampaignPages(pages);
    addTutorialPages(pages);
    return pages;
}

} // namespace gallery
