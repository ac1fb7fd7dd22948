#pragma once

#include "protocol/chooseCard.pb.h"

namespace devserver {

struct Context;
class Session;

/// The altar: one and ten draws for gold coins or diamonds, and the free one-draws that come back after a while.
class CardDraws {
public:
    explicit CardDraws(Context& context);

private:
    void info(Session& session, const proto::chooseCard::CTSGetInfo& request);
    void choose(Session& session, const proto::chooseCard::CTSChoose& request);

    Context& m_context;
};

} // namespace devserver
