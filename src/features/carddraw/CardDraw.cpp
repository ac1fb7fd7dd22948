/*
 * Opens the altar, sends draws and holds each award until its reveal is over. A draw leaves
 * through ChooseCrad and comes back to revChooseCrad, which parks the award in m_pending; an open
 * altar plays its reveal first, otherwise the award is applied at once. applyAward empties
 * m_pending, so the end of the reveal, the altar's leaving and the next reply can all call it
 * without applying anything twice.
 */
#include "features/carddraw/CardDraw.h"

#include "core/Context.h"
#include "core/routes/Inventory.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/CommonSettings.h"
#include "tables/Tables.h"
#include "widgets/GuideView.h"

namespace carddraw {
namespace {

namespace draw = proto::chooseCard;

constexpr float kTouchBlock = 4;

} // namespace

CardDraw::CardDraw(core::Context& context, player::Player& player) : context(context), player(player) {
    context.navigator.on<core::route::CardDraw>([this] {
        // The screen beneath takes no touch while the files load.
        this->context.spinner.showLoadingBar(core::MyLoadingBar::Look::Hidden);
        this->context.loader.loadingAsset({std::begin(kEffectFiles), std::end(kEffectFiles)}, [this] {
            // The altar opens before the bar goes, so no touch slips through to the screen beneath
            // in between.
            open();
            this->context.spinner.hideLoadingBar();
        });
    });
    context.socket.bind<draw::STCChoose>(proto::code::CHOOSE_CARD_CHOOSE,
                                         [this](const auto& reply) { revChooseCrad(reply); });
    m_onRefused = context.alerts.requestRefused.connect([this](int code) {
        if (code == proto::code::CHOOSE_CARD_CHOOSE && altar()) m_view->drawFailed();
    });
    m_onBadges = player.redSpots.updateRedSpot.connect([this] {
        if (altar()) m_view->updateRedSpot();
    });
    m_onDraws = player.drawCards.changed.connect([this] {
        if (!altar()) return;
        m_view->updateLab();
        m_view->showTimeLab();
    });
    // An award still waiting at logout is dropped unapplied, so it cannot be saved after the
    // session has ended.
    m_onLogout = context.session.loggedOut.connect([this] { m_pending.reset(); });
}

engine::Ref<DrawCardView> CardDraw::altar() const {
    return gui::whileRunning(m_view);
}

void CardDraw::open() {
    m_view.remove();
    m_view = context.engine.runningScene()->add<DrawCardView>(*this);
    // Only now can the guide find it.
    context.guide.screenReady();
}

void CardDraw::ChooseCrad(int kind) {
    const tables::DrawPrices& prices = context.tables.commonalityConfig().drawCard;
    const player::DrawRecord* record = player.drawCards.ofAltar(kind);
    // A one-draw without its record is not free.
    const bool isTimed = !record || record->freeTime > 0;
    const std::int64_t diamonds = player.member.getDiamond();
    const std::int64_t gold = player.member.gold;
    const auto goldShortage = [this] {
        std::vector<engine::Ref<engine::Node>> close;
        if (altar()) close.push_back(m_view);
        widgets::showGuideView(context, widgets::Shortage::Gold, std::move(close));
    };
    // A free one-draw skips the price test, while a ten-draw needs its full price. Too few
    // diamonds end the call with nothing sent; too little gold opens the shortage question
    // instead.
    switch (kind) {
        case draw::diamond_one:
            if (diamonds < prices.d_one && isTimed) return;
            break;
        case draw::diamond_ten:
            if (diamonds < prices.d_ten) return;
            break;
        case draw::gold_one:
            if (gold < prices.g_one && isTimed) return goldShortage();
            break;
        case draw::gold_ten:
            if (gold < prices.g_ten) return goldShortage();
            break;
        default: break;
    }
    draw::CTSChoose request;
    request.set_type(kind);
    context.socket.send(proto::code::CHOOSE_CARD_CHOOSE, request);
    if (altar()) m_view->drawSent();
    // Keeps another tap from sending a second draw right after this one.
    context.engine.input().blockTouches(kTouchBlock);
}

void CardDraw::revChooseCrad(const draw::STCChoose& reply) {
    // An earlier award that is still waiting goes first, so that each is applied once.
    applyAward();
    m_pending = reply.award();
    // curType must still hold the kind that was sent, as the free time is booked under it.
    player.drawCards.drawn(curType, reply.freetime());
    if (altar()) return m_view->revSend(reply);
    applyAward();
}

void CardDraw::altarLeft() {
    applyAward();
    // The purge waits for the scheduler, because the altar may still be on its way out during this
    // call.
    m_purge = context.engine.scheduler().after(0, [this] { context.engine.purge(); });
}

void CardDraw::applyAward() {
    if (!m_pending) return;
    const proto::award::AwardEntryGPB award = std::move(*m_pending);
    // Cleared before saving, so a call that comes back here through saveAward finds nothing to
    // apply.
    m_pending.reset();
    context.analytics.setReason("抽卡");
    player.awards.saveAward(award, false);
}

} // namespace carddraw
