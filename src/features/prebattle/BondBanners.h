#pragma once

#include "base/Connection.h"
#include "player/BondNotices.h"

namespace core {
struct Context;
}

namespace prebattle {

/// Lets a line rise over the running scene for each bond that a placement completes or breaks.
class BondBanners {
public:
    BondBanners(core::Context& context, player::Player& player);

private:
    void UpLab(const player::BondNotices& notices);
    void showUplab(const player::BondNotice& notice);

    core::Context& m_context;
    base::Connection m_onBonds;
};

} // namespace prebattle
