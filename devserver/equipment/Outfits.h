#pragma once

#include "protocol/arming.pb.h"
#include "protocol/general.pb.h"

namespace devserver {

struct Context;
class Session;

/// What the heroes wear. Class gear goes into a hero's six gear slots, for the hero's class and level; the pieces of
/// a tier advance into its four advance slots. A worn piece comes off before another goes into its slot. Gear is
/// strengthened for gold coins, a step or five at a time, up to the player's level.
class Outfits {
public:
    explicit Outfits(Context& context);

private:
    void equip(Session& session, const proto::general::CTSequip& request);
    void unequip(Session& session, const proto::general::CTSunequip& request);
    void strengthen(Session& session, const proto::arming::CTSStrengthen& request);

    Context& m_context;
};

} // namespace devserver
