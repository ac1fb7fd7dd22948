/*
 * Turns text commands from the master channel into grants for the player who sent them. The
 * constructor registers run as the chat's handler; run checks that the option is on, lets read
 * parse the command into a single award, grants it and echoes the command. The parsing is strict
 * and changes nothing: whatever does not match comes back empty, and run refuses it before
 * anything is granted.
 */
#include "devserver/devpanel/DeveloperCommands.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "devserver/chat/Chat.h"
#include "protocol/chat.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using tables::AwardType;
namespace award = proto::award;

// The space belongs to the prefix, so the key begins right after it.
constexpr std::string_view kPrefix = "@gm ";
constexpr int kMostFragments = 10'000;
constexpr const char* kSystem = "系统";

struct Currency {
    std::string_view key;
    AwardType kind;
};
// These take a plain number after the equals sign, as in silver=500; general, arming and item take
// a record in braces.
constexpr std::array<Currency, 6> kCurrencies{{{"bonds", award::BOND},
                                               {"silver", award::SILVER},
                                               {"experience", award::EXP},
                                               {"merit", award::MERIT},
                                               {"spar", award::SPAR},
                                               {"attackToken", award::ATTACK_TOKEN}}};

/// Digits only, without a sign or a leading zero, up to `most`.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t most) {
    // Twelve digits stay far below the limit of 64 bits, so the sum in the loop cannot overflow
    // before it is compared with `most`. A lone 0 passes, while 05 does not.
    if (text.empty() || text.size() > 12 || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        // The cast matters for bytes above 127, since isdigit is undefined for negative values.
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > most) return std::nullopt;
    return value;
}

/// "{id:6,patch:0}" with the second key given; the template id and the number.
std::optional<std::pair<int, std::int64_t>> record(std::string_view text, std::string_view secondKey,
                                                   std::int64_t most) {
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    const auto comma = text.find(',');
    // Splits at the first comma. A further one ends up in the second part, where wholeNumber
    // rejects it as not a digit.
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view first = text.substr(0, comma);
    const std::string_view second = text.substr(comma + 1);
    const std::string idKey = "id:";
    const std::string valueKey = std::string(secondKey) + ":";
    // The order of the keys is fixed and spaces are not skipped: {id:6,patch:0} gives 6 and 0, but
    // {patch:0,id:6} gives nothing.
    if (!first.starts_with(idKey) || !second.starts_with(valueKey)) return std::nullopt;
    // Bounded by the range of int, so the cast below loses nothing.
    const auto id = wholeNumber(first.substr(idKey.size()), std::numeric_limits<int>::max());
    const auto value = wholeNumber(second.substr(valueKey.size()), most);
    if (!id || !value) return std::nullopt;
    return std::pair{static_cast<int>(*id), *value};
}

} // namespace

DeveloperCommands::DeveloperCommands(Context& context, Chat& chat) : m_context(context) {
    // Replaces a handler set earlier. It captures this object, which must live as long as the chat
    // may call it.
    chat.onMasterLine([this](Session& session, const std::string& command) { run(session, command); });
}

std::optional<tables::Award> DeveloperCommands::read(std::string_view command) const {
    if (!command.starts_with(kPrefix)) return std::nullopt;
    command.remove_prefix(kPrefix.size());
    const auto equals = command.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = command.substr(0, equals);
    const std::string_view value = command.substr(equals + 1);
    for (const auto& [name, kind] : kCurrencies) {
        if (key != name) continue;
        const auto amount = wholeNumber(value, kMostAmount);
        // wholeNumber accepts 0, so an amount of nothing has to be refused here.
        if (!amount || *amount == 0) return std::nullopt;
        return tables::Award{kind, 0, *amount};
    }
    const tables::Tables& tables = m_context.tables;
    if (key == "general") {
        const auto hero = record(value, "patch", kMostFragments);
        // Zero fragments are let through, unlike zero of a currency or an item. The id must exist
        // in the table, so no award names an unknown hero.
        if (!hero || !tables.generalDataInfo().find(hero->first)) return std::nullopt;
        return tables::Award{award::GENERAL, hero->first, hero->second};
    }
    if (key == "arming") {
        const auto arming = record(value, "patch", kMostFragments);
        if (!arming) return std::nullopt;
        // Equipment and skill cards share this key, so an id found in either table will do.
        if (!tables.equipDataInfo().find(arming->first) && !tables.skillCardDataInfo().find(arming->first)) {
            return std::nullopt;
        }
        return tables::Award{award::ARMING, arming->first, arming->second};
    }
    if (key == "item") {
        const auto item = record(value, "value", kMostAmount);
        if (!item || item->second == 0 || !tables.itemDataInfo().find(item->first)) return std::nullopt;
        return tables::Award{award::ITEM, item->first, item->second};
    }
    return std::nullopt;
}

/// Answered once: the grant by award push and a line on the master channel, or a refusal.
void DeveloperCommands::run(Session& session, const std::string& command) {
    // Checked before the text is read, so with the option off a well-formed and a malformed
    // command get the same refusal.
    require(m_context.options.developerCommands, proto::error::CHAT_GM_SHUTDOWN);
    const auto grant = read(command);
    require(grant.has_value(), proto::error::PARAM);
    Grant(m_context, session.account()).add(*grant).push(session);
    proto::chat::STCChatMessage line;
    line.set_channel(proto::chat::MASTER);
    line.set_from(kSystem);
    // Echoes the command without its prefix: "@gm silver=500" comes back as "silver=500". The cut
    // relies on read having found the prefix.
    line.set_msg(command.substr(kPrefix.size()));
    line.set_time(m_context.now().time_since_epoch().count());
    session.reply(line);
}

} // namespace devserver
