/*
 * Queues the treasure boxes the server sends, asks for them when they are picked, and enters the
 * goods of opened boxes in the player's cards. The first message since the start or a logout
 * lights the city's box building; later ones let a picture fall for each box. A tap on a picture
 * or the TreasureBox route takes a box off the queue and sends its id. The box screen is held here
 * too, so that refused uses and arriving goods reach it while it runs.
 */
#include "features/inventory/box/BoxView.h"

#include <algorithm>

#include "core/Context.h"
#include "core/routes/Inventory.h"
#include "engine/Actions.h"
#include "features/city/City.h"
#include "features/city/scene/MainScene.h"
#include "features/inventory/box/BoxScreen.h"
#include "gui/Gui.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/awardType.pb.h"
#include "protocol/transcode.pb.h"

namespace inventory {
namespace {

namespace act = engine::act;

constexpr auto kBoxPicture = "newSource/newSource/box/box.png";
constexpr float kFallTime = 3, kRestAboveBottom = 200;

} // namespace

BoxView::BoxView(core::Context& context, player::Player& player, city::City& city)
    : m_context(context), m_player(player), m_city(city) {
    context.socket.bind<proto::item::STCGetTreasureBox>(proto::code::GET_TREASURE_BOX,
                                                        [this](const auto& message) { getNewDropBoxCall(message); });
    context.navigator.on<core::route::TreasureBox>([this] { pickAnyOneBox(); });
    context.navigator.on<core::route::BoxScreen>([this] {
        m_screen.remove();
        m_screen = m_context.engine.runningScene()->add<BoxScreen>(m_context, m_player);
    });
    m_onRefused = context.alerts.requestRefused.connect([this](int code) {
        if (code == proto::code::ITEM_UESD_ITEM && screen()) m_screen->openFailed();
    });
    m_onBox = player.awards.boxOpened.connect([this](const auto& entry) { saveAward(entry); });
    // The next account starts afresh: its first message must light the building again instead of
    // letting boxes fall.
    m_onLogout = context.session.loggedOut.connect([this] {
        m_boxTable.clear();
        m_isFirstSend = true;
    });
}

engine::Ref<BoxScreen> BoxView::screen() const {
    return gui::whileRunning(m_screen);
}

void BoxView::getNewDropBoxCall(const proto::item::STCGetTreasureBox& message) {
    for (const proto::item::TreasureBoxGPB& box : message.boxes()) {
        m_boxTable.push_back(box);
        if (m_isFirstSend) {
            isShowBox(true);
        } else {
            dropBox(box.id());
        }
    }
    // Set after the loop, so that every box of the first message is treated alike. A first message
    // without boxes counts as well.
    m_isFirstSend = false;
}

void BoxView::isShowBox(bool isShown) {
    if (!m_city.scene() || m_city.news.hasTreasureBox == isShown) return;
    m_city.news.hasTreasureBox = isShown;
    m_city.news.changed();
}

void BoxView::dropBox(int id) {
    const auto hub = m_city.scene();
    // Without a city scene no picture falls, but the box is already queued and pickAnyOneBox can
    // still take it.
    if (!hub) return;
    const auto box = hub->add<gui::Image>(kBoxPicture);
    box->setName(std::to_string(id));
    box->setTouchable(true);
    const engine::Size screen = m_context.engine.screenSize();
    box->setPosition(screen.width / 2, screen.height);
    box->run(act::moveTo(kFallTime, {screen.width / 2, kRestAboveBottom}));
    box->onTap([this, id, box = box.get()] {
        std::erase_if(m_boxTable, [id](const auto& queued) { return queued.id() == id; });
        sendGetDropBox(id);
        // Comes last: removing the picture may destroy this handler together with what it
        // captured.
        box->removeFromParent();
    });
}

void BoxView::pickAnyOneBox() {
    // Taken before the pop: with two boxes queued it is false and the building stays, with one or
    // none it is hidden below.
    const bool wasLast = m_boxTable.size() <= 1;
    if (!m_boxTable.empty()) {
        const int id = m_boxTable.back().id();
        m_boxTable.pop_back();
        sendGetDropBox(id);
        // Were it falling, its picture goes with it, so that a tap on it cannot ask for it again. The boxes lie on
        // the scene itself; what lies deeper may be named after a player.
        if (const auto hub = m_city.scene()) {
            // A box of the first message has no picture, so finding none is normal.
            if (const auto falling = hub->childByName(std::to_string(id))) falling->removeFromParent();
        }
    }
    if (wasLast) isShowBox(false);
}

void BoxView::sendGetDropBox(int id) {
    proto::item::CTSPickTreasureBox request;
    request.add_ids(id);
    m_context.socket.send(proto::code::PICK_TREASURE_BOX, request);
}

void BoxView::saveAward(const proto::award::AwardEntryGPB& entry) {
    for (const auto& hero : entry.generals()) m_player.cards.createGeneralFromService(hero);
    for (const auto& arming : entry.armings()) m_player.cards.createArmingFromService(arming);
    for (const auto& line : entry.awarditems()) {
        // Other kinds of line, and items with a value of 0, are passed over here.
        if (line.type() == proto::award::ITEM && line.value() != 0) {
            m_player.cards.refreshItemFromService(static_cast<int>(line.subvalue()), line.value());
        }
    }
    if (screen() && m_screen->isOpening()) m_screen->reveal(entry);
}

} // namespace inventory
