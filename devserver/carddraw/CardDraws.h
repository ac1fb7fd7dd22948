#pragma once

#include "protocol/chooseCard.pb.h"

namespace devserver {

struct Context;
class Guides;
class Session;

/// The altar: one and ten draws for gold coins or diamonds, and the free one-draws that come back after a while. The
/// first diamond one-draw, which the tutorial leads to, brings a whole hero that the player lacks.
class CardDraws {
public:
    CardDraws(Context& context, Guides& guides);

private:
    void info(Session& session, const proto::chooseCard::CTSGetInfo& request);
    void choose(Session& session, const proto::chooseCard::CTSChoose& request);

    Context& m_context;
    Guides& m_guides;
};

} // namespace devserver
