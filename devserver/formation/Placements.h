#pragma once

#include "protocol/arming.pb.h"
#include "protocol/lineup.pb.h"

namespace devserver {

struct Context;
class Session;

/// Moves heroes on the formations and skill cards in the card cases. What is dropped on an occupied place swaps with
/// its occupant or, coming from the list, replaces it.
class Placements {
public:
    explicit Placements(Context& context);

private:
    void placeHero(Session& session, const proto::lineup::CTSAlterGeneralLocation& request);
    void placeSkillCard(Session& session, const proto::arming::CTSUpdateSkillCardLocation& request);
};

} // namespace devserver
