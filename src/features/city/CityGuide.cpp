#include "features/city/CityGuide.h"

#include "features/city/City.h"
#include "features/city/scene/MainScene.h"

namespace city::guide {

Target building(const City& city, Building building) {
    return city.scene() ? city.scene()->building(building) : nullptr;
}

void turnToStart(City& city) {
    if (const auto scene = city.scene()) scene->setMainSceneRotation(0);
}

} // namespace city::guide
