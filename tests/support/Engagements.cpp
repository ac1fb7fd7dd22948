/*
 * Prepares made-up battles and opens the pre-battle screen on them without going through the
 * campaign. `engagement` builds the offer, `openPrebattle` shows it and `changeView` moves between
 * the screen's views.
 */
#include "support/Engagements.h"

#include "devserver/battle/Roster.h"
#include "features/prebattle/Prebattle.h"
#include "features/prebattle/screen/FightBeginView.h"

namespace support {

prebattle::Prebattle& prebattleOf(Driver& driver) {
    return driver.game().feature<prebattle::Prebattle>();
}

prebattle::Engagement engagement(battle::Kind kind, int formationType) {
    prebattle::Engagement offered{kind, formationType};
    offered.lineup.set_name("冥界军团");
    const auto figures = devserver::monsterFigures();
    // The cell also picks the figure, so the five monsters differ by their index in the list.
    for (const int cell : {1, 3, 5, 7, 9}) {
        auto& place = *offered.lineup.add_location();
        place.set_location(cell);
        *place.mutable_battlegeneral() = devserver::monsterFighter(figures.at(cell), 20, cell).unit;
        if (cell == 5) place.mutable_battlegeneral()->set_bossgrade(2);
    }
    return offered;
}

void openPrebattle(Driver& driver, prebattle::Engagement offered) {
    // Asks for the formation first and leaves 0.2 s for the reply, before the screen opens.
    driver.player().formations.CTSGetInitialLineup(offered.curLineType);
    driver.wait(0.2);
    prebattleOf(driver).open(std::move(offered));
    driver.frames();
    // Leaves only the requests made from the open screen on.
    driver.socket().sent().clear();
}

void changeView(Driver& driver, gui::Tag button) {
    driver.tap(button);
    driver.waitUntil([&] { return !prebattleOf(driver).fightBeginView()->isAction(); }, 2);
    driver.wait(0.3);
}

proto::general::GeneralExp generalExp(std::int64_t heroId, int grade, int exp) {
    proto::general::GeneralExp entry;
    entry.set_id(heroId);
    entry.set_grade(grade);
    entry.set_exp(exp);
    return entry;
}

} // namespace support
