#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "features/activities/DailyList.h"
#include "widgets/Popup.h"

namespace gui {
class Button;
class Label;
class ScrollView;
} // namespace gui
namespace proto::openServiceActivities {
class OneDayInfo;
class TaskModeConfitionInfo;
} // namespace proto::openServiceActivities

namespace activities {

class Activities;

/// The activities screen: the list of entries on the left and the page of the chosen one on the right. It draws
/// from the feature's list alone; the replies change the list and ask it to draw again.
class HuodongView : public widgets::Popup {
public:
    static constexpr float kRowPitch = 95;

    HuodongView(engine::Engine& engine, Activities& feature);

    /// Draws the list column anew, with nothing chosen.
    void updateListScroll();
    /// Chooses entry `index` (from 1) and draws its page; the chosen one again draws nothing.
    void showHuodong(int index);
    /// Draws the chosen entry's page again.
    void updateCurInfo();

    /// None while nothing is chosen.
    const Entry* selected() const;

    /// Switches the touches of the whole screen.
    void enableTouch(bool enable) { setTouchGateOpen(enable); }

    /// Runs once the screen has left its scene, however it left.
    void onExit(std::function<void()> handler) { m_onExit = std::move(handler); }

    // The launch list: its pages and the seven-day welfare's controls.

    /// Writes the time label from the launch list's times, when both are known.
    void updateHuodongTime();
    /// Draws the welfare's page: of this day from the top, or of the day shown where it was scrolled.
    void updateNew7DayLayer(std::optional<int> day = std::nullopt);

    /// Shows the seven-day page and its template tabs, or the page scroll.
    void setOpen7DayShow(bool isShow);
    /// Chooses template tab 1 to 4 of the seven-day day page and draws it again from its top.
    void clickBtnIn7Day(int model);
    int sevenDayModel() const { return m_7DayCurModel; }
    /// The hidden day buttons' handler: chooses a day of the welfare and draws the chosen entry again.
    void clickDayIn7Day(int day);
    int sevenDay() const { return m_7DayCurDay; }
    /// A reward row of the welfare's style, in `parent` or else the page scroll.
    gui::Ref<gui::Widget> createInfoItemNewFrame(float contentHeight, int row, gui::Widget* parent, float pitch);
    /// The awards of a welfare task as icons 77 apart from `start`, each opening its tips, at that scale.
    void addShowNewAward(const std::vector<tables::Award>& awards, gui::Widget& parent, gui::Vec2 start,
                         float scale = 1);
    /// Widens a row's board for that many icons.
    static void setItemFrameItemBoardSize(gui::Widget* row, int icons, float height = 88);

protected:
    void exited() override;

private:
    void exit();
    void updateInfoScroll(const Entry& entry);
    void clearInfoBg();
    void updateCurHuodongTime(const Entry& entry);
    void updateMonthSiginLayer();
    void updateLifeSpringLayer(const Entry& entry);
    void updateNormalStage(const Entry& entry);
    void updateUsuallyTotlePayPrize(const Entry& entry);
    void updateStore(const Entry& entry);
    void updateGrowFundPrize(const Entry& entry);
    void updateVipDayPrize(const Entry& entry);
    /// Shows a banner of the title board, which the next page removes.
    void showBanner(std::string_view picture, gui::Tag tag);
    /// The rows of a page, each with its awards; `draw` fills in the rest. An extra row leaves room at the end.
    void drawRows(const Entry& entry, float viewHeight, int extraRows,
                  const std::function<void(const Reward&, gui::Widget& frame, gui::Button& button)>& draw);
    void claimButton(gui::Button& button, int activityId, int boxId, bool isEnabled, std::string title);
    /// "充值n元" over "(paid/n)" in the row's 240 by 50 text area, `paid` in tenths.
    static void showPaidAmount(gui::Widget& frame, int needPay, std::int64_t paid);
    /// A diamond and "X" with the price after a row's text, on its line; a text that ends at its place moves left to
    /// make room.
    void addPrice(gui::Label& text, int price);
    void updateExchangeCodeLayer();
    // The launch activities' pages.
    void updateTotlePayPrize(const Entry& entry);
    void updateBPPrize(const Entry& entry);
    void updateRankingPrize(std::string_view title, std::string_view layout);
    void bindSevenDayControls();
    /// A day of the welfare: its page, the welfare's period and the seven-day panel.
    void updateWelfareDay(const Entry& entry);
    /// The dots of the welfare's days on the list.
    void relightWelfareDays();
    /// The day's template tabs, the chosen one under the focus; all hidden without the day.
    void showTemplateTabs(const proto::openServiceActivities::OneDayInfo* day);
    /// The tasks of one template in the day's scroll, which goes back to its top when `isInit`.
    void showWelfareTasks(const proto::openServiceActivities::TaskModeConfitionInfo& mode, bool isInit);
    /// Shows the award of a sign-in day in place of the one shown.
    void onShowItemLayer(int day);
    void removeAwardInfo();

    /// A reward row, already in `parent` or else the page scroll: its bottom edge `row` pitches below the content's
    /// top.
    gui::Ref<gui::Widget> createInfoItemFrame(float contentHeight, int row, float pitch, gui::Widget* parent = nullptr);
    /// A row of either style, placed so.
    gui::Ref<gui::Widget> addRewardRow(std::string_view layout, float contentHeight, int row, float pitch,
                                       gui::Widget* parent);
    void addShowAward(const std::vector<tables::Award>& awards, gui::Widget& board);
    bool hasRedDot(const Entry& entry) const;

    Activities& m_feature;
    gui::Ref<gui::ScrollView> m_list;
    gui::Ref<gui::ScrollView> m_page;
    gui::Ref<gui::Widget> m_board;
    gui::Ref<gui::Widget> m_titleBoard;
    int m_listFocus = -1;
    int m_showVipPrizeIdx = 1; ///< The gift shown on the VIP daily gift's page, from 1.
    /// Where the store's and the growth fund's pages were scrolled at their last claim, until another entry is chosen.
    std::optional<engine::Vec2> m_rememberedOffset;
    std::function<void()> m_onExit;
    gui::Ref<gui::Widget> m_itemInfoLayer; ///< The award of a sign-in day, while it shows.
    int m_7DayCurModel = 1;                ///< The template tab of the seven-day day page, 1 to 4.
    int m_7DayCurDay = 1;
    bool m_isScrollInit = true;
};

} // namespace activities
