#pragma once

#include <chrono>

#include "devserver/state.pb.h"
#include "features/activities/Activities.h"
#include "features/activities/ActivitiesTags.h"
#include "features/activities/HuodongView.h"
#include "features/city/City.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "support/GameTest.h"

class ActivitiesTest : public support::GameTest {
protected:
    static constexpr gui::Tag kActivitiesButton{10};

    activities::Activities& feature() { return game().feature<activities::Activities>(); }
    city::City& city() { return game().feature<city::City>(); }
    activities::HuodongView& view() { return *feature().view(); }

    /// Opens the daily list from the city's button and waits for it to be drawn.
    void openDaily() {
        tap(kActivitiesButton);
        waitUntil([this] { return feature().view() && feature().view()->selected(); });
        frames(3);
    }

    /// Chooses the entry of that name in the list, scrolling the list to it as a player would.
    void choose(std::string_view name) {
        const auto list = view().get<gui::ScrollView>(activities::tag::kList);
        for (const auto& row : list->content()->children()) {
            const auto label = row.as<gui::Widget>()->find<gui::Label>(activities::tag::kRowName);
            if (label && label->text() == name) list->reveal(*row);
        }
        frames(3);
        tapText(name);
        frames(3);
    }

    /// A shown text that reads `count`, followed on its line by a diamond and "X" with the price.
    bool seesPrice(std::string_view count, int price) {
        bool found = false;
        scene()->visit([&](engine::Node& node) {
            const auto* text = dynamic_cast<gui::Label*>(&node);
            if (!text || text->text() != count || !text->isShown()) return;
            const engine::Rect line = text->worldBounds();
            for (const auto& child : text->children()) {
                const auto amount = child.as<gui::Label>();
                if (!amount || amount->text() != "X" + std::to_string(price)) continue;
                const engine::Rect after = amount->worldBounds();
                found = found ||
                        (amount->isShown() && after.x > line.right() && after.y < line.top() && after.top() > line.y);
            }
        });
        return found;
    }

    void advanceClock(std::chrono::seconds time) {
        world().clock.advance(time);
        frames(3);
    }
};
