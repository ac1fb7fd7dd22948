#pragma once

#include "protocol/general.pb.h"

namespace devserver {

struct Context;
class Session;

/// Raises the player's heroes: feeding experience potions, raising skills,
/// summoning from fragments, raising stars and advancing tiers.
class Heroes {
public:
    explicit Heroes(Context& context);

private:
    void feed(Session& session, const proto::general::CTSGeneralUPGrade& request);
    void raiseSkill(Session& session, const proto::general::CTSUpSkillLev& request);
    void blend(Session& session, const proto::general::CTSGeneralBlend& request);
    void advanceTier(Session& session, const proto::general::CTSgeneralUpQuarity& request);

    Context& m_context;
};

} // namespace devserver
