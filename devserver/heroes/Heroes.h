#pragma once

#include "protocol/general.pb.h"

namespace devserver {

struct Context;
class Session;

/// Raises the player's heroes: feeding experience potions.
class Heroes {
public:
    explicit Heroes(Context& context);

private:
    void feed(Session& session, const proto::general::CTSGeneralUPGrade& request);

    Context& m_context;
};

} // namespace devserver
