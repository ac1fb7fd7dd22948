#include "features/login/settings/PortraitPicker.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Sprite.h"
#include "engine/Stroke.h"
#include "features/login/Grid.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Avatars.h"

namespace login {
namespace {

constexpr int kTitleText = 6003123;
constexpr int kColumns = 4;
constexpr float kCell = 108;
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

void PortraitPicker::fillGrid() {
    const tables::Avatars& avatars = m_context.tables.headportraitCofig();
    std::vector<gui::Ref<gui::Widget>> portraits;
    for (const tables::Avatar& avatar : avatars.all()) {
        const auto portrait = engine().make<gui::Image>(avatars.getHeadPic(std::to_string(avatar.id)));
        portrait->setTag(avatar.id);
        portrait->onClick([this, portrait] { choose(*portrait); });
        portraits.push_back(portrait);
    }
    login::fillGrid(*get<gui::ScrollView>("grid"), portraits, kColumns, kCell);
}

void PortraitPicker::choose(gui::Image& portrait) {
    m_chosen = portrait.tag();
    m_outline.remove();
    m_outline =
        engine::createStroke(engine(), portrait.picture().texture, portrait.size(), kOutlineWidth, kOutlineColor);
    portrait.addChild(m_outline, -1);
}

void PortraitPicker::send() {
    if (!m_chosen) return;
    m_context.sound.playClick();
    proto::member::CTSIntihead request;
    request.set_headportrait(std::to_string(*m_chosen));
    m_context.socket.send(proto::code::MEMBER_INTIHEAD, request);
}

} // namespace login
