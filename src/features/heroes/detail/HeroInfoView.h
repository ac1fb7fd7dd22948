#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "player/Records.h"
#include "widgets/MyPanel.h"

namespace proto::general {
class STCUpSkillLev;
}

namespace heroes {

class Heroes;
class LevelUpPanel;
class SkillPanel;
class StarUpPanel;

/// One summoned hero in full: its figure, information, bonds and level-up panel, paging through the summoned heroes
/// of the book. Every redraw reads the player's record, so a refresh is always safe while the screen is open.
class HeroInfoView : public widgets::MyPanel {
public:
    HeroInfoView(engine::Engine& engine, Heroes& heroes, player::Id heroId);
    ~HeroInfoView() override;

    player::Id heroId() const { return m_heroID; }
    /// Redraws everything for the hero shown.
    void initFun();
    /// The attributes, the level-up panel's labels, the fighting force and the level.
    void refreshHeroProp();
    void updateRedSpot();
    /// The potion counts of the level-up panel, if it is built.
    void refreshExpBottle();
    /// The level-up reply, whose record has been applied: the bar runs from the old share on.
    void showLevelUp(const player::PlayerGeneralCard& before);
    /// The skill reply, whose record has been applied.
    void skillLevelled(const proto::general::STCUpSkillLev& reply);
    /// The star-up reply, whose record has been applied: the effect, and the panels redrawn with the new star.
    void starRaised();
    /// The six worn pieces, or the slots' names, with a hint where the bag holds a piece to wear or a better one.
    void initArmings();
    /// A piece has been put into that slot, 1 to 6: the slot flashes.
    void playEquipOnEffect(int slot);
    /// The attribute texts of the piece put on, one after another.
    void showAddEquipmentEff(int armingTemplateId);
    /// After a tier advance of the hero shown: the attributes that the consumed pieces gave, one after another.
    void showUpSoldiersEff();
    /// One rising text over the figure side.
    void upSoldiersEFF(const std::string& text);
    /// Steps through the summoned heroes, wrapping round; nothing when the hero is not among them.
    void page(int step);

    /// The panel shown, settled: null while one moves.
    gui::Ref<gui::Widget> restingPanel() const;
    gui::Ref<gui::Widget> infoPanel() const { return m_heroInfoPanel; }
    gui::Ref<gui::Widget> levelUpPanel() const;
    gui::Ref<gui::Widget> bondPanel() const { return m_bondPanel; }
    gui::Ref<gui::Widget> skillPanel() const;
    gui::Ref<gui::Widget> starUpPanel() const;
    /// The board on which a skill is raised, while it is shown.
    gui::Ref<gui::Widget> skillBoard() const;
    void hideSkillBoard();
    /// Back to the information panel, unless a panel moves or it is shown; the guide hears when it has risen in.
    void backToInfo();

    /// The panel shown, or moving in, and the two button groups: the tabs beside the information panel and the back
    /// button beside the others. A guide that moves them itself names the panel that it has brought in.
    gui::Ref<gui::Widget> shownPanel() const { return curPanel; }
    gui::Ref<gui::Widget> normalButtons() const { return normalBtnPanel; }
    gui::Ref<gui::Widget> backButtons() const { return backBtnPanel; }
    void setShownPanel(gui::Ref<gui::Widget> panel);
    /// Set by a guide while its own move of the panels runs.
    bool effAction = false;

protected:
    void entered() override;

private:
    const player::PlayerGeneralCard* hero() const;
    void setUp(gui::Widget& view);
    void addPageButtons();
    void initRight();
    void addFigure(const player::PlayerGeneralCard& hero);
    void initHeroDetailedInfoPanel();
    void initHeroInfoFetterthenPanel();
    void initAdvanceButton();
    void initWeaponButton();
    void addArming(int slot);
    /// From 0.1 s on, 0.25 s apart; those whose turn comes after the screen has closed are dropped.
    void floatTexts(std::vector<std::string> texts);
    void weaponTapped();
    void updateFightForce();
    std::vector<bool> activeBonds() const;

    void eventHandler(gui::Tag button);
    void FetterEvent();
    void switchTo(gui::Ref<gui::Widget> target, std::function<void()> settled);
    void dropOut(gui::Widget& panel, float restY, std::function<void()> done);
    void riseIn(gui::Widget& panel, float fromY, std::function<void()> done);

    Heroes& m_heroes;
    player::Id m_heroID;
    std::vector<player::Id> generalMap;
    std::optional<int> curIndex; ///< From 0.
    gui::Ref<gui::Widget> m_view;
    gui::Ref<gui::Widget> m_heroInfoPanel;
    gui::Ref<gui::Widget> m_bondPanel;
    gui::Ref<gui::Widget> curPanel;
    gui::Ref<gui::Widget> normalBtnPanel;
    gui::Ref<gui::Widget> backBtnPanel;
    bool isActionEventHandler = false;
    std::unique_ptr<LevelUpPanel> m_levelUp;
    std::unique_ptr<SkillPanel> m_skills;
    std::unique_ptr<StarUpPanel> m_starUp;
    bool needUpdateUpstarBoard = false;
    std::map<int, gui::Ref<gui::Widget>> m_armingCardList;
};

} // namespace heroes
