#include "features/tutorial/CardDrawGuides.h"

#include "core/Constants.h"
#include "core/Context.h"
#include "features/carddraw/CardDrawGuide.h"
#include "features/city/CityGuide.h"
#include "player/Player.h"

namespace tutorial {
namespace {

constexpr int kChooseCard = 10004;

} // namespace

CardDrawGuides::CardDrawGuides(core::Context& context, GuideManager& manager, const Screens& screens)
    : m_context(context), m_manager(manager), m_screens(screens) {
    manager.addGuide(kChooseCard, guideChooseCard());
}

Script CardDrawGuides::guideChooseCard() {
    return {{1, [this] { return altarBuilding(); }},
            {2, [this] { return drawBook(); }},
            {3, [this] { return drawResult(); }},
            {4, [this] { return m_manager.createGuide(carddraw::guide::closeButton(m_screens.cardDraw)); }}};
}

bool CardDrawGuides::altarBuilding() {
    // A locked altar would only say when it opens.
    if (!m_screens.player.functions.isOpenFun(core::FUN_CHOOSE_CARD)) return m_manager.endGuide();
    const auto altar = city::guide::building(m_screens.city, city::Building::Altar);
    if (!altar) return false;
    city::guide::turnToStart(m_screens.city);
    return m_manager.createGuide(altar);
}

bool CardDrawGuides::drawBook() {
    carddraw::CardDraw& draw = m_screens.cardDraw;
    const auto book = carddraw::guide::diamondOneBook(draw);
    if (!book) return false;
    carddraw::guide::restrictAltar(draw, true);
    return m_manager.createGuide(book);
}

bool CardDrawGuides::drawResult() {
    carddraw::CardDraw& draw = m_screens.cardDraw;
    if (const auto ok = carddraw::guide::okButton(draw)) return m_manager.createGuide(ok);
    if (carddraw::guide::isDrawing(draw)) return false;
    // The price was refused, or there were too few diamonds: the altar is the player's again.
    carddraw::guide::restrictAltar(draw, false);
    return m_manager.endGuide();
}

} // namespace tutorial
