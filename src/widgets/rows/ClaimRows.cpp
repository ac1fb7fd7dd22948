/*
 * Builds and refreshes the rows whose award can be claimed: gifts, tasks and achievements. Each
 * maker loads a layout, fills in texts and icons, wires the claim handler and lets the state
 * decide what can be touched. Gifts and tasks share showClaimState and differ in the ClaimTags
 * they pass, while achievements have a refresh of their own. The refresh functions work on a row
 * that already stands, so a claim needs no rebuild.
 */
#include "widgets/rows/ClaimRows.h"

#include <algorithm>

#include "core/Context.h"
#include "gui/Gui.h"
#include "protocol/gift.pb.h"
#include "widgets/AwardIcons.h"
#include "widgets/rows/AwardPreview.h"
#include "widgets/rows/ClaimRowTags.h"

namespace widgets {
namespace {

using namespace tag::claimRows;

constexpr int kTextNotReached = 1000039;
constexpr int kTextClaim = 4000692;
// A box counts its states differently from a gift: these two are translated to kClaimable and
// kClaimed before any row code sees them.
constexpr int kBoxClaimable = 0;
constexpr int kBoxClaimed = 1;
// The states that get the "not reached" caption. A number outside this list, kClaimable and
// kClaimed falls through every branch of showClaimState.
constexpr int kNotReached[]{0, 1, 4};
/// Of a state of neither table.
constexpr int kUnknownState = -1;
constexpr engine::Color kUnusable{128, 128, 128};
constexpr float kAwardStep = 100;

/// A button that cannot be used is tinted grey over its own picture. A state the table doesn't know leaves the
/// button's touch and caption as they are.
void showClaimState(const core::Context& context, gui::Widget& row, const ClaimTags& tags, int state) {
    const auto button = row.get(tags.button);
    const bool claimable = state == kClaimable;
    // Tint and visibility are set for every state, so a row can be refreshed from any earlier one;
    // only touch and caption depend on the branches below.
    button->setTint(claimable ? engine::kWhite : kUnusable);
    button->setVisible(state != kClaimed);
    row.get(tags.claimedMark)->setVisible(state == kClaimed);
    if (claimable) {
        button->setTouchable(true);
        row.setTextOf(tags.caption, context.texts.getbyKey(kTextClaim));
    } else if (state == kClaimed) {
        button->setTouchable(false);
        row.setTextOf(tags.caption, "");
    } else if (std::ranges::find(kNotReached, state) != std::end(kNotReached)) {
        button->setTouchable(false);
        row.setTextOf(tags.caption, context.texts.getbyKey(kTextNotReached));
    }
}

// The part common to boxes and gifts. The state must already be in the gift's numbering; the
// awards are added by the caller.
Row makeGiftRow(core::Context& context, std::string text, std::int64_t id, int state, RowHandler claim) {
    const Row row = gui::load(context.engine, "newSource/newGradeItem.json");
    row->setTextOf(kGiftTitle, std::move(text));
    row->get(kGiftClaim.button)->setName(std::to_string(id));
    row->get(kGiftClaim.button)->onTap(std::move(claim));
    row->get(kGiftAwards)->setGrey(state == kClaimed);
    showClaimState(context, *row, kGiftClaim, state);
    return row;
}

// Appends to whatever the strip already holds, so a gift with several entries can call it once for
// each and get a single run of icons.
void addGiftAwards(core::Context& context, gui::Widget& row, const proto::award::LookAwardEntryGPB& entry) {
    const auto strip = row.get<gui::ScrollView>(kGiftAwards);
    for (const auto& line : entry.awarditems()) {
        const auto icon = getTipsIconCard(context, toAward(line));
        if (!icon) continue;
        // The place comes from the number of icons already added, so a skipped award leaves no
        // gap: the centres of the steps are at 50, 150, 250.
        icon->setPosition(kAwardStep * (strip->content()->childCount() + 0.5f), strip->size().height / 2);
        strip->content()->addChild(icon);
    }
    strip->setContentSize({kAwardStep * strip->content()->childCount(), 0});
    // Scrolling is locked when the content is exactly as large as the strip. The size is read back
    // from the scroll view rather than taken from the figures passed above.
    strip->setLocked(strip->contentSize() == strip->size());
}

} // namespace

Row createItem1(core::Context& context, std::string text, const proto::gift::BoxGPB& box, RowHandler claim) {
    // Box state 0 becomes 2 and 1 becomes 3. Anything else becomes -1, which leaves a grey,
    // visible button with the touch and caption of the layout.
    const int state = box.state() == kBoxClaimable ? kClaimable : box.state() == kBoxClaimed ? kClaimed : kUnknownState;
    const Row row = makeGiftRow(context, std::move(text), box.id(), state, std::move(claim));
    addGiftAwards(context, *row, box.award());
    return row;
}

Row createItem1(core::Context& context, std::string text, const proto::gift::GiftGPB& gift, RowHandler claim) {
    const Row row = makeGiftRow(context, std::move(text), gift.id(), gift.state(), std::move(claim));
    for (const auto& entry : gift.award()) addGiftAwards(context, *row, entry);
    return row;
}

// Takes the gift's numbering for boxes too: a raw box state of 1 would be read here as not
// reached, not as claimed.
void refreshItem1(core::Context& context, gui::Widget& row, int state) {
    showClaimState(context, row, kGiftClaim, state);
    row.get(kGiftAwards)->setGrey(true);
}

Row createItem11(core::Context& context, const TaskRow& task, std::optional<tables::Award> award) {
    const Row row = gui::load(context.engine, "newSource/achievementItem.json");
    row->setTextOf(kTaskTitle, task.title);
    row->setTextOf(kTaskDescription, task.description);
    row->get(kTaskClaim.button)->onTap(task.claim);
    refreshItem12(context, *row, task.state);
    if (award) row->get(kTaskAward)->addChild(getTipsIconCard(context, *award));
    return row;
}

Row createItem12(core::Context& context, const TaskRow& task, std::vector<tables::Award> awards) {
    // Passing no award keeps the award's place free for the chest.
    const Row row = createItem11(context, task, std::nullopt);
    const auto chest = row->get(kTaskAward)->add<gui::Image>("newSource/newSource/gift/chengjiou.png");
    chest->setTag(kTaskChest);
    previewWhileHeld(context, *chest, std::move(awards));
    return row;
}

void refreshItem12(core::Context& context, gui::Widget& row, int state) {
    showClaimState(context, row, kTaskClaim, state);
}

Row createItem13(core::Context& context, const TaskRow& task, const proto::award::LookAwardEntryGPB& award) {
    const Row row = gui::load(context.engine, "newSource/newAchievementItem.json");
    row->setTextOf(kAchievementTitle, task.title);
    row->setTextOf(kAchievementDescription, task.description);
    row->get(kAchievementPlate)->onTap(task.claim);
    // An achievement may come without awards; its panel then stays empty.
    if (!award.awarditems().empty())
        row->get(kAchievementAward)->addChild(getTipsIconCard(context, toAward(award.awarditems(0))));
    refreshItem13(*row, task.state);
    return row;
}

void refreshItem13(gui::Widget& row, int state) {
    // Unlike the other rows, each number other than these two, known or not, shows the achievement
    // as still open. A claimed one keeps the picture of a done one but no longer takes a touch.
    const bool done = state == kClaimable || state == kClaimed;
    row.get(kAchievementOpen)->setVisible(!done);
    row.get(kAchievementDone)->setVisible(done);
    row.get(kAchievementClaimed)->setVisible(state == kClaimed);
    row.get(kAchievementPlate)->setTouchable(state == kClaimable);
    row.setImageOf(kAchievementPlate, done ? "newSource/newSource/commonUIRes/newUIres__1/achi_001.png"
                                           : "newSource/newSource/commonUIRes/newUIres__1/achi_002.png");
}

} // namespace widgets
