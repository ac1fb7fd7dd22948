#pragma once

#include "protocol/general.pb.h"

namespace devserver {

struct Context;
class Session;

/// Raises the player's heroes: feeding experience potions, raising skills,
/// summoning from fragments and raising stars.
class Heroes {
public:
    explicit Heroes(Context& context);

private:
    void feed(Session& session, const proto::general::CTSGeneralUPGrade& request);
    void raiseSkill(Session& session, const proto::general::CTSUpSkillLev& request);
    void blend(Session& session, const proto::general::CTSGeneralBlend& request);

    Context& m_context;
};

} // namespace devserver
