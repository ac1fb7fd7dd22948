#include <gmock/gmock.h>

#include "core/WindowTags.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/city/Doors.h"
#include "features/mail/EmailShowTags.h"
#include "features/mail/EmailShowView.h"
#include "features/mail/EmailView.h"
#include "features/mail/EmailViewTags.h"
#include "features/mail/Mail.h"
#include "gui/Image.h"
#include "gui/RowList.h"
#include "player/Player.h"
#include "protocol/ah.pb.h"
#include "protocol/email.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"

using namespace testing;
namespace code = proto::code;
namespace award = proto::award;
using namespace mail::tag;

namespace {

// One day in milliseconds: 24 * 60 * 60 * 1000. Letters are dated in multiples of it, so that a
// larger factor means a newer mail.
constexpr std::int64_t kDay = 86'400'000;

// One mail as a test describes it. Tests fill it by position, so the order of the fields is part
// of its use: {"乙", 2 * kDay, 1} is a mail of day two in state 1, without attachments.
struct Letter {
    std::string title;
    std::int64_t time = 0;
    int state = proto::email::UNREAD;
    // The third number is the template for an item, as in {ITEM, 2, 786} for two pieces of item
    // 786; the currencies leave it 0.
    std::vector<std::tuple<int, std::int64_t, std::int64_t>> attachments{}; ///< Kind, value, template.
    std::string content = "";
    // Any value but 0 adds a skill card of this template to the mail, beside the attachments
    // listed above.
    int cardTemplate = 0;
};

// Fixture with the mailbox's helpers. They read the logged-in player, so logInWith has to run
// before the others.
class MailTest : public support::GameTest {
protected:
    /// Logs in with exactly these mails, whose ids are 1 up.
    void logInWith(std::vector<Letter> letters) {
        // The letters are captured by copy, so the edit does not depend on the caller's vector.
        logIn({.level = 20, .edit = [letters](devserver::state::Account& account) {
                   auto& mailbox = *account.mutable_mailbox();
                   mailbox.set_isseeded(true);
                   // 1 << 30 is a day number far ahead. With the seeded flag it belongs to the
                   // promise that the mailbox holds the given letters and no others.
                   mailbox.set_greetingday(1 << 30);
                   std::int64_t id = 0;
                   for (const Letter& letter : letters) {
                       auto& mail = *mailbox.add_mails();
                       auto& record = *mail.mutable_record();
                       // Counts before use, so the first letter gets id 1 and the second id 2.
                       // Tests name mails by these ids, for example in the list of ticked mails.
                       record.set_id(++id);
                       record.set_tite(letter.title);
                       record.set_time(letter.time);
                       record.set_state(letter.state);
                       record.set_sender("众神议会");
                       record.set_content(letter.content);
                       for (const auto& [kind, value, templateId] : letter.attachments) {
                           auto& line = *record.add_award();
                           line.set_type(kind);
                           line.set_value(value);
                           line.set_subvalue(templateId);
                       }
                       if (letter.cardTemplate != 0) {
                           auto& card = *mail.mutable_card();
                           // The card's id follows from its mail: the card in the first letter is
                           // 9001, the id that the test on taking attachments looks up.
                           card.set_id(9000 + id);
                           card.set_armingid(letter.cardTemplate);
                           card.set_type(proto::arming::SKILL_CARD);
                           card.set_grade(3);
                           card.set_star(2);
                           card.set_patch(4);
                           auto& line = *record.add_award();
                           line.set_type(award::SKILLCARD);
                           line.set_value(1);
                           // A card's line points to the card itself by its id, whereas an item's
                           // line carries a template. The template of the card stands only in the
                           // card record.
                           line.set_subvalue(card.id());
                       }
                       // Set after both kinds of attachment have been added, so that a mail
                       // carrying nothing but a card counts as well.
                       mail.set_hasadjunct(record.award_size() > 0);
                   }
               }});
    }

    // A failed assertion here leaves only this helper, not the test that called it; the test goes
    // on and fails at its next use of the panel.
    void openMailbox() {
        tap(city::tagOf(city::Building::Mailbox));
        wait(1);
        ASSERT_TRUE(panel());
    }

    mail::Mail& feature() { return game().feature<mail::Mail>(); }
    engine::Ref<mail::EmailView> panel() { return feature().panel(); }

    /// The titles, top down, as the mirror keeps them; the rows in view must show the same, and a list sorted afresh.
    std::vector<std::string> titles() {
        const auto& listed = player().emails.listed();
        std::vector<std::string> shownTitles;
        for (const auto* mail : listed) shownTitles.push_back(mail->tite);
        // The sorted list and the index by id must hold equally many mails, so one that was
        // dropped from or doubled in only one of them shows up here.
        EXPECT_EQ(listed.size(), player().emails.byId().size());
        EXPECT_TRUE(std::ranges::is_sorted(listed, [](const auto* first, const auto* second) {
            return player::Emails::scroEmailList(*first, *second);
        }));
        // With the panel closed there are no rows to compare, and the mirror's titles are the
        // whole answer.
        if (!panel()) return shownTitles;
        EXPECT_EQ(panel()->rows().count(), static_cast<int>(listed.size()));
        // Only rows in view exist as widgets, each under its index in the full list. An index
        // beyond the mirror's list makes at() throw.
        for (const auto& [index, row] : panel()->rows().shown()) {
            EXPECT_EQ(row->get(kTitle)->shownText(), shownTitles.at(static_cast<std::size_t>(index))) << index;
        }
        return shownTitles;
    }

    /// The row of the mail so titled, scrolled into view.
    engine::Ref<gui::Widget> row(std::string_view title) {
        // The first mail with the title wins, so letters within one test need different titles.
        // Scrolling matters because a row out of view has no widget to tap or inspect.
        for (const auto* mail : player().emails.listed()) {
            if (mail->tite == title) return panel()->revealRow(mail->id);
        }
        ADD_FAILURE() << "no row " << title;
        return {};
    }
    // The same tap opens a mail in the normal mode and flips its tick while mails are being chosen
    // for deletion.
    void tapRow(std::string_view title) {
        tapNode(row(title));
        wait(0.5);
    }
    bool ticked(std::string_view title) { return row(title)->get(kTick)->isVisible(); }

    // Finds a card template that is meant for players and whose id is not among the cards held. 0
    // means that there is none, which the caller has to check, since a Letter takes 0 for no card.
    int firstCardTemplate() {
        const auto& cards = tables().skillCardDataInfo();
        for (const auto& card : cards) {
            if (!card.isNpcCard && !player().cards.skillCards().find(card.id)) return card.id;
        }
        return 0;
    }

    // The server's end of the mail feature; delivering through it makes a mail arrive during play.
    devserver::Mail& stand() { return server().features().mail; }
};

// The comparison alone, without login or panel. It answers whether its first mail belongs above
// its second.
TEST(MailOrder, UnreadFirstThenNewerThenGreaterTitleThenLaterMail) {
    struct Case {
        player::PlayerEmail upper, lower;
    };
    // Each pair isolates one rule by making the stronger ones tie or disagree. In the first, the
    // unread mail of time 1 beats the read one of time 9; in the fourth, state and time tie and
    // "B" goes above "A"; in the last only the ids differ, and 8 goes above 7.
    const Case cases[]{
        {{.tite = "old unread", .time = 1, .state = 0}, {.tite = "new read", .time = 9, .state = 1}},
        {{.tite = "new", .time = 9, .state = 0}, {.tite = "old", .time = 1, .state = 0}},
        {{.tite = "new", .time = 9, .state = 1}, {.tite = "old", .time = 1, .state = 3}},
        {{.tite = "B", .time = 5, .state = 0}, {.tite = "A", .time = 5, .state = 0}},
        {{.id = 8, .tite = "same", .time = 5, .state = 1}, {.id = 7, .tite = "same", .time = 5, .state = 1}},
    };
    for (const auto& [upper, lower] : cases) {
        SCOPED_TRACE(upper.tite);
        EXPECT_TRUE(player::Emails::scroEmailList(upper, lower));
        // The reverse must be false as well, since sorting needs a strict order in which two mails
        // are not each above the other.
        EXPECT_FALSE(player::Emails::scroEmailList(lower, upper));
    }
}

// With nothing to delete the button remains visible but cannot be used.
TEST_F(MailTest, AnEmptyMailboxOffersNoDeletion) {
    logInWith({});
    openMailbox();
    EXPECT_TRUE(shown(kDelete));
    EXPECT_FALSE(offers(kDelete));
    EXPECT_EQ(panel()->rows().count(), 0);
}

TEST_F(MailTest, DeletingTheLastMailsDimsTheDeleteButtonAndPutsOutTheBadge) {
    logInWith({{"甲", kDay}, {"乙", 2 * kDay, 1}});
    EXPECT_TRUE(player().redSpots.isLit(player::kMailDot));
    openMailbox();
    // Turns on the choosing mode, in which the next two taps set ticks instead of opening mails.
    tap(kDelete);
    tapRow("甲");
    tapRow("乙");
    tap(kConfirmDelete);
    wait(1);
    EXPECT_TRUE(titles().empty());
    // Once the ticked mails are gone the panel leaves the choosing mode by itself.
    EXPECT_FALSE(panel()->isChooseDel());
    EXPECT_TRUE(shown(kDelete));
    EXPECT_FALSE(offers(kDelete));
    // The unread mail has gone: the badge follows the mailbox at once.
    EXPECT_FALSE(player().redSpots.isLit(player::kMailDot));
}

TEST_F(MailTest, ReadingAMailMarksItReadMovesItDownAndPutsOutTheBadge) {
    // The text holds a backslash, an n and a semicolon as three plain characters; the open mail
    // has to show them as one line break.
    logInWith({{"公告", 3 * kDay, 0, {}, "第一行\\n;第二行"}, {"旧信", 2 * kDay, 1}, {"新信", 4 * kDay, 1}});
    EXPECT_TRUE(player().redSpots.isLit(player::kMailDot));
    openMailbox();
    // The unread mail of day three stands above the read one of day four, because being unread
    // outweighs the date.
    EXPECT_THAT(titles(), ElementsAre("公告", "新信", "旧信"));
    tapRow("公告");
    ASSERT_TRUE(feature().detail());
    EXPECT_EQ(feature().detail()->get(mail::show::tag::kText)->shownText(), "第一行\n第二行");
    // Laid out across 340 points: the sender ends 10 short of that.
    EXPECT_FLOAT_EQ(feature().detail()->get(mail::show::tag::kSenderName)->boundsInParent().right(), 330);
    EXPECT_FALSE(shown(mail::show::tag::kTake));
    // The state is read from the server's account, so this proves that the reading was reported
    // and not just drawn.
    EXPECT_EQ(account().mailbox().mails(0).record().state(), proto::email::MARK_READ);
    EXPECT_FALSE(player().redSpots.isLit(player::kMailDot));
    // The list beneath takes no touch while the mail is open.
    EXPECT_FALSE(canTap(row("旧信")));
    tap(mail::show::tag::kClose);
    wait(0.5);
    // Now that all three are read only the date counts: day four, day three, day two.
    EXPECT_THAT(titles(), ElementsAre("新信", "公告", "旧信"));
    EXPECT_EQ(row("公告")->get<gui::Image>(kEnvelope)->imagePath(), "newSource/newSource/chat/mail_open.png");
    // A second opening needs no request.
    const int asked = socket().sent().count(code::EMAIL_GET_EMAIL_INFO);
    tapRow("公告");
    EXPECT_TRUE(feature().detail());
    EXPECT_EQ(socket().sent().count(code::EMAIL_GET_EMAIL_INFO), asked);
}

TEST_F(MailTest, TakingAttachmentsBringsTheCurrenciesTheItemsAndTheMailedCard) {
    // This first login only provides a player whose cards can be searched for a free template. The
    // card has to lie in the mailbox before login, hence the second one.
    logInWith({{"包裹", kDay}});
    const int cardTemplate = firstCardTemplate();
    ASSERT_NE(cardTemplate, 0);
    logInWith({{"包裹",
                kDay,
                0,
                {{award::GOLD, 100, 0}, {award::GOLD, 7, 0}, {award::ITEM, 2, 786}, {award::SILVER, 5000, 0}},
                "",
                cardTemplate},
               {"空信", 0}});
    const std::int64_t diamonds = player().member.getDiamond();
    const std::int64_t scrolls = player().cards.itemCount(786);
    openMailbox();
    tapRow("包裹");
    const auto detail = feature().detail();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(sees("X 100"));
    EXPECT_TRUE(sees("X 5000"));
    // Of two lines in the same currency the view shows the first alone: 100 appears, the further 7
    // does not.
    EXPECT_FALSE(sees("X 7"));
    // The item at once, and the card once the auction service has told its face.
    EXPECT_EQ(socket().sent().last<proto::ah::CTSSkillCardInEmail>(code::AH_SKILLEMAIL).sb_value(), 9001);
    int cells = 0;
    for (const auto& node : detail->get(mail::show::tag::kAttachments)->children()) {
        cells += node->name() == mail::show::tag::kCell ? 1 : 0;
    }
    // The cells are the item and the card; gold and silver are shown as text and get none.
    EXPECT_EQ(cells, 2);
    // The card is framed by its grade.
    const auto framedBy = [&](std::string_view frame) {
        return std::ranges::any_of(detail->get(mail::show::tag::kAttachments)->children(), [&](const auto& cell) {
            if (cell->name() != mail::show::tag::kCell || cell->childCount() == 0) return false;
            const auto frames = cell->children().front()->children();
            return std::ranges::any_of(frames, [&](const auto& child) {
                const auto image = child.template as<gui::Image>();
                return image && image->imagePath().ends_with(frame);
            });
        });
    };
    EXPECT_TRUE(framedBy("newArming/quality/3.png"));
    // The card has grade 3 and patch 4, so a frame chosen by the wrong number would be caught
    // here.
    EXPECT_FALSE(framedBy("newArming/quality/4.png"));

    tap(mail::show::tag::kTake);
    wait(1);
    EXPECT_FALSE(shown(mail::show::tag::kTake));
    // Every entry is granted, also those that the currency line leaves out.
    EXPECT_EQ(player().member.getDiamond(), diamonds + 107);
    EXPECT_EQ(player().cards.itemCount(786), scrolls + 2);
    const auto card = player().cards.skillCards().find(9001);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->templateId, cardTemplate);
    // Grade 3, star 2 and patch 4 all differ, so that values swapped on the way from the mail to
    // the player's cards would be noticed.
    EXPECT_EQ(card->grade, 3);
    EXPECT_EQ(card->star, 2);
    EXPECT_EQ(card->patch, 4);

    tap(mail::show::tag::kClose);
    wait(0.5);
    tapRow("包裹");
    EXPECT_FALSE(shown(mail::show::tag::kTake));
    // The emptied mail opens without the attachment area at all, not merely with an empty one.
    EXPECT_FALSE(feature().detail()->find(mail::show::tag::kAttachments));
}

// The flag that came with the list decides whether attachments are shown; the 50 silver in the
// details alone does not bring up the line or the button.
TEST_F(MailTest, AMailThatTheListCallsEmptyShowsNoAttachmentsWhateverItsDetailsSay) {
    logInWith({{"奇信", kDay}});
    // The list was sent before the attachment was added.
    auto& mail = *account().mutable_mailbox()->mutable_mails(0);
    auto& line = *mail.mutable_record()->add_award();
    line.set_type(award::SILVER);
    line.set_value(50);
    line.set_subvalue(0);
    mail.set_hasadjunct(true);
    openMailbox();
    tapRow("奇信");
    ASSERT_TRUE(feature().detail());
    EXPECT_FALSE(shown(mail::show::tag::kTake));
    EXPECT_FALSE(sees("X 50"));
}

TEST_F(MailTest, DetailsThatArriveOpenTheMailLastOpenedAndNothingBeforeAnyOpening) {
    logInWith({{"甲", kDay}, {"乙", 2 * kDay, 0, {{award::SILVER, 10, 0}}}});
    openMailbox();
    // Sends details that nobody asked for. They carry an id and a title only, which is enough to
    // see which mail opens.
    const auto push = [this](player::Id id) {
        proto::email::STCGetEmailsInfo details;
        details.set_id(id);
        details.set_tite(id == 1 ? "甲" : "乙");
        socket().push(code::EMAIL_GET_EMAIL_INFO, details);
        wait(0.5);
    };
    push(2);
    // No mail has been opened yet, so there is none that the details could reopen.
    EXPECT_FALSE(feature().detail());
    tapRow("甲");
    ASSERT_TRUE(feature().detail());
    EXPECT_FALSE(shown(mail::show::tag::kTake));
    tap(mail::show::tag::kClose);
    wait(0.5);
    // The second mail's details: the first opens again, with the second's attachment flag.
    push(2);
    ASSERT_TRUE(feature().detail());
    // The message named mail 2, yet mail 1 opens: the player's last choice counts, not the id in
    // the details.
    EXPECT_EQ(feature().detail()->mailId(), 1);
}

TEST_F(MailTest, ATouchThatMovesFivePointsOnlyScrolls) {
    logInWith({{"甲", kDay}, {"乙", 2 * kDay}});
    openMailbox();
    // A row takes taps over its whole 95 points, the gap below its card included.
    const auto centre = centreOf(row("甲"));
    // Half of 95 is 47.5, so 46 points off the centre lies just inside the row's edge.
    tapAt({centre.x, centre.y - 46});
    wait(0.5);
    ASSERT_TRUE(feature().detail());
    tap(mail::show::tag::kClose);
    wait(0.5);
    drag(centre, {centre.x + 4, centre.y});
    wait(0.5);
    // Four points still count as a tap, and the mail opens; the drag of five points further down
    // does not open it.
    EXPECT_TRUE(feature().detail());
    tap(mail::show::tag::kClose);
    wait(0.5);
    drag(centre, {centre.x + 5, centre.y});
    wait(0.5);
    EXPECT_FALSE(feature().detail());
}

TEST_F(MailTest, DeletingASelectionRemovesExactlyTheTickedMailsWhileANewOneArrives) {
    logInWith({{"甲", kDay}, {"乙", 2 * kDay}, {"丙", 3 * kDay}});
    openMailbox();
    tap(kDelete);
    EXPECT_TRUE(offers(kConfirmDelete));
    tapRow("甲");
    tapRow("丙");
    tapRow("丙");
    tapRow("乙");
    // 丙 was tapped twice, which cleared its tick again. What is left are the ids of 甲 and 乙.
    EXPECT_THAT(panel()->deleteList(), ElementsAre(1, 2));

    // The new mail goes to the top and pushes the other rows down by one, so ticks kept by
    // position would now sit on the wrong mails.
    stand().deliver(account(), {"新信", "赫尔墨斯", "你好"});
    wait(1);
    EXPECT_TRUE(sees("赫尔墨斯送来了一封新邮件！"));
    EXPECT_EQ(titles().front(), "新信");
    // The redraw keeps the ticks that the player set.
    EXPECT_TRUE(panel()->isChooseDel());
    EXPECT_TRUE(ticked("甲"));
    EXPECT_TRUE(ticked("乙"));
    EXPECT_FALSE(ticked("丙"));
    EXPECT_FALSE(ticked("新信"));

    tap(kConfirmDelete);
    wait(1);
    // One request goes out for each ticked mail, not one for the whole selection.
    EXPECT_EQ(socket().sent().count(code::EMAIL_REMOVE), 2);
    EXPECT_THAT(titles(), ElementsAre("新信", "丙"));
    EXPECT_EQ(account().mailbox().mails_size(), 2);
    EXPECT_FALSE(panel()->isChooseDel());
    EXPECT_TRUE(offers(kDelete));
}

// Each change moves only its own mail; the list that follows an arrival is withheld, so that nothing sorts afresh.
TEST_F(MailTest, TheListKeepsItsOrderThroughAnArrivalAReadAndARemoval) {
    logInWith({{"甲", 3 * kDay}, {"乙", 4 * kDay, 1}, {"丙", 2 * kDay, 1}, {"丁", kDay}});
    openMailbox();
    // Unread first, by date: 甲 of day three, 丁 of day one. Then the read ones: 乙 of day four, 丙 of
    // day two.
    EXPECT_THAT(titles(), ElementsAre("甲", "丁", "乙", "丙"));

    socket().ignore(code::EMAIL_GET_EMAILS);
    stand().deliver(account(), {"新信", "赫尔墨斯", "你好"});
    wait(1);
    EXPECT_THAT(titles(), ElementsAre("新信", "甲", "丁", "乙", "丙"));

    tapRow("丁");
    tap(mail::show::tag::kClose);
    wait(0.5);
    // Once read, the mail of day one is the oldest of the read ones and drops from third place to
    // the last.
    EXPECT_THAT(titles(), ElementsAre("新信", "甲", "乙", "丙", "丁"));

    tap(kDelete);
    tapRow("乙");
    tap(kConfirmDelete);
    wait(1);
    EXPECT_THAT(titles(), ElementsAre("新信", "甲", "丙", "丁"));
    // 新信 and 甲 are still unread, so the badge stays lit.
    EXPECT_TRUE(player().redSpots.isLit(player::kMailDot));
}

TEST_F(MailTest, ARefusedRemovalKeepsItsMail) {
    logInWith({{"甲", kDay}, {"乙", 2 * kDay}});
    openMailbox();
    tap(kDelete);
    tapRow("甲");
    tapRow("乙");
    // The server has lost the first mail meanwhile, and refuses to remove it.
    account().mutable_mailbox()->mutable_mails()->DeleteSubrange(0, 1);
    tap(kConfirmDelete);
    wait(1);
    tap(core::tag::kAlertOk);
    // Each removal stands for itself: the refused mail 甲 stays in the list, while 乙, which the
    // server still had, is gone.
    EXPECT_THAT(titles(), ElementsAre("甲"));
    EXPECT_FALSE(panel()->isChooseDel());
}

TEST_F(MailTest, AMailWithAttachmentsCannotBeDeleted) {
    logInWith({{"包裹", kDay, 0, {{award::SILVER, 10, 0}}}, {"空信", 2 * kDay}});
    openMailbox();
    tap(kDelete);
    tapRow("包裹");
    tapRow("空信");
    tap(kConfirmDelete);
    wait(0.5);
    EXPECT_TRUE(sees("请先领取邮件中的附件"));
    // One mail with attachments holds back the whole selection; not even the empty letter is sent
    // for removal.
    EXPECT_EQ(socket().sent().count(code::EMAIL_REMOVE), 0);
    EXPECT_TRUE(panel()->isChooseDel());
    tap(kCancelDelete);
    // Cancelling leaves the mode, drops the ticks and hides the boxes, so that nothing stays
    // chosen for the next time.
    EXPECT_FALSE(panel()->isChooseDel());
    EXPECT_FALSE(ticked("包裹"));
    EXPECT_FALSE(shown(kBox));
}

TEST_F(MailTest, ANewMailReachesTheMirrorAndTheBadgeWithThePanelClosed) {
    logInWith({{"旧信", kDay, 1}});
    EXPECT_FALSE(player().redSpots.isLit(player::kMailDot));
    int heard = 0;
    const auto hearing = feature().newMailCome.connect([&] { ++heard; });
    // These braces fill the server's own mail type, not a Letter: title, sender and text come
    // first, then the attachments.
    stand().deliver(account(), {"新信", "赫尔墨斯", "你好", {{award::SILVER, 0, 30}}});
    wait(1);
    // One arrival is announced once, although the list that follows it brings the same mail again.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(player().redSpots.isLit(player::kMailDot));
    ASSERT_EQ(player().emails.byId().size(), 2U);
    // The list that follows tells that the new mail carries something.
    EXPECT_TRUE(std::ranges::any_of(player().emails.byId(), [](const auto& entry) { return entry.second.hasAdjunct; }));
}

} // namespace
