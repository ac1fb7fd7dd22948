/*
 * Drives the parts of the stage screen around the card: the drop list, the star board, the strip
 * of points and the scenery effects. The three classes take their widgets from the loaded layout
 * and slide them to fixed places kept in members or constants, so an interrupted slide does not
 * shift the next one. Their click handlers and timed calls hold `this`, so each object must stay
 * where it was built while its widgets can still call back.
 */
#include "features/campaign/stage/SidePanels.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/particles/Particles.h"
#include "features/campaign/Motions.h"
#include "features/campaign/stage/StageTags.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "tables/Backdrop.h"
#include "tables/StageDrops.h"
#include "widgets/AwardIcons.h"

namespace campaign {
namespace {

namespace act = engine::act;

constexpr float kSlideTime = 0.2f;
constexpr int kDropsText = 2000301;
// Icons two to a row, measured up from the panel's foot. Our icon frames are wider than a step of 60 and the title
// 10 above it would lie under the top row: the rows stand 66 apart, the title clear of them, and the panel comes down
// far enough to show the whole title.
constexpr float kDropStep = 66, kDropScale = 0.7f, kDropBelow = 25, kDropTitleAbove = 28, kDropOpenGap = 58;
constexpr float kBoardShownX = -100, kBoardAwayX = 86;
constexpr int kMiddlePoint = 2;
constexpr const char* kPlaces[]{"shentan", "dixue",  "conglin",  "feixu",  "migong",
                                "shenhai", "tianti", "yanjiang", "yunhai", "zhaoze"};

void showPlace(gui::Widget& point, bool isKnown) {
    point.get("points_img")->setVisible(isKnown);
    point.get("points_wenhao")->setVisible(!isKnown);
}

} // namespace

DropPanel::DropPanel(gui::Widget& screen, const Progress& progress)
    : m_tab(screen.get("diaoluobtn")), m_closedY(m_tab->position().y) {
    core::Context& context = progress.context;
    const auto drops = context.tables.pveDrop().of(progress.address());
    const auto panel = m_tab->get("dropPanel");
    // Five drops make three rows, (5 + 1) / 2, and a top of 198. The first two icons stand at x
    // -33 and 33, y 173, and the fifth at x -33, y 41. The title then sits at 226, and the tab
    // comes down by 256.
    const int rows = static_cast<int>((drops.size() + 1) / 2);
    const float top = static_cast<float>(rows) * kDropStep;
    for (int index = 0; const tables::Drop& drop : drops) {
        const auto icon = widgets::getTipsIconCard(context, {drop.type, drop.id, 0}, true, true);
        if (icon) {
            icon->setScale(kDropScale);
            icon->setPosition((index % 2 - 0.5f) * kDropStep,
                              static_cast<float>(rows - index / 2) * kDropStep - kDropBelow);
            panel->addChild(icon);
        } else {
            context.toasts.create(fmt::format("不存在道具：ID{}", drop.id));
        }
        // Counted even when the icon is missing, which leaves a gap and keeps the other icons in
        // their cells.
        ++index;
    }
    panel->setTextOf("dropTitle", context.texts.getbyKey(kDropsText));
    panel->get("dropTitle")->setY(top + kDropTitleAbove);
    m_height = top + kDropOpenGap;
    m_tab->onClick([this] { setOpen(!m_isOpen); });
}

void DropPanel::setOpen(bool open) {
    m_isOpen = open;
    // The tab and its arrow are drawn upside down while the panel is out.
    m_tab.as<gui::Image>()->setFlippedY(open);
    m_tab->get("dropArrow")->setScaleY(open ? -1 : 1);
    // A slide still running is stopped first, as two moves at once would compete for the tab. The
    // target is reckoned from m_closedY and not from the present position, so a repeated call does
    // not push the tab further.
    m_tab->stopAllActions();
    m_tab->run(act::moveTo(kSlideTime, {0, m_closedY - (open ? m_height : 0)}));
}

StarBoard::StarBoard(gui::Widget& screen, const Progress& progress)
    : m_progress(progress), m_board(screen.get("starBoard")) {
    m_board->setTextOf("starHint", progress.isHidden()
                                       ? "通关隐藏副本有一定机会可获得完整的手牌和英雄"
                                       : fmt::format("达到{}星击杀BOSS可前往下一关", progress.stage().stageamount));
    const auto toggle = m_board->get("starBoardHideBtn");
    toggle->run(bobbing({10, 0}, 0.3f));
    toggle->onClick([this] { slide(!m_isStarBoardHide, kSlideTime); });
    slide(!progress.isLeftBehind(), 0);
}

void StarBoard::slide(bool away, float seconds) {
    const gui::Vec2 place{away ? kBoardAwayX : kBoardShownX, 0};
    m_isStarBoardHide = away;
    m_board->get<gui::Image>("starBoardHideBtn")->setFlippedX(!away);
    m_board->stopAllActions();
    // The constructor passes zero, so the board starts in its place with no slide.
    if (seconds == 0) return m_board->setPosition(place);
    m_board->run(act::moveTo(seconds, place));
}

void StarBoard::refresh() {
    const int star = m_progress.info.star;
    const int needed = m_progress.stage().stageamount;
    m_board->get<gui::Bar>("starBar")->setProgress(star, needed);
    m_board->setTextOf("starLabel", fmt::format("{}/{}", star, needed));
    const auto next = m_board->get(tag::kNextStage);
    next->setVisible(!m_progress.isHidden());
    // Off the hidden stage the button is visible even when it cannot be used: it needs a stage
    // left behind and a chapter other than 0.
    next->setEnabled(m_progress.isLeftBehind() && m_progress.info.curChapter != 0);
}

ProgressStrip::ProgressStrip(gui::Widget& screen, const Progress& progress) {
    const int steps = progress.info.progress;
    // There is nothing to the left of the start. At progress 0 just the two points right of the
    // middle show, at 1 the middle joins them, and from 2 on all five do. A hidden point appears
    // once shift has carried it round to the right end.
    const int firstShown = steps == 0 ? kMiddlePoint + 1 : steps == 1 ? kMiddlePoint : 0;
    for (int index = 0; index < kPoints; ++index) {
        const auto point = m_points[index] = screen.get(tag::kProgressStrip)->get(gui::Tag{index + 1});
        m_places[index] = point->position();
        point->setImageOf("points_img",
                          fmt::format("newSource/newSource/PVE/{}.png", progress.context.random.pick(kPlaces)));
        point->get("bgLight")->run(turning());
        point->setVisible(index >= firstShown);
        showPlace(*point, index <= kMiddlePoint);
    }
}

void ProgressStrip::shift() {
    constexpr float kWalk = 1, kPop = 0.1f;
    // The light goes off before the rotation, while the middle entry is still the point that
    // carries it.
    showLight(false);
    // The points are renumbered but m_places is not, so each point heads for the place of its left
    // neighbour and the former leftmost becomes the last.
    std::ranges::rotate(m_points, m_points.begin() + 1);
    for (int index = 0; index < kPoints; ++index) {
        const auto point = m_points[index];
        point->stopAllActions();
        if (index < kPoints - 1) {
            point->run(act::parallel(act::moveTo(kWalk, m_places[index]), act::scaleTo(kPop, 1)));
            continue;
        }
        // Its place is forgotten at once; the question mark comes back as it reappears at the right end.
        point->get("points_img")->setVisible(false);
        // Shrinking for 0.1 s, staying hidden for 0.8 s and growing for 0.1 s add up to the 1 s
        // that the others walk, so the strip comes to rest together.
        point->run(act::sequence(act::scaleTo(kPop, 0.1f), act::hide(), act::place(m_places[index]),
                                 act::after(kWalk - 2 * kPop, [point] { showPlace(*point, false); }), act::show(),
                                 act::scaleTo(kPop, 1)));
    }
    // Started after the loop, whose stopAllActions would cancel it. The new middle point shows its
    // place and lights up at 0.9 s, just before the walk ends.
    m_points[kMiddlePoint]->run(act::after(kWalk - kPop, [this] {
        showPlace(*m_points[kMiddlePoint], true);
        showLight(true);
    }));
}

void ProgressStrip::showLight(bool shown) {
    m_points[kMiddlePoint]->get("bgLight")->setVisible(shown);
}

void showCurPointEff(gui::Widget& holder, const tables::Backdrop& backdrop) {
    for (const tables::AmbientEffect& entry : backdrop.continuousEffs) {
        engine::Ref<engine::Node> effect;
        // An entry with no armature name is loaded as particles; an armature also has to be
        // started with play. Position, scale and blending then apply to either kind.
        if (entry.armature.empty()) {
            effect = holder.add<engine::Particles>(entry.file);
        } else {
            const auto armature = holder.add<engine::Armature>(entry.file);
            armature->play();
            effect = armature;
        }
        effect->setPosition(entry.position.x, entry.position.y);
        effect->setScale(entry.scale.x, entry.scale.y);
        if (entry.additive) effect->setBlend(engine::Blend::Additive);
    }
}

} // namespace campaign
