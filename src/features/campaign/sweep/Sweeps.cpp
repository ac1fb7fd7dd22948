/*
 * Sends sweep requests and books what they bring. raidsEvent stores the chosen count and calls
 * send, which checks stamina and scrolls before it asks; the reply opens a RaidsView and saves the
 * awards. The stored count outlives the popup, so the view's button can run send again with the
 * same choice.
 */
#include "features/campaign/sweep/Sweeps.h"

#include <algorithm>

#include "core/BackKey.h"
#include "engine/Scene.h"
#include "features/campaign/sweep/RaidsView.h"
#include "features/city/levelup/LevelUps.h"
#include "protocol/transcode.pb.h"
#include "tables/Item.h"
#include "widgets/GuideView.h"

namespace campaign {
namespace {

using namespace proto::pve;

constexpr gui::Tag kClose{453}, kOnce{455}, kTenTimes{456}, kScrolls{460};
constexpr int kStaminaPerSweep = 5;
constexpr int kManySweeps = 10;
constexpr int kVipForMany = 1;
constexpr int kVipNeededText = 5000086;

} // namespace

Sweeps::Sweeps(Progress& progress, city::LevelUps& levelUps)
    : m_progress(progress), m_context(progress.context), m_levelUps(levelUps) {
    m_context.socket.bind<STCSweep>(proto::code::PVE_SWEEP, [this](const auto& reply) { revSTCSweep(reply); });
}

void Sweeps::raidsEvent() {
    const auto chooser = m_context.engine.runningScene()->add<widgets::Popup>("newSource/raidsChooseView.json");
    const auto choose = [this, chooser](int count) {
        m_context.sound.playClick();
        chooser->removeFromParent();
        m_raidsCount = count;
        send();
    };
    chooser->setTextOf(kScrolls, scrollsHeld());
    chooser->get(kClose)->onClick([chooser] { chooser->removeFromParent(); });
    core::backTaps(*chooser, {chooser->get(kClose)});
    chooser->get(kOnce)->onTap([choose] { choose(1); });
    chooser->get(kTenTimes)->onTap([this, choose] {
        // A player below the grade gets a toast and the popup stays open, as choose is what closes
        // it.
        if (m_progress.player.member.vipGrad >= kVipForMany) return choose(kManySweeps);
        m_context.toasts.create(m_context.texts.format(kVipNeededText, kVipForMany));
    });
}

void Sweeps::send() {
    // The test uses the chosen count, so ten sweeps need 10 x 5 = 50 stamina.
    if (m_progress.player.member.attackToken < kStaminaPerSweep * m_raidsCount) {
        return widgets::showGuideView(m_context, widgets::Shortage::Stamina);
    }
    if (scrollsHeld() < 1) return m_context.toasts.create("扫荡卷不足");
    CTSSweep request;
    // One scroll is enough to get here: ten chosen with 3 scrolls held asks for 3.
    request.set_count(std::min(m_raidsCount, scrollsHeld()));
    m_progress.ask(proto::code::PVE_SWEEP, request);
}

void Sweeps::revSTCSweep(const STCSweep& reply) {
    m_view.remove();
    m_view = m_context.engine.runningScene()->add<RaidsView>(m_context, reply, m_raidsCount, [this] { send(); });
    m_context.analytics.setReason("PVE扫荡奖励");
    // The awards are saved between beginSweep and endSweep, so the whole loop must stay inside the
    // pair.
    m_levelUps.beginSweep();
    for (const SweepOneTime& sweep : reply.awards()) m_progress.player.awards.saveAward(sweep.award(), false);
    m_levelUps.endSweep();
}

int Sweeps::scrollsHeld() const {
    return static_cast<int>(m_progress.player.getByTypeAndKey(proto::award::ITEM, tables::item::kSweepTicket));
}

} // namespace campaign
