/*
 * Lays every portrait of the avatar table out in a scrolling grid and sends the chosen one to the
 * server. A click on a portrait stores its id and moves the outline to it; the send button then
 * posts that id. The picker stays open after sending and closes on the player's portraitChanged
 * signal.
 */
#include "features/login/settings/PortraitPicker.h"

#include <algorithm>
#include <cstdlib>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Sprite.h"
#include "engine/Stroke.h"
#include "gui/Gui.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Avatars.h"

namespace login {
namespace {

constexpr int kTitleText = 6003123;
constexpr int kColumns = 4;
constexpr float kStep = 104;
constexpr float kMargin = 5;
constexpr float kPortraitScale = 0.8f;
constexpr float kOutlineWidth = 5;
constexpr engine::Color kOutlineColor{0, 255, 0};

} // namespace

PortraitPicker::PortraitPicker(engine::Engine& engine, core::Context& context, player::Player& player)
    : Popup(engine, "newSource/changeHead.json"), m_context(context) {
    setTextOf("Label_121146", context.texts.getbyKey(kTitleText));
    fillGrid();
    get("Button_121138")->onTap([this] { send(); });
    get("Button_121139")->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get("Button_121139")});
    keep(player.portraitChanged.connect([this] { removeFromParent(); }));
}

/// Four to a line from the top left, 104 apart; the view shows the top first.
void PortraitPicker::fillGrid() {
    const tables::Avatars& avatars = m_context.tables.headportraitCofig();
    const auto view = get<gui::ScrollView>("grid");
    const int count = static_cast<int>(avatars.all().size());
    // The row count is rounded up: 10 portraits make (10 + 3) / 4 = 3 rows, 312 high. The content
    // is at least as high as the view, so a short grid still starts at the top.
    const float height = std::max(view->size().height, static_cast<float>((count + kColumns - 1) / kColumns) * kStep);
    view->content()->removeAllChildren();
    view->setContentSize({view->size().width, height});
    for (int index = 0; const tables::Avatar& avatar : avatars.all()) {
        const auto portrait = view->content()->add<gui::Image>(avatars.getHeadPic(std::to_string(avatar.id)));
        const auto [row, column] = std::div(index++, kColumns);
        // The tag carries the avatar's id to choose, which reads it back from the clicked image.
        portrait->setTag(avatar.id);
        portrait->setScale(kPortraitScale);
        portrait->setAnchor({0, 1});
        // Heights count from the bottom, so rows are subtracted from the full height. Row 1,
        // column 1 has its top left corner at x 109 and 109 below the top.
        portrait->setPosition(kMargin + static_cast<float>(column) * kStep,
                              height - kMargin - static_cast<float>(row) * kStep);
        portrait->onClick([this, portrait] { choose(*portrait); });
    }
    view->scrollToTop();
}

void PortraitPicker::choose(gui::Image& portrait) {
    m_chosen = portrait.tag();
    // The old outline has to go before m_outline takes the new one, or two portraits would be
    // marked.
    m_outline.remove();
    m_outline =
        engine::createStroke(engine(), portrait.picture().texture, portrait.size(), kOutlineWidth, kOutlineColor);
    m_outline->setPosition(portrait.bounds().center());
    portrait.addChild(m_outline, -1);
}

// Without a choice nothing is sent and no click sounds. The optional keeps "none chosen" apart
// from an id of 0.
void PortraitPicker::send() {
    if (!m_chosen) return;
    m_context.sound.playClick();
    proto::member::CTSIntihead request;
    request.set_headportrait(std::to_string(*m_chosen));
    m_context.socket.send(proto::code::MEMBER_INTIHEAD, request);
}

} // namespace login
