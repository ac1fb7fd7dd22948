/*
 * Turns the holdings of one account into text, from the client's records or from the server's.
 * Both sides feed the same Lines, which formats every record alike and sorts the lines, so equal
 * holdings give equal strings whatever order either side stores them in. A difference then shows
 * up as a differing line.
 */
#include "support/Mirror.h"

#include <fmt/format.h>

#include <set>

#include "devserver/state.pb.h"
#include "player/Player.h"
#include "support/Driver.h"

namespace support {
namespace {

class Lines {
public:
    void member(const player::Member& member) {
        add("{}: level {}+{}, VIP {}+{}, {} gold, {} diamonds, {} stamina", member.name, member.grade, member.exp,
            member.vipGrad, member.merit, member.gold, member.getDiamond(), member.attackToken);
    }
    void card(const player::Card& card) {
        add("card {} of {}: grade {}, star {}, {} fragments", card.id, card.templateId, card.grade, card.star,
            card.patch);
    }
    // A hero yields two lines, the one it shares with other cards and one for what only heroes
    // have.
    void hero(const player::PlayerGeneralCard& hero) {
        card(hero);
        add("hero {}: tier {}, {} experience", hero.id, hero.soldiersGrade, hero.exp);
    }
    void item(int templateId, std::int64_t count) { add("item {}: {}", templateId, count); }
    void place(std::string_view kind, int type, int place, player::Id id) {
        add("{} {} of {}: {}", kind, place, type, id);
    }
    std::string text() const { return fmt::to_string(fmt::join(m_lines, "\n")); }

private:
    template <class... Args>
    void add(fmt::format_string<Args...> format, Args&&... args) {
        // The set sorts the lines and drops repeats, so two identical records count as one line.
        // Most lines carry an id, which keeps distinct records apart.
        m_lines.insert(fmt::format(format, std::forward<Args>(args)...));
    }

    std::set<std::string> m_lines;
};

} // namespace

std::string mirrorOf(Driver& client) {
    // Asked for only when nothing has been read yet; the frames after it let the answer arrive
    // before the text is made.
    if (client.player().formations.cardCase.empty()) client.player().formations.CTSgetCardCase();
    client.frames(3);
    return holdingsOf(client.player());
}

std::string holdingsOf(const player::Player& mirror) {
    Lines lines;
    lines.member(mirror.member);
    // Those of templates that the tables lack too, which the client keeps for the server.
    const auto hero = [&](const player::PlayerGeneralCard& record) { lines.hero(record); };
    // Equipment and skill cards share this line, because the server keeps both in one list of
    // armings.
    const auto card = [&](const player::Card& record) { lines.card(record); };
    mirror.cards.heroes().forEach(hero);
    mirror.cards.heroes().forEachUnknown(hero);
    mirror.cards.equipment().forEach(card);
    mirror.cards.equipment().forEachUnknown(card);
    mirror.cards.skillCards().forEach(card);
    mirror.cards.skillCards().forEachUnknown(card);
    for (const auto& [templateId, count] : mirror.cards.items()) lines.item(templateId, count);
    for (const auto& [type, lineup] : mirror.formations.lineUp) {
        for (const auto& [cell, id] : lineup.location) lines.place("cell", type, cell, id);
    }
    for (const auto& [type, cardCase] : mirror.formations.cardCase) {
        for (const auto& [slot, id] : cardCase.line) lines.place("slot", type, slot, id);
    }
    return lines.text();
}

std::string holdingsOf(const devserver::state::Account& account) {
    Lines lines;
    // The server's records pass through the client's own conversions, so that values the client
    // derives, such as the diamonds, are worked out the same way on both sides.
    lines.member(player::Member::from(account.member()));
    for (const auto& hero : account.heroes()) lines.hero(player::PlayerGeneralCard::from(hero));
    for (const auto& arming : account.armings()) lines.card(player::PlayerArming::from(arming));
    for (const auto& [templateId, count] : account.items()) lines.item(templateId, count);
    // Cells and slots are written from the same fields as on the client's side: the kind, the
    // formation's type, the place and the id that stands there.
    for (const auto& [type, lineup] : account.lineups()) {
        for (const auto& point : lineup.point()) lines.place("cell", type, point.location(), point.generalid());
    }
    for (const auto& [type, cardCase] : account.cardcases()) {
        for (const auto& slot : cardCase.cards()) lines.place("slot", type, slot.location(), slot.armingid());
    }
    return lines.text();
}

} // namespace support
