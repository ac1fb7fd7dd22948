#pragma once

#include <optional>
#include <set>

#include "base/Signal.h"

namespace core {
struct Context;
}
namespace proto::member {
class STCUpFunction;
}

namespace player {

/// Which features are open to the player (core::FunctionId), and which red dots are lit.
class Functions {
public:
    /// On the city's buttons, this id is the online-time gift.
    static constexpr int kOnlineGift = 16;

    explicit Functions(core::Context& context);

    bool isOpenFun(int functionId) const;

    std::set<int> openFunList;
    std::set<int> refreshFunctionList; ///< The codes of the lit red dots.
    bool isOnlineGiftPending = false;  ///< Kept by the feature that hands those gifts out.
    std::optional<int> unannounced;    ///< A function just opened whose popup has yet to be shown.

    void clear();

    /// The server has opened further functions.
    base::Signal<> opened;

private:
    void openNewFun(const proto::member::STCUpFunction& push);

    core::Context& m_context;
};

} // namespace player
