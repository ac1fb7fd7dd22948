#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "base/Signal.h"
#include "engine/Ref.h"

namespace proto::member {
class STCIntitle;
}

namespace login {

class Login;
class SetNameView;

/// A new member's way: the prelude, the opening battle, the closing lines and, in the city, the choice of a name.
class Newcomer {
public:
    /// Plays the scripted battle and then calls its argument.
    using OpeningBattle = std::function<void(std::function<void()> onEnd)>;

    Newcomer(Login& login, OpeningBattle playOpeningBattle);

    void preloadAndBegin();
    void begin();
    /// These lines, one after another, and then the city.
    void showClosingLines(std::vector<std::string> lines);

    /// The naming overlay stays open after the name is taken, until the first guide closes it.
    void closeNaming();

    /// The new member has taken a name: the launch activities may now be asked for.
    base::Signal<> named;

    /// What the opening battle and the story need, in the order of loading.
    std::vector<std::string> loadTable() const;
    /// Asks the server for the register record, which it pushes of its own accord: no control of the game asks.
    void getAward() const;

private:
    void openNaming();
    void setNameCallBack(const proto::member::STCIntitle& reply);
    void startFirstGuide();

    Login& m_login;
    OpeningBattle m_playOpeningBattle;
    engine::Ref<SetNameView> m_naming;
    base::Connection m_onQueueEnd;
};

} // namespace login
