#pragma once

#include "protocol/artifact.pb.h"

namespace devserver {

struct Context;
class Session;

namespace state {
class Account;
}

/// The exclusive weapons: each account is given a few with its first list, one hero's three of them with a pair of
/// twins. They are worn, levelled for items, their skills levelled by consuming a twin and rerolled for diamonds, and
/// their properties rerolled for diamonds and levelled for items.
class Weapons {
public:
    explicit Weapons(Context& context);

private:
    void list(Session& session, const proto::artifact::CTSArtifactInfo& request);
    void equip(Session& session, const proto::artifact::CTSArtifactEquip& request);
    void upgrade(Session& session, const proto::artifact::CTSArtifactUpgrade& request);
    void upgradeSkill(Session& session, const proto::artifact::CTSSkillUpgrade& request);
    void washSkill(Session& session, const proto::artifact::CTSSkillBaptize& request);
    void replaceSkill(Session& session, const proto::artifact::CTSSkillReplace& request);
    void upgradeProperties(Session& session, const proto::artifact::CTSPropertyUpgrade& request);
    void washProperties(Session& session, const proto::artifact::CTSPropertyBaptize& request);
    void replaceProperties(Session& session, const proto::artifact::CTSPropertyReplace& request);

    void seed(state::Account& account);

    Context& m_context;
};

} // namespace devserver
