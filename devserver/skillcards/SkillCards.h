#pragma once

#include "protocol/arming.pb.h"

namespace devserver {

struct Context;
class Session;

/// Grows the player's skill cards: the first compose from fragments, further copies, grades and stars.
class SkillCards {
public:
    explicit SkillCards(Context& context);

private:
    void compound(Session& session, const proto::arming::CTSCompound& request);
    void upGrade(Session& session, const proto::arming::CTSUpGrade& request);
    void compose(Session& session, proto::arming::ArmingGPB& card);
    void starUp(Session& session, proto::arming::ArmingGPB& card);
    void copy(Session& session, int templateId);

    Context& m_context;
};

} // namespace devserver
