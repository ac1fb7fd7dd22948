#pragma once

#include "protocol/general.pb.h"

namespace devserver {

struct Context;
class Session;

/// Raises the player's heroes: feeding experience potions and raising skills.
class Heroes {
public:
    explicit Heroes(Context& context);

private:
    void feed(Session& session, const proto::general::CTSGeneralUPGrade& request);
    void raiseSkill(Session& session, const proto::general::CTSUpSkillLev& request);

    Context& m_context;
};

} // namespace devserver
