/*
 * Draws the star-up panel for one hero: a scrolling list of the bonuses of each star step, what
 * the next step asks for, and the button that requests it. The layout is loaded once in the
 * constructor, and each call of initHeroInfoUpStarhenPanel then redraws its contents from the hero
 * record and the tables. The button sends a request and changes nothing here, so a new star shows
 * at the next redraw. Calling showStarReached before that redraw makes drawBonuses animate the
 * step just reached.
 */
#include "features/heroes/detail/StarUpPanel.h"

#include <fmt/format.h>

#include "core/AttributeText.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Layout.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/StarUp.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Effects.h"

namespace heroes {
namespace {

namespace act = engine::act;
namespace tag = detail::tag;

constexpr engine::Color kOwned{127, 255, 0}, kNotYet{121, 96, 74};
constexpr engine::Color kCaption{255, 255, 0}, kEnough{20, 245, 15}, kShort{245, 20, 15};
constexpr int kGoldText = 6003192, kLevelText = 6003193;
/// Six lines stand whole in the list; a seventh waits below its edge.
constexpr float kLineStep = 25, kIconStep = 80, kIconScale = 0.8f, kActivationGap = 12;

/// Brown stands on the parchment as it is; the bright colours need an outline.
engine::TextStyle lineStyle(engine::Color color, float size = 17) {
    // Brightness is decided by comparison with kNotYet, so a new dull colour would get the outline
    // unless it is added here.
    const bool isBright = color != kNotYet;
    return {
        .size = size, .color = color, .outline = isBright ? 1.5f : 0.f, .outlineColor = engine::Color::rgb(0x2a1a24)};
}

} // namespace

StarUpPanel::StarUpPanel(Heroes& heroes, gui::Widget& container) : m_heroes(heroes) {
    m_panel = gui::load(container.engine(), tag::kStarLayout);
    container.addChild(m_panel);
}

// Can be called again for the same or another hero: the click handler is replaced and both drawing
// methods clear their widgets first. The handler keeps a copy of the hero's id, so it does not
// depend on the record reference outliving this call.
void StarUpPanel::initHeroInfoUpStarhenPanel(const player::PlayerGeneralCard& hero) {
    const player::Player& player = m_heroes.player;
    const auto button = m_panel->get<gui::Button>(tag::kStarUp);
    const bool can = player::isHeroCanUpStar(player, hero);
    button->onClick([this, id = hero.id] {
        proto::general::CTSGeneralBlend request;
        request.set_maingeneralid(id);
        m_heroes.context.socket.send(proto::code::GENERAL_BLEND, request);
    });
    button->setTouchable(can);
    button->setBright(can);
    drawBonuses(hero);
    drawRequirements(hero);
    // Cleared after drawBonuses has read it, so the animation plays for one drawing. Clearing it
    // earlier would suppress the animation, and leaving it set would replay it at each redraw.
    isShowStarText = false;
}

// Works in two stages: the lines are collected first, because the content height, and with it each
// y position, depends on how many there are. The list is emptied before the table checks, so a
// hero without a table entry or a next step gets an empty list instead of the previous hero's
// lines.
void StarUpPanel::drawBonuses(const player::PlayerGeneralCard& hero) {
    const tables::Tables& tables = m_heroes.context.tables;
    const auto list = m_panel->get<gui::ScrollView>(tag::kStarBonuses);
    const auto content = list->content();
    content->removeAllChildren();
    const auto* steps = tables.generalUpStarInfo().find(hero.templateId);
    if (!steps || !tables.upStarConditon().find(hero.star) || !steps->stepFrom(hero.star)) return;
    struct Line {
        std::string text, activation;
        int step;
    };
    std::vector<Line> lines;
    // Steps count from 1, and step n leads from star n to star n + 1. A step without an entry in
    // the condition table adds no lines.
    for (int step = 1; step <= std::ssize(steps->steps); ++step) {
        if (!tables.upStarConditon().find(step)) continue;
        for (const tables::StarUpBonus& bonus : steps->stepFrom(step)->addAttribute) {
            lines.push_back({fmt::format("{}:{}增加{}{}", bonus.describ, core::getPrimaryText(bonus.attribute),
                                         bonus.value, bonus.isPercentage ? "%" : ""),
                             fmt::format("(强化{}激活)", step), step});
        }
    }
    // Each line takes 25, plus a margin of 4 above and below. Seven lines need 7 * 25 + 8 = 183; a
    // shorter list is stretched to the height of the view, so its lines still start at the top.
    const float height = std::max(list->size().height, kLineStep * static_cast<float>(lines.size()) + 8);
    list->setContentSize({list->size().width, height});
    std::vector<std::pair<gui::Ref<gui::Label>, gui::Ref<gui::Label>>> labels;
    float widest = 0;
    for (int index = 0; index < std::ssize(lines); ++index) {
        const Line& line = lines[index];
        // A hero of star 3 owns the bonuses of steps 1 and 2; those of step 3 are still brown.
        const bool owned = hero.star >= line.step + 1;
        // y grows upwards, so lines are placed down from the top edge at their middles. With
        // height 183 the first stands at 166.5, the second at 141.5 and the seventh at 16.5.
        const float y = height - 4 - kLineStep * (static_cast<float>(index) + 0.5f);
        const auto text = content->add<gui::Label>(line.text, lineStyle(owned ? kOwned : kNotYet));
        const auto activation = content->add<gui::Label>(line.activation, lineStyle(owned ? kOwned : kNotYet));
        for (const auto& label : {text, activation}) {
            label->setAnchor({0, 0.5f});
            label->setY(y);
        }
        text->setX(8);
        widest = std::max(widest, text->textSize().width);
        labels.emplace_back(text, activation);
        // Just the step that led to the present star is animated: at star 3 that is step 2.
        if (!isShowStarText || line.step + 1 != hero.star) continue;
        for (const auto& label : {text, activation}) {
            // The label was created green, so it is set back to brown before the one-second blend
            // to green starts.
            label->setColor(kNotYet);
            label->run(act::tween(1, [](engine::Node& node, float progress) {
                const auto mix = [&](std::uint8_t from, std::uint8_t to) {
                    // The difference is taken as a signed int, so the falling blue channel works
                    // too: halfway, 74 to 0 gives 37 and 96 to 255 gives 175.
                    return static_cast<std::uint8_t>(from + (to - from) * progress);
                };
                static_cast<gui::Label&>(node).setColor(
                    {mix(kNotYet.r, kOwned.r), mix(kNotYet.g, kOwned.g), mix(kNotYet.b, kOwned.b)});
            }));
        }
        if (const auto effect = widgets::createEffect(m_heroes.context, "jinengshengji", {.removeWhenDone = true})) {
            effect->setBlend(engine::Blend::Additive);
            effect->setScale(1, 0.2f);
            effect->setPosition(list->size().width / 2, y);
            content->addChild(effect, 10);
        }
    }
    // The activation notes form one column beyond the widest text, so they are placed after all
    // texts have been measured. A widest text of 150 puts them at 8 + 150 + 12 = 170.
    for (const auto& [text, activation] : labels) activation->setX(8 + widest + kActivationGap);
    list->scrollToTop();
}

// Shows the level and gold on the left and the fragments and items as icons on the right, green
// where the player has enough. The board stays empty when the tables hold no further step for the
// hero.
void StarUpPanel::drawRequirements(const player::PlayerGeneralCard& hero) {
    core::Context& context = m_heroes.context;
    const player::Player& player = m_heroes.player;
    const auto board = m_panel->get(tag::kStarBoard);
    board->removeAllChildren();
    const auto* gate = context.tables.upStarConditon().find(hero.star);
    const auto* steps = context.tables.generalUpStarInfo().find(hero.templateId);
    const auto* step = steps ? steps->stepFrom(hero.star) : nullptr;
    if (!gate || !step) return;

    // A short level reddens its caption too; the gold's caption stays yellow.
    const auto addLine = [&](int captionText, std::int64_t needed, bool enough, bool redCaption, float y) {
        const auto caption = board->add<gui::Label>(context.texts.getbyKey(captionText),
                                                    lineStyle(enough || !redCaption ? kCaption : kShort, 18));
        caption->setAnchor({0, 0.5f});
        caption->setPosition(10, y);
        const auto number = board->add<gui::Label>(std::to_string(needed), lineStyle(enough ? kEnough : kShort, 18));
        number->setAnchor({0, 0.5f});
        number->setPosition(14 + caption->textSize().width, y);
    };
    const float top = board->size().height;
    addLine(kLevelText, gate->needLv, hero.grade >= gate->needLv, true, top - 14);
    addLine(kGoldText, gate->gold, player.member.gold >= gate->gold, false, top - 42);

    struct Need {
        tables::Award award;
        std::int64_t held;
    };
    std::vector<Need> needs;
    if (step->fragment != 0) needs.push_back({{proto::award::GENERAL, hero.templateId, step->fragment}, hero.patch});
    // A negative count is taken as 0, both in the label and in the comparison.
    for (const tables::ItemCount& item : step->needItem)
        needs.push_back(
            {{proto::award::ITEM, item.id, item.count}, std::max<std::int64_t>(0, player.cards.itemCount(item.id))});
    // The icons are centred as a row on three quarters of the board's width. On a board 400 wide,
    // one icon stands at 300 and two stand at 260 and 340.
    const float first = board->size().width * 0.75f - kIconStep * (static_cast<float>(needs.size()) - 1) / 2;
    for (int index = 0; index < std::ssize(needs); ++index) {
        const auto& [award, held] = needs[index];
        const float x = first + kIconStep * static_cast<float>(index);
        if (const auto icon = widgets::getTipsIconCard(context, {award.type, award.subValue, 0}, false, true)) {
            icon->setScale(kIconScale);
            icon->setPosition(x, top - 40);
            board->addChild(icon);
        }
        const auto count = board->add<gui::Label>(fmt::format("{}/{}", held, award.value),
                                                  lineStyle(held >= award.value ? kEnough : kShort, 16));
        count->setPosition(x, top - 86);
    }
}

} // namespace heroes
