/*
 * Builds the windows that open over the floor tower: the chest, the jump list, the ranking, a
 * ranked player's card and the defeat screen, and asks the questions that precede a reset or a
 * jump. A window is a root laid over the running scene; its close widget removes it, and the back
 * key is tied to that same widget. Handlers keep a reference to the tower or its context, so both
 * must outlive the windows. Two tower fields carry a choice across steps: boxID is used up by the
 * chest's claim, and RankInfoId passes from a ranking row to the player card.
 */
#include "features/challenges/tower/TowerPanels.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "features/challenges/tower/Tower.h"
#include "features/challenges/tower/TowerTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "protocol/undertown.pb.h"
#include "widgets/AwardIcons.h"
#include "widgets/LineupIcons.h"

namespace challenges {
namespace {

namespace ttag = towerTag;
using namespace proto::undertown;

constexpr int kVipNeededText = 5000086;
// The record itself passes: a best floor of 10 may jump, 9 may not.
constexpr int kSweepRecord = 10;
constexpr float kBoxStep = 85, kSweepRow = 50, kRankRow = 40;
constexpr float kSweepWidth = 340, kSweepMarkerX = 30;
constexpr int kMedals = 3;
constexpr auto kMarker = "newSource/newSource/commonBtn/newBtn__1/selected_normal.png";

engine::Ref<gui::Root> modal(Tower& tower, std::string_view layout) {
    return tower.context.engine.runningScene()->add<gui::Root>(layout);
}

std::string medalOf(int rank) {
    return fmt::format("newSource/newSource/wordBoss/boss_{}.png", rank);
}

// Content is at least as tall as the list's window, because rows are measured down from its top
// and a short list would otherwise start too low. Three rows of 50 in a window 400 high give 400,
// so the first row's bottom is at 350; ten rows give 500 and scroll.
float listHeight(const gui::Widget& list, int rows, float rowHeight) {
    return std::max(list.size().height, rowHeight * static_cast<float>(rows));
}

} // namespace

engine::Ref<gui::Root> underTownAwardView(Tower& tower, const STCShowBox& box) {
    core::Context& context = tower.context;
    const auto view = modal(tower, "newSource/underTownAwardView.json");
    const auto holder = view->get(ttag::kBoxAwards);
    const auto& items = box.award().awarditems();
    for (int index = 1; index <= items.size(); ++index) {
        const auto icon = widgets::getTipsIconCard(context, widgets::toAward(items[index - 1]), true, true);
        if (!icon) continue;
        // Centres the row of icons on the holder: with three items they stand at -85, 0 and 85. An
        // item without an icon keeps its slot, so the others don't move and a gap remains.
        icon->setPosition(kBoxStep * index - kBoxStep * items.size() / 2 - kBoxStep / 2, 0);
        holder->addChild(icon);
    }
    const auto claim = view->get(ttag::kBoxClaim);
    if (box.available()) {
        claim->onClick([&tower, view] {
            CTSGetBox request;
            // The id is taken from the tower at the click, not from the reply, and then cleared so
            // that one claim uses it up. With no id set, 0 is sent.
            request.set_boxid(tower.boxID.value_or(0));
            tower.boxID.reset();
            tower.context.socket.send(proto::code::UNDER_TOWN_GET_BOX, request);
            view->removeFromParent();
        });
    } else {
        // A chest that can't be claimed yet gets no click handler at all; the window then just
        // shows its contents.
        claim->setTouchable(false);
        claim->setBright(false);
    }
    view->get(ttag::kPopupClose)->onTap([view] { view->removeFromParent(); });
    core::backTaps(*view, {view->get(ttag::kPopupClose)});
    return view;
}

void askToReset(Tower& tower) {
    core::Context& context = tower.context;
    if (tower.resetCount <= 0) return context.toasts.create("今天的重置次数已经使用完了,明天再来吧");
    // A cost of zero or less reads as free. Otherwise the flag picks the currency, so 50 with
    // resetCostType set asks about 50 diamonds.
    const std::string price = tower.resetCost <= 0 ? "本次免费"
                                                   : fmt::format("是否花费{}{}", tower.resetCost,
                                                                 tower.resetCostType ? "钻石重置" : "金币重置");
    // Nothing is sent here; the request waits in the callback handed to the dialog.
    context.alerts.showOkTipsView(fmt::format("您还有{}重置机会\n{}", tower.resetCount, price), {},
                                  [&tower] { tower.sendCTSReset(); });
}

void askToSweep(Tower& tower) {
    core::Context& context = tower.context;
    // The block comes before the checks, so quick repeated taps don't pile up toasts when the jump
    // is refused.
    context.engine.input().blockTouches(0.2f);
    if (tower.maxFloor < kSweepRecord) return context.toasts.create("该功能达到10层后下一轮解锁");
    // A VIP grade equal to the required one is enough.
    if (tower.player.member.vipGrad < tower.sweepVipGrade) {
        return context.toasts.create(context.texts.format(kVipNeededText, tower.sweepVipGrade));
    }
    tower.sendShowSweep();
}

engine::Ref<gui::Root> underTownShowSweepView(Tower& tower, const std::map<int, UnderTownSweepGPB>& offers) {
    core::Context& context = tower.context;
    const auto view = modal(tower, "newSource/underTownShowSweepView.json");
    view->setTextOf(ttag::kSweepTitle, fmt::format("当前最高记录:{}", tower.maxFloor));
    const auto list = view->get<gui::ScrollView>(ttag::kPopupList);
    // The offers come from an ordered map, so the rows run from the lowest floor at the top to the
    // highest at the bottom.
    const float height = listHeight(*list, static_cast<int>(offers.size()), kSweepRow);
    list->setContentSize({kSweepWidth, height});
    const auto marker = list->content()->add<gui::Image>(kMarker);
    marker->setScale(0.7f);
    // The marker is added before the rows, so it needs the high Z to be drawn over them.
    marker->setZ(999);
    marker->setVisible(false);
    // Shared by the row handlers and the OK button, which run long after this function has
    // returned. Zero means that no floor is chosen yet.
    auto chosen = std::make_shared<int>(0);
    int index = 1;
    for (const auto& [floor, offer] : offers) {
        const auto row = gui::styled(context.engine, "tower.sweepOffer");
        const float rowBottom = height - kSweepRow * static_cast<float>(index);
        // The row's plate is centred on the content, its labels where the content places them.
        row->setPosition(kSweepWidth / 2, rowBottom + kSweepRow / 2);
        row->setTextOf("floor", fmt::format("跳转至{}层", floor));
        row->setTextOf("price", offer.costvalue());
        const auto currency = row->get<gui::Image>("currency");
        // Cost type 1 shows the GOLD icon and 2 the SILVER one. Any other type hides the icon but
        // leaves the price text.
        if (offer.costtype() == 1 || offer.costtype() == 2) {
            currency->setImage(widgets::getLooKAwardIconPath(
                context, {offer.costtype() == 1 ? proto::award::GOLD : proto::award::SILVER, 0, 0}));
        } else {
            currency->setVisible(false);
        }
        // The choice is made when the finger goes down, without waiting for a release. Touching
        // another row overwrites the floor and moves the one marker there.
        row->onTouch([marker, chosen, floor, rowBottom](gui::Phase phase, const gui::Sender&) {
            if (phase != gui::Phase::PushDown) return;
            *chosen = floor;
            marker->setVisible(true);
            marker->setPosition(kSweepMarkerX, rowBottom + kSweepRow / 2);
        });
        list->content()->addChild(row);
        ++index;
    }
    view->get(ttag::kPopupClose)->onClick([view] { view->removeFromParent(); });
    core::backTaps(*view, {view->get(ttag::kPopupClose)});
    view->get(ttag::kSweepOk)->onClick([&context, view, chosen] {
        // Without a choice the window stays open, so the player can still pick a floor.
        if (*chosen == 0) return context.toasts.create("请选择您所要去的层");
        CTSSweep request;
        request.set_floor(*chosen);
        context.socket.send(proto::code::UNDER_TOWN_SWEEP, request);
        view->removeFromParent();
    });
    return view;
}

void underTownRankView(Tower& tower, const STCRank& ranks) {
    core::Context& context = tower.context;
    const auto view = modal(tower, "newSource/underTownRankView.json");
    view->get(ttag::kPopupClose)->onClick([view] { view->removeFromParent(); });
    core::backTaps(*view, {view->get(ttag::kPopupClose)});
    // Ranks 1 to 3 show a medal, and the label is emptied so that no text lies under it. Higher
    // ranks show the number; zero or less leaves the layout's own text in place.
    if (ranks.myrank() >= 1 && ranks.myrank() <= kMedals) {
        view->setTextOf(ttag::kMyRank, "");
        view->get(ttag::kMyRank)->add<gui::Image>(medalOf(ranks.myrank()))->setScale(0.5f);
    } else if (ranks.myrank() > kMedals) {
        view->setTextOf(ttag::kMyRank, ranks.myrank());
    }
    const auto list = view->get<gui::ScrollView>(ttag::kPopupList);
    const float height = listHeight(*list, ranks.gpb_size(), kRankRow);
    list->setContentSize({list->size().width, height});
    // Rows keep the order of the reply; they are not sorted by rank here. The index starts at 1,
    // which puts the first row's centre 20 below the top of the content.
    for (int index = 1; const RankGPB& entry : ranks.gpb()) {
        const auto row = gui::styled(context.engine, "tower.rankRow");
        row->setPosition(list->size().width / 2, height - kRankRow * static_cast<float>(index++) + kRankRow / 2);
        // Unlike the player's own rank above, a rank below 1 is printed as a number here.
        if (entry.rank() >= 1 && entry.rank() <= kMedals) {
            row->get("rank")->add<gui::Image>(medalOf(entry.rank()))->setScale(0.4f);
        } else {
            row->setTextOf("rankText", entry.rank());
        }
        row->setTextOf("floor", fmt::format("{}层", entry.maxfloor()));
        row->setTextOf("name", entry.name());
        // Rank and name are copied into the handler, since the reply need not live until the
        // click. The request carries just the name, so the rank is left on the tower for the card
        // to show.
        row->onClick([&tower, rank = entry.rank(), name = entry.name()] {
            tower.RankInfoId = rank;
            CTSGetRankInfo request;
            request.set_membername(name);
            tower.context.socket.send(proto::code::UNDER_TOWN_RANK_INFO, request);
        });
        list->content()->addChild(row);
    }
}

// Fills the card from the reply except for the rank, which is the one that the clicked ranking row
// stored on the tower.
void showTownRanInfokView(Tower& tower, const STCGetRankInfo& info) {
    core::Context& context = tower.context;
    const auto view = modal(tower, "newSource/TownRanInfokView.json");
    view->get(ttag::kCardExit)->onClick([view] { view->removeFromParent(); });
    core::backTaps(*view, {view->get(ttag::kCardExit)});
    view->setTextOf(ttag::kCardName, info.name());
    view->setTextOf(ttag::kRankGrade, info.grade());
    view->setTextOf(ttag::kCardFighting, info.fighting());
    view->setTextOf(ttag::kCardRank, tower.RankInfoId);
    view->get(ttag::kCardVip)->setTextOf("digits", info.vipgrade());
    widgets::showFormation(context, *view->get(ttag::kCardFormation), info.lineupgpb(), -6, -125,
                           widgets::kPlayerCardLook);
}

void showTowerLoss(Tower& tower) {
    const auto layer = modal(tower, "newSource/underTownLose.json");
    layer->get("dimmer")->onTap([layer] { layer->removeFromParent(); });
    core::backTaps(*layer, {layer->get("dimmer")});
    // floorsCleared drops the sign that a defeat puts on curFloor, so -7 is shown as 7.
    layer->get<gui::BitmapLabel>("floor")->setText(std::to_string(tower.floorsCleared()));
}

} // namespace challenges
