/*
 * Runs two pages of one layout in turn: the gift page presents the hero until a tap, then the
 * naming page takes a name. The field starts with a random name, which the player may replace, and
 * confirming sends it to the server. The view does not close itself; Newcomer handles the reply
 * and holds the overlay.
 */
#include "features/login/newcomer/SetNameView.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/particles/Particles.h"
#include "features/login/account/AccountForm.h"
#include "features/login/newcomer/NamingTags.h"
#include "gui/Gui.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/AnimationPaths.h"
#include "tables/HeroTemplate.h"
#include "tables/RandomNames.h"
#include "widgets/Cards.h"
#include "widgets/Figures.h"

namespace login {
namespace {

using namespace tag::naming;

namespace act = engine::act;

// The hero's name comes from the table under this number, but the figure from kGiftFigure, so the
// two have to be changed together.
constexpr int kGiftHero = 600001;
constexpr auto kGiftFigure = "yadianna";
/// Cancels the heroine's own figure scale, so that she stands at her drawn size.
constexpr float kHeroineScale = 1 / 0.65f;
constexpr int kGainedHeroText = 6003067;
constexpr int kPlaceholderText = 6003117;
constexpr int kWordsText = 6002014;
constexpr float kKeyboardLift = 200;

} // namespace

SetNameView::SetNameView(engine::Engine& engine, core::Context& context)
    : Root(engine, "newSource/setNameView.json"), m_context(context) {
    // The new player has to take the hero and give a name: the key waits for it, and nothing beneath hears it.
    core::backTaps(*this, {});
    showGetCardView();
}

void SetNameView::showGetCardView() {
    const auto& hero = m_context.tables.generalDataInfo().at(kGiftHero);
    setTextOf(kGiftCaption, m_context.texts.getbyKey(kGainedHeroText) + hero.name);
    get(kOuterRays)->run(act::forever(act::rotateBy(1, 30)));
    get(kInnerRays)->run(act::forever(act::rotateBy(1, -30)));
    const auto holder = get(kGiftHolder);
    const auto card = widgets::creatCardMov(m_context, {.pic = kGiftFigure, .soldierType = 0}, true);
    holder->addChild(card);
    holder->setScale(kHeroineScale);
    // A card without a figure is accepted; the page then simply has no idle movement.
    if (const auto figure = card->find<engine::Armature>(widgets::kFigure)) {
        // Starts the waiting movement again each time it completes, which keeps the figure moving
        // for as long as the page is up. Other kinds of end are ignored.
        figure->onMovementEnd([figure](engine::Armature::End end, auto) {
            if (end == engine::Armature::End::Complete) figure->play(widgets::GENERAL_ANIMATION_WAIT);
        });
        figure->play(widgets::GENERAL_ANIMATION_WAIT);
    }
    get(kSparkles)->add<engine::Particles>(tables::particlePath("getNewCard"));
    get(kGiftTouchArea)->onTap([this] { showSetNameView(); });
}

// The gift page is removed for good, so there is no way back to it from here.
void SetNameView::showSetNameView() {
    const auto& hero = m_context.tables.generalDataInfo().at(kGiftHero);
    get(kGiftPage)->removeFromParent();
    get(kNamingPage)->setVisible(true);
    const auto speaker = get(kSpeaker);
    const auto role = widgets::creatRoleMov(m_context, kGiftFigure);
    role->setScale(kHeroineScale);
    speaker->addChild(role);
    // A negative x scale mirrors the speaker together with the figure inside it: 1 becomes -1, and
    // the height is unchanged.
    speaker->setScaleX(-speaker->scale().x);
    setTextOf(kSpeakerName, hero.name);
    setTextOf(kWords, m_context.texts.getbyKey(kWordsText));
    get(kRandomName)->onTap([this] { randomName(); });
    get(kConfirm)->onClick([this] { confirmName(); });

    const auto field = setUpField(m_context, *layout(), kNameField, kPlaceholderText, kKeyboardLift);
    // Comes after setUpField, so that the prepared field opens with a proposal in it rather than
    // empty.
    randomName();
    field->openIME();
}

bool SetNameView::takesTheName() const {
    // Uses a lookup that may come back empty, so the question can be asked at any stage of the
    // view.
    const auto confirm = find<gui::Widget>(kConfirm);
    return confirm && confirm->isTouchable();
}

void SetNameView::randomName() {
    // Overwrites whatever the player has typed.
    setTextOf(kNameField, m_context.tables.randomNameDataInfo().compose(m_context.random));
}

void SetNameView::confirmName() {
    const std::string& name = get<gui::CursorTextField>(kNameField)->text();
    // A name with a blank is refused with a toast, an empty one silently. In both cases nothing is
    // sent and the page stays as it is.
    if (refusesBlank(m_context, name) || name.empty()) return;
    proto::member::CTSIntitle request;
    request.set_name(name);
    m_context.socket.send(proto::code::MEMBER_INTITLE, request);
}

bool refusesBlank(core::Context& context, const std::string& name) {
    // Looks for the plain space character anywhere in the name: "An na" is refused, while "Anna"
    // and an empty name pass, which is why confirmName tests for emptiness itself.
    if (name.find(' ') == name.npos) return false;
    context.toasts.create("昵称中不能包含空格");
    return true;
}

} // namespace login
