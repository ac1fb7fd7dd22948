/*
 * Opens the panel when its route is served and turns its ticks and text fields into chat lines for
 * the server. The building of the lines is kept apart from the widgets: sendMsg reads the fields,
 * commands makes the lines from plain values, and sendMsg sends and logs them one by one. The
 * other two buttons send an arena seek request and log a cooldown.
 */
#include "features/devpanel/DeveloperPanel.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/routes/Social.h"
#include "features/devpanel/GmPanelTags.h"
#include "gui/CheckBox.h"
#include "gui/CursorTextField.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/chat.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "widgets/MyPanel.h"

namespace devpanel {
namespace {

using namespace tag;

// The order is tied to the check boxes: the box tagged kFirstBox + n stands for key n, so neither
// can be reordered alone.
constexpr const char* kKeys[]{"bonds", "silver", "experience", "merit", "spar", "attackToken"};
constexpr gui::Vec2 kClosePlace{226, 256};

} // namespace

DeveloperPanel::DeveloperPanel(core::Context& context, player::Player& player) : m_context(context), m_player(player) {
    context.navigator.on<core::route::DeveloperPanel>([this] { create(); });
}

engine::Ref<widgets::MyPanel> DeveloperPanel::panel() const {
    return gui::whileRunning(m_panel);
}

void DeveloperPanel::create() {
    // Opening the route again replaces the panel instead of stacking a second one on it.
    m_panel.remove();
    m_panel = m_context.engine.runningScene()->add<widgets::MyPanel>(std::string(kPath));
    m_panel->setcloseBtnPos(kClosePlace);
    const auto view = m_panel->curView();
    view->get(kSend)->onClick([this] { sendMsg(); });
    view->get(kMatch)->onClick([this] { pipei(); });
    view->get(kSpectate)->onClick([this] { guanzhan(); });
}

std::vector<std::string> DeveloperPanel::commands(const std::vector<bool>& ticked, const std::string& amount,
                                                  const std::string& hero, const std::string& arming,
                                                  const std::string& item) {
    std::vector<std::string> lines;
    // Stops at the shorter of the two lists, so keys without a tick of their own yield no line.
    for (std::size_t index = 0; index < std::size(kKeys) && index < ticked.size(); ++index) {
        // Silver ticked with an amount of 500 gives "@gm silver=500". The one amount serves all
        // the lines, those for hero, arming and item included.
        if (ticked[index]) lines.push_back(fmt::format("@gm {}={}", kKeys[index], amount));
    }
    // A doubled brace is fmt's escape for a literal one: hero 12 and amount 5 give "@gm
    // general={id:12,patch:5}".
    if (!hero.empty()) lines.push_back(fmt::format("@gm general={{id:{},patch:{}}}", hero, amount));
    if (!arming.empty()) lines.push_back(fmt::format("@gm arming={{id:{},patch:{}}}", arming, amount));
    if (!item.empty()) lines.push_back(fmt::format("@gm item={{id:{},value:{}}}", item, amount));
    return lines;
}

void DeveloperPanel::sendMsg() {
    const auto view = m_panel->curView();
    std::vector<bool> ticked;
    for (int box = 0; box < static_cast<int>(std::size(kKeys)); ++box) {
        ticked.push_back(view->get<gui::CheckBox>(kFirstBox + box)->isSelected());
    }
    const auto text = [&](gui::Tag field) { return view->get<gui::CursorTextField>(field)->text(); };
    for (const std::string& line : commands(ticked, text(kAmount), text(kHero), text(kArming), text(kItem))) {
        proto::chat::CTSChatMessage message;
        message.set_channel(kMasterChannel);
        message.set_msg(line);
        m_context.socket.send(proto::code::CHAT_CHAT_MESSAGE, message);
        m_context.log.info("{}", line);
    }
}

void DeveloperPanel::pipei() {
    proto::pvp::CTSPvpState request;
    request.set_state(proto::pvp::seek);
    m_context.socket.send(proto::code::PVP_STATE, request);
}

// Sends nothing: it only writes the stored cooldown to the log, with the time left reckoned from
// the server's clock.
void DeveloperPanel::guanzhan() {
    const auto cooldown = m_player.cooldowns.getCDByKye(kSpectateCooldown);
    if (!cooldown) return m_context.log.info("cooldown {}: none", kSpectateCooldown);
    m_context.log.info("cooldown {}: overflow {}, price {}, ends at {}, {} s left", kSpectateCooldown,
                       cooldown->isOverflow, cooldown->price, cooldown->endsAt,
                       cooldown->endsAt - m_context.clock.serverTime());
}

} // namespace devpanel
