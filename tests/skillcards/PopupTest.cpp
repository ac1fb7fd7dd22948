/*
 * Covers the compose button of the card popup in its different roles: turning fragments into a
 * card, storing a copy of a card already composed, and leading to where fragments are found when
 * they are short. Client and server keep separate fragment counts here, and the tests set them
 * alike or apart to get a success or a refusal. Results are read from the player's records and
 * from the book's list.
 */
#include "SkillCardsTest.h"

namespace {

namespace tag = skillcards::popup::tag;

TEST_F(SkillCardsTest, ACardHeldAsFragmentsIsComposedAndTheBookRebuiltOnClosing) {
    logInWith(20, 1, 0, 0);
    const int needed = kindOf(kCard).patch;
    // The count is set on both sides: the popup goes by the player's record, while the request is
    // settled against the server's account. The 2 extra fragments must be what is left at the end.
    player().cards.refreshSkilCardFromService(cardId(), {}, needed + 2);
    account().mutable_armings(0)->set_patch(needed + 2);
    books.openPopup(cardId());
    EXPECT_FALSE(shown(tag::kGradeUp));
    EXPECT_FALSE(shown(tag::kUnderCard));
    tap(tag::kCompose);
    // The base card comes in, and with it the card's frame parts fade in.
    const auto card = widget(tag::kCard);
    // Stops as soon as the base card shows, when the frame parts are visible but still at opacity
    // 0. The checks then catch the fade at its start, midway after 0.3 seconds, and at its end.
    waitUntil([&] { return cards().popup()->get(tag::kUnderCard)->isVisible(); });
    for (const gui::Tag part : {widgets::card::kBase, widgets::card::kLevelPlate}) {
        EXPECT_TRUE(card->get(part)->isVisible());
        EXPECT_EQ(card->get(part)->opacity(), 0);
    }
    wait(0.3);
    for (const gui::Tag part : {widgets::card::kBase, widgets::card::kLevelPlate}) {
        EXPECT_GT(card->get(part)->opacity(), 0);
        EXPECT_LT(card->get(part)->opacity(), 255);
    }
    books.waitForEffects();
    EXPECT_EQ(card->get(widgets::card::kBase)->opacity(), 255);
    EXPECT_EQ(record(cardId())->star, 1);
    EXPECT_EQ(widget<gui::Label>(tag::kDescription)->text(), kindOf(kCard).grade(1)->note)
        << "after a compose the grade's note alone";
    EXPECT_EQ(record(cardId())->patch, 2);
    EXPECT_TRUE(shown(tag::kUnderCard));
    EXPECT_TRUE(offers(tag::kGradeUp));
    EXPECT_TRUE(offers(tag::kStarUp));
    EXPECT_EQ(widget<gui::Label>(tag::kName)->text(), kindOf(kCard).name);

    skillcards::guide::removeRoot(cards());
    frames(2);
    EXPECT_TRUE(std::ranges::find(list(), cardId(), &player::SkillCardBookInfo::id)->isComposed());
}

TEST_F(SkillCardsTest, ACopyIsStoredAsANewCardAndTheBookReloadsAtOnce) {
    logInWith(40, 3, 3, 0, [](devserver::state::Account& account) {
        account.mutable_member()->add_functionid(kAuctionHouse);
        // Runs after the fixture has set the patch to 0, so 999 stands.
        devserver::findArmingOfTemplate(account, kCard)->set_patch(999);
    });
    const auto before =
        std::ranges::count(player().cards.skillCards().all(), kCard, [](const auto& card) { return card->templateId; });
    books.openPopup(cardId());
    EXPECT_THAT(visibleTexts(), testing::Contains(testing::HasSubstr("使用消耗1能量点")));
    tap(tag::kCompose);
    tapText("确定");
    wait(1.5);
    const auto copies = player().cards.skillCards().ofTemplate(kCard);
    EXPECT_EQ(std::ssize(copies), before + 1);
    EXPECT_EQ(record(cardId())->star, 3);
    // The original and the copy both show the reduced count, so the price is taken from every card
    // of the template.
    for (const auto& copy : copies) EXPECT_EQ(copy->patch, 999 - kindOf(kCard).patch);
    EXPECT_EQ(std::ranges::count(list(), kCard, &player::SkillCardBookInfo::tempId), before + 1);
    EXPECT_EQ(cards().mianArmingId, 0);
}

TEST_F(SkillCardsTest, AStarUpAfterARefusedCopyIsNotTakenForACopy) {
    logInWith(40, 3, 1, 0, [](devserver::state::Account& account) {
        account.mutable_member()->add_functionid(kAuctionHouse);
        devserver::findArmingOfTemplate(account, kCard)->set_patch(999);
    });
    books.openPopup(cardId());
    tap(tag::kCompose);
    // Only the server's counts are emptied. The popup, already open, still goes by 999 and lets
    // the player confirm, and the server then turns the request down.
    for (auto& card : *account().mutable_armings()) card.set_patch(0);
    tapText("确定");
    wait(1);
    // The first press confirmed the copy; this one closes the message about the refusal.
    tapText("确定");
    EXPECT_EQ(std::ssize(player().cards.skillCards().ofTemplate(kCard)), 1);

    books.openStarUp();
    tap(skillcards::star::tag::kStarUp);
    books.waitForEffects();
    EXPECT_EQ(record(cardId())->star, 2);
    // Had the refused copy left its mark, the star up's answer could have been stored as a second
    // card.
    EXPECT_EQ(std::ssize(player().cards.skillCards().ofTemplate(kCard)), 1);
}

TEST_F(SkillCardsTest, ShortFragmentsLeadToTheObtainViewerAndCloseThePopup) {
    logInWith(20, 1, 0, 0);
    int visits = 0;
    context().navigator.standIn<core::route::ObtainViewer>([&] { ++visits; });
    // The popup is opened by template id here, since the account holds no such card and so has no
    // card id to give.
    books.openPopup(kMissing);
    tap(tag::kCompose);
    EXPECT_EQ(visits, 1);
    EXPECT_FALSE(cards().popup());
    EXPECT_EQ(sent(proto::code::ARMING_COMPOUND), 0);
}

TEST_F(SkillCardsTest, BelowLevelTenOrWithoutTheAuctionHouseTheButtonsStayAway) {
    // With 999 fragments, as many as the copy tests use, a shortage cannot be what hides the
    // compose button.
    logInWith(9, 2, 1, 999);
    books.openPopup(cardId());
    EXPECT_FALSE(shown(tag::kGradeUp));
    EXPECT_FALSE(shown(tag::kStarUp));
    EXPECT_FALSE(shown(tag::kCompose));
}

} // namespace
