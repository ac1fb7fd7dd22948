#include "features/campaign/stage/EventCard.h"

#include "engine/armature/Armature.h"
#include "features/campaign/stage/StageTags.h"
#include "gui/Gui.h"
#include "tables/AnimationPaths.h"
#include "tables/ExplorationEvent.h"
#include "tables/MusicConfig.h"
#include "widgets/Cards.h"
#include "widgets/Decorations.h"
#include "widgets/Figures.h"

namespace campaign {
namespace {

// Our monster card is drawn at 130 x 172; at 1.5 it stands as large as a 170 x 212 card at 1.2, the size that the
// stars and the name around it are measured on.
constexpr float kMonsterScale = 1.5f, kMeasuredScale = 1.2f;
constexpr float kChestScale = 0.75f, kEncounterScale = 1.2f, kRevealScale = 1.6f;
constexpr gui::Vec2 kMonsterCorner{-85, -106}; ///< Where the monster card's lower left corner stands.
constexpr gui::Vec2 kChestFoot{0, 40}, kEncounterPlace{-10, 25};
constexpr gui::Tag kFigureHolder{245}, kFigureFrame{1118};
// Our 34-px star is drawn at its own size, a step apart, so that no two overlap.
constexpr float kStarStep = 34, kStarsAbove = 20, kStarsLeft = 8;
constexpr float kNameBelow = 30, kNameScale = 0.8f;
// The chest's title rises clear of the chest's foot. An encounter's rises by 10 but stays at full size below its
// figure, whose glowing ring a smaller title would cover.
constexpr float kChestTitleRise = 33, kEncounterTitleRise = 10;
constexpr auto kPlainCard = "newSource/newSource/PVE/PveCard_5.png";

} // namespace

EventCard::EventCard(engine::Engine& engine, core::Context& context, const PveCard& card)
    : Widget(engine), m_context(context), m_card(card) {
    card.isMonster() ? buildMonster() : buildTreasure();
    m_face->setName(tag::kCard);
    m_face->setVisible(false);
    addChild(m_face);
    addStars();
    addName();
    const tables::MusicConfig& sounds = context.tables.musicEffecConfig();
    context.sound.playSoundEffect(card.isMonster() ? sounds.FoundMonster : sounds.FoundBox);
}

void EventCard::buildMonster() {
    m_face = widgets::creatCardMov(m_context, {.pic = m_card.pic, .soldierType = 0});
    m_face->setScale(kMonsterScale);
    // Placed by its lower left corner; its own space stays centred, where its parts are laid.
    const engine::Size size = m_face->size();
    m_face->setPosition(kMonsterCorner + gui::Vec2{size.width, size.height} * (kMonsterScale / 2));
    if (const auto figure = m_face->findByTag(widgets::kFigure).as<engine::Armature>()) {
        figure->play(widgets::GENERAL_ANIMATION_WAIT);
        figure->onMovementEnd([figure, &random = m_context.random](auto, auto) {
            const bool hasWaited = figure->movementIndex() == widgets::GENERAL_ANIMATION_WAIT;
            figure->play(hasWaited ? random.between(0, widgets::GENERAL_ANIMATION_HURT) : 0);
        });
    }
}

/// Below any card that has a name.
void EventCard::addName() {
    if (m_card.monsterName.empty()) return;
    const float measure = m_card.isMonster() ? kMeasuredScale / kMonsterScale : 1 / m_face->scale().x;
    const auto name = gui::styled(engine(), "stage.monsterName").as<gui::Label>();
    name->setText(m_card.monsterName + (m_card.type == proto::pve::ELITEMONSTER ? "(精英)" : ""));
    name->setScale(kNameScale * measure);
    name->setY(-m_face->size().height / 2 - kNameBelow * measure);
    m_face->addChild(name);
}

void EventCard::buildTreasure() {
    const tables::EventCard* row = m_context.tables.pveEventInfo().find(m_card.subType());
    if (row && row->npcEff.empty()) {
        m_face = engine().make<gui::Image>(kPlainCard);
        return;
    }
    m_face = widgets::createEventCard(engine(), row ? row->titleImg : "");
    if (!row) return;
    const auto figure = m_face->get(kFigureHolder)->add<engine::Armature>(tables::effectPath(row->npcEff));
    const auto title = m_face->get("titleBar");
    if (row->id == tables::EventCard::kChest) {
        figure->setAnchor({0.5f, 0});
        figure->setPosition(kChestFoot);
        figure->setScale(kChestScale);
        title->setY(title->position().y + kChestTitleRise);
        m_playEff = figure;
    } else {
        figure->setPosition(kEncounterPlace);
        figure->setScale(kEncounterScale);
        title->setY(title->position().y + kEncounterTitleRise);
        figure->play();
    }
}

/// A monster's row stands above the card, any other's on its top edge, a little to the left.
void EventCard::addStars() {
    const bool isMonster = m_card.isMonster();
    const float shrink = 1 / m_face->scale().x;
    const float left = isMonster ? 0 : kStarsLeft;
    const float above = isMonster ? kStarsAbove * kMeasuredScale : 0;
    for (int index = 0; index < m_card.eventStar; ++index) {
        const auto star = gui::styled(engine(), "stage.eventStar");
        star->setScale(shrink);
        star->setPosition(((index - (m_card.eventStar - 1) / 2.f) * kStarStep - left) * shrink,
                          m_face->size().height / 2 + above * shrink);
        m_face->addChild(star);
    }
}

gui::Ref<engine::Armature> EventCard::addEffect(std::string_view name, float scale, bool removeWhenDone,
                                                engine::Node* holder) {
    const auto effect = (holder ? *holder : *this).add<engine::Armature>(tables::effectPath(name));
    effect->setScale(scale);
    if (!m_card.isMonster()) effect->setBlend(engine::Blend::Additive);
    if (removeWhenDone) effect->onMovementEnd([effect](auto, auto) { effect->removeFromParent(); });
    effect->play();
    return effect;
}

/// At the card's centre, in its figure frame when it has one, so that it takes the card's scale.
void EventCard::addSecondEffect(bool isMonster) {
    const auto frame = m_face->findByTag(kFigureFrame.value);
    const auto effect =
        addEffect(isMonster ? "shiJianKa_2b" : "shiJianKa_1b", isMonster ? 1.3f : 1.5f, true, frame.get());
    if (frame) effect->setPosition(frame->toLocal(m_face->toWorld()));
}

void EventCard::showCardEff(std::function<void()> onRevealed, std::function<void()> onTap) {
    const bool isMonster = m_card.isMonster();
    const auto reveal = addEffect(isMonster ? "shiJianKa_2" : "shiJianKa_1", kRevealScale, false);
    m_face->onClick(std::move(onTap));
    m_face->setTouchable(false);
    m_face->setGives(true);
    reveal->onFrameEvent([this, isMonster](std::string_view event) {
        if (event == "nextFX") addSecondEffect(isMonster);
        if (event == "showCard") m_face->setVisible(true);
    });
    reveal->onMovementEnd([this, reveal, onRevealed = std::move(onRevealed)](auto, auto) {
        reveal->removeFromParent();
        m_face->setVisible(true);
        m_face->setTouchable(true);
        onRevealed();
    });
}

void EventCard::open(std::function<void()> onOpened) {
    m_face->setTouchable(false);
    if (!m_playEff) return onOpened();
    m_playEff->onFrameEvent([this](std::string_view event) {
        if (event == "show") addEffect("ef_baoxiang", 1, true);
    });
    m_playEff->onMovementEnd([onOpened = std::move(onOpened)](auto, auto) { onOpened(); });
    m_playEff->play();
}

} // namespace campaign
