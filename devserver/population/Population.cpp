#include "devserver/population/Population.h"

#include <algorithm>
#include <array>

#include "base/Failure.h"
#include "devserver/Context.h"
#include "devserver/account/NewAccount.h"
#include "tables/Avatars.h"
#include "tables/RandomNames.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

/// Keeps the population apart from the numbers that the rest of the game draws from the seed.
constexpr std::uint64_t kSalt = 0x9e3779b97f4a7c15, kVarietySalt = 0x5851f42d4c957f2d;
/// Below it a resident belongs to no guild; above it, most do.
constexpr int kGuildLevel = 10;
constexpr double kGuildShare = 0.7;
constexpr int kLeastLines = 2;
constexpr int kMostLines = 4;

constexpr std::array<const char*, 4> kGuildKinds{"公会", "联盟", "骑士团", "神殿"};
constexpr std::array<const char*, 14> kPhrases{"有人一起打世界boss吗？",
                                               "竞技场前十好难进啊",
                                               "求好友，每天互送体力",
                                               "公会招人，活跃的来！",
                                               "今天的体力又用完了",
                                               "谁有多余的技能卡？拍卖行见",
                                               "这关的boss怎么打？",
                                               "刚抽到一张好卡，开心",
                                               "远征第三关卡住了",
                                               "晚上八点公会集合",
                                               "新手求带",
                                               "爬塔爬到手软",
                                               "大家好，我回来了",
                                               "阵容怎么搭配比较好？"};

/// Players of one level differ: each hero may lag a few levels, a tier or a star behind the level's best, and some
/// players let more of their heroes lag than others.
void vary(state::Account& account, base::Random& random) {
    const double behind = random.uniform();
    for (auto& hero : *account.mutable_heroes()) {
        hero.set_grade(std::max(1, hero.grade() - random.between(0, 4)));
        if (hero.soldiersgrade() > 0 && random.chance(behind)) hero.set_soldiersgrade(hero.soldiersgrade() - 1);
        if (hero.star() > 1 && random.chance(0.25)) hero.set_star(hero.star() - 1);
    }
}

} // namespace

const state::Population& Population::made() {
    state::World& world = m_context.database.world();
    if (!world.has_population()) make(*world.mutable_population());
    return world.population();
}

void Population::make(state::Population& population) {
    base::Random random(m_context.options.seed ^ kSalt);
    // A stream of its own, so that the names and lines stay what the seed gave them before.
    base::Random variety(m_context.options.seed ^ kSalt ^ kVarietySalt);
    const auto& avatars = m_context.tables.headportraitCofig().all();
    for (int index = 0; index < kResidents; ++index) {
        const int level = 1 + index * kTopLevel / kResidents;
        state::Account& account = createAccount(m_context, level, random);
        // Residents draw a second name from the seed's stream, so that a seed always names them alike.
        account.mutable_member()->set_name(uniqueName(m_context, random));
        if (!avatars.empty()) account.mutable_member()->set_headportrait(std::to_string(random.pick(avatars).id));
        vary(account, variety);
        state::Resident& resident = *population.add_residents();
        resident.set_accountid(account.id());
        std::vector<const char*> phrases(kPhrases.begin(), kPhrases.end());
        random.shuffle(phrases);
        for (int line = random.between(kLeastLines, kMostLines); line > 0; --line) {
            resident.add_chatlines(phrases[line]);
        }
    }

    // The strongest lead, one guild each; most of the others who are old enough join one.
    for (int index = 0; index < kGuilds; ++index) {
        state::ResidentGuild& guild = *population.add_guilds();
        guild.set_id(m_context.database.newId());
        do {
            guild.set_name(m_context.tables.randomNameDataInfo().familyName.pick(random) + random.pick(kGuildKinds));
        } while (std::ranges::count(population.guilds(), guild.name(), &state::ResidentGuild::name) > 1);
        state::Resident& leader = population.mutable_residents()->at(kResidents - 1 - index);
        guild.set_leaderid(leader.accountid());
        leader.set_guildid(guild.id());
    }
    for (state::Resident& resident : *population.mutable_residents()) {
        if (resident.guildid() != 0 || accountOf(resident).member().grade() < kGuildLevel) continue;
        if (random.chance(kGuildShare)) resident.set_guildid(random.pick(population.guilds()).id());
    }
}

state::Account& Population::accountOf(const state::Resident& resident) {
    state::Account* account = m_context.database.findAccount(resident.accountid());
    if (!account) throw base::Failure(fmt::format("resident {} has no account", resident.accountid()));
    return *account;
}

const state::Resident* Population::find(std::int64_t accountId) {
    const auto& residents = this->residents();
    const auto found = std::ranges::find(residents, accountId, &state::Resident::accountid);
    return found == residents.end() ? nullptr : &*found;
}

const state::ResidentGuild* Population::guild(std::int64_t guildId) {
    const auto& guilds = this->guilds();
    const auto found = std::ranges::find(guilds, guildId, &state::ResidentGuild::id);
    return found == guilds.end() ? nullptr : &*found;
}

std::vector<const state::Resident*> Population::membersOf(std::int64_t guildId) {
    std::vector<const state::Resident*> members;
    if (guildId == 0) return members;
    for (const state::Resident& resident : residents()) {
        if (resident.guildid() == guildId) members.push_back(&resident);
    }
    return members;
}

} // namespace devserver
