#pragma once

namespace campaign {
class Campaign;
}
namespace city {
class City;
}
namespace login {
class Login;
}
namespace player {
class Player;
}
namespace prebattle {
class Prebattle;
}

namespace tutorial {

/// The features whose screens the guides lead through. The guides know of each only what its guide header,
/// `features/NAME/NAMEGuide.h`, gives out.
struct Screens {
    player::Player& player;
    prebattle::Prebattle& prebattle;
    city::City& city;
    login::Login& login;
    campaign::Campaign& campaign;
};

} // namespace tutorial
