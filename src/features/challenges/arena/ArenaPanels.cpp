/*
 * Builds the arena's popups over the running scene from the state the Arena holds and the replies
 * it passes on. The functions keep nothing between calls: rows and buttons carry what they need in
 * their handlers and send their requests straight to the socket. The answers go to the Arena's
 * bound handlers, which call back in here, as when a tap on a ranking row leads to that player's
 * card.
 */
#include "features/challenges/arena/ArenaPanels.h"

#include <algorithm>
#include <cstdlib>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "features/challenges/arena/Arena.h"
#include "features/challenges/arena/ArenaTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ArenaSettings.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"
#include "widgets/LineupIcons.h"
#include "widgets/MyPanel.h"
#include "widgets/MyTitleListView.h"
#include "widgets/rows/ArenaRows.h"

namespace challenges {
namespace {

namespace act = engine::act;
using namespace proto::pvp;

constexpr int kKeepRankText = 4000731, kTopBandText = 5000081, kNoBandText = 5000082;
constexpr int kRankingTitle = 5000077, kRecordsTitle = 5000078;
constexpr gui::Size kRankingSize{580, 530}, kRecordsSize{635, 530};
constexpr gui::Size kRulesContent{528, 754};
constexpr float kRankRowHeight = 110, kRecordRowHeight = 125;
constexpr float kIconStep = 100, kIconScale = 0.85f, kCardRowBelow = 110;
constexpr int kTurningDegreesASecond = 60;
constexpr auto kPlaceholder = "#$1";
constexpr auto kDimmer = "newSource/newSource/commonUIRes/BgImg3.png";

// The search resumes after the inserted text, so a replacement that itself contains `what` is not
// replaced again. `what` must not be empty, as an empty one is found at every position and the
// loop would never end.
std::string replaceAll(std::string text, std::string_view what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

void showAwards(core::Context& context, gui::Widget& holder, const std::vector<tables::Award>& awards) {
    std::vector<gui::Ref<gui::Widget>> icons;
    for (const tables::Award& award : awards) icons.push_back(widgets::getTipsIconCard(context, award, false));
    widgets::showIcons(holder, icons, 0, kIconStep, kIconScale);
}

} // namespace

// Opens only when a duel has beaten the best rank and the summary is there; otherwise the handle
// is empty and oldRank is left as it was.
engine::Ref<widgets::MyPanel> IsShowArenaUpView(Arena& arena) {
    if (!arena.oldRank || !arena.data_PvpInfo) return {};
    core::Context& context = arena.context;
    // Taking the old best out empties oldRank, so one rise is shown once.
    const int oldBest = *std::exchange(arena.oldRank, std::nullopt);
    // The new best comes from the stored summary, so the one requested after the duel must be in
    // by now; until then both numbers are the same.
    const int newBest = arena.data_PvpInfo->maxrank();
    const auto panel = context.engine.runningScene()->add<widgets::MyPanel>("newSource/ArenaUpView.json");
    panel->removeCloseButton();
    const auto view = panel->curView();
    // At 60 degrees a second, repeated for ever, a full turn takes six seconds.
    view->get(tag::kRankUpTurning)->run(act::forever(act::rotateBy(1, kTurningDegreesASecond)));
    view->setTextOf(tag::kRankUpOld, oldBest);
    view->setTextOf(tag::kRankUpNew, newBest);
    // Ranks fall as they improve, so the old one comes first: from 120 to 95 this writes "25 )".
    view->setTextOf(tag::kRankUpRise, std::to_string(oldBest - newBest) + " )");
    view->setTextOf(tag::kRankUpReward, rankUpReward(oldBest, newBest));
    view->get(tag::kRankUpOk)->onClick([panel] { panel->removeFromParent(); });
    core::backTaps(*panel, {view->get(tag::kRankUpOk)});
    return panel;
}

// Shows the awards of bands 1 to 3, then those of the player's own band and of the next one up. A
// rank outside the bands and a rank in the top band have no such pair, and get a note in the empty
// place.
void showRules(Arena& arena) {
    if (!arena.data_PvpInfo) return;
    core::Context& context = arena.context;
    const STCGetPvpInfo& info = *arena.data_PvpInfo;
    const tables::ArenaSettings& settings = context.tables.arenaConfig();
    const auto panel = context.engine.runningScene()->add<widgets::MyPanel>("newSource/ArenaDescriptionView.json");
    panel->removeCloseButton();
    const auto view = panel->curView();
    view->get(tag::kRulesClose)->onClick([panel] { panel->removeFromParent(); });
    core::backTaps(*panel, {view->get(tag::kRulesClose)});
    view->get<gui::BitmapLabel>(tag::kRulesBestRank)->setText(std::to_string(info.maxrank()));
    for (int band = 1; band <= 3; ++band) {
        // A band missing from the table leaves its place without icons.
        if (const tables::RankBand* record = settings.bands.find(band)) {
            showAwards(context, *view->get(tag::kRulesFirstBand + (band - 1)), record->awards);
        }
    }
    view->get<gui::ScrollView>(tag::kRulesScroll)->setContentSize(kRulesContent);
    const std::string keepText = context.texts.getbyKey(kKeepRankText);
    const tables::RankBand* current = settings.bandOf(info.rank());
    if (!current) {
        view->setTextOf(tag::kRulesText, replaceAll(keepText, kPlaceholder, "10000"));
        view->get(tag::kRulesBand)->setTextOf("note", context.texts.getbyKey(kNoBandText));
        // This must come before std::prev below, which has no last element to step back to in an
        // empty table.
        if (settings.bands.empty())
            return view->get(tag::kRulesNextBand)->setTextOf("note", context.texts.getbyKey(kTopBandText));
        // From outside the bands, the next goal is the last band in the table.
        return showAwards(context, *view->get(tag::kRulesNextBand), std::prev(settings.bands.end())->awards);
    }
    view->setTextOf(tag::kRulesText, replaceAll(keepText, kPlaceholder, std::to_string(info.rank())));
    showAwards(context, *view->get(tag::kRulesBand), current->awards);
    // A smaller id is a better band: from band 4 this shows the awards of band 3, and from band 1
    // it finds nothing unless the table has an id 0.
    if (const tables::RankBand* better = settings.bands.find(current->id - 1)) {
        showAwards(context, *view->get(tag::kRulesNextBand), better->awards);
    } else {
        view->get(tag::kRulesNextBand)->setTextOf("note", context.texts.getbyKey(kTopBandText));
    }
}

void showRanking(Arena& arena, const STCGetRanks& ranks) {
    core::Context& context = arena.context;
    const auto popup = context.engine.runningScene()->add<widgets::MyTitleListView>(
        context.texts.getbyKey(kRankingTitle), kRankingSize);
    const auto list = popup->scl();
    // The content holds as many places as there are rows. A row stands at the place of its rank, not of its turn in
    // the reply, so that a missing rank leaves its place empty, and a rank past the last place lies outside the
    // content, where nobody sees it, rather than stretching the list.
    const float height = std::max(list->size().height, static_cast<float>(ranks.rankgpb_size()) * kRankRowHeight);
    list->setContentSize({list->size().width, height});
    const auto content = list->content();
    for (const RankGPB& entry : ranks.rankgpb()) {
        const auto row = widgets::createItem4(context, entry);
        row->setSize(row->size().width, kRankRowHeight);
        // Heights count from the bottom, and the half puts the point in the middle of the place.
        // With ten rows in a content 1100 high, rank 1 is centred at 1045 and rank 10 at 55.
        const gui::Vec2 place{list->size().width / 2,
                              height - (static_cast<float>(entry.rank()) - 0.5f) * kRankRowHeight};
        // Moves the row by the distance from its present centre to the wanted one, so the result
        // does not depend on where the row's own origin lies.
        row->setPosition(row->position() + place - row->boundsInParent().center());
        // An entry whose ismember is 0 takes no tap. The handler copies the id and the flag
        // because the reply is gone by the time of the tap, but it holds the arena by reference.
        if (entry.ismember() != 0) {
            row->onClick([&arena, id = entry.id(), isMember = entry.ismember()] {
                CTSGetRankInfo request;
                request.set_id(id);
                request.set_ismember(isMember);
                arena.context.socket.send(proto::code::PVP_GET_RANK_INFO, request);
            });
        }
        content->addChild(row);
    }
}

void showRankedPlayer(Arena& arena, const STCGetRankInfo& info) {
    core::Context& context = arena.context;
    // The dimmer and the card share one layer, so removing the layer on a tap or the back key
    // closes both.
    const auto layer = context.engine.runningScene()->add<gui::Root>();
    const auto dimmer = layer->add<gui::Image>(kDimmer);
    const gui::Size screen = context.engine.screenSize();
    dimmer->setSize(screen);
    dimmer->setPosition(screen.width / 2, screen.height / 2);
    dimmer->setOpacity(128);
    dimmer->onTap([layer] { layer->removeFromParent(); });
    core::backTaps(*layer, {dimmer});
    const auto card = gui::load(context.engine, "newSource/challengeFriends.json");
    card->setPosition(screen.width / 2, screen.height / 2);
    layer->addChild(card);
    // The layout is shared with the friends' card; the buttons that do not belong here are both
    // hidden and disabled, so that none can be pressed.
    for (const gui::Tag hidden : {tag::kCardExit, tag::kCardChallenge, tag::kCardDelete}) {
        card->get(hidden)->setVisible(false);
        card->get(hidden)->setEnabled(false);
    }
    card->setTextOf(tag::kCardName, info.name());
    card->setTextOf(tag::kCardFighting, info.fighting());
    card->setImageOf(tag::kCardHead, widgets::getHeadPic(context, std::to_string(info.pic())));
    card->setTextOf(tag::kCardVip, info.vipgrade());
    card->setTextOf(tag::kCardRank, info.rank());

    // The heroes stand 55 above the holder's origin and the skill cards 55 below it.
    widgets::showFormation(context, *card->get(tag::kCardFormation), info.lineupgpb(), kCardRowBelow / 2,
                           -kCardRowBelow / 2);
}

// Opens the popup with an empty list; fillRecords writes the rows when the reply comes.
engine::Ref<widgets::MyTitleListView> showBattleRecordView(Arena& arena) {
    core::Context& context = arena.context;
    return context.engine.runningScene()->add<widgets::MyTitleListView>(context.texts.getbyKey(kRecordsTitle),
                                                                        kRecordsSize);
}

void fillRecords(Arena& arena, widgets::MyTitleListView& popup, const STCGetVideos& records) {
    core::Context& context = arena.context;
    const auto list = popup.scl();
    // The popup may already hold rows from an earlier reply, and without this they would be listed
    // twice.
    list->removeAllItems();
    list->setGap(0);
    for (const VideoGPB& record : records.videos()) {
        const auto row = widgets::createItem5(context, record, arena.player.member.id);
        row->setSize(row->size().width, kRecordRowHeight);
        // The battle's id is copied because the record belongs to the reply. The answer to this
        // request starts the replay in Arena::revSTCGetVideo.
        row->get(widgets::kReplayButton)->onClick([&context, battleId = record.battleid()] {
            CTSGetVideo request;
            request.set_id(battleId);
            context.socket.send(proto::code::PVP_GET_VIDEO, request);
        });
        list->addItem(row);
    }
}

} // namespace challenges
