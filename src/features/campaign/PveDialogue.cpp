/*
 * Builds the popup that shows what an exploration event has brought. The constructor fills in the
 * event's picture and texts, lays them out beside the portrait, then adds the award icons and
 * after them the event's choices. The continue button, shown just when the event has no choices,
 * and the choice buttons share one closing function, which removes the popup and then calls
 * `closefunc`.
 */
#include "features/campaign/PveDialogue.h"

#include <algorithm>
#include <utility>

#include "core/BackKey.h"
#include "features/campaign/Motions.h"
#include "features/campaign/stage/StageTags.h"
#include "gui/Gui.h"
#include "tables/ExplorationEvent.h"
#include "widgets/AwardIcons.h"

namespace campaign {
namespace {

// `kBody` and `kText` differ only in sign, so the minus is part of the tag.
constexpr gui::Tag kPortrait{3739}, kTitle{3740}, kBody{-3743}, kText{3743}, kMiddle{3745}, kAwards{3744};
constexpr float kChoiceStep = 180, kIconStep = 85, kIconScale = 0.86f, kRowWidth = 4 * kIconStep;
/// The portrait stands from the window's left, the texts and awards 5 right of it, the body as far as the right.
constexpr float kPortraitLeft = -330, kLeastPortraitWidth = 100, kPortraitGap = 5, kTextRight = 330, kBodyHeight = 120;

} // namespace

PveDialogue::PveDialogue(engine::Engine& engine, core::Context& context, int eventId,
                         const proto::award::AwardEntryGPB& award, std::function<void()> closefunc)
    : Popup(engine, "newSource/PVETips.json"), m_context(context) {
    const tables::ExplorationEvent& event = context.tables.pveEventConf().at(eventId);
    if (!event.portrait.empty()) setImageOf(kPortrait, event.portrait);
    setTextOf(kTitle, event.name);
    setTextOf(kBody, event.texts);
    // Measures the portrait, so it has to follow the setting of the picture.
    placeBesidePortrait();
    get("goNext")->run(bobbing({0, 5}, 0.2f));
    // Copied into several buttons; once the popup has stopped running, a further tap does not call
    // `closefunc` again.
    const auto close = [this, closefunc = std::move(closefunc)] {
        if (!isRunning()) return;
        removeFromParent();
        closefunc();
    };
    get(tag::kEventContinue)->onTap(close);
    core::backTaps(*this, {get(tag::kEventContinue)});
    get(tag::kEventContinue)->setVisible(event.choses.empty());
    addChoices(event, addAwards(award), close);
}

void PveDialogue::placeBesidePortrait() {
    const auto portrait = get(kPortrait);
    const float width = std::max(kLeastPortraitWidth, portrait->size().width * portrait->scale().x);
    portrait->setX(kPortraitLeft + width / 2);
    const float textX = kPortraitLeft + width + kPortraitGap;
    // One shift for all three areas keeps their distances from each other.
    const float shift = textX - get(kText)->position().x;
    for (const gui::Tag area : {kText, kMiddle, kAwards}) get(area)->setX(get(area)->position().x + shift);
    get(kBody)->setSize(kTextRight - textX, kBodyHeight);
}

float PveDialogue::addAwards(const proto::award::AwardEntryGPB& award) {
    // Up to five icons stand 85 apart; more are squeezed into the same 340, so nine stand 42.5
    // apart. The `max` keeps an empty or single award from dividing by zero or less.
    const float step = std::min(kIconStep, kRowWidth / static_cast<float>(std::max(1, award.awarditems_size() - 1)));
    float x = 0;
    for (const auto& line : award.awarditems()) {
        const auto icon = widgets::getTipsIconCard(m_context, widgets::toAward(line), false);
        // An award without an icon takes no place in the row.
        if (!icon) continue;
        icon->setScale(kIconScale);
        icon->setX(std::exchange(x, x + step));
        get(kAwards)->addChild(icon);
    }
    return x;
}

// The server hears of no choice, so each one only closes the popup.
void PveDialogue::addChoices(const tables::ExplorationEvent& event, float x, const std::function<void()>& close) {
    for (const std::string& title : event.choses) {
        const auto choice = gui::styled(engine(), "stage.choice").as<gui::Button>();
        choice->setText(title);
        choice->setX(std::exchange(x, x + kChoiceStep));
        choice->onClick(close);
        get(kAwards)->addChild(choice);
    }
}

void PveDialogue::entered() {
    Popup::entered();
    m_context.guide.screenReady();
}

} // namespace campaign
