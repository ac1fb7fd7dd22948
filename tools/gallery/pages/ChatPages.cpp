/*
 * Registers the pages of the chat: the world talk, the picker, the speaker menus, a private talk
 * and a single line heard in the city. Residents' lines are pushed from the development server
 * through the player's session, while the player's own lines are typed and sent through the chat's
 * widgets, so both directions are exercised. The pages that need the panel start from
 * openWithTalk, which fixes the order of the rows that the menu pages rely on.
 */
#include "../Pages.h"
#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/chat/Chat.h"
#include "features/chat/ChatTags.h"
#include "features/chat/ChatView.h"
#include "features/city/overlay/OverlayTags.h"
#include "gui/CursorTextField.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"

namespace gallery {
namespace {

using support::Driver;
using namespace proto::chat;

// The index counts through the server's list of residents, which must be longer than it. Pages use
// fixed indexes, so the same index names the same speaker throughout a page.
std::string residentName(Driver& driver, int index) {
    auto& population = driver.server().features().population;
    return population.accountOf(population.residents()[index]).member().name();
}

// Needs a player already logged in, since the line goes to the session of that account.
void hear(Driver& driver, int channel, const std::string& from, const std::string& text) {
    STCChatMessage line;
    line.set_channel(channel);
    line.set_from(from);
    line.set_headportrait(channel == WORLD ? 3 : 1);
    line.set_msg(text);
    driver.server().context().sessions.push(driver.account().id(), proto::code::CHAT_CHAT_MESSAGE, line);
    // Gives the pushed line two frames to arrive and be taken in, so that lines heard one after
    // another keep their order.
    driver.frames(2);
}

// Works only with the chat panel open, because it fills the panel's input field and taps its send
// button. The wait leaves time for the line to come back from the server.
void say(Driver& driver, const std::string& text) {
    driver.widget<gui::CursorTextField>(chat::tag::kInput)->setText(text);
    driver.tap(chat::tag::kSend);
    driver.wait(0.5);
}

// The order of the lines matters: resident 3 speaks first, so the first row is a resident's and
// not the player's. The lines also put bracketed numbers at the end, in the middle, in a pair and
// alone, and one is long enough to test wrapping.
void openWithTalk(Driver& driver) {
    driver.logIn({.level = 20});
    driver.tap(city::tag::kChat);
    driver.wait(0.5);
    hear(driver, WORLD, residentName(driver, 3), "有人一起打世界boss吗？[12]");
    say(driver, "我来！[1]等我一下");
    hear(driver, WORLD, residentName(driver, 5), "今天的竞技场太难了，对面的阵容全是满星英雄，我连输了五把[8][9]");
    hear(driver, WORLD, residentName(driver, 7), "[22]");
}

} // namespace

namespace {

void addChatPages(Pages& pages) {
    pages["chat-world"] = [](Driver& driver) { openWithTalk(driver); };
    pages["chat-picker"] = [](Driver& driver) {
        openWithTalk(driver);
        driver.tap(chat::tag::kPhiz);
        driver.wait(0.3);
    };
    pages["chat-menu"] = [](Driver& driver) {
        openWithTalk(driver);
        const auto& rows = driver.game().feature<chat::Chat>().panel()->rows();
        // Taps the head in the first row, which belongs to resident 3; the second line is the
        // player's own.
        driver.tapNode(rows.front()->get(chat::tag::kHead));
        driver.wait(0.3);
    };
    const auto openPrivate = [](Driver& driver) {
        openWithTalk(driver);
        // Picks the same resident who spoke first in the world talk, so the private talk is with
        // someone already seen.
        driver.game().feature<chat::Chat>().privateChatName(residentName(driver, 3));
        driver.wait(0.3);
        say(driver, "组队的话加我好友[30]");
        driver.wait(2);
    };
    // The helper is a page by itself and also the start of the menu page below, which adds only
    // the tap.
    pages["chat-private"] = openPrivate;
    // In a private talk the speaker menu holds only the add-friend button.
    pages["chat-private-menu"] = [openPrivate](Driver& driver) {
        openPrivate(driver);
        const auto& rows = driver.game().feature<chat::Chat>().panel()->rows();
        // Uses the last row of the private talk, where the world menu uses the first. The panel is
        // asked for its rows after the talk was opened, so they are the private ones.
        driver.tapNode(rows.back()->get(chat::tag::kHead));
        driver.wait(0.3);
    };
    // The chat is never opened here, so the line is seen as the city itself shows it.
    pages["chat-line"] = [](Driver& driver) {
        driver.logIn({.level = 20});
        hear(driver, WORLD, residentName(driver, 4), "谁有多余的扫荡卷[15]借我几张");
        driver.wait(0.5);
    };
}

} // namespace

const PageFile chatPages(addChatPages);

} // namespace gallery
