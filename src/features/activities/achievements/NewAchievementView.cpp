/*
 * Builds a scrolling list of task rows from the list that GiftInfo holds and keeps it current
 * through two signals. A replaced list leads to fullAchievement, which copies, sorts and rebuilds
 * everything; a change of one task leads to revItem, which refreshes its row or puts the next task
 * in its place. Row number n shows m_datas[n - 1], and the claim closure, the claim widget's name
 * and the row's height in the content all rest on that number. A row's own name, made of task id
 * and type, is how a reply finds it again.
 */
#include "features/activities/achievements/NewAchievementView.h"

#include <algorithm>

#include "base/Text.h"
#include "core/Context.h"
#include "features/activities/achievements/NewAchievementViewTags.h"
#include "features/activities/gifts/GiftInfo.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "tables/Achievements.h"
#include "widgets/Effects.h"
#include "widgets/rows/ClaimRows.h"

namespace activities {
namespace {

using proto::task::TaskGPB;
using Kind = tables::ProgressCount::Kind;
using namespace tag::achievements;

constexpr float kHighlightWidth = 2.39f;
constexpr gui::Vec2 kHighlightOffset{-72, -39};
constexpr int kHighlightZ = 10000;

// Task 12 of type 3 gives "12_3". buildRow names the row so and revItem searches by it, so both
// must go through this function.
std::string rowName(int taskId, int type) {
    return std::to_string(taskId) + "_" + std::to_string(type);
}

// The container also holds cards that are not owned, so ownership is tested before the caller's
// condition.
template <class Cards, class Match>
int countOwned(const Cards& cards, const Match& matches) {
    return static_cast<int>(
        std::ranges::count_if(cards.all(), [&](const auto& card) { return card->isOwned() && matches(*card); }));
}

} // namespace

NewAchievementView::NewAchievementView(engine::Engine& engine, core::Context& context, player::Player& player,
                                       GiftInfo& gifts)
    : Widget(engine), m_context(context), m_player(player), m_gifts(gifts) {
    const auto layout = gui::loadInto(*this, "newSource/newAchievementView.json");
    setSize(layout->size());
    m_list = get<gui::ScrollView>(kList);
    // isUpdate runs only when a list is held. If a request goes out, the rows wait for
    // tasksReplaced; otherwise they are drawn now, which needs m_list set above.
    if (!m_gifts.AchievementGift || isUpdate()) {
        m_gifts.sendCTSGetAllTask();
    } else {
        fullAchievement();
    }
}

void NewAchievementView::entered() {
    Widget::entered();
    keep(m_gifts.tasksReplaced.connect([this] { fullAchievement(); }));
    keep(m_gifts.taskChanged.connect([this](int taskId, int type, int state) { revItem(taskId, type, state); }));
}

void NewAchievementView::shown() {
    m_context.guide.screenReady();
}

void NewAchievementView::sortAchievement(std::vector<TaskGPB>& tasks) {
    std::erase_if(tasks, [&tasks](const TaskGPB& task) {
        return std::ranges::any_of(tasks, [&task](const TaskGPB& other) {
            return other.type() == task.type() && other.taskid() < task.taskid();
        });
    });
    // Due tasks lead, then higher types. With type 2 claimed, type 5 not reached and type 3
    // reached, the order is 3, 5, 2.
    std::ranges::stable_sort(tasks, [](const TaskGPB& first, const TaskGPB& second) {
        const bool firstDue = first.state() == GiftInfo::kTaskReached;
        const bool secondDue = second.state() == GiftInfo::kTaskReached;
        if (firstDue != secondDue) return firstDue;
        if (first.type() != second.type()) return first.type() > second.type();
        return first.taskid() > second.taskid();
    });
}

// Besides answering, this overwrites m_datas with a fresh sorted copy; a missing list counts as
// empty. A claimed task matters only if the table knows both it and the id after it, so a claimed
// last tier does not cause another request.
bool NewAchievementView::isUpdate() {
    m_datas = m_gifts.AchievementGift.value_or(std::vector<TaskGPB>{});
    sortAchievement(m_datas);
    return std::ranges::any_of(m_datas, [this](const TaskGPB& task) {
        return task.state() == GiftInfo::kTaskClaimed &&
               m_context.tables.getachievementConfig(task.taskid(), task.type()) &&
               m_context.tables.getachievementConfig(task.taskid() + 1, task.type());
    });
}

void NewAchievementView::fullAchievement() {
    m_datas = m_gifts.AchievementGift.value_or(std::vector<TaskGPB>{});
    sortAchievement(m_datas);
    m_list->content()->removeAllChildren();
    // Must be set before any row is built, since buildRow measures down from it. Three rows need
    // 330; in a view 500 high the content is 500, so that a short list still starts at the top.
    m_hight = std::max(m_list->size().height, kRowPitch * static_cast<float>(m_datas.size()));
    for (int number = 1; number <= static_cast<int>(m_datas.size()); ++number) buildRow(m_datas[number - 1], number);
    m_list->setContentSize({kWidth, m_hight});
    m_list->scrollToTop();
    m_context.guide.screenReady();
}

gui::Ref<gui::Widget> NewAchievementView::buildRow(const TaskGPB& task, int number) {
    // A task that the table does not know keeps its row, untitled, and is claimed as its state says.
    const tables::Achievement* record = m_context.tables.getachievementConfig(task.taskid(), task.type());
    widgets::TaskRow shown;
    if (record) {
        shown.title = record->title;
        // A record without valindex has a fixed text; otherwise the player's current count is
        // filled in as the row is built.
        shown.description =
            record->valindex ? base::fillText(record->vals, getByVals(*record->valindex)) : record->vals;
    }
    // The row widget takes the task's state plus one; revItem applies the same shift when it
    // refreshes.
    shown.state = task.state() + 1;
    // The closure holds the number and looks the task up at the click, so it follows a change that
    // revItem made to m_datas. The range check covers a list that has become shorter since.
    shown.claim = [this, number] {
        m_context.sound.playClick();
        if (number < 1 || number > static_cast<int>(m_datas.size())) return;
        const TaskGPB& claimed = m_datas[number - 1];
        proto::task::CTSGetTaskAward request;
        request.set_type(claimed.type());
        request.set_taskid(claimed.taskid());
        m_context.socket.send(proto::code::TASK_GET_AWARD, request);
    };
    const auto row = widgets::createItem13(m_context, shown, task.award());
    row->setName(rowName(task.taskid(), task.type()));
    // The claim widget carries the row's number as its name, which revItem reads back. It is still
    // found by its tag.
    row->get(kClaim)->setName(std::to_string(number));
    // Placed by its lower-left corner, at the content's left edge.
    row->setPosition(row->size().width / 2, m_hight - kRowPitch * static_cast<float>(number) + row->size().height / 2);
    m_list->content()->addChild(row);
    return row;
}

// Does nothing for a task that has no row. A task that has become due is only refreshed; in other
// states the next task of the type, if the list has one, takes over the row's number, and the row
// is highlighted. After task 4 of type 2, row "4_2" gives way to "5_2" at the same height. The
// list is not sorted again here.
void NewAchievementView::revItem(int taskId, int type, int state) {
    const auto row = m_list->content()->find(rowName(taskId, type));
    if (!row) return;
    const int number = std::stoi(row->get(kClaim)->name());
    widgets::refreshItem13(*row, state + 1);
    if (state != GiftInfo::kTaskReached) {
        auto target = row;
        if (const TaskGPB* next = getDate(taskId, type);
            next && number >= 1 && number <= static_cast<int>(m_datas.size())) {
            row->removeFromParent();
            // Copied, because next points into GiftInfo's list, while the claim closure reads from
            // m_datas.
            m_datas[number - 1] = *next;
            target = buildRow(*next, number);
        }
        highlight(*target);
    }
    m_context.guide.screenReady();
}

const TaskGPB* NewAchievementView::getDate(int taskId, int type) const {
    // The first of the server's list that is of the kind and further on.
    if (!m_gifts.AchievementGift) return nullptr;
    // The list's order decides, not the smallest id: after task 5, a list holding 7 and then 6
    // yields 7.
    for (const TaskGPB& task : *m_gifts.AchievementGift) {
        if (task.type() == type && task.taskid() > taskId) return &task;
    }
    return nullptr;
}

// The effect is a child of the content, not of the row, and is placed from the row's lower-left
// corner: a row at (0, 220) puts it at (-72, 181). Its high z keeps it above the rows, and it
// removes itself when done. Without an effect the row simply stays plain.
void NewAchievementView::highlight(gui::Widget& row) {
    const auto effect = widgets::createEffect(m_context, "jinengshengji", {.removeWhenDone = true});
    if (!effect) return;
    effect->setAnchor({0, 0});
    effect->setBlend(engine::Blend::Additive);
    effect->setScale(kHighlightWidth, 1);
    const gui::Rect bounds = row.boundsInParent();
    effect->setPosition(gui::Vec2{bounds.x, bounds.y} + kHighlightOffset);
    m_list->content()->addChild(effect, kHighlightZ);
}

int NewAchievementView::getByVals(const tables::ProgressCount& valindex) const {
    const auto& heroes = m_player.cards.heroes();
    const auto& cards = m_player.cards.skillCards();
    // The parameter is a lower bound for stars, tiers and levels, but the key of a draw record for
    // Draws. Heroes and Cards ignore it.
    const int least = valindex.parameter;
    switch (valindex.kind) {
        case Kind::HeroesOfStar: return countOwned(heroes, [least](const auto& hero) { return hero.star >= least; });
        case Kind::HeroesOfTier:
            return countOwned(heroes, [least](const auto& hero) { return hero.soldiersGrade >= least; });
        case Kind::HeroesOfLevel: return countOwned(heroes, [least](const auto& hero) { return hero.grade >= least; });
        case Kind::CardsOfStar: return countOwned(cards, [least](const auto& card) { return card.star >= least; });
        case Kind::Heroes: return countOwned(heroes, [](const auto&) { return true; });
        case Kind::Cards: return countOwned(cards, [](const auto&) { return true; });
        case Kind::Draws: {
            const player::DrawRecord* draws = m_player.drawCards.find(least);
            return draws ? draws->count : 0;
        }
    }
    return 0;
}

} // namespace activities
