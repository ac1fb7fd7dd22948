/*
 * Lets the guides reach into the altar without holding on to it. Each function asks CardDraw for
 * the altar afresh and, when it is not on screen, does nothing or returns an empty target or
 * false.
 */
#include "features/carddraw/CardDrawGuide.h"

#include "core/Context.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/carddraw/altar/DrawCardView.h"

namespace carddraw::guide {

Target diamondOneBook(const CardDraw& draw) {
    const auto altar = draw.altar();
    return altar ? altar->get(tag::kDiamondOne) : Target();
}

Target closeButton(const CardDraw& draw) {
    const auto altar = draw.altar();
    return altar ? altar->get(tag::kClose) : Target();
}

Target okButton(const CardDraw& draw) {
    const auto altar = draw.altar();
    // Being visible is not enough: endEff shows the button at once but makes it touchable only
    // when the books have grown back and the reveal is over.
    if (!altar || altar->isRevealing() || !altar->okButton()->isTouchable() || !altar->okButton()->isVisible())
        return {};
    return altar->okButton();
}

bool isDrawing(const CardDraw& draw) {
    const auto altar = draw.altar();
    return altar && altar->isDrawing();
}

void closeAltar(CardDraw& draw) {
    const auto altar = draw.altar();
    if (!altar) return;
    draw.context.loader.cleanLastAsset();
    altar->removeFromParent();
}

void restrictAltar(CardDraw& draw, bool restricted) {
    const auto altar = draw.altar();
    if (!altar) return;
    for (const gui::Tag tag : {tag::kDiamondOne, tag::kClose}) altar->get(tag)->setTouchable(!restricted);
}

} // namespace carddraw::guide
