#pragma once

#include "protocol/arming.pb.h"

namespace devserver {

struct Context;
class Session;
class Synthesis;

/// Grows the player's skill cards: the first compose from fragments, further copies, grades and stars. The composes of
/// equipment and items, which share the request, go on to the recipes.
class SkillCards {
public:
    SkillCards(Context& context, Synthesis& synthesis);

private:
    void compound(Session& session, const proto::arming::CTSCompound& request);
    void upGrade(Session& session, const proto::arming::CTSUpGrade& request);
    void compose(Session& session, proto::arming::ArmingGPB& card);
    void starUp(Session& session, proto::arming::ArmingGPB& card);
    void copy(Session& session, int templateId);

    Context& m_context;
    Synthesis& m_synthesis;
};

} // namespace devserver
