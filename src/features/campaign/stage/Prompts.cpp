/*
 * Puts the stage screen's questions and announcements before the player and turns the answers into
 * server requests or navigation. Detours and paid boss resets wait for a confirmation whose
 * callback runs later, so the Progress passed in must outlive the dialog. The next-page hint takes
 * one of two forms, chosen by whether the stage has clearing awards. The boss counters are read
 * here but not changed.
 */
#include "features/campaign/stage/Prompts.h"

#include <fmt/format.h>

#include "core/routes/City.h"
#include "core/routes/Inventory.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "features/campaign/stage/StageTags.h"
#include "protocol/transcode.pb.h"
#include "widgets/AwardIcons.h"
#include "widgets/Effects.h"
#include "widgets/Popup.h"

namespace campaign {
namespace {

namespace act = engine::act;
namespace code = proto::code;
namespace route = core::route;
using namespace proto::pve;

// The button's own place is read before it is moved, since the flight must end there. It starts at
// three times its size in the middle, waits 0.2 s, rushes home in 0.3 s while shrinking to 0.95,
// then settles at 1 in 0.03 s. Taps are taken after that, about 0.53 s in.
void flyIn(const gui::Ref<gui::Widget>& sweep, const gui::Widget& screen) {
    const gui::Vec2 home = sweep->position();
    const auto rushed = [](engine::Action action) { return act::eased(std::move(action), engine::ease::in(3)); };
    sweep->setVisible(true);
    sweep->setTouchable(false);
    sweep->setScale(3);
    sweep->setPosition(screen.size().width / 2, screen.size().height / 2);
    sweep->run(act::sequence(act::delay(0.2f),
                             act::parallel(rushed(act::scaleTo(0.3f, 0.95f)), rushed(act::moveTo(0.3f, home))),
                             act::scaleTo(0.03f, 1), act::call([sweep] { sweep->setTouchable(true); })));
}

void showChapterCleared(gui::Widget& screen, const Progress& progress) {
    constexpr gui::Tag kLight{383}, kAwards{231};
    constexpr float kIconStep = 104, kIconY = -10, kLightScale = 4;
    const auto panel = screen.parent()->add<widgets::Popup>("newSource/nextPage.json");
    if (const auto light = widgets::createEffect(progress.context, "ef_jiesuan_guang")) {
        light->setScale(kLightScale);
        panel->get(kLight)->addChild(light);
    }
    const auto& awards = progress.stage().throughAwards;
    for (int index = 0; const tables::Award& award : awards) {
        const auto icon = widgets::getTipsIconCard(progress.context, award);
        // The row is centred on zero: three awards stand at -104, 0 and 104, two at -52 and 52.
        if (icon) icon->setPosition((index - (std::ssize(awards) - 1) / 2.f) * kIconStep, kIconY);
        panel->get(kAwards)->addChild(icon);
        ++index;
    }
    const auto showStage = [stage = gui::Ref<gui::Widget>(&screen)](bool shown) {
        for (const gui::Tag part : {tag::kAdvance, tag::kProgressTrack, tag::kProgressStrip}) {
            stage->get(part)->setVisible(shown);
        }
    };
    showStage(false);
    panel->layout()->onClick([panel, showStage] {
        showStage(true);
        panel->removeFromParent();
    });
    // The back key goes through the same click, so closing that way also brings the hidden parts
    // back.
    panel->onBackKey([layout = panel->layout()] { layout->fire(); });
}

} // namespace

void offerDetour(Progress& progress, PVEEVENTTYPE found) {
    core::Context& context = progress.context;
    const tables::Chapter* chapter = context.tables.pveMap().find(progress.info.curChapter);
    // Without a row for the current chapter there is no hidden stage to name, and nothing is
    // asked. The address is kept by value, so a later change of chapter does not alter what the
    // answer requests.
    if (found == BLINDCARBON && chapter) {
        context.alerts.showOkTipsView("主神大人,你探索到了隐藏副本,通关副本有一定几率获得英雄或手牌哦!", {},
                                      [&progress, hidden = tables::StageAddress{chapter->id, chapter->hideStageId}] {
                                          progress.requestStage(hidden);
                                      });
    } else if (found == SECRETSTORE) {
        context.alerts.showOkTipsView("主神大人,你在探索途中看到了神秘商店,快进去逛逛吧!", {},
                                      [&context] { context.navigator.go(route::ExplorationStore{}); });
    } else if (found == WORLDBOSS) {
        context.alerts.showOkTipsView("主神大人,你在探索途中惊动了沉睡的BOSS,快去挑战吧!", {},
                                      [&context] { context.navigator.go(route::City{route::CityEntry::WorldBoss}); });
    }
}

// Fights left are used before a paid reset: with bossCount 0 and resetCount 2 the player is asked
// to pay for one of the 2, and with both at 0 a toast appears and no request is sent.
void atkBossEvent(Progress& progress) {
    core::Context& context = progress.context;
    if (progress.bossCount > 0) {
        context.sound.playClick();
        progress.ask<CTSBattleInfo>(code::PVE_CHALLENGE_BOSS);
    } else if (progress.resetCount > 0) {
        context.alerts.showOkTipsView(fmt::format("当前关卡还剩{}次重置机会\n消耗50钻石重置", progress.resetCount), {},
                                      [&progress] { progress.ask<CTSBattleInfo>(code::PVE_CHALLENGE_BOSS_RESET); });
    } else {
        context.toasts.create("今日重置机会已经用完了");
    }
}

void showNextPage(gui::Widget& screen, const Progress& progress) {
    if (progress.stage().throughAwards.empty()) return flyIn(screen.get(tag::kSweep), screen);
    showChapterCleared(screen, progress);
}

} // namespace campaign
