#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/armature/Armature.h"
#include "features/formation/weapon/Armory.h"
#include "player/HeroWeapons.h"
#include "widgets/Popup.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace formation {

/// The exclusive weapons of one hero: their pictures to swipe through, the one shown with its level, skill and
/// properties, and the layer on which its skill is raised by consuming a twin. Every choice is held by weapon id, so
/// a weapon that leaves the list takes no other choice with it.
class HeroWeapon : public widgets::Popup {
public:
    static constexpr float kStripStep = 332;

    /// The player owns at least one weapon of the hero's.
    HeroWeapon(engine::Engine& engine, core::Context& context, player::Player& player, Armory& armory,
               int heroTemplateId);

    int curHeroTmplateID() const { return m_heroTemplateId; }
    /// Empty when the list has no weapon at the current index.
    std::optional<player::Id> currentWeapon() const;
    int curWeaponIdx() const { return m_index; }
    std::optional<player::Id> lvUpSkillChoice() const { return m_consumed; }
    std::optional<player::Id> washSkillChoice() const { return m_washed; }
    bool isSubLayerOpen() const;

private:
    void enterStage();
    /// The button sends the request for the current weapon, if there is one.
    void sendOnClick(gui::Tag button, void (Armory::*request)(player::Id));
    const player::PlayerHeroWeapon* weapon(std::optional<player::Id> id) const;
    const player::PlayerHeroWeapon* current() const { return weapon(currentWeapon()); }

    void updateByCurWeapon();
    void drawProperties();
    void drawUpgradeCosts();
    /// Side by side and centred; what is short is grey with its count. True when all is covered. The main panel's
    /// (`countsAll` false) count only what is short, and their icons are main controls.
    bool drawCosts(gui::Widget& holder, const std::vector<player::PlayerHeroWeapon::Cost>& costs, float y,
                   bool countsAll);
    void updateWeaponSpriteLayer();
    void touchWeaponEvent(gui::Phase phase);
    void showWeapon(int index);
    void setMainLayerBtnEnable(bool enabled);
    void clickEquipOn();
    void clickSkillLvUp();
    void updateSkillLvUpLayer();
    void clickLvUpSkillUseWeapon(player::Id id);
    void clickSureSkillLvUp();
    void clickBack();
    void openLayer(gui::Tag layer, std::initializer_list<gui::Tag> buttons);
    void closeLayer(gui::Tag layer, std::initializer_list<gui::Tag> buttons);
    /// The frames of the hero's weapons; those that `canChoose` admits are chosen by a tap.
    void fillGrid(gui::Tag tag, std::optional<player::Id> chosen,
                  const std::function<bool(const player::PlayerHeroWeapon&)>& canChoose,
                  const std::function<void(player::Id)>& choose);

    // Refining
    player::PlayerHeroWeapon* editable(std::optional<player::Id> id);
    void clickPropertyWash();
    void updatePropertyWashLayer();
    void clickLockProperty(player::Id propertyId);
    void clickWashWeaponProperty();
    void clickSkillWash();
    void updateSkillWashLayer();
    void drawSkillBoard(gui::Tag board, const std::string& pic, const std::string& title, const std::string& text);
    void clickWashSkill();
    /// Over the rolled skill, once.
    void washSkillEffect();
    void replaceWashSkill();
    void openPropertyLvUpLayer();
    void updatePropertyLvUpLayer();
    void afterChange(player::Id id, Armory::Change change);
    /// A weapon has gone from the player's list: lost, or consumed as the twin of a skill level-up.
    void afterLoss();
    /// Again, and the strip, once a weapon has left it.
    void takeList();
    void holdToShow(gui::Tag button, gui::Tag shown);

    core::Context& m_context;
    player::Player& m_player;
    Armory& m_armory;
    int m_heroTemplateId;
    std::vector<player::Id> m_curWeaponList;
    int m_index = 0; ///< Into the list, from 0.
    std::optional<player::Id> m_consumed;
    std::optional<player::Id> m_washed;
    std::vector<gui::Ref<gui::Widget>> m_itemTouch;
    float m_weaponMoveBeginPosX = 0;
};

} // namespace formation
