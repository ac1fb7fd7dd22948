/*
 * Registers the gallery pages for the mailbox: its list, the selection for deleting, single mails,
 * taken attachments and a full box. openMailbox logs in and taps the building, rowOf finds a mail
 * by its title, and openMail joins the two. The mails are found by the exact text on screen, so
 * the titles here must match those the development server sends.
 */
#include "../Pages.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/city/Doors.h"
#include "features/mail/EmailShowTags.h"
#include "features/mail/EmailViewTags.h"
#include "gui/RowList.h"

namespace gallery {
namespace {

using support::Driver;

void openMailbox(Driver& driver) {
    driver.logIn({.level = 40}); // With the auction house open, so that its parcel is in the box.
    driver.tap(city::tagOf(city::Building::Mailbox));
    driver.wait(1);
}

/// The row of the mail so titled.
engine::Ref<gui::Widget> rowOf(Driver& driver, std::string_view title) {
    // Searches the rows that the list reports as shown and returns the first whose title is equal.
    // Without a match the reference is empty, so callers must ask for a title that is on screen.
    for (const auto& [index, row] : driver.widget<gui::RowList>(mail::tag::kMailScroll)->shown()) {
        if (row->get(mail::tag::kTitle)->shownText() == title) return row;
    }
    return {};
}

/// The mail so titled, opened from the mailbox.
void openMail(Driver& driver, std::string_view title) {
    openMailbox(driver);
    driver.tapNode(rowOf(driver, title));
    driver.wait(1);
}

} // namespace

namespace {

void addMailPages(Pages& pages) {
    // Opens a mail and closes it again, so the list is seen with one mail already read.
    pages["mail-list"] = [](Driver& driver) {
        openMail(driver, "德尔斐的神谕");
        driver.tap(mail::show::tag::kClose);
        driver.wait(0.5);
    };
    pages["mail-selection"] = [](Driver& driver) {
        openMailbox(driver);
        // Delete comes before the row: tapped in the other order, the row would open its mail, as
        // in openMail.
        driver.tap(mail::tag::kDelete);
        driver.tapNode(rowOf(driver, "德尔斐的神谕"));
        driver.wait(0.5);
    };
    for (const auto& [page, title] : {std::pair{"mail-detail", "欢迎来到奥林匹斯"},
                                      {"mail-detail-card", "拍卖行的包裹"},
                                      {"mail-detail-items", "远征补给"}}) {
        // The title is a pointer to a string literal, so copying it into the page is enough.
        pages[page] = [title](Driver& driver) { openMail(driver, title); };
    }
    // The attachments taken: what they brought is shown over the mail.
    pages["mail-claim"] = [](Driver& driver) {
        openMail(driver, "远征补给");
        driver.tap(mail::show::tag::kTake);
        driver.wait(0.6);
    };
    // Does not use openMailbox, because the thirty letters have to be delivered between the login
    // and the tap on the building.
    pages["mail-full"] = [](Driver& driver) {
        driver.logIn({.level = 20});
        for (int letter = 1; letter <= 30; ++letter) {
            driver.server().features().mail.deliver(driver.account(),
                                                    {"来自远方的信 " + std::to_string(letter), "赫尔墨斯", "你好"});
        }
        // Gives the letters time to reach the game before the list is opened.
        driver.wait(2);
        driver.tap(city::tagOf(city::Building::Mailbox));
        driver.wait(1);
    };
}

} // namespace

const PageFile mailPages(addMailPages);

} // namespace gallery
