/*
 * Plays a sweep's reply as a growing list of rows, then adds a total row and unlocks the buttons.
 * The constructor turns each award entry into a yield and starts addRaidsItemAnimation, which adds
 * a row and calls itself with the next index until the yields run out and totalRaid takes over.
 * Both kinds of row go through addRow, which stacks them by m_height and keeps the scroll content
 * as tall as the stack.
 */
#include "features/campaign/sweep/RaidsView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "features/campaign/Motions.h"
#include "gui/Gui.h"
#include "widgets/AwardIcons.h"

namespace campaign {
namespace {

namespace act = engine::act;
namespace award = proto::award;

constexpr gui::Tag kLight{3762}, kCaption{471}, kClaim{3668}, kContinue{3752};
constexpr gui::Tag kRowGround{3658}, kSweepRibbon{3764}, kTotalRibbon{3835}, kRowTitle{3778}, kExp{3774}, kGold{3777},
    kIconGround{3845};
constexpr int kExtraText = 4000681, kAwardText = 5000073;
/// The total wraps its icons in lines of five; a sweep's row holds them all in one line.
constexpr std::size_t kIconsPerLine = 5;
constexpr float kBareRowHeight = 125, kIconStep = 85, kIconScale = 0.8f;
constexpr float kRowTime = 0.45f;
constexpr float kFirstIconX = kIconStep - 36;
/// Keeps sums of whatever arrives far from overflowing.
constexpr std::int64_t kLargestValue = 1'000'000'000'000;

} // namespace

RaidsView::RaidsView(engine::Engine& engine, core::Context& context, const proto::pve::STCSweep& reply, int raidsCount,
                     std::function<void()> sweepAgain)
    : MyPanel(engine, "newSource/RaidsView.json"),
      m_context(context),
      m_scroll(get<gui::ScrollView>("scroll")),
      m_rows(m_scroll->content()->add<gui::Widget>()) {
    removeCloseButton();
    get(kLight)->run(turning());
    if (raidsCount == 1) setImageOf(kCaption, "newSource/newSource/PVE/shaodangwangchenglab.png");
    // raidsCount is the number chosen and may exceed what came back: 10 chosen with 3 entries in
    // the reply gives 3 rows.
    for (int index = 0; index < std::min(raidsCount, reply.awards_size()); ++index) {
        m_yields.push_back(yieldOf(reply.awards(index).award()));
    }
    get(kClaim)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kClaim)});
    get(kContinue)->onClick([this, sweepAgain = std::move(sweepAgain)] {
        removeFromParent();
        sweepAgain();
    });
    // Both buttons go dead before the first row is added. If no sweep brought goods, the calls run
    // straight through to totalRaid, which enables them, so the other order would leave them dead.
    for (const gui::Tag button : {kClaim, kContinue}) get(button)->setEnabled(false);
    addRaidsItemAnimation(0);
}

// Splits one entry into silver, experience and goods; attack tokens and gold are left out of the
// view. At the clamp's limit of 10^12, more than nine million values still add up within 64 bits.
RaidsView::Yield RaidsView::yieldOf(const award::AwardEntryGPB& entry) {
    Yield yield;
    for (const auto& item : entry.awarditems()) {
        tables::Award line = widgets::toAward(item);
        line.value = std::clamp(line.value, -kLargestValue, kLargestValue);
        if (item.type() == award::SILVER) {
            yield.gold = line.value;
        } else if (item.type() == award::EXP) {
            yield.exp = line.value;
        } else if (item.type() != award::ATTACK_TOKEN && item.type() != award::GOLD) {
            yield.goods.push_back(line);
        }
    }
    return yield;
}

RaidsView::Yield RaidsView::total() const {
    Yield sum;
    for (const Yield& yield : m_yields) {
        sum.gold += yield.gold;
        sum.exp += yield.exp;
        for (const tables::Award& good : yield.goods) {
            // Goods of the same type and subValue share one entry in the total: 2 from one sweep
            // and 3 from the next show as 5.
            const auto same = std::ranges::find_if(sum.goods, [&](const auto& other) {
                return other.type == good.type && other.subValue == good.subValue;
            });
            same == sum.goods.end() ? sum.goods.push_back(good) : void(same->value += good.value);
        }
    }
    return sum;
}

void RaidsView::addRaidsItemAnimation(std::size_t index) {
    if (index == m_yields.size()) return totalRaid();
    const auto icons = addRow(m_yields[index], fmt::format("第{}次扫荡", index + 1), false);
    // A sweep that brought only coins and experience is followed at once.
    if (icons.empty()) return addRaidsItemAnimation(index + 1);
    for (const auto& icon : icons) {
        // The place set by addIcons is read first, because the icon then jumps to the middle and
        // flies back from there. That takes 0.2 + 0.1 + 0.05 = 0.35, less than kRowTime, so the
        // icons rest before the next row comes.
        const gui::Vec2 place = icon->position();
        icon->setScale(0);
        icon->setX(icon->parent()->size().width / 2);
        icon->run(act::sequence(act::delay(0.2f),
                                act::eased(act::scaleTo(0.1f, 1.5f * kIconScale), engine::ease::elasticOut(0.1f)),
                                act::parallel(act::moveTo(0.05f, place), act::scaleTo(0.05f, kIconScale))));
    }
    m_rows->run(act::after(kRowTime, [this, index] { addRaidsItemAnimation(index + 1); }));
}

void RaidsView::totalRaid() {
    addRow(total(), m_context.texts.getbyKey(kExtraText) + m_context.texts.getbyKey(kAwardText), true);
    for (const gui::Tag button : {kClaim, kContinue}) get(button)->setEnabled(true);
}

std::vector<gui::Ref<gui::Widget>> RaidsView::addRow(const Yield& yield, std::string title, bool isTotal) {
    const auto row = gui::loadInto(*m_rows, "newSource/RaidsItem.json");
    row->setY(-m_height);
    row->setTextOf(kRowTitle, std::move(title));
    row->setTextOf(kExp, fmt::format(":{}", yield.exp));
    row->setTextOf(kGold, fmt::format(":{}", yield.gold));
    row->get(kSweepRibbon)->setVisible(!isTotal);
    row->get(kTotalRibbon)->setVisible(isTotal);

    const auto ground = row->get(kIconGround);
    // A sweep's row fits as many icons in a line as it has goods, and at least 1 so that the
    // division below works for none. Rounding up, 7 icons in the total make (7 + 4) / 5 = 2 lines,
    // 170 high.
    const std::size_t perLine = isTotal ? kIconsPerLine : std::max<std::size_t>(yield.goods.size(), 1);
    const auto icons = addIcons(*ground, yield.goods, perLine);
    const float iconsHeight = static_cast<float>((icons.size() + perLine - 1) / perLine) * kIconStep;
    ground->setVisible(!icons.empty());
    ground->setSize(ground->size().width, iconsHeight);
    row->get(kRowGround)->setSize(row->size().width, kBareRowHeight + iconsHeight);

    m_height += kBareRowHeight + iconsHeight;
    m_scroll->setContentSize({m_scroll->size().width, m_height});
    // Rows hang downward from m_rows, each at the height gathered before it. The content must grow
    // first, since m_rows is then lifted to its new top.
    m_rows->setY(m_scroll->contentSize().height);
    m_scroll->scrollToBottom(gui::ScrollView::kGlideTime);
    return icons;
}

std::vector<gui::Ref<gui::Widget>> RaidsView::addIcons(gui::Widget& ground, const std::vector<tables::Award>& goods,
                                                       std::size_t perLine) {
    std::vector<gui::Ref<gui::Widget>> icons;
    for (const tables::Award& good : goods) {
        const auto icon = widgets::getTipsIconCard(m_context, good);
        if (!icon) continue;
        // Counts the icons made, not the goods, so a missing icon leaves no gap. In lines of five,
        // cell 6 goes to x 49 + 85 = 134 and y -1.5 x 85 = -127.5.
        const std::size_t cell = icons.size();
        icon->setScale(kIconScale);
        icon->setPosition(kFirstIconX + static_cast<float>(cell % perLine) * kIconStep,
                          -(static_cast<float>(cell / perLine) + 0.5f) * kIconStep);
        ground.addChild(icons.emplace_back(icon));
    }
    return icons;
}

} // namespace campaign
