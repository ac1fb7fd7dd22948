#pragma once

#include "base/Signal.h"
#include "core/routes/City.h"
#include "features/city/News.h"
#include "features/city/levelup/LevelUps.h"
#include "features/city/notices/Announcements.h"

namespace city {

class MainScene;

/// The main city, to which every screen returns, and what is shown over any scene: level-ups and notices.
class City {
public:
    City(core::Context& context, player::Player& player);

    /// Empty while the city is not on screen.
    engine::Ref<MainScene> scene() const;

    NewsBoard news;
    LevelUps levelUps;
    /// The city has been entered, or asked for while on screen, with this entry code; its door has opened already and
    /// the guide is yet to hear that the screen is ready.
    base::Signal<core::route::CityEntry> arrived;

private:
    void show(const core::route::City& route);
    void create(core::route::CityEntry entry);
    /// What is done on every arrival, and when the city is asked for while it is on screen.
    void enter(core::route::CityEntry entry);
    void enterFirstTime();

    core::Context& m_context;
    player::Player& m_player;
    Announcements m_announcements;
    engine::Ref<MainScene> m_scene;
    float m_oldRotation = 0; ///< The city reopens as it was left.
    base::Connection m_onLogout;
    base::Connection m_onNoticeFollowed;
};

} // namespace city
