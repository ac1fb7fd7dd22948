/*
 * Gives the guides a narrow way into the city without holding its scene. Each call fetches the
 * scene anew and copes with its absence: targets come back empty, questions answer false and
 * commands do nothing.
 */
#include "features/city/CityGuide.h"

#include "features/city/City.h"
#include "features/city/overlay/MainUI.h"
#include "features/city/scene/MainScene.h"

namespace city::guide {

bool isShown(const City& city) {
    return static_cast<bool>(city.scene());
}

Target building(const City& city, Building building) {
    return city.scene() ? city.scene()->building(building) : nullptr;
}

void turnToStart(City& city) {
    if (const auto scene = city.scene()) scene->setMainSceneRotation(0);
}

Target overlayButton(const City& city, int tag) {
    const auto scene = city.scene();
    // The overlay can be missing while the scene is there, so both are checked.
    return scene && scene->mainUI() ? scene->mainUI()->find(gui::Tag{tag}) : nullptr;
}

bool areButtonsUnfolded(const City& city) {
    const auto scene = city.scene();
    return scene && scene->mainUI() && scene->mainUI()->rightDown().downBtnState();
}

void unfoldButtons(City& city) {
    const auto scene = city.scene();
    if (scene && scene->mainUI()) scene->mainUI()->rightDown().unfold();
}

base::Connection offerSkillCardGuide(City& city, std::function<bool()> isDue, std::function<void()> accepted) {
    // There is one slot for the question, so a later call replaces the earlier isDue, while
    // acceptance goes through a signal.
    city.levelUps.isSkillCardGuideDue = std::move(isDue);
    return city.levelUps.skillCardGuideAccepted.connect(std::move(accepted));
}

} // namespace city::guide
