/*
 * Opens the hero screens on request and applies the server's growth replies to the player's cards.
 * Routes lead to the open functions, which check the hero's record, remove the earlier copy of the
 * screen and add a new one to the running scene. Replies first change the record through
 * refreshGeneralFromService and only then tell the screens, which therefore redraw from current
 * data. A screen may have closed before its reply arrives, so the handlers ask book(), detail()
 * and the other getters before they touch the stored references. heroBookInfoList is shared with
 * the book, which fills it, while updataData() refreshes its entries.
 */
#include "features/heroes/Heroes.h"

#include "core/Context.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "engine/Scene.h"
#include "features/heroes/book/HeroPageView.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "features/heroes/summon/HeroCompoundLayer.h"
#include "features/heroes/tierup/AddArmingView.h"
#include "features/heroes/tierup/HeroUpStairsView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/TierTable.h"

namespace heroes {
namespace {

namespace route = core::route;

// Goes out as the openId of the CityButton step in lookForTierMaterial(), the step that is
// replayed first.
constexpr int kHeroBookButton = 5;

bool isPotion(int templateId) {
    return std::ranges::find(tables::item::kExpPotions, templateId) != tables::item::kExpPotions.end();
}

} // namespace

Heroes::Heroes(core::Context& context, player::Player& player) : context(context), player(player) {
    context.navigator.on<route::Heroes>([this] { openBook(); });
    context.navigator.on<route::HeroSummon>([this](const route::HeroSummon& summon) { openSummon(summon.id); });
    context.navigator.on<route::HeroDetail>([this](const route::HeroDetail& detail) { openDetail(detail.heroId); });
    context.navigator.on<route::HeroTierUp>([this](const route::HeroTierUp& tierUp) { openTierUp(tierUp.heroId); });
    context.socket.bind<proto::general::STCgeneralUpQuarity>(proto::code::GENERAL_UP_QUARITY,
                                                             [this](const auto& reply) { revUpGeneral(reply); });
    context.socket.bind<proto::general::STCGeneralUPGrade>(
        proto::code::GENERAL_UPGARDE, [this](const auto& reply) { generalUpgradeCallback(reply); });
    context.socket.bind<proto::general::STCGeneralBlend>(proto::code::GENERAL_BLEND,
                                                         [this](const auto& reply) { revSTCGeneralBlend(reply); });
    context.socket.bind<proto::general::STCUpSkillLev>(proto::code::GENERAL_UP_SKILL_LEV,
                                                       [this](const auto& reply) { revSTCUpSkillLev(reply); });
    // A badge change redraws the worn gear as well as the dots in the detail; the book only needs
    // its tiles refreshed.
    m_onBadges = player.redSpots.updateRedSpot.connect([this] {
        if (book()) m_book->updateRedSpot();
        if (!detail()) return;
        m_detail->initArmings();
        m_detail->updateRedSpot();
    });
    m_onAwardLine = player.awards.lineApplied.connect([this](const player::AwardLine& line) {
        // Award lines of other kinds, and items that are not experience potions, leave the bottle
        // counts alone, so they cause no redraw.
        if (line.type == proto::award::ITEM && isPotion(line.templateId) && detail()) m_detail->refreshExpBottle();
    });
}

engine::Ref<HeroPageView> Heroes::book() const {
    return gui::whileRunning(m_book);
}

engine::Ref<HeroInfoView> Heroes::detail() const {
    return gui::whileRunning(m_detail);
}

void Heroes::openBook() {
    context.navigator.go(route::CloseQuickEquip{});
    // Removing the earlier copy first keeps a second request from stacking two books; the other
    // open functions do the same.
    m_book.remove();
    m_book = context.engine.runningScene()->add<HeroPageView>(*this);
}

void Heroes::openDetail(player::Id heroId) {
    const auto hero = player.cards.heroes().find(heroId);
    // A record with star 0 is a hero not summoned yet, who has no detail; openSummon() accepts
    // exactly such a hero.
    if (!hero || hero->star == 0) return;
    m_detail.remove();
    m_detail = context.engine.runningScene()->add<HeroInfoView>(*this, heroId);
}

engine::Ref<HeroCompoundLayer> Heroes::summon() const {
    return gui::whileRunning(m_summon);
}

void Heroes::openSummon(player::Id id) {
    const auto hero = player.cards.heroes().find(id);
    if (hero && hero->star != 0) return;
    // Without a record the id is read as a template id, and one that the hero table does not know
    // opens nothing.
    if (!hero && !context.tables.generalDataInfo().find(static_cast<int>(id))) return;
    m_summon.remove();
    m_summon = context.engine.runningScene()->add<HeroCompoundLayer>(*this, id);
}

void Heroes::heroSummoned() {
    if (detail()) m_detail->initFun();
    updataData();
}

/// One reply for a summon, while its popup is open, and for a star-up.
void Heroes::revSTCGeneralBlend(const proto::general::STCGeneralBlend& reply) {
    if (!player.cards.heroes().find(reply.generalid())) return;
    // Star and patch are the server's totals, not differences. Abilities are overwritten by type,
    // so a type that the reply leaves out keeps its old value.
    player.cards.refreshGeneralFromService(reply.generalid(), [&](player::PlayerGeneralCard& record) {
        record.star = reply.star();
        record.patch = reply.patch();
        for (const auto& prop : reply.abilities()) record.abilities[prop.type()] = prop.value();
    });
    // An open summon popup takes the reply for itself and the detail is not told here;
    // heroSummoned() brings the detail and the book up to date later.
    if (summon()) return m_summon->summoned(reply.generalid());
    if (detail()) m_detail->starRaised();
}

void Heroes::generalUpgradeCallback(const proto::general::STCGeneralUPGrade& reply) {
    const auto hero = player.cards.heroes().find(reply.id());
    if (!hero) return context.log.info("not find general id==>{}", reply.id());
    // A full copy, because the refresh below overwrites the record and showLevelUp() needs the
    // state from before the upgrade.
    const player::PlayerGeneralCard before = *hero;
    player.cards.refreshGeneralFromService(reply.id(), [&](player::PlayerGeneralCard& record) {
        record.grade = reply.grade();
        record.exp = reply.exp();
        for (const auto& prop : reply.abilities()) record.abilities[prop.type()] = prop.value();
    });
    if (detail()) m_detail->showLevelUp(before);
    updataData();
}

void Heroes::revSTCUpSkillLev(const proto::general::STCUpSkillLev& reply) {
    if (!player.cards.heroes().find(reply.id())) return;
    player.cards.refreshGeneralFromService(
        reply.id(), [&](player::PlayerGeneralCard& record) { record.skills[reply.skillid()] = reply.lev(); });
    if (detail()) m_detail->skillLevelled(reply);
}

void Heroes::updataData() {
    // Entries are refreshed where they stand, without sorting again, so each keeps its place in
    // the list. This runs even with the book closed, because the list outlives it.
    for (player::HeroBookInfo& entry : heroBookInfoList) player::refreshHeroBookInfo(player, entry);
    if (book()) m_book->updatePage();
}

engine::Ref<HeroUpStairsView> Heroes::tierUp() const {
    return gui::whileRunning(m_tierUp);
}

engine::Ref<AddArmingView> Heroes::materialPopup() const {
    return gui::whileRunning(m_material);
}

/// A hero at the top tier has no next one: the screen does not open.
void Heroes::openTierUp(player::Id heroId) {
    const auto hero = player.cards.heroes().find(heroId);
    // The limit itself is refused too: if the table's max() were 10, a hero at 9 could still open
    // the screen and one at 10 could not.
    if (!hero || hero->star == 0 || hero->soldiersGrade >= context.tables.generalUpQuarityDataInfo().max()) return;
    m_tierUp.remove();
    m_tierUp = context.engine.runningScene()->add<HeroUpStairsView>(*this, heroId);
}

void Heroes::openMaterial(player::Id heroId, int slot) {
    const auto hero = player.cards.heroes().find(heroId);
    if (!hero || hero->soldiersGrade >= context.tables.generalUpQuarityDataInfo().max()) return;
    m_material.remove();
    m_material = context.engine.runningScene()->add<AddArmingView>(*this, heroId, slot);
}

void Heroes::equipCallBack(player::Id heroId) {
    // The detail may be showing another hero by now, so it redraws only for the one that wore the
    // piece.
    if (detail() && m_detail->heroId() == heroId) m_detail->refreshHeroProp();
    if (materialPopup()) m_material->closeView();
    if (tierUp()) m_tierUp->updateEquipWear();
}

void Heroes::lookForTierMaterial(AddArmingView& popup) {
    using route::ObtainReturn;
    const player::Id hero = popup.generalId();
    // Replayed from the last: the book, the detail, the tier-up screen, then this popup with the viewer beside it.
    context.navigator.go(route::ObtainViewer{
        .templateId = popup.material() ? popup.material()->id : 0,
        .awardKind = proto::award::ARMING,
        .returnTo = {{.id = ObtainReturn::MaterialSlot, .generalId = hero, .armingType = popup.armingType()},
                     {.id = ObtainReturn::TierUp, .generalId = hero},
                     {.id = ObtainReturn::HeroDetail, .generalId = hero},
                     {.id = ObtainReturn::CityButton, .openId = kHeroBookButton}},
        .beside = true});
}

void Heroes::materialPopupClosed() {
    // The skill-up guide is queued only if the tier-advance guide really started, so closing the
    // popup at other times leaves nextGuide as it was.
    if (context.guide.startIfDue(core::Guide::kFirstTierAdvance)) context.guide.nextGuide = core::Guide::kFirstSkillUp;
}

/// The client charges the advance itself, from the new tier's materials and the old tier's gold.
void Heroes::revUpGeneral(const proto::general::STCgeneralUpQuarity& reply) {
    const auto hero = player.cards.heroes().find(reply.general());
    if (!hero) return context.log.info("not find general id==>{}", reply.general());
    // The old tier is kept here because the gold is looked up by it after the reply has named the
    // new one, and the record is overwritten further down.
    const int before = hero->soldiersGrade;
    const auto* advance = context.tables.generalDataInfo().at(hero->templateId).advanceTo(reply.quarity());
    proto::award::AwardEntryGPB cost;
    int fragments = 0;
    // No advance entry for the new tier means an empty list and so no material cost. The
    // conditional yields a temporary vector that the loop keeps alive until it ends.
    for (const tables::Award& material : advance ? advance->use : std::vector<tables::Award>{}) {
        auto& line = *cost.add_awarditems();
        line.set_type(material.type);
        line.set_subvalue(material.subValue);
        // Costs travel as awards with a negative value: a material of 3 becomes a line of -3.
        line.set_value(-material.value);
        // Hero fragments are also summed, since the record holds its own count of them. Two
        // GENERAL materials of 20 and 10 give 30, and a patch of 50 drops to 20 below.
        if (material.type == proto::award::GENERAL) fragments += static_cast<int>(material.value);
    }
    // A tier that costs no gold adds no line.
    if (const std::int64_t gold = context.tables.generalUpQuarityDataInfo().row(before).needGold; gold != 0) {
        auto& line = *cost.add_awarditems();
        line.set_type(proto::award::SILVER);
        line.set_value(-gold);
    }
    // The new tier and the reduced fragment count are in the record before saveAward() runs, so
    // whatever reacts to the award lines already finds the hero advanced.
    player.cards.refreshGeneralFromService(reply.general(), [&](player::PlayerGeneralCard& record) {
        record.soldiersGrade = reply.quarity();
        record.patch -= fragments;
    });
    player.awards.saveAward(cost);
    // The pieces used up by the advance are named one by one in the reply; they leave the
    // equipment store before the hero's slots are emptied.
    for (const std::int64_t piece : reply.rmovearmingid()) player.cards.removeEquipment(piece);
    player.cards.refreshGeneralFromService(reply.general(), [&](player::PlayerGeneralCard& record) {
        // The new tier starts with empty gear slots. The abilities come from the reply, not from a
        // calculation here.
        record.armings.clear();
        record.soldiersGrade = reply.quarity();
        for (const auto& prop : reply.abilities()) record.abilities[prop.type()] = prop.value();
    });
    // The tier-up screen showed the step that has just been taken, so it closes before the book
    // and the detail redraw.
    if (tierUp()) m_tierUp->closeEvent();
    updataData();
    if (!detail()) return;
    m_detail->initFun();
    // initFun() redraws whichever hero the detail shows, but the effect plays only if that is the
    // hero who advanced.
    if (m_detail->heroId() == reply.general()) m_detail->showUpSoldiersEff();
}

} // namespace heroes
