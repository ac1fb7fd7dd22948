/*
 * Declares the feature that lists an account's holdings. Constructing it is enough to put it to
 * work, since its handlers are private and reached through the message router.
 */
#pragma once

#include "protocol/arming.pb.h"
#include "protocol/general.pb.h"
#include "protocol/initialLineup.pb.h"
#include "protocol/item.pb.h"
#include "protocol/lineup.pb.h"

namespace devserver {

struct Context;
class Session;

/// Tells the client what its account holds.
class Belongings {
public:
    // Binds member functions to this address, so the object must not move afterwards.
    explicit Belongings(Context& context);

private:
    void listHeroes(Session& session, const proto::general::CTSgetMemberGenerals& request);
    void listArmings(Session& session, const proto::arming::CTSGetArmings& request);
    void listItems(Session& session, const proto::item::CTSGetAllItem& request);
    void listFormations(Session& session, const proto::lineup::CTSgetLineups& request);
    void listCardCases(Session& session, const proto::arming::CTSGetCardLoc& request);
    // The only handler here that reads its request: the type selects the battle kind.
    void showFormation(Session& session, const proto::lineup::CTSGetInitialLineup& request);
};

} // namespace devserver
